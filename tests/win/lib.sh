# Shared steps of the Windows end-to-end scenarios: the Linux scenarios' steps (a private
# X server, real input, screenshots, OCR), with the game being the Windows download run by
# Wine in a private copy of the test prefix. Sourced by each scenario, which CTest starts
# as:  <scenario>.sh <zip> <installer> <Pictures folder> <Wine prefix>
WIN_ZIP=${1:?zip}
WIN_INSTALLER=${2:?installer}
WIN_BASE_PREFIX=${4:?Wine prefix}
# The Linux steps are given the Pictures folder the menu's pictures are compared with.
set -- /bin/false "${3:?Pictures folder}"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows-wine.sh"

# A prefix of the scenario's own, so that scenarios neither share scores nor a server.
export WINEPREFIX="$WORK/prefix"
# Linked, not copied (the prefix is hundreds of MB): Wine writes only its registry files
# in place, so those are copies.
cp -al "$WIN_BASE_PREFIX" "$WINEPREFIX"
for hive in "$WIN_BASE_PREFIX"/*.reg; do
  cp --remove-destination "$hive" "$WINEPREFIX/"
done
# The display comes first: Wine's desktop process, started with the server, keeps the
# display it was started on for every program after it.
start_display
wine_server_up
# Ended before the Linux steps' cleanup: the game and the server go before the X server.
win_cleanup() {
  wine_server_down
  cleanup
}
trap win_cleanup EXIT

# The player's roaming folder in the prefix, where the game keeps hsc.res.
APPDATA_DIR="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"
SCORES="$APPDATA_DIR/Vorezore/hsc.res"

# The zip unpacked as a player would, the program in it the one started (a scenario may
# start another: set GAME_DIR and GAME_EXE).
unzip -q "$WIN_ZIP" -d "$WORK/zip"
GAME_DIR="$WORK/zip/Vorezore"
GAME_EXE="$GAME_DIR/vorezore.exe"

# A Windows program takes Windows paths: the Unix root is drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

launch_game() {
  (cd "$GAME_DIR" && exec "${RUN_AS[@]}" /usr/bin/wine "$(windows_path "$GAME_EXE")" "${GAME_ARGS[@]}" \
    >"$WORK/stdout" 2>"$WORK/stderr") &
  GAME_PID=$!
}

# Wine's windows carry the process id of the Wine loader, not always the one started: the
# game's window is found by its title alone, on a server of the scenario's own.
find_game_window() {
  WINDOW=$(xdotool search --onlyvisible --name '^Vorezore$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

# Wine takes XTEST keys only while the pointer is over its window: it is kept on the
# window's top-left pixel, where no control lies.
focus_game() {
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  local x y
  read -r x y < <(window_origin)
  xdotool mousemove --sync "$x" "$y" 2>/dev/null || true
}
press() {
  focus_game
  xdotool key "$@"
}

# A value of the prefix's hsc.res as stored: stored_value <section> <key>.
stored_value() {
  awk -v section="[$1]" -v key="$2" '
    {sub(/\r$/, "")}
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {print substr($0, length(key) + 2); exit}' "$SCORES"
}

# The Linux step, with the pointer kept over the window while the name is typed (Wine takes
# keys only then) and a screenshot of each screen on the way.
enter_name_after_game_over() {
  wait_for 60 "the game over" game_over_shown
  local score
  score=$(game_over_score)
  shot game_over >/dev/null
  [[ "$score" =~ ^Score:\ ([0-9]+)$ ]] || fail "game over shows '$score'"
  POINTS=${BASH_REMATCH[1]}
  enter_name_entry
  focus_game
  xdotool type --delay 80 "$1"
  wait_for 10 "the typed name in the field" field_shows "${1:0:2}"
  shot name_entry >/dev/null
}

# The game's own message box under Wine: its second visible window titled "Vorezore". Wine
# draws the box's title bar itself (no window manager), so its area starts below that bar.
WINE_CAPTION_HEIGHT=22
find_message_box() {
  local id info
  for id in $(xdotool search --onlyvisible --name '^Vorezore$' 2>/dev/null); do
    [ "$id" = "$WINDOW" ] && continue
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    BOX=$id
    BOX_AREA=$(awk -v bar="$WINE_CAPTION_HEIGHT" '
      /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y + bar, w, h - bar}' <<<"$info")
    return 0
  done
  return 1
}

# Return pressed with the pointer over the box, where Wine takes keys.
close_message_box() {
  CLOSING_BOX="$BOX $BOX_AREA"
  local x y w h
  read -r x y w h <<<"$BOX_AREA"
  xdotool mousemove --sync $((x + w / 2)) "$y" 2>/dev/null || true
  xdotool windowfocus --sync "$BOX" 2>/dev/null || true
  xdotool key Return
  wait_for 10 "the message box to close" box_closed
}
