#!/usr/bin/env bash
# Runs clang-tidy over the engine and the game. An argument narrows it to the files that match; try src/engine/ecs.
set -euo pipefail
cd "$(dirname "$0")/.."
# A folder of its own, since clang cannot read the headers that g++ has precompiled.
cmake --preset dev -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
run-clang-tidy -p build/tidy -quiet -j "$(nproc)" "${1:-$PWD/src/}"
