#!/usr/bin/env bash
# The launcher on a fresh working directory and on one the user already has: the shipped files
# are installed once and never replaced, the screen library always follows the build, only the
# programs and the screen library are built, and ZEV and ZEVX are linked into ~/.local/bin of a
# temporary home once, never over a file the launcher did not make.
# Runs with stand-ins for cmake and the build folder, so it needs no terminal and builds nothing.
# Usage: launcher_first_run.sh BIN_DIR SOURCE_DIR
set -euo pipefail
source_dir=$2

session=launcher  # no terminal here; the shared helpers give the working folder and settings_field
source "$(dirname "$0")/tmux.bash"
# Blanks in every path, so that a missing quote in the launcher shows.
home="$work/numora home"
build="$work/fake build"
stubs="$work/stub tools"
cmake_log="$work/cmake calls"
user_home="$work/user home"
mkdir -p -- "$build/bin" "$stubs" "$user_home"

fail() {  # no screen to show here
  printf 'FAIL: %s\n' "$*" >&2
  exit 1
}

printf '#!/usr/bin/env bash\nprintf "%%s\\n" "$*" >>"$CMAKE_LOG"\n' >"$stubs/cmake"
printf '#!/usr/bin/env bash\nexit 0\n' >"$stubs/ninja"
printf '#!/usr/bin/env bash\nexit 0\n' >"$build/bin/ZEVINTRO"
chmod +x -- "$stubs/cmake" "$stubs/ninja" "$build/bin/ZEVINTRO"
printf 'library 1' >"$build/ANFIL.SLB"

# $1: ZEV or ZEVX. Output on stdout, status as the launcher's.
launch() {
  HOME="$user_home" PATH="$stubs:$PATH" CMAKE_LOG="$cmake_log" NUMORA_HOME="$home" NUMORA_BUILD_DIR="$build" \
    NUMORA_LAUNCH_DRY_RUN=1 bash "$source_dir/$1" 2>"$work/stderr"
}

# A draw history file is whole 39-byte records, and its header counts exactly those records.
check_draw_file() {
  local size count
  size=$(stat -c %s -- "$1")
  [ "$size" -gt 39 ] && [ $((size % 39)) -eq 0 ] || fail "$1: $size bytes is not whole records"
  count=$(head -c 4 -- "$1")
  [ "$((10#${count// /}))" -eq $((size / 39)) ] || fail "$1: header count '$count' for $((size / 39)) records"
}

# $1 without trailing blanks.
trailing_blanks_cut() {
  local text=$1
  printf '%s' "${text%"${text##*[! ]}"}"
}

# --- First run: everything shipped is installed as shipped.
out=$(launch ZEV) || fail "first run failed: $(cat "$work/stderr")"
[ "$out" = "would start $build/bin/ZEVINTRO in $home" ] || fail "first run said: $out"
grep -qxF -- "-S $source_dir -B $build -G Ninja -DNUMORA_TESTS=OFF -DNUMORA_BENCH=OFF" "$cmake_log" ||
  fail "not configured for the programs only: $(cat "$cmake_log")"
grep -qxF -- "--build $build --target suite" "$cmake_log" || fail "not built: $(cat "$cmake_log")"
for name in ZEV ZEVX; do
  [ "$(readlink -- "$user_home/.local/bin/$name")" = "$source_dir/$name" ] || fail "$name not linked into ~/.local/bin"
done
[ "$(grep -c "linked ZEV ZEVX into $user_home/.local/bin" "$work/stderr")" -eq 1 ] ||
  fail "the links were not announced once: $(cat "$work/stderr")"
shipped_count=0
for shipped in "$source_dir/shipped"/*; do
  name=${shipped##*/}
  cmp -s -- "$shipped" "$home/$name" || fail "$name not installed as shipped"
  shipped_count=$((shipped_count + 1))
done
[ "$shipped_count" -ge 6 ] || fail "only $shipped_count shipped files"
cmp -s -- "$build/ANFIL.SLB" "$home/ANFIL.SLB" || fail "screen library not installed"

samples=("$home"/*.ZEV)
[ "${#samples[@]}" -eq 3 ] || fail "expected 3 sample lotteries, found ${#samples[@]}"
for sample in "${samples[@]}"; do check_draw_file "$sample"; done

# The first settings name a sample that is there, with its header's draw size, highest number
# and name, and keep the main menu shut until the introduction has run.
settings="$home/AN-4.DAT"
[ "$(tail -c 2 -- "$settings" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "AN-4.DAT does not end in CR LF"
[ "$(settings_field "$settings" 1)" = "C:" ] || fail "AN-4.DAT data prefix"
[ "$(settings_field "$settings" 12)" = "CLOSED" ] || fail "AN-4.DAT menu marker"
current="$home/$(settings_field "$settings" 2)"
[ -f "$current" ] || fail "AN-4.DAT names a lottery that is not shipped: $current"
header=$(head -c 39 -- "$current")
[ "$(settings_field "$settings" 4)" = "$(trailing_blanks_cut "${header:4:3}")" ] || fail "draw size differs"
[ "$(settings_field "$settings" 3)" = "$(trailing_blanks_cut "${header:7:3}")" ] || fail "highest differs"
[ "$(settings_field "$settings" 7)" = "$(trailing_blanks_cut "${header:31:8}")" ] || fail "name differs"

# --- Second run: the user's own files stay, whatever their case; what is missing comes back;
# the screen library follows the build.
printf '"D:","MINE.ZEV"," 47"," 7","\\"," 0","MINE"," 0"," 0"," 0","","OPEN"\r\n' >"$settings"
cp -- "$settings" "$work/users settings"
rm -- "$home/NUMFILS.DAT"
rm -- "$home/CA6-49.ZEV"
printf 'my own draws' >"$home/ca6-49.zev"
printf 'library 2' >"$build/ANFIL.SLB"
touch -- "$build/build.ninja"
: >"$cmake_log"
out=$(launch ZEVX) || fail "second run failed: $(cat "$work/stderr")"
[ "$out" = "would start $build/bin/ZEVINTRO in $home" ] || fail "second run said: $out"
cmp -s -- "$settings" "$work/users settings" || fail "the user's AN-4.DAT was replaced"
[ "$(cat -- "$home/ca6-49.zev")" = "my own draws" ] || fail "the user's ca6-49.zev was replaced"
[ ! -e "$home/CA6-49.ZEV" ] || fail "CA6-49.ZEV installed beside the user's ca6-49.zev"
cmp -s -- "$source_dir/shipped/NUMFILS.DAT" "$home/NUMFILS.DAT" || fail "missing NUMFILS.DAT not installed"
[ "$(cat -- "$home/ANFIL.SLB")" = "library 2" ] || fail "screen library not refreshed"
[ "$(cat -- "$cmake_log")" = "--build $build --target suite" ] || fail "configured again: $(cat "$cmake_log")"
! grep -q linked "$work/stderr" || fail "the links were announced again: $(cat "$work/stderr")"
leftovers=$(find "$home" -name '*.installing.*')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

# --- A user whose ~/.local/bin already has a ZEVX of its own: that one stays, ZEV is linked.
user_home="$work/other home"
mkdir -p -- "$user_home/.local/bin"
printf 'mine\n' >"$user_home/.local/bin/ZEVX"
launch ZEV >/dev/null || fail "run with a ZEVX of the user's failed: $(cat "$work/stderr")"
[ "$(cat -- "$user_home/.local/bin/ZEVX")" = mine ] || fail "the user's own ZEVX was replaced"
[ "$(readlink -- "$user_home/.local/bin/ZEV")" = "$source_dir/ZEV" ] || fail "ZEV not linked beside the user's ZEVX"
grep -q "ZEVX is not Numora's" "$work/stderr" || fail "the user's ZEVX was not mentioned: $(cat "$work/stderr")"

# --- Without the introduction program the launcher says so in one line and fails.
user_home="$work/user home"
rm -- "$build/bin/ZEVINTRO"
if launch ZEV >/dev/null; then fail "started without ZEVINTRO"; fi
[ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q ZEVINTRO "$work/stderr" || fail "message: $(cat "$work/stderr")"

echo "launcher_first_run: ok"
