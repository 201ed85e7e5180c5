# A stored score that is no number: when the game ends the ranking reports it in a message
# box, the game over still shows the score, and Escape leads back to the menu with the file
# untouched.
source "$(dirname "$0")/../lib.sh"

printf '[Najbod]\r\n1=1000\r\n2=abc\r\n' >"$PLAY/hsc.res"
cp "$PLAY/hsc.res" "$WORK/hsc.before"

start_display
start_game
start_playing Easy
wait_for 45 "the message box" find_message_box
text=$(message_box_text "$(shot message-box)")
reads_as "$text" "'abc' is not a valid integer value." || fail "the message box says '$text'"

close_message_box
focus_game
wait_for 10 "the game over" game_over_shown
score=$(game_over_score)
[[ "$score" =~ ^Score:\ [0-9]+$ ]] || fail "game over shows '$score'"

press Escape
wait_for 10 "the menu" menu_shown
cmp -s "$PLAY/hsc.res" "$WORK/hsc.before" || fail "hsc.res changed"
echo "message: '$text'; game over: $score; Escape: menu, file unchanged"
