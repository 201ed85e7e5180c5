# A game saved in the top ten is watched again from its row: the play window shows it marked
# as a replay with its player's name, and the top ten comes back at its end with its file
# untouched. vorezore --replay plays the file the same way and exits 0, and refuses a
# damaged one with a message and a failing status.
source "$(dirname "$0")/../lib.sh"

zero_table "$PLAY/hsc.res" $'\n'

# The mark, in the field's bottom-left corner.
replay_marked() { screen_reads 0 407 80 20 'Replay'; }

start_display
start_game
play_to_name_entry "Vera"
click_at 165 148  # OK
wait_for 10 "the menu" menu_shown
replay=$(stored_value Replays 1)
[ -f "$PLAY/replays/$replay" ] || fail "place 1 names the replay '$replay'"
cp "$PLAY/hsc.res" "$WORK/hsc.before"

click_at 104 264  # High scores
wait_for 10 "the high-score view" high_scores_shown
top_ten=$(shot top_ten)
click_at $((HIGH_SCORES_X + 150)) $((HIGH_SCORES_Y + 47))  # place 1's name
started=$SECONDS
wait_for 10 "the replay's mark" replay_marked
watching=$(shot watching)
name=$(read_text "$watching" 0 428 120 18)
[ "$name" = Vera ] || fail "the replay's name reads '$name'"
window_is 688x453 || fail "the play window is $(window_size)"
# The field, not the menu, lies beside the mark.
[ "$(picture_diff "$watching" "$FIELD" 100 393 200 60)" -le 600 ] || fail "no field beside the mark"

wait_for 60 "the top ten after the replay" high_scores_shown
back=$(shot top_ten_again)
row=$(high_score_row 41)
[[ "$row" == *"$POINTS"*Vera* ]] || fail "place 1 reads '$row'"
cmp -s "$PLAY/hsc.res" "$WORK/hsc.before" || fail "watching changed hsc.res"
[ "$(ls "$PLAY/replays")" = "$replay" ] || fail "the replays folder holds $(ls "$PLAY/replays")"
echo "watched $replay from the top ten for $((SECONDS - started)) s: $watching, the name" \
  "read '$name'; back: $back (before: $top_ten)"

# Keys alone: from Close the arrows reach the row, Enter plays it, Escape ends it.
press Down Down
focused=$(shot row_focused)
press Return
wait_for 10 "the replay's mark, played from the keys" replay_marked
press Escape
wait_for 10 "the top ten after Escape" high_scores_shown
echo "played from the keys: $focused"
stop_game

GAME_ARGS=(--replay "$PLAY/replays/$replay")
start_game
wait_for 10 "the replay's mark" replay_marked
shot command_line >/dev/null
expect_clean_exit 60
[ ! -s "$WORK/stderr" ] || fail "the replay wrote: $(cat "$WORK/stderr")"

head -c 300 "$PLAY/replays/$replay" >"$WORK/damaged.vzr"
status=0
"$GAME" --replay "$WORK/damaged.vzr" >/dev/null 2>"$WORK/stderr" || status=$?
[ "$status" -eq 1 ] || fail "a damaged replay exited with $status"
grep -q "^vorezore: .*damaged.vzr" "$WORK/stderr" || fail "a damaged replay said: $(cat "$WORK/stderr")"
echo "vorezore --replay exited 0; a damaged file: $(cat "$WORK/stderr")"
