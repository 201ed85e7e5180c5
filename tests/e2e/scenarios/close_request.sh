#!/usr/bin/env bash
# The desktop's close request (WM_DELETE_WINDOW, what its close button or Alt+F4 sends)
# closes the window on top the way its own Escape or Close does: a game goes back to the
# menu, the story closes, the game over goes on to the name entry, and the name entry
# closes to the menu storing nothing. Only on the menu does it end the program, cleanly.
source "$(dirname "$0")/../lib.sh"

zero_table "$PLAY/hsc.res" $'\r\n'
cp "$PLAY/hsc.res" "$WORK/table-before"

start_display
start_game

start_playing Easy
close_request
wait_for 10 "the menu after closing the game" menu_shown
game_running || fail "closing the game ended the program"

click_area "${MENU_MAIN_CAPTIONS[2]}"
wait_for 10 "the story" screen_covers "$BACKDROP" 160 82 368 289 20000
close_request
wait_for 10 "the story to close" screen_shows "$BACKDROP" 160 82 100 40 50
game_running || fail "closing the story ended the program"
expect_captions "$(shot menu-after-story)" "${MENU_MAIN_CAPTIONS[@]}"

play_until_game_over
close_request
wait_for 10 "the name entry" window_is 334x179
shot name-entry >/dev/null
close_request
wait_for 10 "the menu after closing the name entry" menu_shown
game_running || fail "closing the name entry ended the program"
cmp -s "$PLAY/hsc.res" "$WORK/table-before" || fail "closing the name entry changed hsc.res"

close_request
expect_clean_exit 10
echo "close request: game, story, game over and name entry closed to the menu; menu ended"
