#!/usr/bin/env bash
# With no font that fontconfig can find, the game says at start which font packages to
# install and carries on without text (here also without its field picture, so that a
# second box comes at start and a third at a refused game). Where the game cannot draw
# its own box for want of a font SDL's box stands in, and a signal to end the program
# takes that box with it.
source "$(dirname "$0")/../lib.sh"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$WORK/no-fonts.conf"
export FONTCONFIG_FILE="$WORK/no-fonts.conf"
rm "$PLAY/Pictures/bkgr.jpg"
start_display
launch_game

wait_for 20 "the message box at start" find_message_box
text=$(message_box_text "$(shot fonts-box)" sdl)
reads_as "$text" "No usable font was found, so the game cannot show its text. Install the font \
packages: fonts-liberation2, fonts-comic-neue, fonts-urw-base35, fonts-dejavu-core." ||
  fail "the message reads \"$text\""
close_message_box
wait_for 20 "the picture's message box" find_message_box
text=$(message_box_text "$(shot picture-box)" sdl)
[[ "$text" == "Cannot open file "* ]] || fail "the second message reads \"$text\""
close_message_box

await_menu
choose_refused_game

terminate_game
echo "fonts named at start; the menu worked without text; SIGTERM took SDL's box along"
