#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it (arguments go to nurufarm).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNURUFARM_TESTS=OFF -DNURUFARM_BENCH=OFF -DNURUFARM_DEVELOPER=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/app/nurufarm "$@"
