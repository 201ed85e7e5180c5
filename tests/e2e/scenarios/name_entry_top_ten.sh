# With a table of ten zero scores a game left alone makes place 1: Escape leads to the name
# entry, the typed name and OK write it to place 1, and the menu comes back. (The score is
# 0 unless the food happened to start under the player; either way it makes place 1.)
source "$(dirname "$0")/../lib.sh"

write_zero_table

start_display
start_game
play_until_game_over
score=$(game_over_score)
[[ "$score" =~ ^Score:\ ([0-9]+)$ ]] || fail "game over shows '$score'"
points=${BASH_REMATCH[1]}

enter_name_entry
xdotool type --delay 40 "Vera Lynn"
wait_for 10 "the typed name in the field" field_shows "Vera Lynn"
shot name_entry >/dev/null

click_at 165 148  # OK
wait_for 10 "the menu" menu_shown
[ "$(stored_value Najime 1)" = "Vera Lynn" ] || fail "place 1 holds '$(stored_value Najime 1)'"
[ "$(stored_value Najbod 1)" = "$points" ] || fail "place 1 scores '$(stored_value Najbod 1)'"
[ "$(stored_value Najime 2)" = "Nobody" ] || fail "place 2 holds '$(stored_value Najime 2)'"
echo "name entry: '$(stored_value Najime 1)' stored at place 1 with $points, menu back"
