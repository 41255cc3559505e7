#!/usr/bin/env bash
# Rewrites the reference pictures in tests/golden/ from the current drawing code, on purpose:
# after a deliberate change of how something looks. Look at every changed picture before
# committing it (git status tests/golden shows which). Usage: scripts/golden.sh [preset].
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target test_golden test_cli torvi-cli
TORVI_GOLDEN_NEU=1 ctest --preset "$preset" -R '^(Golden\.|CliBefehle\.(Render|Demo)|CliAlteDateien\.)'
git status --short tests/golden
