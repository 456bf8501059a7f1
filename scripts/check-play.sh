#!/usr/bin/env bash
# Runs the README's play command exactly as written, on a virtual display,
# the way a new player would: ./play.sh installs, builds the Release game
# and starts it. The check passes when the start screen's window appears
# (280 × 420) and the game ends cleanly, with exit code 0 and no failure,
# through the start screen's own "x".
# Needs Xvfb and xdotool (installed by CI).
#
# Several checks may run on one machine at once (CI jobs on one runner, two
# clones): each uses only the display server it started, clicks only its own
# game's window, and on any exit ends everything it started and nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
xvfb_pid=
display=
lock=
game_pid=
group=

# Ends play.sh's whole process group: the install and build it runs, and the
# game it becomes (play.sh execs the game, so the game keeps its pid).
stop_game() {
  [ -n "$group" ] || return 0
  # The pid itself too, in case setsid has not yet run.
  [ -n "$game_pid" ] && kill -TERM "$game_pid" 2>/dev/null
  kill -TERM -- "-$group" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 -- "-$group" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$group" 2>/dev/null
  [ -n "$game_pid" ] && wait "$game_pid" 2>/dev/null
  game_pid=
  group=
}

stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill -TERM "$xvfb_pid" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  # Our lock file only; another server may own the number by now.
  if [ -n "$lock" ] && [ "$(tr -d ' \n' <"$lock" 2>/dev/null)" = "$xvfb_pid" ]; then
    rm -f "$lock"
  fi
  xvfb_pid=
}

cleanup() {
  set +e
  trap '' INT TERM HUP
  stop_game
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
# A signal ends the check through the same cleanup.
trap 'echo "check-play: stopped by SIGHUP"; exit 129' HUP
trap 'echo "check-play: stopped by SIGINT"; exit 130' INT
trap 'echo "check-play: stopped by SIGTERM"; exit 143' TERM

fail() {
  echo "check-play: $*"
  exit 1
}

# The listening sockets of a display, as inodes; on Linux the abstract one
# (which clients try first) and the one in /tmp/.X11-unix.
display_sockets() {
  awk -v a="@/tmp/.X11-unix/X$1" -v f="/tmp/.X11-unix/X$1" \
    '$6 == "01" && ($8 == a || $8 == f) { print $7 }' /proc/net/unix
}

# True when every socket that serves display $1 is held by process $2.
display_is_ours() {
  local inodes inode
  inodes=$(display_sockets "$1")
  [ -n "$inodes" ] || return 1
  for inode in $inodes; do
    find "/proc/$2/fd" -lname "socket:\[$inode\]" 2>/dev/null | grep -q . || return 1
  done
}

xvfb_alive() {
  kill -0 "$xvfb_pid" 2>/dev/null
}

# Xvfb chooses a free display itself and writes its number once it accepts
# connections; two servers can never be given the same number this way.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
  # read succeeds only on a whole line: the number has been written.
  IFS= read -r display <"$work/display" && break
  display=
  xvfb_alive || break
  sleep 0.1
done
if ! [[ "$display" =~ ^[0-9]+$ ]]; then
  cat "$work/xvfb.log"
  fail "Xvfb did not start"
fi
xvfb_alive || fail "Xvfb ended after taking display :$display"
display_is_ours "$display" "$xvfb_pid" || fail "display :$display is not served by the Xvfb this check started"
# Xvfb started this way writes no lock file; one with its pid keeps tools that
# choose a display by lock files off this number. Never over another's lock.
if (set -o noclobber && printf '%10d\n' "$xvfb_pid" >"/tmp/.X$display-lock") 2>/dev/null; then
  lock=/tmp/.X$display-lock
fi
export DISPLAY=":$display"
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "display :$display does not answer"
echo "check-play: Xvfb (pid $xvfb_pid) serves display :$display"

# In a process group (and session) of its own, so that the whole of it, the
# build included, can be ended at once.
setsid ./play.sh </dev/null >"$work/play.out" 2>"$work/play.err" &
game_pid=$!
group=$game_pid

# The build runs first; wait for the game's first shown window as long as
# play.sh lives. Only windows of this game's pid count (_NET_WM_PID).
window=
deadline=$((SECONDS + 1800))
while [ -z "$window" ]; do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" && rc=0 || rc=$?
    game_pid=
    echo "check-play: ./play.sh ended (exit code $rc) before the start screen appeared"
    tail -n 40 "$work/play.out" "$work/play.err"
    exit 1
  fi
  xvfb_alive || fail "Xvfb (display :$display) ended while the game was being built"
  [ $SECONDS -lt $deadline ] || fail "no start screen after 30 minutes"
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] || sleep 0.5
done

# play.sh must have become the game itself, in the group of its own.
[ "$(ps -o pgid= -p "$game_pid" | tr -d ' ')" = "$game_pid" ] ||
  fail "the game (pid $game_pid) does not lead its own process group"
display_is_ours "$display" "$xvfb_pid" || fail "display :$display is no longer served by this check's Xvfb"

name=$(xdotool getwindowname "$window" 2>/dev/null || true)
geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/^ *Geometry: //p' || true)
if [ "$name" != "Balvorin" ] || [ "$geometry" != "280x420" ]; then
  fail "the game's first window is \"$name\" $geometry, not the start screen (\"Balvorin\" 280x420)"
fi
echo "check-play: the start screen is shown ($geometry, window $window of pid $game_pid)"

# The start screen's "x" (top right corner) ends the game at once.
xdotool mousemove --window "$window" 266 13 click 1
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end on the start screen's \"x\""
wait "$game_pid" && rc=0 || rc=$?
game_pid=
if [ "$rc" -ne 0 ] || grep -q '^Balvorin: ' "$work/play.err"; then
  echo "check-play: the game ended with exit code $rc"
  cat "$work/play.err"
  exit 1
fi
echo "check-play: the game ended cleanly"
