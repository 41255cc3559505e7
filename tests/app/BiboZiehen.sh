#!/usr/bin/env bash
# Placing components from the library in the real editor under a virtual X server: the first
# component of the standard library is dragged from the panel onto the page twice (a value
# question, if the component asks, takes its default), the page is saved with Ctrl+S, and
# torvi-cli finds two components of the same prefix numbered 1 and 2. Screenshots are left in
# the work folder. Exit 77 (skipped) when Xvfb, xdotool, import or python3 is missing.
set -u
torvi=$1 cli=$2 arbeit=$3
for p in xvfb-run xdotool import python3 xwininfo; do
  command -v $p >/dev/null || { echo "$p is missing: skipped"; exit 77; }
done
rm -rf "$arbeit"
mkdir -p "$arbeit/programm" "$arbeit/state"
export TORVI_PROGRAMMORDNER="$arbeit/programm" XDG_STATE_HOME="$arbeit/state"
export QT_QPA_PLATFORM=xcb TORVI_WARTEN="$(dirname "$0")/Warten.sh"
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-160}" -s "-screen 0 1280x800x24" bash -c '
  arbeit=$0 torvi=$1
  . "$TORVI_WARTEN"
  "$torvi" & pid=$!
  w=$(bereit $pid "Torvi 6.0")
  [ -n "$w" ] || { echo "no main window"; kill -9 $pid; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$w")"
  zu() { xdotool mousemove $((X + $1)) $((Y + $2)); }
  # The first cell of the library panel lies at the top left, below its page list.
  ziehe() {
    zu 44 115; sleep 0.3; xdotool mousedown 1; sleep 0.3
    for s in 1 2 3 4 5 6 7 8; do zu $((44 + 30 + (($1 - 44) * s / 8))) $((115 + (($2 - 115) * s / 8))); sleep 0.15; done
    sleep 0.3; xdotool mouseup 1; sleep 1.5
    # A value question (a dialog window of its own) takes its default.
    if xwininfo -root -tree | grep -q "\"Automatische Werteingabe\""; then
      xdotool key Return; sleep 1
    fi
  }
  ziehe 500 300
  import -window root "$arbeit/erstes.png"
  ziehe 800 300
  import -window root "$arbeit/zweites.png"
  xdotool windowfocus --sync "$w" key ctrl+s; sleep 2
  xdotool type --delay 20 "$arbeit/bauteile.trv"; xdotool key Return
  warte 10 test -s "$arbeit/bauteile.trv"
  kill $pid; wait $pid 2>/dev/null
  exit 0' "$arbeit" "$torvi" || exit 1
[ -s "$arbeit/bauteile.trv" ] || { echo "nothing was saved"; exit 1; }
QT_QPA_PLATFORM=offscreen "$cli" info "$arbeit/bauteile.trv" --json > "$arbeit/info.json" ||
  { echo "torvi-cli cannot read it"; exit 1; }
python3 - "$arbeit/info.json" <<'PY'
import json, sys
elemente = json.load(open(sys.argv[1]))["pages"][0]["elements"]
bauteile = [e for e in elemente if e["Kind"] == 7]
assert len(bauteile) == 2, f"components on the page: {len(bauteile)}"
assert bauteile[0]["Bezeichner"] == bauteile[1]["Bezeichner"], "two different components"
nummern = sorted(b["Nummer"] for b in bauteile)
assert nummern == [1, 2], f"numbers: {nummern}"
print("placed:", [b["Bezeichner"] + str(b["Nummer"]) for b in bauteile])
PY
