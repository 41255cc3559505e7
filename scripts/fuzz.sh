#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (preset "fuzz": address and undefined-behaviour
# sanitizers) and runs each once over its seed corpus. Only the fuzz targets and the libraries
# they need are built, not the editor or the test suite.
#   scripts/fuzz.sh                       every target, seeds only
#   scripts/fuzz.sh fuzz_ini fuzz_rtf     those targets
#   FUZZ_SECONDS=600 scripts/fuzz.sh X    fuzz X for ten minutes (new inputs go to build/fuzz/neu,
#                                         findings to build/fuzz/funde)
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A korpus=(
  [fuzz_element_list]=elements [fuzz_datei]=dateien [fuzz_rendern]=dateien
  [fuzz_ini]=ini [fuzz_einstellungen]=ini [fuzz_textkonstanten]=textkonstanten
  [fuzz_rtf]=rtf [fuzz_bibliothek]=bibliothek [fuzz_ablage]=ablage
  [fuzz_eigene_farben]=farben
)
if [ $# -gt 0 ]; then ziele=("$@"); else mapfile -t ziele < <(printf '%s\n' "${!korpus[@]}" | sort); fi
scripts/deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${ziele[@]}"
export QT_QPA_PLATFORM=offscreen
for ziel in "${ziele[@]}"; do
  seeds="tests/fuzz/corpus/${korpus[$ziel]}"
  neu="build/fuzz/neu/$ziel"
  mkdir -p "$neu" build/fuzz/funde
  if [ -n "${FUZZ_SECONDS:-}" ]; then
    # New inputs go to their own folder, so the seeds in the source tree stay as they are.
    "build/fuzz/tests/fuzz/$ziel" "$neu" "$seeds" -max_total_time="$FUZZ_SECONDS" \
      -artifact_prefix="build/fuzz/funde/$ziel-" -print_final_stats=1
  else
    echo "== $ziel: seeds of $seeds"
    "build/fuzz/tests/fuzz/$ziel" -runs=0 "$neu" "$seeds"
  fi
done
