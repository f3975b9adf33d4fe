#!/usr/bin/env bash
# Starts the real program on whatever display it is given, under a window manager, and checks that the first window
# fits the display with its frame, is as large as it can be, and that F11 takes it to full screen and back.
# usage: on_own_display.sh WIDTHxHEIGHT window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=
manager=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; [ -z "$manager" ] || kill "$manager" 2>/dev/null; rm -rf "$work"' EXIT

# shellcheck source=window_checks.sh
source "$(dirname "$0")/window_checks.sh"

# Sets X, Y, WIDTH and HEIGHT of the window's inside, and FRAME_W and FRAME_H of what the manager adds around it.
measure() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' || true)
  IFS=', ' read -r left right top bottom <<<"${extents:-0, 0, 0, 0}"
  FRAME_W=$((left + right))
  FRAME_H=$((top + bottom))
}

is_full_screen() { measure && [ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ]; }
is_windowed() { measure && [ "$WIDTH" -eq "$first_w" ] && [ "$HEIGHT" -eq "$first_h" ]; }
has_frame() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '= '; }
manages() {
  kill -0 "$manager" 2>/dev/null || { cat "$work/manager.log"; fail "the window manager ended at its start"; }
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
openbox >"$work/manager.log" 2>&1 &
manager=$!
await manages

"$build/ashroad" --data-dir "$work/data" --time-url '' >"$work/log" 2>&1 &
pid=$!
await logged "SettingScreen ManualStart"
window=$(xdotool search --name '^Ashroad$')
await has_frame
sleep 1
measure
first_w=$WIDTH
first_h=$HEIGHT
echo "On a ${screen_w}x${screen_h} display the window is ${WIDTH}x${HEIGHT} in a frame of ${FRAME_W}x${FRAME_H}."

[ $((WIDTH + FRAME_W)) -le "$screen_w" ] && [ $((HEIGHT + FRAME_H)) -le "$screen_h" ] ||
  fail "the window does not fit the display"
[ $((WIDTH * 9 / 16 - HEIGHT)) -ge -1 ] && [ $((WIDTH * 9 / 16 - HEIGHT)) -le 1 ] ||
  fail "the window is not as wide as the layout"
[ $((100 * (WIDTH + FRAME_W) / screen_w)) -ge 95 ] || [ $((100 * (HEIGHT + FRAME_H) / screen_h)) -ge 95 ] ||
  fail "the window could be larger"

xdotool mousemove --window "$window" 10 10 key F11
await is_full_screen
xdotool key F11
await is_windowed

kill -TERM "$pid"
wait "$pid" || fail "the program did not end cleanly"
pid=
