#!/usr/bin/env bash
# The guaranteed-wheel program on a real terminal: tmux at 80 x 25 in a working directory with the
# shipped files, the suite open and help screens off. From the main menu through the analysis
# menu's key 5 into ZEV-CMBO, a 3 if 3 wheel of the numbers 1 to 15 is searched, saved as the
# wheel list DRW-SIX.DAT (every triple of the pool in one of its sets); Esc leads back to the
# main menu, and the wheel program ZEV-WHL views the list as its own.
# Usage: combo_wheel.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
session=combo
source "$(dirname "$0")/tmux.bash"

[ -x "$bin/ZEV-CMBO" ] || fail "no $bin/ZEV-CMBO"
[ -x "$bin/ZEVMNU2" ] || fail "no $bin/ZEVMNU2"
install_suite "$bin" "$source_dir"
set_settings_field "$work/AN-4.DAT" 9 " 0"

start_session "cd '$work' && '$bin/ZEVMNU2'; echo \$? > status; sleep 60"
wait_for "MAIN MENU"
wait_for_row 12 "Drive C:"
keys 1
wait_for "Your choice:"
keys 2
wait_for "A N A L Y S I S"
keys 5
wait_for "G U A R A N T E E D   W H E E L S"
keys 1
wait_for "P O O L   A N D"

# The numbers 1 to 10 along the first row, then 15 down to 11 on the second.
for _ in $(seq 9); do keys + Right; done
keys + Down
for _ in $(seq 5); do keys Left; done
for _ in $(seq 4); do keys + Left; done
keys +
wait_for_row 5 "In the pool  15"
wait_for_row 7 "Guarantee    3 if 3"
keys Enter
wait_for "Lower bound"
# The search has ten seconds; the check and the save follow.
for _ in $(seq 150); do screen_text | grep -qF "checked and saved" && break; sleep 0.1; done
wait_for "checked and saved as DRW-SIX.DAT."

list="$work/DRW-SIX.DAT"
[ -s "$list" ] || fail "no wheel list saved"
sets=$(($(wc -l <"$list") - 3))
sed -n 1p "$list" | grep -qF "\"Wheeling  $sets out of  5005 possible sets of 6 numbers.\"" || fail "header: $(sed -n 1p "$list")"
[ "$(sed -n 2p "$list")" = $'"POOL:   1  2  3  4  5  6  7  8  9  10  11  12  13  14  15 "\r' ] || fail "pool line: $(sed -n 2p "$list")"
[ "$(sed -n 3p "$list")" = $'\r' ] || fail "key line is not empty"
# Each set line: six numbers of the pool, ascending, three characters each.
tail -n +4 "$list" | grep -vqE $'^"( [ 1][0-9]){6}"\r$' && fail "a set line is malformed"
# Every triple of 1..15 lies in some set.
mapfile -t lines < <(tail -n +4 "$list" | tr -d '"\r')
for a in $(seq 1 13); do for b in $(seq $((a + 1)) 14); do for c in $(seq $((b + 1)) 15); do
  found=0
  for line in "${lines[@]}"; do
    set -- $line
    ha=0 hb=0 hc=0
    for n; do [ "$n" = "$a" ] && ha=1; [ "$n" = "$b" ] && hb=1; [ "$n" = "$c" ] && hc=1; done
    [ $((ha + hb + hc)) = 3 ] && { found=1; break; }
  done
  [ "$found" = 1 ] || fail "the triple $a $b $c is in no set"
done; done; done
screen_text | grep -qF "$sets sets of 6, 3 if 3 on 15 numbers" || fail "the result line does not say $sets sets"

keys Enter
wait_for "P O O L   A N D"
keys Escape
sleep 0.3
wait_for "G U A R A N T E E D"
keys Escape
wait_for "MAIN MENU"

# The wheel program views the saved list as its own: header, pool, then the sets three a row.
[ -x "$bin/ZEV-WHL" ] || fail "no $bin/ZEV-WHL"
wait_for_row 21 "13,983,816"
keys 4
wait_for "KEY NUMBERS AND A POOL INTO SETS TO BUY"
keys 3
wait_for_row 1 "^  +Wheeling  $sets out of  5005 possible sets of 6 numbers\."
wait_for_row 2 "^   POOL:   1  2  3  4  5  6  7  8  9  10  11  12  13  14  15$"
first=$(sed -n 4p "$list" | tr -d '"\r')
second=$(sed -n 5p "$list" | tr -d '"\r')
screen_text | sed -n 7p | grep -qF -- "     $first     $second" || fail "view row 7 is not '$first | $second'"
wait_for "<ENTER> = Continue"
echo "guaranteed wheel: 1 passed, 0 failed"
