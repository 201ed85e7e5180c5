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

await_menu
choose_refused_game
shot box-over-menu >/dev/null
expect_box_centred_over "$(window_area)"

terminate_game
echo "boxes centred at start and over the menu; SIGTERM ended the game and its box"
