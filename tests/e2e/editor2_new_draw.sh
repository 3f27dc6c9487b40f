#!/usr/bin/env bash
# The draw editor ZEV-EDT2 on a real terminal, reached from the main menu on the shipped 6/49
# lottery: a new draw typed as digits (out of order, one refused number mended) on the date it
# offers, then Esc: the main menu must show the new draw as the latest. A full lottery file (998
# draws) first asks to make room, and the 100 oldest draws go to CA6-49.OLD.
# Usage: editor2_new_draw.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
session=editor2
source "$(dirname "$0")/tmux.bash"

for program in ZEVMNU2 ZEV-EDT2; do [ -x "$bin/$program" ] || fail "no $bin/$program"; done
install_suite "$bin" "$source_dir"
draw_file=$(settings_field "$work/AN-4.DAT" 2)
[ "$draw_file" = CA6-49.ZEV ] || fail "the shipped lottery is '$draw_file'"
draws=$(( $(head -c 4 -- "$work/$draw_file") - 1 ))
latest=$(tail -c 8 -- "$work/$draw_file")

start_session "cd '$work' && '$bin/ZEVMNU2'; echo \$? > status; sleep 60"
# The menus throw away keys typed ahead: each key waits until its screen is up and settled.
wait_for "Your choice:"
sleep 1
keys 1
wait_for "Edit Winning Draws"
sleep 0.3
keys 3
wait_for "Extended Draw Editor"
sleep 0.3
keys 1
wait_for "DRAW EDITOR"
wait_for_row 2 "$draws draws of 6 numbers from 1 to 49"
wait_for_row 3 "Latest draw: $latest"

keys IC
if [ "$draws" -ge 998 ]; then
  wait_for "Keep the latest 898 draws and save the 100 oldest in CA6-49.OLD? (y/n)"
  typed "y"
  wait_for "The 100 oldest draws are saved in CA6-49.OLD"
  draws=898
fi
wait_for_row 23 "New draw +Numbers"
typed "41 7,19 50 "
wait_for "50 is never drawn: the numbers run from 1 to 49"
keys BSpace BSpace
typed "3 28 33"
keys Enter
wait_for_row 23 "Numbers 41 7 19 3 28 33 +Date"
offered=$(screen_text | sed -n 23p | sed 's/.*Date *//; s/ *$//')
[[ "$offered" =~ ^[0-9]{2}/[0-9]{2}/[0-9]{2}$ ]] || fail "the offered date is '$offered'"
keys Enter
wait_for "Added draw $((draws + 1)) of $offered: 3 7 19 28 33 41"
wait_for_row 3 "Latest draw: $offered"
keys Escape

wait_for "MAIN MENU"
# The values are printed once the menu's reveal is over.
wait_for_row 14 " $((draws + 1)) +draws on file"
wait_for_row 15 "$offered"
expected_draw=$(printf '%-4s%-3s%-3s%-3s%-3s%-3s%-12s%s' " 3" " 7" " 19" " 28" " 33" " 41" "" "$offered")
[ "$(tail -c 39 -- "$work/$draw_file")" = "$expected_draw" ] || fail "last record is '$(tail -c 39 -- "$work/$draw_file")'"
[ "$(head -c 4 -- "$work/$draw_file")" = " $((draws + 2))" ] || fail "header count is '$(head -c 4 -- "$work/$draw_file")'"
echo "editor2 new draw: 1 passed, 0 failed"
