#!/usr/bin/env bash
# Without Pictures/bkgr.jpg the program says so at start and the menu still works: the
# story opens, and a difficulty brings one message naming the picture instead of a game.
source "$(dirname "$0")/../lib.sh"
rm "$PLAY/Pictures/bkgr.jpg"
start_display
launch_game

wait_for 20 "the message box at start" find_message_box
text=$(message_box_text "$(shot message-at-start)")
[[ "$text" == "Cannot open file "* ]] && reads_as "$text" "Cannot open file $PLAY/Pictures/bkgr.jpg." ||
  fail "the message reads \"$text\""
close_message_box

await_menu
expect_captions "$(shot menu)" "${MENU_MAIN_CAPTIONS[@]}"

# The story window opens over the menu and a click on the backdrop closes it.
click_area "${MENU_MAIN_CAPTIONS[2]}"
wait_for 10 "the story" screen_covers "$BACKDROP" 160 82 368 289 20000
click_at 600 40
wait_for 10 "the story to close" screen_shows "$BACKDROP" 160 82 100 40 50

choose_refused_game
text=$(message_box_text "$(shot message-at-easy)")
reads_as "$text" "The game cannot start without its picture $PLAY/Pictures/bkgr.jpg." ||
  fail "the message reads \"$text\""
close_message_box

# Still the menu, with the difficulty items; Cancel and Quit work.
focus_game
s=$(shot menu-stays)
expect_captions "$s" "${MENU_DIFFICULTY_CAPTIONS[@]}"
click_area "${MENU_DIFFICULTY_CAPTIONS[3]}"
wait_for 10 "the difficulty items to go" screen_shows "$BACKDROP" $MENU_DIFFICULTY_AREA 50
click_area "${MENU_MAIN_CAPTIONS[3]}"
expect_clean_exit 10
