#!/usr/bin/env bash
# Easy starts a game: the field fills the window, the actors are on it, the head-up text
# shows the score and the frame rate, and the energy bar is full while the player is well.
source "$(dirname "$0")/../lib.sh"
start_display

# The checks read the first screenshot with the frame rate measured (a second into the
# game) and nothing over the head-up texts and the bar. A program whose food or freeze
# pickup lies on them, hiding them for good, is ended and started again.
hud_ready() { screen_reads 0 0 90 14 'FPS: [1-9][0-9]*' && hud_clear "$WORK/poll.png"; }
for attempt in 1 2 3; do
  start_game
  start_playing Easy
  poll_until 10 hud_ready && break
  [ "$attempt" -lt 3 ] || fail "the head-up text or the energy bar stayed hidden"
  stop_game
done
s="$SHOTS/playing.png"
cp "$WORK/poll.png" "$s"

# What is checked holds however late the screenshot comes: the player does not move by
# itself, so it can only have eaten food that started under it; and a player still healthy
# has never been infected, so its energy is full (one already caught has drained some).
fps=$(read_text "$s" 0 0 90 14)
[ "$(window_size)" = 688x453 ] || fail "the window is $(window_size), not the field's 688x453"
score=$(read_text "$s" 586 400 100 20)
[[ "$score" =~ ^Score:\ (0|100)$ ]] || fail "the score reads \"$score\""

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
healthy=$(count_colour "$s" "$HEALTHY_SUIT" "$x" "$y" "$w" "$h")
if [ "$healthy" -ge "$PLAYER_SEEN" ]; then
  bar_left=$(window_pixel "$s" 540 444)
  bar_right=$(window_pixel "$s" 682 444)
  [ "$bar_left" = "$bar_right" ] && [ "$bar_left" != "$(pixel "$FIELD" 540 444)" ] ||
    fail "the energy bar of a healthy player is not full: $bar_left ... $bar_right"
  energy="full"
else
  [ "$(count_colour "$s" "$INFECTED_SUIT" "$x" "$y" "$w" "$h")" -ge "$PLAYER_SEEN" ] ||
    fail "the player at its start is neither healthy nor infected"
  energy="not checked: a creature caught the player before the screenshot"
fi
echo "frame rate: $fps; $score; energy $energy; pixels off the background: player $player, elsewhere $rest"
