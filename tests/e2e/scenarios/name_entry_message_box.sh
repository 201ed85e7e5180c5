#!/usr/bin/env bash
# A name that cannot be stored: the message box opens centred over the small name-entry
# window and wholly on the screen; closing it leaves the name entry open, and OK stores the
# name once the file can be written.
source "$(dirname "$0")/../lib.sh"

zero_table "$PLAY/hsc.res" $'\r\n'
start_display
start_game
play_until_game_over
enter_name_entry
xdotool type --delay 40 "Ida"
wait_for 10 "the typed name in the field" field_shows "Ida"

# The save writes hsc.res.<process id>.new beside the table and renames it over the
# table; a folder of that name, with something in it, makes the save fail even for root.
blocker="$PLAY/hsc.res.$GAME_PID.new"
mkdir -p "$blocker/kept"
click_at 165 148  # OK
wait_for 20 "the message box" find_message_box
shot=$(shot box-over-name-entry)
expect_box_centred_over "$(window_area)"
text=$(message_box_text "$shot")
reads_as "$text" "Unable to write to $PLAY/hsc.res." || fail "the message reads \"$text\""
close_message_box

focus_game
window_is 334x179 || fail "the name entry closed with the message"
rm -r "$blocker"
click_at 165 148  # OK again
wait_for 10 "the menu" menu_shown
[ "$(stored_value Najime 1)" = "Ida" ] || fail "place 1 holds '$(stored_value Najime 1)'"
echo "box at $BOX_AREA over the name entry; the name stored at the second OK"
