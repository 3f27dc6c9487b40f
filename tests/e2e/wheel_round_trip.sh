#!/usr/bin/env bash
# From the main menu into the wheel and back, on a real terminal: tmux at 80 x 25 in a working
# directory with the shipped files (Canada 6/49 current), the suite open and help screens off.
# Key 4 of the main menu must start the wheel; the key question, a pool of ten and an amount of
# 21 must bring the table of expected matches; Esc must go back to the wheel menu and Esc again
# to the main menu.
# Usage: wheel_round_trip.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
session=wheel
source "$(dirname "$0")/tmux.bash"

[ -x "$bin/ZEVMNU2" ] || fail "no $bin/ZEVMNU2"
[ -x "$bin/ZEV-WHL" ] || fail "no $bin/ZEV-WHL"
install_suite "$bin" "$source_dir"
set_settings_field "$work/AN-4.DAT" 9 " 0"
[ "$(settings_field "$work/AN-4.DAT" 9)" = " 0" ] || fail "could not switch help off"

start_session "cd '$work' && '$bin/ZEVMNU2'; echo \$? > status; sleep 60"
wait_for "MAIN MENU"
wait_for_row 21 "13,983,816"

keys 4
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"
wait_for_row 17 "^ .{8}  49  "
wait_for_row 17 "^ .{54} 6 "

keys 1
wait_for "How many key numbers go into every set?"
keys Enter
wait_for "CHOOSE THE POOL"
for _ in $(seq 9); do keys + Right; done
keys +
wait_for_row 13 "^ {66}210$"
wait_for_row 15 "^ .{8}  1   2   3   4   5   6   7   8   9  10 "
keys Enter
wait_for "HOW MANY SETS TO BUY"
wait_for_row 9 "^ .{18}210"
typed 21
keys Enter
wait_for_row 17 "^ .{27} {10}0\.1    2\.4    9\.0"
wait_for_row 15 "^ .{27} {24}1\.5"

keys Escape
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"
keys Escape
wait_for "MAIN MENU"
wait_for_row 21 "13,983,816"
echo "wheel round trip: 1 passed, 0 failed"
