#!/usr/bin/env bash
# Takes the README's screenshots again. Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh release ashroad_screenshots
build/release/ashroad_screenshots docs/screenshots
