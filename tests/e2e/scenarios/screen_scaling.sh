#!/usr/bin/env bash
# Small and large screens. Full screen on a 1366 x 768 laptop draws the game sharp at
# 768/453, 1166 x 768 centred: it fills the screen's height. --scale 10 on 1024 x 768 is
# brought down to 1, and the player told on standard error. A message box is drawn at the
# game's scale (twice on 1920 x 1080), centred on it.
source "$(dirname "$0")/../lib.sh"

# The largest and smallest channel value in a rectangle "w h x y" of a screenshot, 0 ... 255.
range_in() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -format "%[fx:int(255*minima)] %[fx:int(255*maxima)]" info:
}

SCREEN_SIZE=1366x768
start_display
start_game
wait_for 10 "the window at once" window_is 688x453
press F11
wait_for 10 "full screen" eval '[ "$(window_area)" = "0 0 1366 768" ]'
# The backdrop's clear stretch (400, 20, 280 x 80) drawn at 768/453 from (100, 0): the
# picture file resized smoothly to it, give or take the softened edges.
sharp_backdrop_shown() {
  import -window root "$WORK/poll.png"
  convert "$WORK/poll.png" -crop 474x135+778+34 +repage "$WORK/shown.png"
  convert "$BACKDROP" -crop 280x80+400+20 +repage -resize '474x135!' "$WORK/want.png"
  [ "$(compare -metric AE -fuzz 12% "$WORK/shown.png" "$WORK/want.png" null: 2>&1 || true)" -le 600 ]
}
wait_for 10 "the backdrop drawn sharp in full screen" sharp_backdrop_shown
s=$(shot full-screen-1366x768)
read -r _ left_max <<<"$(range_in "$s" 100 768 0 0)"
read -r _ right_max <<<"$(range_in "$s" 100 768 1266 0)"
((left_max == 0 && right_max == 0)) || fail "the bands beside the game are not black"
for row in 0 767; do
  read -r _ row_max <<<"$(range_in "$s" 1166 1 100 "$row")"
  ((row_max > 0)) || fail "screen row $row shows nothing of the game: it does not fill the height"
done
for column in 100 1265; do
  read -r _ column_max <<<"$(range_in "$s" 1 768 "$column" 0)"
  ((column_max > 0)) || fail "screen column $column shows nothing of the game"
done
stop_display

SCREEN_SIZE=1024x768
GAME_ARGS=(--scale 10)
start_display
start_game
wait_for 10 "the window brought down to 1" window_is 688x453
size=$(xwininfo -id "$WINDOW" | awk '/^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print w "x" h}')
[ "$size" = 688x453 ] || fail "xwininfo gives the window $size"
grep -qx 'Vorezore: --scale 10 does not fit the screen (1024 x 768); the game is shown at 1x.' \
  "$WORK/stderr" || fail "no line on standard error says --scale 10 was brought down"
stop_display

# The refused game's box at once (--scale 1) and at twice, on 1920 x 1080.
rm "$PLAY/Pictures/bkgr.jpg"
SCREEN_SIZE=1920x1080
box_of_refused_game() {
  start_display
  launch_game
  wait_for 20 "the message box at start" find_message_box
  close_message_box
  await_menu
  choose_refused_game
  shot "box-at-$1" >/dev/null
  expect_box_centred_over "$(window_area)"
}
GAME_ARGS=(--scale 1)
box_of_refused_game 1
read -r _ _ w1 h1 <<<"$BOX_AREA"
stop_display
GAME_ARGS=()
set_view 2
box_of_refused_game 2
read -r _ _ w2 h2 <<<"$BOX_AREA"
((w2 == 2 * w1 && h2 == 2 * h1)) || fail "at twice the box is ${w2}x${h2}, at once ${w1}x${h1}"
echo "full screen on 1366x768 sharp over the screen's height; --scale 10 on 1024x768 brought" \
  "down to 688x453 and said; the box ${w1}x${h1} at once, ${w2}x${h2} at twice"
