#!/usr/bin/env bash
# Runs the README's play command exactly as written, on a virtual display,
# the way a new player would: ./play.sh installs, builds the Release game
# and starts it. The check passes when the start screen's window appears
# (280 × 420) and the game ends cleanly, with exit code 0 and no failure,
# through the start screen's own "x".
# Needs Xvfb and xdotool (installed by CI).
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number: the first with no X lock file.
display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
ready=0
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && { ready=1; break; }
  sleep 0.1
done
[ "$ready" = 1 ] || { echo "check-play: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

./play.sh >"$work/play.out" 2>"$work/play.err" &
game_pid=$!

# The build runs first; wait for the start window as long as play.sh lives.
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
  [ $SECONDS -lt $deadline ] || { echo "check-play: no start screen after 30 minutes"; exit 1; }
  window=$(xdotool search --onlyvisible --name '^Balvorin$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] || sleep 0.5
done

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
if [ "$geometry" != "280x420" ]; then
  echo "check-play: the first window is $geometry, not the start screen's 280x420"
  exit 1
fi
echo "check-play: the start screen is shown ($geometry)"

# The start screen's "x" (top right corner) ends the game at once.
xdotool mousemove --window "$window" 266 13 click 1
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "check-play: the game did not end on the start screen's \"x\""
  exit 1
fi
wait "$game_pid" && rc=0 || rc=$?
game_pid=
if [ "$rc" -ne 0 ] || grep -q '^Balvorin: ' "$work/play.err"; then
  echo "check-play: the game ended with exit code $rc"
  cat "$work/play.err"
  exit 1
fi
echo "check-play: the game ended cleanly"
