#!/usr/bin/env bash
# The lottery file manager on a real terminal, reached from the main menu: tmux at 80 x 25 in a
# working folder holding the shipped files. The main menu starts ZEV-FLS to create a lottery,
# which becomes current and is shown by the main menu it returns to; the next start of ZEV-FLS
# selects another one from the list.
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
session=fls
source "$(dirname "$0")/tmux.bash"

field() { settings_field "$work/AN-4.DAT" "$1"; }  # field N: settings field N without its quotes


wait_for_field() {  # wait_for_field N VALUE: until field N (trimmed) reads VALUE
  for _ in $(seq 100); do
    [ "$(field "$1" | sed 's/^ *//; s/ *$//')" = "$2" ] && return 0
    sleep 0.1
  done
  fail "field $1 never became '$2' (it is '$(field "$1")')"
}

# From the main menu: the lottery-file functions, their sub-menu, then `key` there.
open_file_function() {  # open_file_function KEY
  open_lottery_files_menu
  keys 1
  wait_for "Create a new lottery file"
  sleep 0.3
  keys "$1"
}

[ -x "$bin/ZEVMNU2" ] || fail "no $bin/ZEVMNU2"
install_suite "$bin" "$source_dir"
start_session "cd '$work' && '$bin/ZEVMNU2'; echo \$? > status; sleep 60"

# --- Create a lottery: name, highest number, numbers drawn, code, then Enter to confirm.
open_file_function 2
wait_for "Screen name of the new lottery:"
typed "Week"
keys Enter
wait_for "HIGHEST NUMBER"
typed "61"
keys Enter   # out of range: asked again
typed "45"
keys Enter
wait_for "NUMBERS DRAWN"
typed "6"
keys Enter
wait_for "FILE CODE"
typed "qq"
keys Enter
wait_for "File name is C:QQ6-45.ZEV"
wait_for "<ENTER> if correct, otherwise type any key."
screen=$(screen_text)
row22=$(sed -n 22p <<<"$screen")
[ "${row22:1:4}|${row22:19:10}|${row22:37:7}" = "WEEK|High = 45 |6 drawn" ] || fail "row 22 lacks the answers"
keys Enter
wait_for_field 2 "QQ6-45.ZEV"
wait_for "║ WEEK "  # back in the main menu, whose lottery panel shows the new lottery
[ -f "$work/QQ6-45.ZEV" ] || fail "QQ6-45.ZEV was not made"
[ "$(wc -c <"$work/QQ6-45.ZEV")" -eq 39 ] || fail "QQ6-45.ZEV is not one 39-byte header"
header=$(printf '%-4s%-3s%-3s%21s%-8s' 1 6 45 '' WEEK)  # count, size, highest, fields 4-10, name
[ "$(cat "$work/QQ6-45.ZEV")" = "$header" ] || fail "header: '$(cat "$work/QQ6-45.ZEV")'"
[ "$(field 3 | tr -d ' ')" = 45 ] || fail "field 3 is '$(field 3)'"
[ "$(field 4 | tr -d ' ')" = 6 ] || fail "field 4 is '$(field 4)'"
[ "$(field 7 | sed 's/ *$//')" = WEEK ] || fail "field 7 is '$(field 7)'"

# --- Select another lottery: the list is sorted, number 2 is NY5-39.
open_file_function 1
wait_for " Type the Number (No.) left of the desired lottery file"
screen=$(screen_text)
for entry in "  1.  CA6-49" "  2.  NY5-39" "  3.  NY6-59" "  4.  QQ6-45"; do
  grep -qF -- "$entry" <<<"$screen" || fail "the list lacks '$entry'"
done
typed "2"
keys Enter
wait_for "NY 5/39  drawing 5 from 39  with 998 drawings. <-- File to use? (y/n)"
typed "y"
wait_for_field 2 "NY5-39.ZEV"
wait_for "║ NY 5/39 "  # and the main menu shows the selected one
[ "$(field 3)" = " 39" ] || fail "field 3 is '$(field 3)'"
[ "$(field 4)" = " 5" ] || fail "field 4 is '$(field 4)'"
[ "$(field 7 | sed 's/ *$//')" = "NY 5/39" ] || fail "field 7 is '$(field 7)'"
[ -f "$work/QQ6-45.ZEV" ] && [ -f "$work/CA6-49.ZEV" ] || fail "a lottery file went missing"
echo "file manager create and select: passed"
