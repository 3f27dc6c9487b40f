#!/usr/bin/env bash
# The platform on a real terminal: tmux at 80 x 25 runs platform_demo, which draws in colour,
# waits for a key and starts platform_demo_child; the child must find the inherited screen, and
# the terminal's modes must be the same afterwards.
set -euo pipefail
bin=$1
tools=$(cd "$bin/../tools" && pwd)
work=$(mktemp -d)
server=numora-e2e-$$
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  tmux -L "$server" capture-pane -p -t demo 2>/dev/null || true
  exit 1
}

wait_for() {  # wait_for TEXT: until the pane shows TEXT (10 s at most)
  for _ in $(seq 100); do
    tmux -L "$server" capture-pane -p -t demo | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed '$1'"
}

tmux -L "$server" -f /dev/null new-session -d -x 80 -y 25 -s demo \
  "cd '$work' && stty -a > stty-before && '$tools/platform_demo'; echo \$? > status; stty -a > stty-after; sleep 60"

wait_for "Press any key."
screen=$(tmux -L "$server" capture-pane -p -t demo)
[ "$(sed -n 3p <<<"$screen")" = " Numora platform check" ] || fail "row 3 is not the demo's title"
sed -n 5p <<<"$screen" | grep -qF "█ █ █ █" || fail "row 5 lacks the colour blocks"
sed -n 7p <<<"$screen" | grep -qF "╔═╗ ►◄ ☺ ◘" || fail "row 7 lacks the code page characters"
colours=$(tmux -L "$server" capture-pane -p -e -t demo | sed -n 3p)
grep -qE $'\e\\[[0-9;]*(93|33;1)[;m]' <<<"$colours" || fail "the title is not yellow"
grep -qE $'\e\\[[0-9;]*44[;m]' <<<"$colours" || fail "the title is not on blue"

tmux -L "$server" send-keys -t demo x
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ -s "$work/status" ] || fail "the demo did not end"
[ "$(cat "$work/status")" = 0 ] || fail "the child ended with status $(cat "$work/status")"
wait_for "Inherited screen found."
[ "$(tmux -L "$server" capture-pane -p -t demo | sed -n 1p)" = "Inherited screen found." ] || fail "row 1"
diff "$work/stty-before" "$work/stty-after" || fail "the terminal modes were not restored"
echo "platform demo: 1 passed, 0 failed"
