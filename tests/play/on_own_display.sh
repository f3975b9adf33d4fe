#!/usr/bin/env bash
# Runs a command on a virtual X display of its own with one screen of the given size. The server picks a free display
# number itself, so scripts that run side by side never end up on each other's display. The server does not reset when
# its last client leaves: on a busy machine a client that connects during that reset, say a window manager started
# right after a query of the screen's size, is turned away.
# usage: on_own_display.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail
size=$1
shift
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!
for _ in $(seq 300); do
  if grep -q '^[0-9][0-9]*$' "$work/display"; then
    DISPLAY=:$(cat "$work/display") "$@"
    exit
  fi
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
echo "FAILED: the X server gave no display"
tail -n 20 "$work/log"
exit 1
