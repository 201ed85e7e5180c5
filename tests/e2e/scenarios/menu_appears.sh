#!/usr/bin/env bash
# The program opens on the menu: the backdrop with the four main buttons, no difficulty.
source "$(dirname "$0")/../lib.sh"
start_display
start_game

[ "$(window_size)" = 688x453 ] || fail "the window is $(window_size), not the menu's 688x453"
wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
s=$(shot menu)
expect_captions "$s" "${MENU_MAIN_CAPTIONS[@]}"
read -r x y w h <<<"$MENU_DIFFICULTY_AREA"
[ "$(picture_diff "$s" "$BACKDROP" "$x" "$y" "$w" "$h")" -le 50 ] ||
  fail "something covers the backdrop where the difficulty items would be"
for button in "${MENU_MAIN_BUTTONS[@]}"; do
  read -r x y w h <<<"$button"
  [ "$(picture_diff "$s" "$BACKDROP" "$x" "$y" "$w" "$h")" -gt 2000 ] ||
    fail "no button picture at $button"
done
# Around a button's shape the backdrop shows through.
[ "$(picture_diff "$s" "$BACKDROP" 8 136 3 3)" -eq 0 ] ||
  fail "the button's corner hides the backdrop"
