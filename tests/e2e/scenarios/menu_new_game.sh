#!/usr/bin/env bash
# New Game swaps the main buttons for the three difficulties and Cancel.
source "$(dirname "$0")/../lib.sh"
start_display
start_game
new_game_shows_difficulties
