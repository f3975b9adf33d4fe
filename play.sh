#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed on; try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release ashroad
exec "$root/build/release/ashroad" "$@"
