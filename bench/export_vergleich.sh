#!/usr/bin/env bash
# Whole-process timings of the A3 drawing of bench_export (10,000 short lines, 1,000 labels):
# torvi-cli render at 150 dpi and its PDF export against lepton-cli's export of the same
# drawing converted to its schematic format, when lepton-cli is installed; and the peak memory
# of an A0 page exported at 300 dpi. Prints the median of five runs of each: wall time, CPU
# time (user + system, steadier than wall time on a busy machine) and peak memory.
#   bench/export_vergleich.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
build=${1:-build/release}
cli="$build/tools/torvi-cli/torvi-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$build/bench/bench_export" --dateien "$work"

# median seconds and peak kB of five runs of the command
messen() {
  local name=$1; shift
  "$@" >/dev/null 2>&1 || { echo "$name: failed: $*"; return; } # warm-up, also checks it works
  : >"$work/zeiten"
  for _ in 1 2 3 4 5; do
    /usr/bin/time -a -o "$work/zeiten" -f "%e %U %S %M" "$@" >/dev/null 2>&1
  done
  sort -n "$work/zeiten" | sed -n 3p | {
    read -r s u y kb
    printf '%-34s %6.2f s wall %6.2f s cpu %8d kB peak\n' "$name" "$s" "$(awk "BEGIN { print $u + $y }")" "$kb"
  }
}

messen "torvi-cli render 150 dpi" "$cli" render "$work/a3.trv" --dpi 150 -o "$work/t.png"
messen "torvi-cli export png 150 dpi" "$cli" export "$work/a3.trv" --dpi 150 -o "$work/t2.png"
messen "torvi-cli export pdf" "$cli" export "$work/a3.trv" -o "$work/t.pdf"
if command -v lepton-cli >/dev/null; then
  export GUILE_AUTO_COMPILE=0
  messen "lepton-cli export png 150 dpi" lepton-cli export -p iso_a3 -l landscape -d 150 \
    -o "$work/l.png" "$work/a3.sch"
  messen "lepton-cli export pdf" lepton-cli export -p iso_a3 -l landscape -o "$work/l.pdf" \
    "$work/a3.sch"
else
  echo "lepton-cli is not installed: no comparison"
fi
messen "torvi-cli export A0 300 dpi bmp" "$cli" export "$work/a0.trv" --dpi 300 -o "$work/a0.bmp"
messen "torvi-cli export A0 300 dpi png" "$cli" export "$work/a0.trv" --dpi 300 -o "$work/a0.png"
messen "torvi-cli export A0 300 dpi gif" "$cli" export "$work/a0.trv" --dpi 300 -o "$work/a0.gif"
messen "torvi-cli render A0 300 dpi" "$cli" render "$work/a0.trv" --dpi 300 -o "$work/a0r.png"
