#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments are passed on to ctest; try -L play.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
