# A player who protected hsc.res (mode 0444) and plays as an ordinary user, in a folder
# the player may write: OK reports "Unable to write to <full path>", the file stays as it
# was and the name entry stays open. (Root may write any file, so as root the game runs as
# the user nobody, who owns the play folder and the file.)
source "$(dirname "$0")/../lib.sh"

zero_table "$PLAY/hsc.res" $'\r\n'
chmod 0444 "$PLAY/hsc.res"
cp -p "$PLAY/hsc.res" "$WORK/hsc.before"
if [ "$(id -u)" -eq 0 ]; then
  chmod 0755 "$WORK"
  chown -R nobody:nogroup "$PLAY"
  RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

start_display
start_game
start_playing Easy
enter_name_after_game_over "Vera Lynn"

click_at 165 148  # OK
wait_for 10 "the message box" find_message_box
text=$(message_box_text "$(shot message-box)")
reads_as "$text" "Unable to write to $PLAY/hsc.res." || fail "the message box says '$text'"
close_message_box

focus_game
window_is 334x179 || fail "the name entry closed; the window is $(window_size)"
field_shows "Vera Lynn" || fail "the field no longer shows the name"
cmp -s "$PLAY/hsc.res" "$WORK/hsc.before" || fail "hsc.res changed"
[ "$(stat -c %a "$PLAY/hsc.res")" = 444 ] || fail "hsc.res is now mode $(stat -c %a "$PLAY/hsc.res")"
echo "message: '$text'; name entry still open, file unchanged"
