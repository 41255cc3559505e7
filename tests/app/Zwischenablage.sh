#!/usr/bin/env bash
# Elements travel between two running editors: under a virtual X server the first editor opens
# a document, selects everything and copies it; a second editor with an empty document pastes
# and places it with a click. Closing the second one must then ask whether to save, which it
# does only when the paste arrived. Exit 77 (skipped) when Xvfb, xdotool or xwininfo is missing.
set -u
torvi=$1 vorlage=$2 arbeit=$3
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null ||
   ! command -v xwininfo >/dev/null; then
  echo "xvfb-run, xdotool or xwininfo is missing: skipped"
  exit 77
fi
rm -rf "$arbeit"
mkdir -p "$arbeit/a/programm" "$arbeit/a/state" "$arbeit/b/programm" "$arbeit/b/state"
cp "$vorlage" "$arbeit/plan.trv"
export QT_QPA_PLATFORM=xcb TORVI_WARTEN="$(dirname "$0")/Warten.sh"
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-140}" -s "-screen 0 1280x800x24" bash -c '
  plan=$0 arbeit=$1 torvi=$2
  . "$TORVI_WARTEN"
  TORVI_PROGRAMMORDNER="$arbeit/a/programm" XDG_STATE_HOME="$arbeit/a/state" "$torvi" "$plan" & a=$!
  wa=$(bereit $a "Torvi 6.0 - \\[")
  [ -n "$wa" ] || { echo "no window of the first editor"; kill -9 $a; exit 1; }
  xdotool windowfocus --sync "$wa" key ctrl+a sleep 0.5 key ctrl+c
  sleep 1
  TORVI_PROGRAMMORDNER="$arbeit/b/programm" XDG_STATE_HOME="$arbeit/b/state" "$torvi" & b=$!
  wb=$(bereit $b "Torvi 6.0")
  [ -n "$wb" ] || { echo "no window of the second editor"; kill -9 $a $b; exit 1; }
  xwininfo -root -tree > "$arbeit/vorher.txt"
  # Paste, let the elements follow the pointer over the page and place them.
  xdotool windowfocus --sync "$wb" key ctrl+v sleep 1
  xdotool mousemove --window "$wb" 500 300 sleep 0.5 mousemove --window "$wb" 520 320 \
    sleep 0.5 click 1
  sleep 1
  xdotool windowfocus --sync "$wb" key alt+d sleep 1 key b
  # The question whether to save, if it comes, comes at once.
  warte 3 fenster_da Torvi
  xwininfo -root -tree > "$arbeit/nachher.txt"
  kill -9 $a $b 2>/dev/null
  wait 2>/dev/null
  exit 0' "$arbeit/plan.trv" "$arbeit" "$torvi" || exit 1
# The question box is the window named exactly "Torvi"; before the paste there was none.
if grep -q "\"Torvi\":" "$arbeit/vorher.txt"; then
  echo "a question was open before the paste:"; grep -i torvi "$arbeit/vorher.txt"; exit 1
fi
grep -q "\"Torvi\":" "$arbeit/nachher.txt" ||
  { echo "closing the second editor asked nothing: the paste did not arrive"; \
    grep -i torvi "$arbeit/nachher.txt"; exit 1; }
echo "pasted into the second editor"
