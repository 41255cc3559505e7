#!/usr/bin/env bash
# A component made in the real editor under a virtual X server: a rectangle drawn with the
# mouse becomes a component through "B&auteil" > "&Bauteil aus Markierung erstellen...", its
# dialog gets the value 100n and the identifier C with automatic numbering, Ctrl+S saves it;
# a double click on it opens the dialog again and the value becomes 220n. torvi-cli reads both
# states back. Screenshots of the dialog are left in the work folder. Exit 77 (skipped) when
# Xvfb, xdotool, import or python3 is missing.
set -u
torvi=$1 cli=$2 arbeit=$3
for p in xvfb-run xdotool import python3; do
  command -v $p >/dev/null || { echo "$p is missing: skipped"; exit 77; }
done
rm -rf "$arbeit"
mkdir -p "$arbeit/programm" "$arbeit/state"
export TORVI_PROGRAMMORDNER="$arbeit/programm" XDG_STATE_HOME="$arbeit/state"
export QT_QPA_PLATFORM=xcb TORVI_WARTEN="$(dirname "$0")/Warten.sh"
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-141}" -s "-screen 0 1280x800x24" bash -c '
  arbeit=$0 torvi=$1 cli=$2
  . "$TORVI_WARTEN"
  "$torvi" & pid=$!
  w=$(bereit $pid "Torvi 6.0")
  [ -n "$w" ] || { echo "no main window"; kill -9 $pid; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$w")"
  zu() { xdotool mousemove $((X + $1)) $((Y + $2)); }
  # The rectangle tool (mode bar at x 213), a rectangle dragged.
  zu 213 93; xdotool click 1; sleep 0.5
  zu 400 250; xdotool mousedown 1; sleep 0.2
  for s in 1 2 3 4; do zu $((400 + 40 * s)) $((250 + 25 * s)); sleep 0.1; done
  xdotool mouseup 1; sleep 0.3
  # A right click ends the drawing tool; the rectangle stays selected.
  zu 900 600; xdotool click 3; sleep 0.3
  xdotool windowfocus --sync "$w" key alt+a; sleep 0.5; xdotool key b
  warte 10 fenster_da Bauteileigenschaften || { echo "no component dialog"; kill $pid; exit 1; }
  sleep 0.5
  # The value has the focus; one back is automatic numbering, three more the identifier.
  xdotool type --delay 20 "100n"
  xdotool key shift+Tab space shift+Tab shift+Tab shift+Tab
  xdotool type --delay 20 "C"
  import -window root "$arbeit/dialog.png"
  xdotool key Return; sleep 0.5
  xdotool windowfocus --sync "$w" key ctrl+s; sleep 2
  xdotool type --delay 20 "$arbeit/bauteil.trv"; xdotool key Return
  warte 10 test -s "$arbeit/bauteil.trv" || { echo "nothing was saved"; kill $pid; exit 1; }
  cp "$arbeit/bauteil.trv" "$arbeit/erst.trv"
  # Again by double click on the rectangle edge: the value changes.
  zu 400 300; xdotool click --repeat 2 --delay 80 1
  warte 10 fenster_da Bauteileigenschaften || { echo "no dialog on double click"; kill $pid; exit 1; }
  sleep 0.5
  xdotool key ctrl+a; xdotool type --delay 20 "220n"
  import -window root "$arbeit/wieder.png"
  xdotool key Return; sleep 0.5
  xdotool windowfocus --sync "$w" key ctrl+s; sleep 2
  kill $pid; wait $pid 2>/dev/null
  exit 0' "$arbeit" "$torvi" "$cli" || exit 1
for datei in erst bauteil; do
  QT_QPA_PLATFORM=offscreen "$cli" info "$arbeit/$datei.trv" --json > "$arbeit/$datei.json" ||
    { echo "torvi-cli cannot read $datei"; exit 1; }
done
python3 - "$arbeit/erst.json" "$arbeit/bauteil.json" <<'PY'
import json, sys
def bauteil(datei):
    elemente = json.load(open(datei))["pages"][0]["elements"]
    assert [e["Kind"] for e in elemente] == [7], f"kinds on the page: {[e['Kind'] for e in elemente]}"
    return elemente[0]
erst, dann = bauteil(sys.argv[1]), bauteil(sys.argv[2])
assert [m["Kind"] for m in erst["Symbol"]] == [2], f"symbol: {erst['Symbol']}"
assert erst["Bezeichner"] == "C" and erst["AutoNum"] and erst["Nummer"] == 1, erst
assert erst["BezeichnerText"]["Text"] == "C1", erst["BezeichnerText"]
assert erst["WertText"]["Text"] == "100n", erst["WertText"]
assert dann["WertText"]["Text"] == "220n", dann["WertText"]
assert dann["BezeichnerText"]["Text"] == "C1", dann["BezeichnerText"]
print("component made and edited")
PY
