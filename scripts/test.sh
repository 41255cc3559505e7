#!/usr/bin/env bash
# Builds Torvi and runs the whole test suite. Usage: scripts/test.sh [preset] (default: dev).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
scripts/deps.sh
# ccache, when there, turns every later build of unchanged files (another branch, a fresh build
# folder) into cache hits.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset "$preset" "${launcher[@]}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j"$(nproc)"
