#!/usr/bin/env bash
# The lottery file manager on a real terminal: tmux at 80 x 25 in a working folder holding the
# shipped files. First run (function 1) creates a lottery and makes it current; the second run
# (function 0) selects another one from the list. The manager ends by starting ZEVMNU2: when
# that program is built it takes over the terminal, otherwise the failed start is reported.
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
session=fls
source "$(dirname "$0")/tmux.bash"

field() { settings_field "$work/AN-4.DAT" "$1"; }  # field N: settings field N without its quotes

set_field() { set_settings_field "$work/AN-4.DAT" "$1" "$2"; }  # set_field N VALUE

wait_for_field() {  # wait_for_field N VALUE: until field N (trimmed) reads VALUE
  for _ in $(seq 100); do
    [ "$(field "$1" | sed 's/^ *//; s/ *$//')" = "$2" ] && return 0
    sleep 0.1
  done
  fail "field $1 never became '$2' (it is '$(field "$1")')"
}

run_manager() {  # a fresh tmux server running ZEV-FLS in the working folder
  rm -f "$work/status"
  start_session \
    "cd '$work' && '$bin/ZEV-FLS'; echo \$? > status; sleep 60"
}

# The end of a run: ZEVMNU2 took over, or the manager reported that it could not start it.
check_end() {
  if [ -x "$bin/ZEVMNU2" ]; then
    sleep 0.5
  else
    for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
    [ "$(cat "$work/status" 2>/dev/null)" = 1 ] || fail "the failed start of ZEVMNU2 did not end the run with status 1"
    wait_for "ZEVMNU2 could not be started"
  fi
}

install_suite "$bin" "$source_dir"
set_field 10 " 1"

# --- Create a lottery: name, highest number, numbers drawn, code, then Enter to confirm.
run_manager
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
check_end
[ -f "$work/QQ6-45.ZEV" ] || fail "QQ6-45.ZEV was not made"
[ "$(wc -c <"$work/QQ6-45.ZEV")" -eq 39 ] || fail "QQ6-45.ZEV is not one 39-byte header"
header=$(printf '%-4s%-3s%-3s%21s%-8s' 1 6 45 '' WEEK)  # count, size, highest, fields 4-10, name
[ "$(cat "$work/QQ6-45.ZEV")" = "$header" ] || fail "header: '$(cat "$work/QQ6-45.ZEV")'"
[ "$(field 3 | tr -d ' ')" = 45 ] || fail "field 3 is '$(field 3)'"
[ "$(field 4 | tr -d ' ')" = 6 ] || fail "field 4 is '$(field 4)'"
[ "$(field 7 | sed 's/ *$//')" = WEEK ] || fail "field 7 is '$(field 7)'"

# --- Select another lottery: the list is sorted, number 2 is NY5-39.
set_field 12 "OPEN"
set_field 10 " 0"
run_manager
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
check_end
[ "$(field 3)" = " 39" ] || fail "field 3 is '$(field 3)'"
[ "$(field 4)" = " 5" ] || fail "field 4 is '$(field 4)'"
[ "$(field 7 | sed 's/ *$//')" = "NY 5/39" ] || fail "field 7 is '$(field 7)'"
[ -f "$work/QQ6-45.ZEV" ] && [ -f "$work/CA6-49.ZEV" ] || fail "a lottery file went missing"
echo "file manager create and select: passed"
