#!/usr/bin/env bash
# An X server whose pixel format the game cannot draw (depth 30, deep colour; depth 8, a
# palette): the game's window never shows, a message box says why (SDL's, since the game's
# own cannot be drawn there either), and once it is closed the game ends with status 1.
source "$(dirname "$0")/../lib.sh"
readonly MESSAGE="This display's pixel format cannot be drawn (Unknown window pixel format): \
start the game on a display with 24-bit colour."

game_window_shown() {
  [ -n "$(xdotool search --onlyvisible --pid "$GAME_PID" --name '^Vorezore$' 2>/dev/null)" ]
}

for depth in 30 8; do
  start_xvfb "$WORK" "${SCREEN_SIZE}x$depth" "$WORK/xvfb.log" ||
    fail "Xvfb did not start at depth $depth"
  launch_game
  wait_for 20 "the message box at depth $depth" find_message_box
  ! game_window_shown || fail "the game's window shows at depth $depth"
  # The screenshot's colours come out wrong at these depths, but the text is darker than
  # the box in both.
  read -r x y w h <<<"$BOX_AREA"
  text=$(read_screen_text "$(shot "depth-$depth")" "$x" "$y" "$w" $((h - 45)) dark 25)
  reads_as "$text" "$MESSAGE" || fail "the message at depth $depth reads \"$text\""
  close_message_box
  wait_for 10 "the game to end" eval '! game_running'
  status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 1 ] || fail "the game ended with status $status at depth $depth"
  stop_display
done
echo "depths 30 and 8: a message box, no window, status 1"
