#!/usr/bin/env bash
# The build tree as scripts/run.sh leaves it is the whole program: the one target run.sh builds
# needs every command a full build runs outside the tests and benchmarks (so nothing the editor
# loads from its share folder is left out), and the editor started from the tree, with nothing
# but its own folder, finds the standard library and fills its library folder from it.
set -u
bau=$1 arbeit=$2
fehler() { echo "FAILED: $*"; exit 1; }
rm -rf "$arbeit"
mkdir -p "$arbeit"

if [ -f "$bau/build.ninja" ]; then
  cd "$bau" || exit 1
  # Compiler and link commands name their object or program; tests and benchmarks are left out.
  ninja -t commands all | grep -v -e '/tests/' -e ' tests/' -e '/bench/' -e ' bench/' |
    sort -u >"$arbeit/alle"
  ninja -t commands torvi_programm | sort -u >"$arbeit/programm"
  comm -23 "$arbeit/alle" "$arbeit/programm" >"$arbeit/fehlen"
  [ ! -s "$arbeit/fehlen" ] || { head -5 "$arbeit/fehlen"; fehler "torvi_programm leaves out the above"; }
fi

# The editor in a copy of the tree's layout: its own folder is the program folder, and the
# installed defaults are <own folder>/../share/torvi.
mkdir -p "$arbeit/src/app"
ln "$bau/src/app/torvi" "$arbeit/src/app/torvi" 2>/dev/null || cp "$bau/src/app/torvi" "$arbeit/src/app/"
ln -s "$bau/src/share" "$arbeit/src/share"
env -u TORVI_PROGRAMMORDNER HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config" \
    XDG_DATA_HOME="$arbeit/home/.local/share" XDG_STATE_HOME="$arbeit/home/.local/state" \
    QT_QPA_PLATFORM=offscreen "$arbeit/src/app/torvi" >"$arbeit/torvi.log" 2>&1 &
pid=$!
for _ in $(seq 300); do
  compgen -G "$arbeit/src/app/BIBO/*.LIB" >/dev/null && break
  kill -0 $pid 2>/dev/null || { cat "$arbeit/torvi.log"; fehler "the editor ended"; }
  sleep 0.1
done
kill $pid 2>/dev/null
wait $pid 2>/dev/null
compgen -G "$arbeit/src/app/BIBO/*.LIB" >/dev/null || fehler "the editor found no library"
echo "library pages: $(ls "$arbeit/src/app/BIBO" | wc -l)"
