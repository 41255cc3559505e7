#!/usr/bin/env bash
# Drawing with the mouse in the real editor under a virtual X server: the rectangle tool drags a
# rectangle, the line tool clicks a line of two points and a right click ends it, a second right
# click returns to the standard tool; Ctrl+S saves through the save dialog, and torvi-cli reads
# back a page holding exactly that rectangle and that line, on the 1 mm grid. Screenshots of
# each tool in use are left in the work folder. Exit 77 (skipped) when Xvfb, xdotool, import or
# python3 is missing.
set -u
torvi=$1 cli=$2 arbeit=$3
for p in xvfb-run xdotool import python3; do
  command -v $p >/dev/null || { echo "$p is missing: skipped"; exit 77; }
done
rm -rf "$arbeit"
mkdir -p "$arbeit/programm" "$arbeit/state"
export TORVI_PROGRAMMORDNER="$arbeit/programm" XDG_STATE_HOME="$arbeit/state"
export QT_QPA_PLATFORM=xcb TORVI_WARTEN="$(dirname "$0")/Warten.sh"
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-140}" -s "-screen 0 1280x800x24" bash -c '
  arbeit=$0 torvi=$1
  . "$TORVI_WARTEN"
  "$torvi" & pid=$!
  w=$(bereit $pid "Torvi 6.0")
  [ -n "$w" ] || { echo "no main window"; kill -9 $pid; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$w")"
  # Points relative to the window: the mode bar runs down at x 213 (rectangle 93, line
  # 201), the page starts below the rulers at (255, 72).
  zu() { xdotool mousemove $((X + $1)) $((Y + $2)); }
  zu 213 93; xdotool click 1; sleep 0.5
  zu 400 200; xdotool mousedown 1; sleep 0.2
  for s in 1 2 3 4; do zu $((400 + 50 * s)) $((200 + 37 * s)); sleep 0.1; done
  import -window root "$arbeit/rechteck.png"
  xdotool mouseup 1; sleep 0.3
  zu 213 201; xdotool click 1; sleep 0.5
  zu 700 200; xdotool click 1; sleep 0.3
  zu 800 250; sleep 0.1; zu 900 204; sleep 0.3
  import -window root "$arbeit/linie.png"
  xdotool click 1; sleep 0.3; xdotool click 3; sleep 0.3; xdotool click 3; sleep 0.3
  xdotool windowfocus --sync "$w" key ctrl+s; sleep 2
  xdotool type --delay 20 "$arbeit/zeichnung.trv"; xdotool key Return
  warte 10 test -s "$arbeit/zeichnung.trv"
  import -window root "$arbeit/gespeichert.png"
  kill $pid; wait $pid 2>/dev/null
  exit 0' "$arbeit" "$torvi" || exit 1
[ -s "$arbeit/zeichnung.trv" ] || { echo "nothing was saved"; exit 1; }
QT_QPA_PLATFORM=offscreen "$cli" info "$arbeit/zeichnung.trv" --json > "$arbeit/info.json" || { echo "torvi-cli cannot read it"; exit 1; }
python3 - "$arbeit/info.json" <<'PY'
import json, sys
elemente = json.load(open(sys.argv[1]))["pages"][0]["elements"]
arten = sorted(e["Kind"] for e in elemente)
# 2 rectangle, 4 polyline
assert arten == [2, 4], f"kinds on the page: {arten}"
for e in elemente:
    for p in e.get("Punkte", []) + e.get("Ecken", []):
        for v in p:
            assert abs(v / 10 - round(v / 10)) < 1e-3, f"off the 1 mm grid: {p}"
linie = next(e for e in elemente if e["Kind"] == 4)
assert len(linie["Punkte"]) == 2, f"line points: {linie['Punkte']}"
# Drawn 4 pixels below its start: the 45 degree angle snap makes it horizontal.
assert linie["Punkte"][0][1] == linie["Punkte"][1][1], f"not horizontal: {linie['Punkte']}"
print("drawn and saved:", arten)
PY
