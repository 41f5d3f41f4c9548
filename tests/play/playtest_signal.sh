#!/bin/sh
# SIGTERM ends a playtest as a quit: during a long wait of a script file, and while it waits
# for the next line on standard input. The game saves as it quits, and the run answers a
# failure and exits with 1.
# Usage: playtest_signal.sh PATH/TO/ruinfield-playtest
set -u
playtest=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT
start=2027-01-15T12:00:00Z
past='player {"hadGuideIds": [{"guideType": 101, "isComplete": true}, {"guideType": 102, "isComplete": true}, {"guideType": 103, "isComplete": true}]}'

# Waits until FILE has LINES answers, then sends SIGTERM and waits for the process to end.
term_after() {
  file=$1 lines=$2
  for i in $(seq 1 240); do
    [ "$(wc -l <"$file")" -ge "$lines" ] && break
    kill -0 $pid 2>/dev/null || { echo "the playtest ended before the signal"; cat "$file"; exit 1; }
    sleep 0.5
  done
  kill -TERM $pid
  for i in $(seq 1 120); do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
  if kill -0 $pid 2>/dev/null; then echo "the playtest did not end on SIGTERM"; exit 1; fi
  wait $pid
  code=$?
  pid=""
  [ $code -eq 1 ] || { echo "exit code $code after SIGTERM, not 1"; exit 1; }
  tail -n 1 "$file" | grep -q '"the run was ended by a signal"' || { echo "no answer for the signal"; cat "$file"; exit 1; }
}

# A script file in a long wait, signalled once two seconds of game time have passed in the lobby
# (game time runs by frames, so a loaded machine reaches the lobby sooner in it).
printf '%s\nuntil UIMainPage 60\nwait 2\nwait 100000\n' "$past" >"$work/long.play"
"$playtest" --data-dir "$work/file" --now $start "$work/long.play" >"$work/file.out" 2>/dev/null &
pid=$!
term_after "$work/file.out" 3

# The quit saved: the leave time lies well after the start (ticks of 12:00:01 that day).
printf 'above /player/leaveTime/ticks 639356112010000000\n' >"$work/check.play"
"$playtest" --data-dir "$work/file" --now $start "$work/check.play" >/dev/null 2>&1 ||
  { echo "the quit on SIGTERM did not save"; exit 1; }

# Standard input, between two lines.
mkfifo "$work/in"
"$playtest" --data-dir "$work/stdin" --now $start - <"$work/in" >"$work/stdin.out" 2>/dev/null &
pid=$!
exec 3>"$work/in"
printf '%s\nuntil UIMainPage 60\n' "$past" >&3
term_after "$work/stdin.out" 2
exec 3>&-
echo "SIGTERM quit the playtest, which saved"
