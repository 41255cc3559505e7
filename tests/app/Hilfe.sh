#!/usr/bin/env bash
# The help of the real English editor under a virtual X server: F1 opens the help window with
# the contents in English, Escape closes it, and the page set-up dialog's Help button opens the
# page that explains that dialog. Screenshots of the help window and the dialog are left in
# the work folder. Exit 77 (skipped) when Xvfb, xdotool or import is missing.
set -u
torvi=$1 arbeit=$2
for p in xvfb-run xdotool import; do
  command -v $p >/dev/null || { echo "$p is missing: skipped"; exit 77; }
done
rm -rf "$arbeit"
mkdir -p "$arbeit/programm" "$arbeit/state"
printf '[Sprache]\r\nSprache=1\r\n' > "$arbeit/programm/SPRACHE.INI"
export TORVI_PROGRAMMORDNER="$arbeit/programm" XDG_STATE_HOME="$arbeit/state"
export QT_QPA_PLATFORM=xcb TORVI_WARTEN="$(dirname "$0")/Warten.sh"
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-160}" -s "-screen 0 1280x800x24" bash -c '
  arbeit=$0 torvi=$1
  . "$TORVI_WARTEN"
  "$torvi" & pid=$!
  # The first visible window whose title matches, within five seconds.
  fenster() {
    for _ in $(seq 25); do
      f=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
      [ -n "$f" ] && { echo "$f"; return 0; }
      sleep 0.2
    done
    return 1
  }
  ende() { echo "$1"; import -window root "$arbeit/fehler.png"; kill -9 $pid; exit 1; }
  w=$(bereit $pid "^Torvi 6.0") || ende "no main window"
  xdotool windowfocus --sync "$w" key F1
  h=$(fenster "^Torvi Help$") || ende "F1 opened no window titled \"Torvi Help\""
  sleep 0.5
  import -window "$h" "$arbeit/hilfe.png"
  xdotool windowfocus --sync "$h" key Escape; sleep 0.5
  [ -z "$(xdotool search --onlyvisible --name "Torvi Help" 2>/dev/null)" ] || ende "Escape left the help open"

  # "&p" marks two items of the menu: the first press only highlights "Page &properties...".
  xdotool windowfocus --sync "$w" key alt+p; sleep 0.5; xdotool key p; sleep 0.2; xdotool key Return
  d=$(fenster "^Page properties$") || ende "no page properties dialog"
  sleep 0.5
  import -window "$d" "$arbeit/blatt.png"
  eval "$(xdotool getwindowgeometry --shell "$d")"
  # The Help button is the first of the bottom row, at the left edge.
  xdotool mousemove $((X + 40)) $((Y + HEIGHT - 22)) click 1
  h=$(fenster "^Pages and forms - Torvi Help$") || ende "the Help button opened no page set-up help"
  sleep 0.5
  import -window root "$arbeit/blatt-hilfe.png"
  xdotool windowfocus --sync "$h" key Escape; sleep 0.3
  xdotool windowfocus --sync "$d" key Escape; sleep 0.3
  kill $pid; wait $pid 2>/dev/null
  exit 0' "$arbeit" "$torvi" || exit 1
echo "F1 and the page set-up dialog opened their help pages"
