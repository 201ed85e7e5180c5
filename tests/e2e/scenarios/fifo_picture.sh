#!/usr/bin/env bash
# A FIFO in place of Pictures/bkgr.jpg is no picture file: the start says it cannot open
# it, as for a missing one, instead of waiting for a writer for ever; the menu then works.
source "$(dirname "$0")/../lib.sh"
rm "$PLAY/Pictures/bkgr.jpg"
mkfifo "$PLAY/Pictures/bkgr.jpg"
start_display
launch_game

wait_for 20 "the message box at start" find_message_box
text=$(message_box_text "$(shot message-at-start)")
reads_as "$text" "Cannot open file $PLAY/Pictures/bkgr.jpg." || fail "the message reads \"$text\""
close_message_box

await_menu
click_area "${MENU_MAIN_CAPTIONS[3]}"
expect_clean_exit 10
