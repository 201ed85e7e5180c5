#!/usr/bin/env bash
# Escape leaves the game at once for the menu, with its main buttons; nothing is ranked.
source "$(dirname "$0")/../lib.sh"
start_display
start_game
start_playing Medium

press Escape
wait_for 10 "the menu" screen_shows "$BACKDROP" 400 20 280 80 50
s=$(shot menu-again)
expect_captions "$s" "${MENU_MAIN_CAPTIONS[@]}"
read -r x y w h <<<"$MENU_DIFFICULTY_AREA"
[ "$(picture_diff "$s" "$BACKDROP" "$x" "$y" "$w" "$h")" -le 50 ] ||
  fail "the difficulty items are shown"
[ ! -e "$PLAY/hsc.res" ] || fail "leaving with Escape wrote a high-score file"

# The menu works as before: another game starts afresh. The player stands still, so the
# score stays 0, or one food's worth if the food started under it.
start_playing Hard
s=$(shot second-game)
score=$(read_text "$s" 586 400 100 20)
[[ "$score" =~ ^Score:\ (0|500)$ ]] || fail "the second game does not start afresh: \"$score\""
