#!/usr/bin/env bash
# Starts the real editor under a virtual X server on a document, takes a screenshot of the
# screen and quits. Exit 77 (skipped) when Xvfb or ImageMagick is not installed.
set -u
torvi=$1 dokument=$2 bild=$3
if ! command -v xvfb-run >/dev/null || ! command -v import >/dev/null; then
  echo "xvfb-run or ImageMagick's import is missing: skipped"
  exit 77
fi
rm -f "$bild"
# The tests run on the offscreen platform; this one needs the real X server.
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$0" "$1" & pid=$!
  sleep 6
  if ! kill -0 $pid 2>/dev/null; then echo "the editor ended early"; exit 1; fi
  import -window root "$2"
  kill $pid
  wait $pid 2>/dev/null
  exit 0' "$torvi" "$dokument" "$bild" || exit 1
[ -s "$bild" ] || { echo "no screenshot"; exit 1; }
# A window with menus, tool bars and a page has many colours; an empty screen has one.
farben=$(convert "$bild" -format '%k' info:)
echo "screenshot $bild: $farben colours"
[ "$farben" -gt 20 ]
