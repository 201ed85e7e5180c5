#!/usr/bin/env bash
# Easy starts a game: the field fills the window, the actors are on it, the head-up text
# shows the score and the frame rate, and the energy bar is full.
source "$(dirname "$0")/../lib.sh"
start_display
start_game
start_playing Easy

[ "$(window_size)" = 688x453 ] || fail "the window is $(window_size), not the field's 688x453"
wait_for 10 "a measured frame rate" screen_reads 0 0 90 14 'FPS: [1-9][0-9]*'
s=$(shot playing)
fps=$(read_text "$s" 0 0 90 14)
score=$(read_text "$s" 586 400 100 20)
[ "$score" = "Score: 0" ] || fail "the score reads \"$score\""

# The field is the background with the actors on it: the player at its start, the rest
# (three creatures, the food, perhaps a freeze pickup) somewhere else.
read -r x y w h <<<"$PLAYER_START"
player=$(picture_diff "$s" "$FIELD" "$x" "$y" "$w" "$h")
[ "$player" -gt 150 ] || fail "no player at its start ($player pixels differ)"
all=$(picture_diff "$s" "$FIELD" 0 0 688 453)
rest=$((all - player))
[ "$rest" -gt 1500 ] || fail "too few actors on the field ($rest pixels differ)"
[ "$all" -lt 20000 ] || fail "the field is not the background ($all pixels differ)"

# The energy bar over the field: full, its fill reaching the right end.
bar_left=$(window_pixel "$s" 540 444)
bar_right=$(window_pixel "$s" 682 444)
[ "$bar_left" = "$bar_right" ] && [ "$bar_left" != "$(pixel "$FIELD" 540 444)" ] ||
  fail "the energy bar is not full: $bar_left ... $bar_right"
echo "frame rate: $fps; pixels off the background: player $player, elsewhere $rest"
