#!/usr/bin/env bash
# The main menu program on a real terminal: tmux at 80 x 25 in a working directory with the
# shipped files. The menu must show the current lottery, switch the help screens off in the
# settings menu (written at once), and quit with Esc and y, leaving the good-bye line on row 1,
# the settings file marked closed and the terminal's modes as they were.
# Usage: menu_settings.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
library="$bin/../ANFIL.SLB"
work=$(mktemp -d)
server=numora-menu-e2e-$$
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  rm -rf -- "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  tmux -L "$server" capture-pane -p -t menu 2>/dev/null || true
  echo "--- AN-4.DAT:"
  cat "$work/AN-4.DAT" 2>/dev/null || true
  exit 1
}

wait_for() {  # wait_for TEXT: until the pane shows TEXT (10 s at most)
  for _ in $(seq 100); do
    tmux -L "$server" capture-pane -p -t menu | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed '$1'"
}

# Field $1 (from 1) of the settings file, without its quotes.
settings_field() {
  local line
  line=$(tr -d '\r' <"$work/AN-4.DAT")
  IFS=, read -r -a fields <<<"$line"
  local field=${fields[$(($1 - 1))]}
  printf '%s' "${field//\"/}"
}

[ -x "$bin/ZEVMNU2" ] || fail "no $bin/ZEVMNU2"
cp -- "$source_dir"/shipped/* "$work/"
cp -- "$library" "$work/ANFIL.SLB"
# Entering the suite through the introduction program opens it; here the marker is set directly.
sed -i 's/"CLOSED"/"OPEN"/' "$work/AN-4.DAT"
sed -i 's/^\("[^"]*","[^"]*","[^"]*","[^"]*","[^"]*","[^"]*","[^"]*","[^"]*",\)"[^"]*"/\1" 1"/' "$work/AN-4.DAT"
[ "$(settings_field 9)" = " 1" ] || fail "could not prepare help on"

tmux -L "$server" -f /dev/null new-session -d -x 80 -y 25 -s menu \
  "cd '$work' && stty -a > stty-before && '$bin/ZEVMNU2'; echo \$? > status; stty -a > stty-after; sleep 60"

wait_for "MAIN MENU"
wait_for "draws on file"
screen=$(tmux -L "$server" capture-pane -p -t menu)
sed -n 12p <<<"$screen" | grep -qF "Drive C:" || fail "row 12 lacks the drive"
sed -n 14p <<<"$screen" | grep -qF " 998 draws on file" || fail "row 14 lacks the number of draws"
sed -n 21p <<<"$screen" | grep -qF "13,983,816" || fail "row 21 lacks the odds of 6 out of 49"

tmux -L "$server" send-keys -t menu 5
wait_for "SETTINGS"
wait_for "Help Menus  ON"
tmux -L "$server" send-keys -t menu 1
wait_for "Help Menus  OFF"
[ "$(settings_field 9)" = " 0" ] || fail "field 9 is '$(settings_field 9)' after switching help off"

tmux -L "$server" send-keys -t menu Escape
sleep 0.3  # a lone Esc is told from a key sequence by a short quiet time
wait_for "Your choice:"
tmux -L "$server" send-keys -t menu Escape
wait_for "Quit Numora for today?"
tmux -L "$server" send-keys -t menu y
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ -s "$work/status" ] || fail "the menu did not end"
[ "$(cat "$work/status")" = 0 ] || fail "the menu ended with status $(cat "$work/status")"
wait_for "Type <ZEV> to run this program the next time"
[ "$(tmux -L "$server" capture-pane -p -t menu | sed -n 1p)" = \
  "                Type <ZEV> to run this program the next time" ] || fail "row 1 is not the good-bye line"
[ "$(settings_field 12)" = "CLOSED" ] || fail "field 12 is '$(settings_field 12)' after quitting"
[ "$(settings_field 9)" = " 0" ] || fail "help is not kept off"
[ "$(settings_field 7)" = "CAN 6/49" ] || fail "field 7 is '$(settings_field 7)'"
diff "$work/stty-before" "$work/stty-after" || fail "the terminal modes were not restored"
echo "menu settings: passed"
