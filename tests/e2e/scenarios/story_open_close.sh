# The story opens over the middle of the menu with its text laid out, and closes three ways:
# by Escape, by its Close button and by a click on the menu around it.
source "$(dirname "$0")/../lib.sh"

start_display
start_game

readonly STORY_X=$(((688 - 368) / 2)) STORY_Y=$(((453 - 289) / 2))
story_line() { read_line "$(shot_quietly)" $((STORY_X + 16)) $((STORY_Y + $1)) 345 13 50; }
story_shown() { [[ "$(story_line 16)" == *"explore a new world"* ]]; }

click_at 144 360  # Story
wait_for 10 "the story" story_shown
shot story >/dev/null
# Label4 carries on the last line of Label3 without hiding any of it.
joined=$(story_line 119)
[[ "$joined" == *"cause of their death, so she teleported to the planet."* ]] ||
  fail "the end of the third paragraph reads '$joined'"

press Escape
wait_for 10 "the menu" menu_shown

click_at 144 360
wait_for 10 "the story again" story_shown
click_at $((STORY_X + 172)) $((STORY_Y + 256))  # Close
wait_for 10 "the menu" menu_shown

click_at 144 360
wait_for 10 "the story again" story_shown
click_at 660 20  # the menu's backdrop, beside the story
wait_for 10 "the menu" menu_shown
echo "story: '$joined'; closed by Escape, its button and the backdrop"
