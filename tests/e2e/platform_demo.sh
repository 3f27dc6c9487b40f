#!/usr/bin/env bash
# The platform on a real terminal: tmux at 80 x 25 runs platform_demo, which draws in colour,
# waits for a key and starts platform_demo_child; the child must find the inherited screen, and
# the terminal's modes must be the same afterwards.
set -euo pipefail
bin=$1
tools=$(cd "$bin/../tools" && pwd)
session=demo
source "$(dirname "$0")/tmux.bash"

start_session \
  "cd '$work' && stty -a > stty-before && '$tools/platform_demo'; echo \$? > status; stty -a > stty-after; sleep 60"

wait_for "Press any key."
screen=$(screen_text)
[ "$(sed -n 3p <<<"$screen")" = " Numora platform check" ] || fail "row 3 is not the demo's title"
sed -n 5p <<<"$screen" | grep -qF "█ █ █ █" || fail "row 5 lacks the colour blocks"
sed -n 7p <<<"$screen" | grep -qF "╔═╗ ►◄ ☺ ◘" || fail "row 7 lacks the code page characters"
colours=$(tmux -L "$server" capture-pane -p -e -t "$session" | sed -n 3p)
grep -qE $'\e\\[[0-9;]*(93|33;1)[;m]' <<<"$colours" || fail "the title is not yellow"
grep -qE $'\e\\[[0-9;]*44[;m]' <<<"$colours" || fail "the title is not on blue"

keys x
wait_for_file "$work/status" 10 || fail "the demo did not end"
[ "$(cat "$work/status")" = 0 ] || fail "the child ended with status $(cat "$work/status")"
wait_for "Inherited screen found."
[ "$(screen_text | sed -n 1p)" = "Inherited screen found." ] || fail "row 1"
diff "$work/stty-before" "$work/stty-after" || fail "the terminal modes were not restored"

# A window smaller than 80 x 25 gets a one-line request; once it is large enough the screen is
# drawn in full.
start_session "'$tools/platform_demo'; sleep 60" 60 20
wait_for "Please make the window at least 80 x 25 (it is 60 x 20)."
tmux -L "$server" resize-window -t "$session" -x 100 -y 30
wait_for "Press any key."
[ "$(screen_text | sed -n 3p)" = " Numora platform check" ] || fail "the screen was not drawn again after the resize"
echo "platform demo: 2 passed, 0 failed"
