#!/usr/bin/env bash
# The selection-technique calculator on a real terminal, reached from the main menu: tmux at
# 80 x 25 in a working folder holding the shipped files (config.dat empty, no calculation file).
# The calculator goes straight to the name of a new file, takes three tests, prints the report
# and goes back to the main menu; started again, it keeps the file and shows the past number 3.
# Usage: calc_tests.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
session=calc
source "$(dirname "$0")/tmux.bash"

fail_extra() {
  for file in "$work"/*.CLC "$work"/CONFIG.DAT "$work"/config.dat; do
    [ -f "$file" ] && { echo "--- $(basename "$file"):"; od -c -- "$file" | head -20; }
  done
  return 0
}

# From the main menu: sub-menu 2 and its calculator key. The menu throws away keys typed ahead,
# so each key waits until its screen is up and settled.
start_calculator() {
  wait_for "Your choice:"
  sleep 1
  keys 2
  wait_for "Selection-Technique Calculator"
  sleep 0.3
  keys 2
  # The shipped settings have help screens on: both come first.
  wait_for "(1 of 2)"
  typed "x"
  wait_for "(2 of 2)"
  typed "x"
}

# One test: the wins (a single key ends that field), then the hot set and Enter.
enter_test() {  # enter_test WINS HOTSET
  wait_for "How many winning numbers did you get?"
  typed "$1"
  wait_for "How many numbers did you have in your hot set?"
  typed "$2"
  keys Enter
}

for program in ZEVMNU2 ZEV-CALC; do [ -x "$bin/$program" ] || fail "no $bin/$program"; done
install_suite "$bin" "$source_dir"
start_session "cd '$work' && '$bin/ZEVMNU2'; echo \$? > status; sleep 60"

start_calculator
wait_for "No CALC files"
wait_for "Name the file"
typed "week"
keys Enter
wait_for "Full name of file is WEEK.CLC Okay (y/n)?"
typed "y"
wait_for "WEEK.CLC"
enter_test 3 3
wait_for_row 2 "│ +1 +3 +3 +0\.878"
enter_test 2 10
wait_for_row 3 "│ +2 +2 +10 +0\.078"
enter_test 0 10
wait_for_row 4 "│ +3 +0 +10 +-0\.122"
wait_for_row 13 "^Test Number +3"
[ "$(cat -- "$work/WEEK.CLC")" = "3 3    0.878 2 10   0.078 0 10  -0.122 " ] ||
  fail "WEEK.CLC holds '$(cat -- "$work/WEEK.CLC")'"

# The report: without a ready printer the calculator says so; Esc sends it to the report file.
wait_for "How many winning numbers did you get?"
typed "p"
for _ in $(seq 50); do
  if screen_text | grep -qF "Printer Problem."; then
    keys Escape
    break
  fi
  [ -s "$work/PRINTOUT.TXT" ] && break
  sleep 0.1
done
wait_for_file "$work/PRINTOUT.TXT" 10 || fail "no PRINTOUT.TXT"
grep -qF "These results are from the file called WEEK.CLC" "$work/PRINTOUT.TXT" || fail "report without the file name"
grep -qF " Past Number      3" "$work/PRINTOUT.TXT" || fail "report without the past number"
grep -qF " Past Avgerage    0.28" "$work/PRINTOUT.TXT" || fail "report without the past average"

# Space at the wins question goes to the start question, Esc there leaves for the main menu.
wait_for "How many winning numbers did you get?"
typed " "
wait_for "Currently selected file is WEEK.CLC.  Use it (y/n)?"
keys Escape
start_calculator
wait_for "Currently selected file is WEEK.CLC.  Use it (y/n)?"
typed "y"
wait_for_row 8 "^Past Number +3"
wait_for_row 4 "│ +3 +0 +10 +-0\.122"
echo "calculator tests: 1 passed, 0 failed"
