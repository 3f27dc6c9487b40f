#!/usr/bin/env bash
# The translation program on a real terminal, reached from the main menu through the
# lottery-file menu's key 3: tmux at 80 x 25 in a working folder holding the shipped files and
# the published Take 5 history as TAKE5.CSV. The history (11,506 draws) becomes a new lottery of
# its latest 998 draws, which the main menu then shows as current, with its latest date.
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
session=xlat
source "$(dirname "$0")/tmux.bash"

history=""
for folder in "$source_dir/../shared/data" "$source_dir/../../shared/data"; do
  [ -f "$folder/ny_take5_539_history.csv" ] && history="$folder/ny_take5_539_history.csv" && break
done
if [ -z "$history" ]; then
  echo "translation import: skipped, the published histories are not beside the sources"
  exit 0
fi

[ -x "$bin/ZEVMNU2" ] && [ -x "$bin/ZEV-XLAT" ] || fail "no $bin/ZEVMNU2 or $bin/ZEV-XLAT"
install_suite "$bin" "$source_dir"
cp -- "$history" "$work/TAKE5.CSV"
start_session "cd '$work' && '$bin/ZEVMNU2'; echo \$? > status; sleep 60"

open_lottery_files_menu
wait_for "3   Translate files to/from other programs"
keys 3
wait_for "Press any key to go on."   # the help page: the shipped settings have help on
keys Enter
wait_for "1   Import official results (CSV) into"
keys 1
wait_for "Results files (*.CSV) in the working folder:"
wait_for "    TAKE5.CSV"
keys Enter
wait_for "Draws       11506 of 5 numbers, highest number 39"
wait_for "Dates       1992-01-17 to 2025-03-13"
wait_for "Rows        10185 read, 0 refused"
typed "n"
wait_for "Highest number that can be drawn (30 to 60):"
keys Enter   # 39, as the file shows
wait_for "How many numbers are drawn (5 to 7):"
keys Enter   # 5
wait_for "Code of one or two letters for the file name:"
typed "tf"
keys Enter
wait_for "Screen name (up to 8 characters):"
keys Enter   # TF 5/39
wait_for "File name is C:TF5-39.ZEV"
wait_for "<ENTER> if correct, otherwise type any key."
keys Enter
wait_for "11506 draws: a lottery file holds 998, so the oldest 10508 would be left out."
typed "y"
wait_for "998 draws in TF5-39.ZEV, 10/31/23 to 03/13/25."
keys Enter
wait_for "TRANSLATE FILES"
keys Escape
wait_for "MAIN MENU"
wait_for "║ TF 5/39 "
wait_for_row 14 " 998 +draws on file"
wait_for_row 15 "03/13/25"
[ "$(head -c 4 -- "$work/TF5-39.ZEV")" = " 999" ] || fail "header count is '$(head -c 4 -- "$work/TF5-39.ZEV")'"
[ "$(wc -c <"$work/TF5-39.ZEV")" -eq $((999 * 39)) ] || fail "TF5-39.ZEV is not 999 records"
[ "$(settings_field "$work/AN-4.DAT" 2)" = "TF5-39.ZEV" ] || fail "TF5-39.ZEV is not the current lottery"
[ "$(cat -- "$work/TAKE5.CSV" | md5sum)" = "$(md5sum <"$history")" ] || fail "TAKE5.CSV changed"
echo "translation import from the lottery-file menu: passed"
