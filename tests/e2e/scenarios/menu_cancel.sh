#!/usr/bin/env bash
# Cancel takes the difficulty items away and brings the main buttons back; a click where a
# hidden button was does nothing.
source "$(dirname "$0")/../lib.sh"
start_display
start_game

click_area "${MENU_MAIN_CAPTIONS[0]}"
wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
click_area "${MENU_MAIN_CAPTIONS[3]}"  # where Quit was
click_area "${MENU_DIFFICULTY_CAPTIONS[3]}"
wait_for 10 "the difficulty items to go" screen_shows "$BACKDROP" $MENU_DIFFICULTY_AREA 50
game_running || fail "the hidden Quit button ended the game"
s=$(shot main-again)
expect_captions "$s" "${MENU_MAIN_CAPTIONS[@]}"
