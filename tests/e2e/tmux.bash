# Shared by the end-to-end scripts (sourced, not run): a temporary working folder, a private
# tmux server whose one session is an 80 x 25 terminal, and waits on what that terminal shows.
# Set `session` before sourcing; define `fail_extra` to show more when a check fails.

work=$(mktemp -d)
server=numora-e2e-$session-$$-0
starts=0
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  # The program in the terminal can still write in the folder for a moment after its server
  # goes (the menu saving its settings), which makes one removal find it not empty.
  for _ in $(seq 25); do
    rm -rf -- "$work" 2>/dev/null && return 0
    sleep 0.2
  done
  rm -rf -- "$work"
}
trap cleanup EXIT

screen_text() { tmux -L "$server" capture-pane -p -t "$session" 2>/dev/null; }

fail() {  # fail MESSAGE: says what went wrong, shows the screen and the settings, and ends the script
  echo "FAIL: $*"
  echo "--- screen:"
  screen_text || true
  if [ -f "$work/AN-4.DAT" ]; then
    echo "--- AN-4.DAT:"
    cat -- "$work/AN-4.DAT"
  fi
  if declare -F fail_extra >/dev/null; then fail_extra; fi
  exit 1
}

wait_for() {  # wait_for TEXT: until the terminal shows TEXT (10 s at most)
  for _ in $(seq 100); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed '$1'"
}

wait_for_row() {  # wait_for_row ROW REGEX: until row ROW of the terminal matches REGEX (10 s at most)
  for _ in $(seq 100); do
    screen_text | sed -n "$1p" | grep -qE -- "$2" && return 0
    sleep 0.1
  done
  fail "row $1 never matched '$2'"
}

wait_for_file() {  # wait_for_file PATH SECONDS: until PATH is there and not empty
  for _ in $(seq $(($2 * 10))); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_session() {  # start_session COMMAND [COLUMNS ROWS]: a fresh terminal (80 x 25) running COMMAND
  # Each start gets a server of its own: a new session on a server still shutting down fails.
  tmux -L "$server" kill-server 2>/dev/null || true
  starts=$((starts + 1))
  server=numora-e2e-$session-$$-$starts
  tmux -L "$server" -f /dev/null new-session -d -x "${2:-80}" -y "${3:-25}" -s "$session" "$1"
}

keys() { tmux -L "$server" send-keys -t "$session" "$@"; }
typed() { tmux -L "$server" send-keys -t "$session" -l -- "$1"; }

set_settings_field() {  # set_settings_field FILE N VALUE: rewrites the settings file with field N replaced
  tr -d '\r' <"$1" | awk -F'","' -v n="$2" -v value="$3" -v OFS='","' \
    '{ gsub(/^"|"$/, ""); $n = value; printf "\"%s\"\r\n", $0 }' >"$1.new"
  mv -- "$1.new" "$1"
}

install_suite() {  # install_suite BIN_DIR SOURCE_DIR: the shipped files and the built library in $work, the suite open
  cp -- "$2"/shipped/* "$work/"
  cp -- "$1/../ANFIL.SLB" "$work/ANFIL.SLB"
  set_settings_field "$work/AN-4.DAT" 12 OPEN
}

settings_field() {  # settings_field FILE N: field N (from 1) of a settings file, without quotes
  tr -d '\r' <"$1" | awk -F'","' -v n="$2" '{ gsub(/^"|"$/, ""); print $n }'
}

# From the main menu into the lottery-file functions menu: sub-menu 1, then its key 1. The menu
# throws away keys typed ahead, so each key waits until its screen is up and settled (the main
# menu's first showing is revealed over half a second).
open_lottery_files_menu() {
  wait_for "Your choice:"
  sleep 1
  keys 1
  wait_for "Lottery File Functions"
  sleep 0.3
  keys 1
  wait_for "LOTTERY FILE FUNCTIONS"
  sleep 0.3
}
