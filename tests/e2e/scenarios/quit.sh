#!/usr/bin/env bash
# Quit closes the menu, and with it the program, which ends cleanly.
source "$(dirname "$0")/../lib.sh"
start_display
start_game

wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
click_area "${MENU_MAIN_CAPTIONS[3]}"
expect_clean_exit 10
[ ! -e "$PLAY/hsc.res" ] || fail "quitting wrote a high-score file"
