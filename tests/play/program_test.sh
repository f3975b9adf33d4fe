#!/usr/bin/env bash
# Runs the real program in a real window, clicks it with the mouse, and ends it with a signal.
# usage: on_own_display.sh WIDTHxHEIGHT program_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
save=$work/data/SaveData/Data.PlayerData.json
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# shellcheck source=window_checks.sh
source "$(dirname "$0")/window_checks.sh"

run() { "$build/ashroad" --data-dir "$work/data" --time-url '' "$@" >"$work/log" 2>&1; }

start() {
  "$build/ashroad" --data-dir "$work/data" --time-url '' >"$work/log" 2>&1 &
  pid=$!
  await logged "SettingScreen ManualStart"
  window=$(xdotool search --name '^Ashroad$')
}

stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "the program did not end cleanly"
  pid=
}

# The tutorial lets only the right button through, so clicking along the bottom edge finds map and start in turn.
click_towards_the_ride() {
  for x in 640 900 1100; do
    xdotool mousemove --window "$window" "$x" 650 click 1
  done
  logged "Create level with idx: 0"
}

shows_a_picture() { [ "$(import -window "$window" -format %k info:)" -gt 1000 ]; }

run --no-such-option && fail "an unknown option was accepted"
logged "^Usage:" || fail "an unknown option printed no usage"
(unset DISPLAY WAYLAND_DISPLAY && run) && fail "the program ran without a display"
logged "display" || fail "a missing display was not named"

start
await shows_a_picture
await click_towards_the_ride
await shows_a_picture
xdotool windowsize "$window" 1 1 sleep 0.5 windowsize "$window" 1000 600 sleep 0.5
xdotool mousemove --window "$window" 500 300 key m sleep 2
stop
grep -q '^{"IsGameLaunchedBefore":true,.*"Gasoline":100.0,' "$save" || fail "the save does not hold the cheat's fuel"

start
stop
grep -q '"Gasoline":100.0,' "$save" || fail "the save was not read back"

cp -RL "$build/content" "$work/content"
sed -i '1i NoSuchField: 1' "$work/content/config/balance.yaml"
cp "$save" "$work/before.json"
run --content-dir "$work/content" && fail "a mistake in the content was accepted"
logged "config/balance.yaml:1: NoSuchField" || fail "the mistake's file, line and field were not named"
cmp "$save" "$work/before.json" || fail "a failed start touched the save"

# A FIFO in the save's place holds no one up: the menu is drawn, a signal ends the game, and the FIFO stays.
rm -rf "$work/data"
mkdir -p "$(dirname "$save")"
mkfifo "$save"
start
await shows_a_picture
logged "The save file is a FIFO" || fail "the FIFO was not named"
stop
[ -p "$save" ] || fail "the FIFO in the save's place was replaced"
