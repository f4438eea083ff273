#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs every test.
# Usage: scripts/test.sh [preset]   (default, debug or asan; default: default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
./scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
# Tests never need a display or a sound card.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --preset "$preset"
