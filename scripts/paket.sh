#!/usr/bin/env bash
# Builds the Debian package and checks what it holds and depends on.
# Usage: scripts/paket.sh [preset] (default: release); the package lands in build/<preset>/.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset "$preset" "${launcher[@]}" >/dev/null
cmake --build --preset "$preset" --target torvi_programm
rm -f build/"$preset"/torvi_*.deb
(cd build/"$preset" && cpack -G DEB >/dev/null)
tests/install/PaketPruefen.sh build/"$preset"/torvi_*.deb
