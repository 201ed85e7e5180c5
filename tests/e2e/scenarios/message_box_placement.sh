#!/usr/bin/env bash
# Every message box opens centred over the game's window (over the screen while the window
# is not yet shown) and wholly on the screen. A signal to end the program ends it at once
# while a box waits for the player, and the box goes with it.
source "$(dirname "$0")/../lib.sh"
rm "$PLAY/Pictures/bkgr.jpg"
start_display
launch_game

wait_for 20 "the message box at start" find_message_box
shot box-at-start >/dev/null
expect_box_centred_over "$SCREEN_AREA"
close_message_box

wait_for 20 "the game's window" find_game_window
focus_game
wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
click_area "${MENU_MAIN_CAPTIONS[0]}"
wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
click_area "${MENU_DIFFICULTY_CAPTIONS[0]}"
wait_for 20 "the message box over the menu" find_message_box
shot box-over-menu >/dev/null
expect_box_centred_over "$(window_area)"

kill -TERM "$GAME_PID"
wait_for 10 "the game to end on SIGTERM" eval '! game_running'
GAME_PID=""
wait_for 10 "the box to go with the game" no_message_box
echo "boxes centred at start and over the menu; SIGTERM ended the game and its box"
