#!/bin/sh
# The real game in a window on a virtual X display: it starts, a held mouse button shoots the
# landmark, two quick presses of Escape quit it, and the save is on the disk.
# Usage: window_shoot.sh PATH/TO/ruinfield
set -eu
game=$1
data=$(mktemp -d)
log=$data/stderr.txt
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 540x960x24" sh -c '
  env -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "$0" --verbose --data-dir "$1" 2>"$2" &
  pid=$!
  win=""
  for i in $(seq 1 60); do
    win=$(xdotool search --name "^Ruinfield$" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.5
  done
  [ -n "$win" ] || { echo "no game window"; kill $pid; exit 1; }
  # The loading page and the intro flight come first.
  sleep 20
  kill -0 $pid || { echo "the game ended early"; exit 1; }
  eval $(xdotool getwindowgeometry --shell "$win")
  for x in 0.45 0.5 0.55; do
    xdotool mousemove --window "$win" $(awk "BEGIN{print int($WIDTH*$x)}") $(awk "BEGIN{print int($HEIGHT*0.45)}")
    xdotool mousedown 1; sleep 1.5; xdotool mouseup 1; sleep 0.5
  done
  sleep 2
  kill -0 $pid || { echo "the game ended while shooting"; exit 1; }
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" Escape; sleep 0.2; xdotool key --window "$win" Escape
  for i in $(seq 1 40); do kill -0 $pid 2>/dev/null || break; sleep 0.25; done
  if kill -0 $pid 2>/dev/null; then echo "Escape twice did not quit"; kill $pid; exit 1; fi
  wait $pid
' "$game" "$data" "$log"
[ -s "$data/player.esl" ] || { echo "no save after quitting"; exit 1; }
# Ordinary play logs no error and misses no resource.
if grep -E '^error|\[ERROR\]' "$log"; then exit 1; fi
echo "played in a window, shot, quit and saved"
