#!/usr/bin/env bash
# Thumbnails as a file manager makes them, one torvi-cli process per file with the thumbnailer
# entry's command line: the demo document at 256 pixels (median wall time of 21
# runs), then a folder of 500 copies of it thumbnailed one after the other (total wall time).
#   bench/vorschau.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
build=${1:-build/release}
cli="$build/tools/torvi-cli/torvi-cli"
demo="$(dirname "$0")/../examples/demo.trv"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

vorschau() { "$cli" render "$1" --page 1 --size 256 -o "$2"; }
# CPU seconds (user + system) of the finished child processes between two `times` outputs:
# steadier than wall time on a busy machine. `times` runs in this shell, not in a subshell.
cpu_zwischen() {
  awk 'FNR == 2 { split($1, u, "m"); split($2, s, "m"); t[++n] = u[1] * 60 + u[2] + s[1] * 60 + s[2] }
       END { print t[2] - t[1] }' "$1" "$2"
}

vorschau "$demo" "$work/warm.png" >/dev/null # warm-up: font caches, pages in memory
: >"$work/zeiten"
times >"$work/cpu0"
for _ in $(seq 21); do
  t0=$EPOCHREALTIME
  vorschau "$demo" "$work/t.png" >/dev/null
  echo "$t0 $EPOCHREALTIME" >>"$work/zeiten"
done
times >"$work/cpu1"
wand=$(awk '{ print ($2 - $1) * 1000 }' "$work/zeiten" | sort -n | sed -n 11p)
printf 'demo document at 256 px: %4.0f ms wall (median of 21 whole processes), %4.0f ms cpu each\n' \
  "$wand" "$(awk "BEGIN { print $(cpu_zwischen "$work/cpu0" "$work/cpu1") * 1000 / 21 }")"

mkdir -p "$work/ordner" "$work/bilder"
for i in $(seq -w 500); do cp "$demo" "$work/ordner/plan$i.trv"; done
start=$EPOCHREALTIME
times >"$work/cpu0"
for f in "$work/ordner/"*.trv; do
  vorschau "$f" "$work/bilder/${f##*/}.png" >/dev/null
done
ende=$EPOCHREALTIME
times >"$work/cpu1"
printf 'folder of 500 documents: %5.1f s wall, %5.1f s cpu\n' "$(awk "BEGIN { print $ende - $start }")" \
  "$(cpu_zwischen "$work/cpu0" "$work/cpu1")"
