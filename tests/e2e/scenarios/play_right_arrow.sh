#!/usr/bin/env bash
# The player stands still until the right arrow is held, then walks right along the top.
source "$(dirname "$0")/../lib.sh"
start_display
start_game
start_playing Easy

read -r x y w h <<<"$PLAYER_START"
wait_for 10 "the player at its start" screen_covers "$FIELD" "$x" "$y" "$w" "$h" 150
s=$(shot before)
[ "$(picture_diff "$s" "$FIELD" "$x" "$y" "$w" "$h")" -gt 150 ] || fail "the player left by itself"

xdotool keydown Right
wait_for 10 "the player to walk off its start" screen_shows "$FIELD" "$x" "$y" "$w" "$h" 20
xdotool keyup Right
s=$(shot after)
# Walking right it stays in the top rows, to the right of where it began.
[ "$(picture_diff "$s" "$FIELD" 38 8 612 36)" -gt 150 ] || fail "no player right of its start"
[ "$(picture_diff "$s" "$FIELD" 0 44 40 40)" -le 20 ] || fail "the player went down"
