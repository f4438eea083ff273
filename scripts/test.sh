#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs every test.
# Usage: scripts/test.sh [preset]   (default, debug or asan; default: default)
# Under the sanitizers the soak (label "soak") is left out: their quarantine keeps freed memory
# resident on purpose, which is exactly what the soak watches for.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
./scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
# Tests never need a display or a sound card.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if [ "$preset" = asan ]; then
  ctest --preset "$preset" -LE soak
else
  ctest --preset "$preset"
fi
