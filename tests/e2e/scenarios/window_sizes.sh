#!/usr/bin/env bash
# The window is the game at the largest whole scale that fits nine tenths of the screen,
# centred: 1 on 1280 x 1024, 2 on 1920 x 1080, 4 on 3840 x 2160; on a screen smaller than the
# game (640 x 480) it is scaled down to fit, wholly on the screen. --scale N forces N.
source "$(dirname "$0")/../lib.sh"

# The window, wholly on the screen and centred on it (give or take a pixel).
expect_window() {
  local size=$1 x y w h sw sh
  window_is "$size" || fail "on $SCREEN_SIZE the window is $(window_size), not $size"
  read -r x y w h <<<"$(window_area)"
  read -r _ _ sw sh <<<"$SCREEN_AREA"
  ((x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) ||
    fail "the window at $x $y runs off the screen $SCREEN_SIZE"
  ((${x} * 2 + w - sw <= 1 && sw - w - 2 * x <= 1 && y * 2 + h - sh <= 1 && sh - h - 2 * y <= 1)) ||
    fail "the window at $x $y is not centred on the screen $SCREEN_SIZE"
}

for screen in "1280x1024 688x453" "1920x1080 1376x906" "3840x2160 2752x1812" "640x480 640x421"; do
  read -r SCREEN_SIZE size <<<"$screen"
  start_display
  start_game
  wait_for 10 "the window's size on $SCREEN_SIZE" window_is "$size"
  expect_window "$size"
  shot "menu-$SCREEN_SIZE" >/dev/null
  stop_display
done

SCREEN_SIZE=1920x1080
GAME_ARGS=(--scale 1)
start_display
start_game
wait_for 10 "the window at --scale 1" window_is 688x453
expect_window 688x453
echo "window sizes as the screens ask, and as --scale forces"
