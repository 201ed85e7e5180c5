#!/usr/bin/env bash
# New Game swaps the main buttons for the three difficulties and Cancel.
source "$(dirname "$0")/../lib.sh"
start_display
start_game

click_area "${MENU_MAIN_CAPTIONS[0]}"
wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
s=$(shot difficulty)
expect_captions "$s" "${MENU_DIFFICULTY_CAPTIONS[@]}"
for button in "${MENU_MAIN_BUTTONS[@]}"; do
  read -r x y w h <<<"$button"
  [ "$(picture_diff "$s" "$BACKDROP" "$x" "$y" "$w" "$h")" -le 50 ] ||
    fail "a main button is still shown at $button"
done
