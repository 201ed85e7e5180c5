# A game left alone until the energy runs out: the game over opens translucent over the
# frozen field with "Score: 0"; with the default table Escape leads back to the menu and
# no high-score file is written.
source "$(dirname "$0")/../lib.sh"

start_display
start_game
# About one game in three hundred places the food under the player, which eats it in the
# first frame: that game cannot end with 0, so it is left with Escape (nothing is ranked)
# and played again.
for attempt in 1 2 3; do
  start_playing Easy
  wait_for 10 "the play field" window_is 688x453
  playing=$(shot playing)
  [[ "$(read_text "$playing" 588 403 100 20)" =~ Score:\ *[1-9] ]] || break
  press Escape
  wait_for 10 "the menu" menu_shown
done

wait_for 45 "the game over" game_over_shown
over=$(shot game_over)
score=$(game_over_score)
[ "$score" = "Score: 0" ] || fail "game over shows '$score', not 'Score: 0'"

# The field shows through at 105/255: a strip of the field above the picture comes out at
# about that share of its brightness while playing, neither black nor unchanged.
read -r ox oy < <(window_origin)
strip="688x60+$ox+$((oy + 30))"
before=$(convert "$playing" -crop "$strip" -colorspace Gray -format '%[fx:mean]' info:)
after=$(convert "$over" -crop "$strip" -colorspace Gray -format '%[fx:mean]' info:)
awk -v b="$before" -v a="$after" 'BEGIN {r = a / b; exit !(b > 0.05 && r > 0.3 && r < 0.55)}' ||
  fail "field brightness $before while playing, $after under the game over"

press Escape
wait_for 10 "the menu" menu_shown
[ ! -e "$PLAY/hsc.res" ] || fail "the game over wrote hsc.res"
game_running || fail "the game ended"
echo "game over: $score, field brightness $before -> $after; Escape: menu, no file"
