# With a table of ten zero scores a game left alone makes place 1: Escape leads to the name
# entry, the typed name and OK write it to place 1, and the menu comes back. (The score is
# 0 unless the food happened to start under the player; either way it makes place 1.)
source "$(dirname "$0")/../lib.sh"

zero_table "$PLAY/hsc.res" $'\r\n'

start_display
start_game
play_to_name_entry "Vera Lynn"
shot name_entry >/dev/null

click_at 165 148  # OK
wait_for 10 "the menu" menu_shown
[ "$(stored_value Najime 1)" = "Vera Lynn" ] || fail "place 1 holds '$(stored_value Najime 1)'"
[ "$(stored_value Najbod 1)" = "$POINTS" ] || fail "place 1 scores '$(stored_value Najbod 1)'"
[ "$(stored_value Najime 2)" = "Nobody" ] || fail "place 2 holds '$(stored_value Najime 2)'"
echo "name entry: '$(stored_value Najime 1)' stored at place 1 with $POINTS, menu back"
