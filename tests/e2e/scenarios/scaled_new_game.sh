#!/usr/bin/env bash
# At twice the size (on a 1920 x 1080 screen), a click on New Game swaps the main buttons
# for the three difficulties and Cancel: clicks land where the game draws.
source "$(dirname "$0")/../lib.sh"
start_game_at_twice
new_game_shows_difficulties
echo "New Game at twice the size opened the difficulties"
