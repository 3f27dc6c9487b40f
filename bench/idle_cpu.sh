#!/usr/bin/env bash
# A program waiting for a key must use no measurable CPU: runs platform_demo in tmux, lets it
# wait two seconds, and reports the CPU time it used meanwhile (fails above 1 %).
set -euo pipefail
build=${1:-build}
demo=$(cd "$build/tools" && pwd)/platform_demo
server=numora-idle-$$
trap 'tmux -L "$server" kill-server 2>/dev/null || true' EXIT
tmux -L "$server" -f /dev/null new-session -d -x 80 -y 25 -s idle "'$demo'; sleep 30"
for _ in $(seq 100); do
  tmux -L "$server" capture-pane -p -t idle | grep -qF "Press any key." && break
  sleep 0.1
done
pid=$(pgrep -f "^$demo\$" | head -n 1)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 2
after=$(ticks)
used=$((after - before))
hz=$(getconf CLK_TCK)
echo "idle CPU while waiting for a key: $used ticks of 1/$hz s in 2 s"
[ "$used" -le $((hz / 50)) ]
