#!/usr/bin/env bash
# The player stands still until the right arrow is held, then walks right along the top.
source "$(dirname "$0")/../lib.sh"
start_display
start_game
start_playing Easy

# The player is found by its suit's colour, which no creature has, so the checks hold
# wherever the creatures have gone by the time of the screenshot.
read -r x y w h <<<"$PLAYER_START"
s=$(shot before)
[ "$(player_pixels "$s" "$x" "$y" "$w" "$h")" -ge "$PLAYER_SEEN" ] || fail "no player at its start"

xdotool keydown Right
wait_for 10 "the player to walk off its start" player_gone_from_start
xdotool keyup Right
# Walking right it keeps to its own rows, somewhere right of where it began: checked on
# the screenshot that first showed it gone, as later ones may show the game over of a
# player caught on its way.
s="$SHOTS/after.png"
cp "$WORK/poll.png" "$s"
right=$(player_pixels "$s" 38 "$y" $((688 - 38)) "$h")
[ "$right" -ge "$PLAYER_SEEN" ] || fail "no player right of its start"
[ "$(player_pixels "$s" 0 0 38 453)" -eq 0 ] || fail "part of the player stayed at its start"
[ "$(player_pixels "$s" 0 $((y + h)) 688 $((453 - y - h)))" -eq 0 ] || fail "the player went down"
