# Keys alone, without a click: on the menu the first Enter shows the focus on New Game, Enter
# presses it and Enter again takes Easy; the game left alone runs out of energy, Escape
# leaves the game over for the name entry, the name typed there is stored with Tab and
# Enter on OK, and the arrows and Enter open the top ten, which shows the name.
source "$(dirname "$0")/../lib.sh"

zero_table "$PLAY/hsc.res" $'\n'

# A pixel of the focus mark beside New Game's plate (its left edge, halfway down), and the
# mark's colour.
MARK_PIXEL="22 175"
MARK_COLOUR="255,152,40"
new_game_marked() {
  # shellcheck disable=SC2086
  [ "$(window_pixel "$(shot_quietly)" $MARK_PIXEL)" = "$MARK_COLOUR" ]
}

start_display
start_game
wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
new_game_marked && fail "the focus mark shows before a key"

press Return
wait_for 10 "the focus mark on New Game" new_game_marked
shot focus_on_new_game >/dev/null
menu_shown || fail "the first key did more than show the focus"

press Return
wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
shot focus_on_easy >/dev/null
press Return
wait_for 10 "the play field" screen_shows "$FIELD" 200 100 300 250 3000

enter_name_after_game_over "Kiki Dee"
press Tab Return  # from the field to OK, and OK
wait_for 10 "the menu" menu_shown
[ "$(stored_value Najime 1)" = "Kiki Dee" ] || fail "place 1 holds '$(stored_value Najime 1)'"

press Down Down Return  # the focus shown, on New Game; High scores; pressed
wait_for 10 "the high-score view" high_scores_shown
shot high_scores >/dev/null
first=$(high_score_row 41)
[[ "$first" == *"$POINTS"*"Kiki Dee"* ]] || fail "place 1 reads '$first'"

press Escape
wait_for 10 "the menu" menu_shown
echo "keys only: Easy played to $POINTS, 'Kiki Dee' stored and shown at place 1: '$first'"
