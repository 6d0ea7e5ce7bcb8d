#!/usr/bin/env bash
# Installs what is missing, builds roomie (RelWithDebInfo, into build/) and starts it.
# Extra arguments go to the game, e.g. scripts/play.sh --scene MainScene --seed 3
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
exec build/app/roomie "$@"
