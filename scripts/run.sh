#!/usr/bin/env bash
# Builds Torvi and starts the editor on the demo document. Without a display it says so and
# draws the demo document's page with torvi-cli instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# ccache, when there, keeps rebuilds after a branch switch short.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
# The programs and all they load from the share folder (library, forms, help): the tree is then
# the program as installed.
cmake --build --preset release --target torvi_programm
demo="$PWD/examples/demo.trv"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/src/app/torvi "$demo"
fi
out="${TORVI_DEMO_OUT:-$PWD/build/demo.png}"
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the editor cannot start here."
QT_QPA_PLATFORM=offscreen build/release/tools/torvi-cli/torvi-cli render "$demo" -o "$out"
echo "The demo document's page was drawn to $out instead."
