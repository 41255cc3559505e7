#!/usr/bin/env bash
# Starts the real editor under a virtual X server on a document, takes a screenshot of the
# screen, checks that the window shows the document, and quits through its menu. Exit 77 (skipped) when Xvfb or
# ImageMagick is not installed. TORVI_XVFB_NUMMER is the first display number to try (99).
set -u
torvi=$1 dokument=$2 bild=$3
if ! command -v xvfb-run >/dev/null || ! command -v import >/dev/null; then
  echo "xvfb-run or ImageMagick's import is missing: skipped"
  exit 77
fi
rm -f "$bild"
titel="${bild%.png}.titel"
rm -f "$titel"
# The tests run on the offscreen platform; this one needs the real X server.
export QT_QPA_PLATFORM=xcb TORVI_WARTEN="$(dirname "$0")/Warten.sh"
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-99}" -s "-screen 0 1280x800x24" bash -c '
  . "$TORVI_WARTEN"
  "$0" "$1" & pid=$!
  # The start is over when the window is titled with the document.
  if ! bereit $pid "Torvi 6.0 - \\[" >/dev/null; then
    echo "no window titled with the document"; kill -9 $pid; exit 1
  fi
  import -window root "$2"
  if command -v xwininfo >/dev/null; then xwininfo -root -tree > "$3"; fi
  # Quit as a user does, through "&Datei" and "&Beenden" (the unchanged document asks
  # nothing); without xdotool the program is stopped instead.
  if command -v xdotool >/dev/null; then
    fenster=$(xdotool search --name "Torvi 6.0" | head -n 1)
    [ -n "$fenster" ] && xdotool windowfocus --sync "$fenster" key alt+d sleep 1 key b
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
    if kill -0 $pid 2>/dev/null; then echo "Datei, Beenden did not end the editor"; kill $pid; exit 1; fi
    wait $pid || { echo "the editor ended with status $?"; exit 1; }
  else
    kill $pid
    wait $pid 2>/dev/null
  fi
  exit 0' "$torvi" "$dokument" "$bild" "$titel" || exit 1
[ -s "$bild" ] || { echo "no screenshot"; exit 1; }
# The main window's title names the document it opened from the command line.
if [ -s "$titel" ]; then
  grep -F "\"Torvi 6.0 - [$dokument]\"" "$titel" ||
    { echo "no window titled with the document:"; grep -i torvi "$titel"; exit 1; }
fi
# A window with menus, tool bars and a page has many colours; an empty screen has one.
farben=$(convert "$bild" -format '%k' info:)
echo "screenshot $bild: $farben colours"
[ "$farben" -gt 20 ]
