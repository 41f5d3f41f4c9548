#!/bin/sh
# What each button skill brings down alone: one release on the untouched landmark of every city
# stage, at the power level the campaign's player has there, as a share of the stage's target.
# Prints a table (share, and in brackets the most fragments knocked loose in one frame) and
# exits with 1 when a share lies outside 0.10 to 0.50. Game time is virtual, so the figures do
# not depend on the machine's load.
# Usage: [SKILLS="4 6"] [SEED_OFFSET=100] [CONTENT=DIR] shares.sh PATH/TO/ruinfield-playtest [STAGE:POWER ...]
# The seed of a stage is its number plus SEED_OFFSET (default 0).
set -eu
playtest=$1
shift
# Stage and power level at its first try in the campaign (tests/play/campaign/cycles.play), the
# level most seeds reach.
[ $# -gt 0 ] || set -- 1:1 2:2 3:3 4:3 6:5 7:5 8:6 10:9 11:11 12:12 14:13 15:14 16:14 18:17 19:19 20:20
skills=${SKILLS:-"1 3 4 5 6 7"}
offset=${SEED_OFFSET:-0}
content=${CONTENT:+--content $CONTENT}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
guides='[{"guideType": 101, "isComplete": true}, {"guideType": 102, "isComplete": true}, {"guideType": 103, "isComplete": true}]'
unlocked='[{"typeId": 1, "state": 0}, {"typeId": 3, "state": 0}, {"typeId": 4, "state": 0}, {"typeId": 5, "state": 0}, {"typeId": 6, "state": 0}, {"typeId": 7, "state": 0}]'
running=0
for entry in "$@"; do
  stage=${entry%%:*}
  power=${entry#*:}
  {
    echo "player {\"currentStageNum\": $stage, \"powerLv\": $power, \"hadGuideIds\": $guides, \"skills\": $unlocked}"
    for s in $skills; do echo "release $s"; done
  } >"$dir/$stage.play"
  "$playtest" $content --seed "$((stage + offset))" "$dir/$stage.play" >"$dir/$stage.out" 2>/dev/null &
  running=$((running + 1))
  # A few at a time: the machine is shared.
  if [ $running -ge 3 ]; then
    wait
    running=0
  fi
done
wait
echo "| stage | power | meteorite | pendulum | tornado | lightning | UFO | bombing |"
echo "|---|---|---|---|---|---|---|---|"
status=0
for entry in "$@"; do
  stage=${entry%%:*}
  power=${entry#*:}
  row="| $stage | $power |"
  for s in $skills; do
    cell=$(jq -r --argjson s "$s" 'select(.skill == $s) | "\(.share) (\(.mostInFrame))\(if .won then " won" else "" end)"' \
      "$dir/$stage.out" | head -n 1)
    share=${cell%% *}
    if [ -z "$cell" ]; then
      cell="failed"
      status=1
    elif [ "$(echo "$share < 0.10 || $share > 0.50" | bc)" = 1 ]; then
      status=1
    fi
    row="$row $cell |"
  done
  scene=$(jq -r 'select(.scene) | .scene' "$dir/$stage.out" | head -n 1)
  echo "$row" | sed "s/^| $stage |/| $stage ${scene#Stage_} |/"
done
exit $status
