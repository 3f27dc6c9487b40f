#!/usr/bin/env bash
# Into the suite through the introduction and on to the main menu program, on a real terminal:
# tmux at 80 x 25 in a working directory with the shipped files. The menu must show the current
# lottery, switch the help screens off in the settings menu (written at once), and quit with Esc
# and y, leaving the good-bye line on row 1, the settings file marked closed and the terminal's
# modes as they were.
# Usage: menu_settings.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
session=menu
source "$(dirname "$0")/tmux.bash"

[ -x "$bin/ZEVMNU2" ] || fail "no $bin/ZEVMNU2"
[ -x "$bin/ZEVINTRO" ] || fail "no $bin/ZEVINTRO"
# The suite is entered as the user enters it: the introduction opens the settings (shipped
# "CLOSED") and starts the main menu; Enter cuts the show short.
install_suite "$bin" "$source_dir"
set_settings_field "$work/AN-4.DAT" 12 CLOSED
set_settings_field "$work/AN-4.DAT" 9 " 1"
[ "$(settings_field "$work/AN-4.DAT" 9)" = " 1" ] || fail "could not prepare help on"

# A program named like a sibling that is not installed, in the working folder and on PATH: the
# menu must never run it.
printf '#!/bin/sh\ntouch "%s/planted-ran"\n' "$work" > "$work/zev-anlz"
chmod +x "$work/zev-anlz"

start_session \
  "cd '$work' && stty -a > stty-before && PATH='$work':\$PATH '$bin/ZEVINTRO'; echo \$? > status; stty -a > stty-after; sleep 60"

sleep 1.5
keys Enter
wait_for "MAIN MENU"
[ "$(settings_field "$work/AN-4.DAT" 12)" = "OPEN" ] || fail "the introduction did not open the suite"
# The lottery's values are printed once the menu's reveal is over.
wait_for_row 12 "Drive C:"
wait_for_row 14 " 998 draws on file"
wait_for_row 21 "13,983,816"

keys 2
sleep 0.5
keys 1
wait_for "ZEV-ANLZ is not installed"
[ ! -e "$work/planted-ran" ] || fail "the menu ran the zev-anlz planted in the working folder"
wait_for "MAIN MENU"
wait_for_row 21 "13,983,816"
sleep 2  # the notice stands for a moment, then the menu takes keys again

keys 5
wait_for "SETTINGS"
wait_for "Help Menus  ON"
keys 1
wait_for "Help Menus  OFF"
[ "$(settings_field "$work/AN-4.DAT" 9)" = " 0" ] || fail "field 9 is '$(settings_field "$work/AN-4.DAT" 9)' after switching help off"

keys Escape
sleep 0.3  # a lone Esc is told from a key sequence by a short quiet time
wait_for "Your choice:"
keys Escape
wait_for "Quit Numora for today?"
keys y
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ -s "$work/status" ] || fail "the menu did not end"
[ "$(cat "$work/status")" = 0 ] || fail "the menu ended with status $(cat "$work/status")"
wait_for "Type <ZEV> to run this program the next time"
[ "$(screen_text | sed -n 1p)" = \
  "                Type <ZEV> to run this program the next time" ] || fail "row 1 is not the good-bye line"
[ "$(settings_field "$work/AN-4.DAT" 12)" = "CLOSED" ] || fail "field 12 is '$(settings_field "$work/AN-4.DAT" 12)' after quitting"
[ "$(settings_field "$work/AN-4.DAT" 9)" = " 0" ] || fail "help is not kept off"
[ "$(settings_field "$work/AN-4.DAT" 7)" = "CAN 6/49" ] || fail "field 7 is '$(settings_field "$work/AN-4.DAT" 7)'"
diff "$work/stty-before" "$work/stty-after" || fail "the terminal modes were not restored"
echo "menu settings: passed"
