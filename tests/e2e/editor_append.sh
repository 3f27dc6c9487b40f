#!/usr/bin/env bash
# The winning-draw editor on a real terminal: tmux at 80 x 25 in a working directory with the
# shipped files, the sample lottery cut to 20 draws. A new draw is appended after LAST with the
# keys, numbers 1 to 6 and the date 12/25/24, and Esc leaves: the main menu, when it is built,
# must then show 21 draws and the new date; the draw file must hold the draw either way.
# Usage: editor_append.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
session=editor
source "$(dirname "$0")/tmux.bash"

[ -x "$bin/ZEV-EDIT" ] || fail "no $bin/ZEV-EDIT"
install_suite "$bin" "$source_dir"
grep -qF '"OPEN"' "$work/AN-4.DAT" || fail "could not mark the settings open"
draw_file=$(tr -d '\r' <"$work/AN-4.DAT" | cut -d, -f2 | tr -d '"')
# The samples hold 800 draws; keep the header and 20 draws.
head -c $((21 * 39)) -- "$work/$draw_file" >"$work/cut" && mv -- "$work/cut" "$work/$draw_file"
printf ' 21 ' | dd of="$work/$draw_file" bs=1 count=4 conv=notrunc status=none

start_session \
  "cd '$work' && '$bin/ZEV-EDIT'; echo \$? > status; sleep 60"

wait_for "SCREEN EDIT"
wait_for "17.   6"
# End shows draws 12 to 20 on rows 5 to 13; the line after LAST is row 14.
keys End
for _ in $(seq 9); do keys Down; done
typed "="
wait_for "+/-  to change"
for number in 1 2 3 4 5 6; do
  if [ "$number" -gt 1 ]; then
    keys Right
    typed "="
  fi
  for _ in $(seq "$number"); do typed "+"; done
  keys Enter
done
keys Right
typed "="
wait_for "Type new date"
typed "12/25/24"
keys Enter
wait_for_row 14 "LAST +1 +2 +3 +4 +5 +6 .*12/25/24"
keys Escape

expected_draw=$(printf '%-4s%-3s%-3s%-3s%-3s%-3s%-12s%s' " 1" " 2" " 3" " 4" " 5" " 6" "" "12/25/24")
if [ -x "$bin/ZEVMNU2" ]; then
  wait_for "MAIN MENU"
  # The values are printed once the menu's reveal is over.
  wait_for_row 14 " 21 +draws on file"
  wait_for_row 15 "12/25/24"
else
  wait_for "ZEVMNU2 could not be started"
fi
[ "$(head -c 4 -- "$work/$draw_file")" = " 22 " ] || fail "header count is '$(head -c 4 -- "$work/$draw_file")'"
[ "$(tail -c 39 -- "$work/$draw_file")" = "$expected_draw" ] || fail "last record is '$(tail -c 39 -- "$work/$draw_file")'"
echo "editor append: 1 passed, 0 failed"
