#!/usr/bin/env bash
# Native Wayland (weston's X11 backend in the private Xvfb): the menu shows, drawn by the
# game's software presenter and by the accelerated renderer (on Mesa's software OpenGL),
# on an output at scale 1 and on one scaled twice, where the game draws in the output's
# own pixels: every frame pixel a whole 2 x 2 block, not the compositor's soft upscale.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../../support/weston.sh"
export SDL_VIDEODRIVER=wayland
readonly OUTPUT_W=800 OUTPUT_H=600  # in points: the game's window fits at scale 1

WESTON_PID=""
stop_weston() {
  stop_game
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
  wait "$WESTON_PID" 2>/dev/null || true
  WESTON_PID=""
  stop_display
}
trap 'stop_weston; cleanup' EXIT

# On Wayland the game cannot learn where its window lies: it is what covers the desktop's
# green on weston's output, "x y w h" on the screen. Weston draws its cursor at the
# pointer, which is kept in the output's bottom right corner: a few pixels there are left
# out, which takes from a window there no more than its own corner.
GAME_AREA=""
window_shown() {
  local box
  box=$(convert "$(shot_quietly)" -alpha off -fill "rgb($WESTON_DESKTOP)" -draw "$CURSOR_CORNER" \
    -fill black +opaque "rgb($WESTON_DESKTOP)" \
    -fill white -opaque "rgb($WESTON_DESKTOP)" -negate -trim -format '%w %h %X %Y' info:)
  read -r w h x y <<<"$box"
  GAME_AREA="${x#+} ${y#+} $w $h"
  [ "$w" -gt 1 ]
}
window_origin() { echo "${GAME_AREA% * *}"; }
# The window at the game's size times the output's scale, showing the menu.
menu_seen() {
  window_shown && [ "${GAME_AREA#* * }" = "$((688 * VIEW_SCALE)) $((453 * VIEW_SCALE))" ] &&
    screen_shows "$BACKDROP" 400 20 280 80 50
}

# menu_on_wayland <output scale> <renderer>
menu_on_wayland() {
  local scale=$1 renderer=$2 x y w h
  SCREEN_SIZE=$((OUTPUT_W * scale))x$((OUTPUT_H * scale))
  local right=$((OUTPUT_W * scale - 1)) bottom=$((OUTPUT_H * scale - 1))
  CURSOR_CORNER="rectangle $((right - 8)),$((bottom - 8)) $right,$bottom"
  start_display
  start_weston "$WORK" "${OUTPUT_W}x$OUTPUT_H" "$scale" "$WORK/weston.log" ||
    fail "weston did not start"
  xdotool mousemove "$right" "$bottom"
  VOREZORE_RENDERER=$renderer launch_game
  set_view "$scale"
  poll_until 20 menu_seen ||
    fail "no menu of $((688 * scale)) x $((453 * scale)) pixels at output scale $scale" \
      "($renderer): the game's window is \"$GAME_AREA\""
  read -r x y w h <<<"$GAME_AREA"
  local s
  s=$(shot "wayland-$scale-$renderer")
  expect_captions "$s" "${MENU_MAIN_CAPTIONS[@]}"
  if [ "$scale" -gt 1 ]; then
    convert "$s" -crop "${w}x${h}+${x}+${y}" +repage "$WORK/window.png"
    convert "$WORK/window.png" -sample $((100 / scale))% -sample $((100 * scale))% "$WORK/blocks.png"
    local torn
    torn=$(compare -metric AE "$WORK/window.png" "$WORK/blocks.png" null: 2>&1 || true)
    [ "$torn" = 0 ] || fail "$torn pixels break the ${scale} x ${scale} blocks ($renderer)"
  fi
  game_running || fail "the game ended"
  stop_weston
}

for renderer in software gpu; do
  menu_on_wayland 1 "$renderer"
  menu_on_wayland 2 "$renderer"
done
echo "the menu on weston at scales 1 and 2, in software and through the renderer"
