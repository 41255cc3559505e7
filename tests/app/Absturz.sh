#!/usr/bin/env bash
# A user's work survives a crash: the real editor under a virtual X server gets a new page
# through its menu, waits for its recovery copy and is killed with SIGKILL; the next start
# offers the work back, and the default answer opens it under the document's own name while
# the document's file stays untouched. Exit 77 (skipped) when Xvfb or xdotool is missing.
set -u
torvi=$1 vorlage=$2 arbeit=$3
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null ||
   ! command -v xwininfo >/dev/null; then
  echo "xvfb-run, xdotool or xwininfo is missing: skipped"
  exit 77
fi
rm -rf "$arbeit"
mkdir -p "$arbeit/programm" "$arbeit/state"
cp "$vorlage" "$arbeit/plan.trv"
export TORVI_PROGRAMMORDNER="$arbeit/programm" XDG_STATE_HOME="$arbeit/state"
export QT_QPA_PLATFORM=xcb TORVI_WARTEN="$(dirname "$0")/Warten.sh"
vorher=$(sha1sum < "$arbeit/plan.trv")
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-120}" -s "-screen 0 1280x800x24" bash -c '
  plan=$0 arbeit=$1 torvi=$2
  . "$TORVI_WARTEN"
  "$torvi" "$plan" & pid=$!
  w=$(bereit $pid "Torvi 6.0 - \\[")
  [ -n "$w" ] || { echo "no main window"; kill -9 $pid; exit 1; }
  # "B&latt", "&Neues Blatt...", then the position dialog takes its default.
  xdotool windowfocus --sync "$w" key alt+l sleep 1 key n sleep 1 key Return
  for _ in $(seq 1 45); do
    ls "$arbeit/state/torvi/recovery/"*.trv >/dev/null 2>&1 && break
    sleep 1
  done
  ls "$arbeit/state/torvi/recovery/"*.trv >/dev/null 2>&1 ||
    { echo "no recovery copy after 45 s"; kill -9 $pid; exit 1; }
  kill -9 $pid
  wait $pid 2>/dev/null
  "$torvi" & pid=$!
  # The question comes when the start is over.
  warte 30 fenster_da Torvi
  xwininfo -root -tree > "$arbeit/vorher.txt"
  grep -q "\"Torvi\"" "$arbeit/vorher.txt" || { echo "no question at the next start"; kill -9 $pid; exit 1; }
  # xdotool matches names without regard to case; the box is the window named exactly "Torvi".
  frage=$(grep "\"Torvi\":" "$arbeit/vorher.txt" | head -n 1 | awk "{print \$1}")
  xdotool windowfocus --sync "$frage" key Return
  warte 10 sh -c "xwininfo -root -tree | grep -qF \"Torvi 6.0 - [\$0]\"" "$plan"
  xwininfo -root -tree > "$arbeit/nachher.txt"
  kill -9 $pid
  exit 0' "$arbeit/plan.trv" "$arbeit" "$torvi" || exit 1
grep -F "Torvi 6.0 - [$arbeit/plan.trv]" "$arbeit/nachher.txt" ||
  { echo "the work did not come back under its name:"; grep -i torvi "$arbeit/nachher.txt"; exit 1; }
[ "$(sha1sum < "$arbeit/plan.trv")" = "$vorher" ] || { echo "the document's file was changed"; exit 1; }
echo "work recovered"
