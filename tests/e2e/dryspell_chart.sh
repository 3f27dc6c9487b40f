#!/usr/bin/env bash
# The dry-spell analysis on a real terminal: tmux at 80 x 25 in a working directory with the
# shipped files (the sample lottery of 800 draws), the suite marked open and help screens off.
# The chart must come up with its frame, legend and date labels, Enter must bring the list of
# the 15 top-ranked dry spells, and Esc must leave for the main menu program.
# Usage: dryspell_chart.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
session=dryspell
source "$(dirname "$0")/tmux.bash"

[ -x "$bin/ZEV-DS" ] || fail "no $bin/ZEV-DS"
install_suite "$bin" "$source_dir"
set_settings_field "$work/AN-4.DAT" 9 " 0"
[ "$(settings_field "$work/AN-4.DAT" 12)" = "OPEN" ] || fail "could not mark the settings open"
[ "$(settings_field "$work/AN-4.DAT" 9)" = " 0" ] || fail "could not switch help off"
draw_file=$(settings_field "$work/AN-4.DAT" 2)
# The date of the latest draw as the chart shows it: trimmed, one leading "0" gone.
latest=$(tail -c 8 -- "$work/$draw_file" | tr -d ' ' | sed 's/^0//')
before=$(md5sum <"$work/$draw_file")

start_session "cd '$work' && '$bin/ZEV-DS'; echo \$? > status; sleep 60"

wait_for "Aprx. Dates"
wait_for "<P>rint     <?> = HELP!"
screen=$(screen_text)
sed -n 2p <<<"$screen" | grep -qE "^ Aprx\. Dates┌┬┬┬┬┼.*┼┬┬┬┬┐" || fail "row 2 lacks the chart's top frame"
sed -n 1p <<<"$screen" | grep -qE "^ {17}5 {3}10 .* 50" || fail "row 1 lacks the number labels"
[ "$(sed -n 1p <<<"$screen")" = "$(sed -n 24p <<<"$screen")" ] || fail "row 24 differs from row 1"
sed -n 22p <<<"$screen" | grep -qE "^  $latest +┤.*├ +Last" || fail "row 22 lacks the latest date '$latest'"
sed -n 12p <<<"$screen" | grep -qF "Time" || fail "row 12 lacks the legend"
sed -n 25p <<<"$screen" | grep -qF "<Esc> = Menu" || fail "row 25 lacks the key line"

keys Enter
wait_for "TOP DRY SPELLS"
wait_for "Longest DS"
screen=$(screen_text)
sed -n 2p <<<"$screen" | grep -qF "CAN 6/49" || fail "the name box lacks the lottery"
sed -n 7p <<<"$screen" | grep -qE "^Rank  No\.  ┌.*Drawings ago" || fail "row 7 lacks the headings"
sed -n 8p <<<"$screen" | grep -qE "^ 1 +[0-9]+ +┤▀{50} +[0-9]+" || fail "rank 1 is not a full bar"
sed -n 22p <<<"$screen" | grep -qE "^ 15 +[0-9]+ +┤▀* +[0-9]+" || fail "rank 15 is missing"
sed -n 10p <<<"$screen" | grep -qE "Draw +6" || fail "the lottery box lacks the draw size"
sed -n 11p <<<"$screen" | grep -qE "High +49" || fail "the lottery box lacks the highest number"

keys Escape
if [ -x "$bin/ZEVMNU2" ]; then
  wait_for "MAIN MENU"
else
  wait_for "ZEVMNU2 could not be started"
fi
[ "$(md5sum <"$work/$draw_file")" = "$before" ] || fail "the draw file was changed"
echo "dry-spell chart: 1 passed, 0 failed"
