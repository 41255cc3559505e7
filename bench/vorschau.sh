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

vorschau "$demo" "$work/warm.png" >/dev/null # warm-up: font caches, pages in memory
: >"$work/zeiten"
for _ in $(seq 21); do
  t0=$EPOCHREALTIME
  vorschau "$demo" "$work/t.png" >/dev/null
  t1=$EPOCHREALTIME
  awk "BEGIN { print ($t1 - $t0) * 1000 }" >>"$work/zeiten"
done
printf 'demo document at 256 px: %4.0f ms (median of 21 whole processes)\n' \
  "$(sort -n "$work/zeiten" | sed -n 11p)"

mkdir -p "$work/ordner" "$work/bilder"
for i in $(seq -w 500); do cp "$demo" "$work/ordner/plan$i.trv"; done
start=$EPOCHREALTIME
for f in "$work/ordner/"*.trv; do
  vorschau "$f" "$work/bilder/$(basename "$f" .trv).png" >/dev/null
done
ende=$EPOCHREALTIME
printf 'folder of 500 documents: %5.1f s\n' "$(awk "BEGIN { print $ende - $start }")"
