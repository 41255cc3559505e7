# Waiting in the end-to-end runs for what the next step needs instead of for a fixed time:
# sourced by their scripts inside the virtual X server.

# warte SEKUNDEN BEFEHL...: runs BEFEHL every tenth of a second until it succeeds; status 1
# when it still fails after SEKUNDEN.
warte() {
  local bis=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $bis ] || return 1
    sleep 0.1
  done
}

# startbild_weg PID: none of the editor's visible windows is its start picture, the window that
# carries only the program's name.
startbild_weg() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$1" "" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" != torvi ] || return 1
  done
}

# bereit PID TITEL: waits (at most 30 s) until the editor PID shows a main window whose title
# matches the pattern TITEL and its start picture is gone, which happens when the start is
# over (a document named on the command line is then open); prints the window's id.
bereit() {
  local pid=$1 titel=$2 bis=$((SECONDS + 30)) w
  while [ $SECONDS -lt $bis ]; do
    kill -0 "$pid" 2>/dev/null || return 1
    w=$(xdotool search --all --onlyvisible --pid "$pid" --name "$titel" 2>/dev/null | head -n 1)
    if [ -n "$w" ] && startbild_weg "$pid"; then
      echo "$w"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# fenster_da NAME: a window named exactly NAME is on the screen (xdotool's names ignore case).
fenster_da() {
  xwininfo -root -tree | grep -qF "\"$1\":"
}
