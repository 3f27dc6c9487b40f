#!/usr/bin/env bash
# The player's number sets on a real terminal: from the main menu a new number-set file of
# random draws for today's date, checked against a winning draw typed in (its first draw, so it
# wins), the report printed through the spooler, and the file deleted again. NUMFILS.DAT and the
# file's bytes are checked at each step. The spooler is a stand-in (lpstat names a default
# printer that accepts jobs, lp keeps the job), so nothing reaches a real printer.
# Usage: number_sets.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source_dir=$2
session=numsets
source "$(dirname "$0")/tmux.bash"

fail_extra() {
  for file in "$work/NUMFILS.DAT" "$work/$name" "$work/job.txt"; do
    [ -f "$file" ] || continue
    echo "--- $file:"
    od -c -- "$file" | head -20
  done
}

[ -x "$bin/ZEVMNU2" ] || fail "no $bin/ZEVMNU2"
install_suite "$bin" "$source_dir"

stubs="$work/stubs"
mkdir -p -- "$stubs"
cat >"$stubs/lpstat" <<'EOF'
#!/usr/bin/env bash
case "$1" in
  -d) echo "system default destination: e2e" ;;
  -a) echo "e2e accepting requests since Tue 22 Dec 2026 10:00:00" ;;
  *) exit 1 ;;
esac
EOF
printf '#!/usr/bin/env bash\ncat > "%s/job.txt"\n' "$work" >"$stubs/lp"
chmod +x -- "$stubs/lpstat" "$stubs/lp"

# Today's drawing date as the user types it, and the name the file gets from it.
month=$(date +%m)
day=$(date +%d)
year=$(date +%y)
abbreviations=(JA FB MR AP MY JN JL AU SP OC NV DC)
name=${abbreviations[$((10#$month - 1))]}$day$year
created=$(date +%m-%d-%Y)

start_session "cd '$work' && PATH='$stubs':\"\$PATH\" '$bin/ZEVMNU2'; echo \$? > status; sleep 60"
wait_for "MAIN MENU"
wait_for_row 12 "Drive C:"

# --- A new file of random draws ---
keys 3
wait_for "MY NUMBER SETS"
keys 1
wait_for "How shall the draws be chosen?"
keys 2
wait_for "NEW OR CONTINUE"
keys 1
wait_for "NEW NUMBER-SET FILE"
typed "$month"; keys Enter
typed "$day"; keys Enter
typed "$year"; keys Enter
wait_for "The date for the drawing will be"
screen_text | sed -n 20p | grep -qE ", $(date +%Y)\$" || fail "the confirmation line does not show the year $(date +%Y)"
typed y
wait_for "DRAW SIZE"
typed 6
wait_for "draw number  1"
keys Enter
wait_for "draw number  2"
keys Enter
wait_for "draw number  3"
[ ! -e "$work/$name" ] || fail "the file was written before Esc"
keys Escape
wait_for "Your choice:"

[ "$(cat -- "$work/NUMFILS.DAT")" = "$(printf '" 1"\r\n"%s","%s"\r' "$name" "$created")" ] ||
  fail "NUMFILS.DAT does not list $name created $created"
[ -f "$work/$name" ] || fail "no number-set file $name"
[ "$(head -n 1 -- "$work/$name")" = "$(printf '3,"%s/%s/%s"\r' "$month" "$day" "$year")" ] ||
  fail "line 1 of $name is not the count and the drawing date"
[ "$(wc -l <"$work/$name")" = 4 ] || fail "$name does not hold three draws"
# Each draw: six characters of code k + 64, k from 1 to 49, in ascending order.
while IFS= read -r line; do
  [[ $line =~ ^\"(.{6})\"$'\r'$ ]] || fail "draw line '$line' is not one quoted string of six"
  previous=0
  for code in $(printf '%s' "${BASH_REMATCH[1]}" | od -An -tu1); do
    number=$((code - 64))
    [ "$number" -gt "$previous" ] && [ "$number" -le 49 ] || fail "draw line '$line' holds $number after $previous"
    previous=$number
  done
done < <(tail -n +2 -- "$work/$name")
first=$(sed -n 2p -- "$work/$name" | cut -c2-7)
winning=$(printf '%s' "$first" | od -An -tu1)

# --- Checking it against its own first draw ---
keys 3
wait_for "MY NUMBER SETS"
keys 3
wait_for "The file number is"
keys Enter
wait_for "Here are your numbers for $month/$day/$year"
for code in $winning; do
  typed "$((code - 64))"
  keys Enter
done
wait_for "Printed copy?"
wait_for_row 5 "6  \*\*\*\*\*\* The BIG one"
wait_for "YOU  W I N !"
screen_text | sed -n 24p | grep -q "NOT READY" && fail "the stand-in printer is not taken as ready"
typed y
wait_for "Your choice:"
wait_for_file "$work/job.txt" 10 || fail "no print job reached the spooler"
grep -qF "Here are the draws for $month/$day/$year in file $name" "$work/job.txt" || fail "the report has no heading"
grep -qF "│ 6   ******" "$work/job.txt" || fail "the report does not show six matches for the first draw"
grep -qF "<═══ Winning lottery draw" "$work/job.txt" || fail "the report has no winning draw"
[ "$(cat -- "$work/NUMFILS.DAT")" = "$(printf '" 1"\r\n"%s","%s"\r' "$name" "$created")" ] ||
  fail "checking changed NUMFILS.DAT"

# --- Deleting it ---
keys 3
wait_for "MY NUMBER SETS"
keys 2
wait_for "File number?"
keys Enter
wait_for "Eliminate? (Y/N)"
typed y
wait_for "No Files"
[ ! -e "$work/$name" ] || fail "$name is still there"
[ "$(cat -- "$work/NUMFILS.DAT")" = "$(printf '" 0"\r')" ] || fail "NUMFILS.DAT is not empty after the delete"
keys Enter
wait_for "Your choice:"
keys Escape
wait_for "Quit Numora for today?"
typed y
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "the menu did not end with status 0"
echo "number sets: passed"
