#!/usr/bin/env bash
# A player who made %APPDATA%\Vorezore\hsc.res read-only: OK in the name entry reports
# "Unable to write to <its full path>.", the file stays as it was and the name entry stays
# open. Wine lets root write a read-only file as Linux does, so as root the game runs as
# the user nobody, in a Wine prefix of nobody's own (Wine runs only in one its user owns).
source "$(dirname "$0")/../lib.sh"

if [ "$(id -u)" -eq 0 ]; then
  chmod 0755 "$WORK"
  mkdir "$WORK/nobody"
  chown nobody:nogroup "$WORK/nobody"
  # WINEPREFIX itself stays the scenario's own, whose server the cleanup ends.
  nobody_prefix="$WORK/nobody/prefix"
  RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$WORK/nobody"
    WINEPREFIX="$nobody_prefix" WINEDEBUG=-all)
  "${RUN_AS[@]}" WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= /usr/bin/wine wineboot -i \
    >/dev/null 2>&1 || fail "no Wine prefix for nobody"
  "${RUN_AS[@]}" /usr/bin/wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
    >/dev/null 2>&1
  "${RUN_AS[@]}" /usr/bin/wineserver -w
  "${RUN_AS[@]}" /usr/bin/wineserver -p </dev/null >/dev/null 2>&1
  nobody_cleanup() {
    "${RUN_AS[@]}" /usr/bin/wineserver -k 2>/dev/null || true
    win_cleanup
  }
  trap nobody_cleanup EXIT
  SCORES="$nobody_prefix/drive_c/users/nobody/AppData/Roaming/Vorezore/hsc.res"
fi

"${RUN_AS[@]}" mkdir -p "$(dirname "$SCORES")"
zero_table "$SCORES" $'\r\n'
chmod 0444 "$SCORES"
[ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$SCORES"
cp -p "$SCORES" "$WORK/hsc.before"

start_game
start_playing Easy
enter_name_after_game_over "Vera Lynn"
click_at 165 148  # OK
wait_for 10 "the message box" find_message_box
text=$(message_box_text "$(shot message_box)")
where=$(windows_path "$SCORES")
reads_as "$text" "Unable to write to C:${where#Z:*drive_c}." ||
  fail "the message box says '$text'"
close_message_box

focus_game
window_is 334x179 || fail "the name entry closed; the window is $(window_size)"
cmp -s "$SCORES" "$WORK/hsc.before" || fail "hsc.res changed"
echo "message: '$text'; name entry still open, file unchanged"
