#!/usr/bin/env bash
# Started in a folder deleted meanwhile, the game plays from an absolute --base-dir; without
# one it says why it cannot start and ends with status 1 before opening a window.
source "$(dirname "$0")/../lib.sh"
GONE="$WORK/gone"

# Starts the game with the options given in a working folder removed just before.
launch_in_gone_folder() {
  mkdir "$GONE"
  (cd "$GONE" && rmdir "$GONE" && exec "$GAME" "$@" >"$WORK/stdout" 2>"$WORK/stderr") &
  GAME_PID=$!
}

start_display
launch_in_gone_folder
wait_for 20 "the game to end" eval '! game_running'
status=0
wait "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" -eq 1 ] || fail "without --base-dir the game ended with status $status"
expected="vorezore: The folder the game was started in cannot be found (was it deleted?): start"
expected+=" the game in another folder, or name its folder with --base-dir"
[ "$(cat "$WORK/stderr")" = "$expected" ] || fail "it said \"$(cat "$WORK/stderr")\""

launch_in_gone_folder --base-dir "$PLAY"
await_menu
no_message_box || fail "a message box at start: $(message_box_text "$(shot message-at-start)")"
start_playing Easy
press Escape
await_menu
click_area "${MENU_MAIN_CAPTIONS[3]}"
expect_clean_exit 10
