#!/usr/bin/env bash
# Escape leaves the game at once for the menu, with its main buttons; nothing is ranked.
source "$(dirname "$0")/../lib.sh"
start_display
start_game
start_playing Medium

# The player walks off its start, so that the next game is seen to start afresh.
xdotool keydown Right
wait_for 10 "the player to walk off its start" player_gone_from_start
xdotool keyup Right
press Escape
wait_for 10 "the menu" screen_shows "$BACKDROP" 400 20 280 80 50
s=$(shot menu-again)
expect_captions "$s" "${MENU_MAIN_CAPTIONS[@]}"
read -r x y w h <<<"$MENU_DIFFICULTY_AREA"
[ "$(picture_diff "$s" "$BACKDROP" "$x" "$y" "$w" "$h")" -le 50 ] ||
  fail "the difficulty items are shown"
[ ! -e "$PLAY/hsc.res" ] || fail "leaving with Escape wrote a high-score file"

# The menu works as before: another game starts afresh, with the player at its start.
start_playing Hard
s=$(shot second-game)
# shellcheck disable=SC2086
[ "$(player_pixels "$s" $PLAYER_START)" -ge "$PLAYER_SEEN" ] ||
  fail "the second game does not start afresh: no player at its start"
