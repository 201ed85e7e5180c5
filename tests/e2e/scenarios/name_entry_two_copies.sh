# Two copies of the game, each on its own X server, started in the same play folder: both
# games end in the top ten, both players reach the name entry, then each confirms a name.
# The copy that saves second ranks its score again against what the first stored, so both
# entries end up in the file. (With a table of ten zero scores any game makes place 1.)
source "$(dirname "$0")/../lib.sh"

zero_table "$PLAY/hsc.res" $'\r\n'

for copy in first second; do
  start_display
  start_game
  start_playing Easy
  keep_copy "$copy"
done

# Each player waits at the name entry with a name typed.
for copy in first second; do
  use_copy "$copy"
  enter_name_after_game_over "${copy^} Player"
done

for copy in first second; do
  use_copy "$copy"
  click_at 165 148  # OK
  wait_for 10 "the $copy copy's menu" menu_shown
done

names="$(stored_value Najime 1) / $(stored_value Najime 2) / $(stored_value Najime 3)"
case "$names" in
  "First Player / Second Player / Nobody" | "Second Player / First Player / Nobody") ;;
  *) fail "places 1 to 3 hold $names" ;;
esac
echo "two copies, both confirmed: places 1 to 3 hold $names"

# Each keeps its game's replay, under a name of its own.
replays="$(stored_value Replays 1) $(stored_value Replays 2)"
[ "$(ls "$PLAY/replays" | sort | tr '\n' ' ')" = "$(tr ' ' '\n' <<<"$replays" | sort | tr '\n' ' ')" ] ||
  fail "places 1 and 2 name '$replays', replays/ holds $(ls "$PLAY/replays")"
for place in 1 2; do
  grep -qa "^name: $(stored_value Najime "$place")$" "$PLAY/replays/$(stored_value Replays "$place")" ||
    fail "place $place's replay is not its player's"
done
echo "both replays kept: $replays"
