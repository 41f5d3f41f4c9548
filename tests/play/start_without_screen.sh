#!/bin/sh
# Without a screen that the start cannot do without, the game stops at once, names it in one
# line and exits non-zero, rather than showing an empty window.
# Usage: start_without_screen.sh PATH/TO/ruinfield-playtest CONTENT LAYOUT (a resource path)
set -u
playtest=$1 content=$2 layout=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$content" "$work/content" && rm "$work/content/$layout.json" || exit 1
echo state | "$playtest" --content "$work/content" --data-dir "$work/data" - >"$work/out" 2>"$work/err"
code=$?
[ $code -ne 0 ] || { echo "the start went on without $layout"; cat "$work/out"; exit 1; }
grep -q "ruinfield: the screen $layout cannot be read" "$work/err" || { echo "no line names $layout"; cat "$work/err"; exit 1; }
echo "the start stopped without $layout"
