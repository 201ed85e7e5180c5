#!/usr/bin/env bash
# F11 and Alt+Enter switch full screen on a bare X server: the window covers the screen,
# the game at the largest whole scale that fits, centred on black, and clicks land on it;
# pressed again, the window returns to its size and place.
source "$(dirname "$0")/../lib.sh"
start_game_at_twice
windowed=$(window_area)

# Twice 688 x 453 is 1376 x 906, centred on 1920 x 1080.
full_screen_shown() {
  [ "$(window_area)" = "0 0 1920 1080" ] && screen_shows "$BACKDROP" 400 20 280 80 50
}
windowed_again() { [ "$(window_area)" = "$windowed" ] && screen_shows "$BACKDROP" 400 20 280 80 50; }

for keys in F11 alt+Return; do
  press "$keys"
  set_view 2 272 87
  wait_for 10 "full screen after $keys" full_screen_shown
  s=$(shot "full-screen-$keys")
  for corner in "0 0" "1919 1079" "271 500" "1648 500" "960 86" "960 993"; do
    # shellcheck disable=SC2086
    [ "$(pixel "$s" $corner)" = "0,0,0" ] || fail "the screen at $corner is not black around the game"
  done
  press "$keys"
  set_view 2
  wait_for 10 "the window back at its size and place after $keys" windowed_again
done

# In full screen a click lands on what is drawn under it.
press F11
set_view 2 272 87
wait_for 10 "full screen" full_screen_shown
new_game_shows_difficulties difficulty-full-screen
echo "F11 and Alt+Enter switched full screen on and off; clicks landed in full screen"
