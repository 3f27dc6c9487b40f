#!/usr/bin/env bash
# The introduction on a real terminal, started through the launcher ZEV in tmux at 80 x 25 on a
# fresh working directory: it must run to its end, leave AN-4.DAT marked "OPEN" with fields 1
# to 11 as shipped, and start ZEVMNU2; without ZEVMNU2 it must end with its one-line message on
# row 1 and the terminal restored.
# The launcher is pointed at a build folder of its own holding the built ZEVINTRO and screen
# library and, in the first run, a stand-in ZEVMNU2 that records its start; cmake and ninja are
# stand-ins too, so nothing is rebuilt here.
# Usage: intro_runs.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1
source_dir=$2

session=intro
source "$(dirname "$0")/tmux.bash"

[ -x "$bin/ZEVINTRO" ] || fail "ZEVINTRO is not built in $bin"
[ -f "$bin/../ANFIL.SLB" ] || fail "the build has no screen library"

build="$work/build"
stubs="$work/stubs"
mkdir -p -- "$build/bin" "$stubs"
cp -- "$bin/ZEVINTRO" "$build/bin/ZEVINTRO"
cp -- "$bin/../ANFIL.SLB" "$build/ANFIL.SLB"
touch -- "$build/build.ninja"
printf '#!/usr/bin/env bash\nexit 0\n' >"$stubs/cmake"
printf '#!/usr/bin/env bash\nexit 0\n' >"$stubs/ninja"
chmod +x -- "$stubs/cmake" "$stubs/ninja"

# $1: the working directory. Runs the launcher in a new tmux session until it ends.
run_intro() {
  local home=$1
  rm -f -- "$work/status"
  start_session \
    "stty -a > '$work/stty-before'; HOME='$work/user' PATH='$stubs':\"\$PATH\" NUMORA_HOME='$home' NUMORA_BUILD_DIR='$build' \
     bash '$source_dir/ZEV' 2>'$work/stderr'; echo \$? > '$work/status'; stty -a > '$work/stty-after'; sleep 60"
}

check_marked_open() {  # check_marked_open HOME
  local settings="$1/AN-4.DAT"
  [ -f "$settings" ] || fail "no AN-4.DAT in the working directory"
  [ "$(settings_field "$settings" 12)" = OPEN ] || fail "field 12 is '$(settings_field "$settings" 12)'"
  for field in $(seq 11); do
    [ "$(settings_field "$settings" "$field")" = "$(settings_field "$source_dir/shipped/AN-4.DAT" "$field")" ] ||
      fail "field $field changed"
  done
  [ "$(tail -c 2 -- "$settings" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "AN-4.DAT does not end in CR LF"
}

# --- With a main menu program next to it: the whole show, then ZEVMNU2 starts in the working
# directory.
home="$work/home one"
printf '#!/usr/bin/env bash\npwd > "%s"\n' "$work/menu-started" >"$build/bin/ZEVMNU2"
chmod +x -- "$build/bin/ZEVMNU2"
run_intro "$home"
for _ in $(seq 200); do  # 20 s: a loaded machine slows the show
  screen_text | grep -qF "L O T T E R Y" && break
  sleep 0.1
done
screen_text | grep -qF "L O T T E R Y" || fail "no title screen shown"
wait_for_file "$work/menu-started" 30 || fail "ZEVMNU2 was not started: $(cat "$work/stderr" 2>/dev/null)"
[ "$(cat "$work/menu-started")" = "$home" ] || fail "ZEVMNU2 started in $(cat "$work/menu-started")"
wait_for_file "$work/status" 10 || fail "the chain did not end"
check_marked_open "$home"

# --- Without ZEVMNU2: Enter skips the show, then one line on row 1, the cursor below it.
rm -- "$build/bin/ZEVMNU2"
home="$work/home two"
run_intro "$home"
sleep 1.5
keys Enter
wait_for_file "$work/status" 20 || fail "the introduction did not end"
[ "$(cat "$work/status")" = 1 ] || fail "ended with status $(cat "$work/status")"
screen=$(screen_text)
[ "$(sed -n 1p <<<"$screen")" = " The main menu program ZEVMNU2 could not be started" ] || fail "row 1"
[ -z "$(sed -n '2,25p' <<<"$screen" | tr -d ' \n')" ] || fail "more than one line on the screen"
[ "$(tmux -L "$server" display -p -t "$session" '#{cursor_y}')" = 1 ] || fail "the cursor is not on row 2"
check_marked_open "$home"
diff "$work/stty-before" "$work/stty-after" || fail "the terminal modes were not restored"
echo "intro_runs: ok"
