# The high-score view shows the file's texts as stored, a score that is no number included,
# reads the file afresh at every opening, and its Close brings the menu's items back.
source "$(dirname "$0")/../lib.sh"

printf '[Najbod]\r\n1=5000\r\n2=abc\r\n[Najime]\r\n1=Tom & Jerry\r\n2=Two words\r\n' \
  >"$PLAY/hsc.res"

start_display
start_game

click_at 104 264  # High scores
wait_for 10 "the high-score view" high_scores_shown
shot high_scores >/dev/null
first=$(high_score_row 41)
second=$(high_score_row 64)
third=$(high_score_row 88)
[[ "$first" == *5000*"Tom & Jerry"* ]] || fail "place 1 reads '$first'"
[[ "$second" == *abc*"Two words"* ]] || fail "place 2 reads '$second'"
[[ "$third" == *800*Ysmera* ]] || fail "place 3 reads '$third'"

click_at $((HIGH_SCORES_X + 108)) $((HIGH_SCORES_Y + 312))  # Close
wait_for 10 "the menu" menu_shown

sed -i 's/^1=5000/1=7000/' "$PLAY/hsc.res"
click_at 104 264
wait_for 10 "the high-score view" high_scores_shown
again=$(high_score_row 41)
[[ "$again" == *7000* ]] || fail "after the file changed place 1 reads '$again'"
echo "high scores: '$first' / '$second' / '$third'; then '$again'"
