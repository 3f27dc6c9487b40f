#!/usr/bin/env bash
# A whole wheel on a real terminal: tmux at 80 x 25 with the shipped files (Canada 6/49 current,
# sets of six), the suite open and help screens off, no printer (the report goes to
# PRINTOUT.TXT). From the main menu into the wheel; two keys (6 and 45) and a pool of twelve
# (1 to 13 without 6) give C(12, 4) = 495 combinations, of which 20 sets are bought; the list is
# viewed, printed (refused: no printer), checked against a draw, and the sets with two or more
# matches printed. The list file, the screen and the printout are compared with a reading made
# here, independently of the program, by walking every combination.
# Usage: wheel_list_check.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
session=wheellist
source "$(dirname "$0")/tmux.bash"

fail_extra() {
  for file in DRW-SIX.DAT PRINTOUT.TXT; do
    [ -f "$work/$file" ] && { echo "--- $file:"; cat -A -- "$work/$file"; }
  done
  return 0
}

[ -x "$bin/ZEVMNU2" ] || fail "no $bin/ZEVMNU2"
[ -x "$bin/ZEV-WHL" ] || fail "no $bin/ZEV-WHL"
install_suite "$bin" "$source_dir"
set_settings_field "$work/AN-4.DAT" 9 " 0"
# No print spooler, so that reports go to PRINTOUT.TXT whatever the machine has.
mkdir "$work/stubs"
printf '#!/bin/sh\nexit 1\n' >"$work/stubs/lpstat"
cp -- "$work/stubs/lpstat" "$work/stubs/lp"
chmod +x "$work/stubs/lpstat" "$work/stubs/lp"

# --- The independent reading -------------------------------------------------------------
# Sets: the combinations of 4 of the pool at positions 24, 48, ..., 480 (495 div 20 = 24), each
# with the keys, sorted, each number right-aligned in three characters.
pool="1 2 3 4 5 7 8 9 10 11 12 13"
expected_sets=$(awk -v pool="$pool" 'BEGIN {
  n = split(pool, p, " "); position = 0; sets = 0
  for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) for (c = b + 1; c <= n; c++) for (d = c + 1; d <= n; d++) {
    position++
    if (position % 24 != 0 || sets == 20) continue
    sets++
    m = split(p[a] " " p[b] " " p[c] " " p[d] " 6 45", s, " ")
    for (i = 2; i <= m; i++) for (j = i; j > 1 && s[j - 1] + 0 > s[j] + 0; j--) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
    line = ""
    for (i = 1; i <= m; i++) line = line sprintf("%3d", s[i])
    print line
  }
}')
[ "$(printf '%s\n' "$expected_sets" | wc -l)" = 20 ] || fail "the reading made $(printf '%s\n' "$expected_sets" | wc -l) sets"
{
  printf '"Wheeling  20 out of  495 possible sets of 6 numbers plus 2 keys."\r\n'
  printf '"POOL:   1  2  3  4  5  7  8  9  10  11  12  13 "\r\n'
  printf '"Key numbers are:  6 45"\r\n'
  printf '%s\n' "$expected_sets" | while IFS= read -r set; do printf '"%s"\r\n' "$set"; done
} >"$work/expected-list"

# --- The wheel ------------------------------------------------------------------------------
start_session "cd '$work' && PATH='$work/stubs':\"\$PATH\" '$bin/ZEVMNU2'; echo \$? > status; sleep 60"
wait_for "MAIN MENU"
wait_for_row 21 "13,983,816"
keys 4
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"

keys 1
wait_for "How many key numbers go into every set?"
keys 2
typed 6
keys Enter
typed 45
keys Enter
wait_for "CHOOSE THE POOL"
for _ in 1 2 3 4 5; do keys + Right; done
keys Right            # over the key 6
for _ in 7 8 9; do keys + Right; done
keys + Down           # 10, then down to 20
for _ in 1 2 3 4 5 6 7; do keys Left; done
keys + Left + Left +  # 13, 12, 11
wait_for_row 13 "495"
keys Enter
wait_for "HOW MANY SETS TO BUY"
typed 20
keys Enter
wait_for "None   None   None   None"   # the table of expected matches
keys Enter            # the generation runs
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"
wait_for_file "$work/DRW-SIX.DAT" 5 || fail "no wheel list written"
cmp -s "$work/DRW-SIX.DAT" "$work/expected-list" || {
  diff <(cat -A "$work/expected-list") <(cat -A "$work/DRW-SIX.DAT") || true
  fail "the wheel list differs from the reading"
}

# --- View: the header, then the sets three to a row from row 7, column 6 ----------------------
keys 3
wait_for_row 1 "^  +Wheeling  20 out of  495 possible sets of 6 numbers plus 2 keys\."
wait_for_row 2 "^   POOL:   1  2  3  4  5  7  8  9  10  11  12  13$"
wait_for_row 3 "^   Key numbers are:  6 45"
row=7
printf '%s\n' "$expected_sets" | paste -d '|' - - - | while IFS='|' read -r one two three; do
  screen_text | sed -n "${row}p" | grep -qF -- "$(printf '     %s     %s%s' "$one" "$two" "${three:+     $three}")" ||
    fail "view row $row is not '$one | $two | $three'"
  row=$((row + 1))
done
wait_for "<ENTER> = Continue"
keys Enter
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"

# --- Print list: no printer ready, so the message box and nothing printed ----------------------
keys 2
wait_for "Printer Problem: Correct and type any key."
keys x
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"
[ ! -e "$work/PRINTOUT.TXT" ] || fail "the refused printout was written"

# --- Check against 1 2 3 6 9 45, then print the sets with two or more matches -------------
draw="1 2 3 6 9 45"
keys 4
wait_for "Winning Draw Input"
for number in $draw; do
  typed "$number"
  keys Enter
done
keys Space            # no seventh number
wait_for "End of Search"
tallies=$(printf '%s\n' "$expected_sets" | awk -v draw="$draw" 'BEGIN { split(draw, w, " ") }
  { c = 0; for (i = 1; i <= NF; i++) for (j in w) if ($i == w[j]) c++; t[c]++ }
  END { for (c = 2; c <= 6; c++) printf "%s ", (c in t) ? t[c] : "___"; print "" }')
read -r two three four five six <<<"$tallies"
for pair in "10 $two" "21 $three" "32 $four" "44 $five" "56 $six"; do
  read -r column tally <<<"$pair"
  # Frame characters become one '#' each, so that columns count characters.
  screen_text | sed -n 16p | LC_ALL=C.UTF-8 sed 's/[^ -~]/#/g' | cut -c"$column-$((column + ${#tally}))" |
    grep -qF -- "$tally" ||
    fail "the tally at column $column is not $tally"
done
typed y
wait_for "to select level at and above which all will be printed"
keys Enter            # level 2
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"
wait_for_file "$work/PRINTOUT.TXT" 5 || fail "no printout of the matches"
{
  printf '               Winning number set       Number of matches\r\n\r\n'
  printf '%s\n' "$expected_sets" | awk -v draw="$draw" 'BEGIN { split(draw, w, " "); printed = 0 }
    { marks = ""; c = 0
      for (i = 1; i <= NF; i++) { hit = 0; for (j in w) if ($i == w[j]) { hit = 1; c++ }; marks = marks (hit ? "  $" : "   ") }
      if (c < 2) next
      if (printed == 5) { printf "\r\n"; printed = 0 }
      printed++
      printf "               %s           %s\r\n", $0, marks }'
  printf '\f'
} >"$work/expected-printout"
cmp -s "$work/PRINTOUT.TXT" "$work/expected-printout" || {
  diff <(cat -A "$work/expected-printout") <(cat -A "$work/PRINTOUT.TXT") || true
  fail "the printout of the matches differs from the reading"
}

keys Escape
wait_for "MAIN MENU"
echo "wheel list and check: 1 passed, 0 failed"
