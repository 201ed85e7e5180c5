# Shared steps of the end-to-end scenarios: a private X server, the real game in a fresh
# play folder, real input through XTEST, screenshots. Sourced by each scenario, which is
# started by CTest as:  <scenario>.sh <game binary> <Pictures folder> <wm_close tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
# The tools below (sed, awk, tesseract, ImageMagick) read and print text by the locale: the
# same for every caller, UTF-8 (Debian always has C.UTF-8) with plain decimal points.
export LC_ALL=C.UTF-8

GAME=${1:?game binary}
PICTURES=${2:?Pictures folder}
WM_CLOSE=${3:-}  # the close-request tool, for the scenarios that use it
# Digits only after the prefix: messages that name a file in it are read back by OCR, which
# mistakes letters far more often.
WORK="${TMPDIR:-/tmp}/vorezore-e2e-$$-$SRANDOM"
mkdir -m 0700 "$WORK"
PLAY="$WORK/play"
SHOTS="${E2E_SHOTS:-$WORK/shots}"
mkdir -p "$PLAY" "$SHOTS"
cp -r "$PICTURES" "$PLAY/Pictures"

# The pictures that fill the menu and the play field, as the build made them.
BACKDROP="$PICTURES/gnarlba.jpg"
FIELD="$PICTURES/bkgr.jpg"

XVFB_PID=""
GAME_PID=""
WINDOW=""
# A command the game is started through, e.g. to run it as another user, and the game's
# options.
RUN_AS=()
GAME_ARGS=()

# Several copies of the game at once, each on its own X server and all in the play folder:
# keep_copy <name> remembers the current one (its display, game and window), use_copy
# <name> makes it current again. Every copy is ended with the scenario.
declare -A COPIES=()
keep_copy() { COPIES[$1]="$DISPLAY $XVFB_PID $GAME_PID $WINDOW"; }
use_copy() {
  read -r DISPLAY XVFB_PID GAME_PID WINDOW <<<"${COPIES[$1]}"
  export DISPLAY
}

cleanup() {
  local copy xvfb game pid pids=("$GAME_PID" "$XVFB_PID")
  for copy in "${COPIES[@]}"; do
    read -r _ xvfb game _ <<<"$copy"
    pids+=("$game" "$xvfb")
  done
  for pid in "${pids[@]}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$SHOTS/failure.png" 2>/dev/null && echo "screen: $SHOTS/failure.png" >&2
    [ -z "${E2E_SHOTS:-}" ] && cp "$SHOTS/failure.png" "/tmp/vorezore-e2e-failure-$$.png" 2>/dev/null &&
      echo "kept as /tmp/vorezore-e2e-failure-$$.png" >&2
  fi
  [ -s "$WORK/stderr" ] && { echo "game stderr:" >&2; cat "$WORK/stderr" >&2; }
  exit 1
}

# Polls until the command succeeds; returns non-zero after the given seconds.
poll_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
  return 0
}

# Polls until the command succeeds, or fails the scenario after the given seconds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  poll_until "$seconds" "$@" || fail "timed out waiting for $what"
}

# The private X server's screen: its size, and its area as "x y w h". A scenario may set
# SCREEN_SIZE before sourcing this file or before each start_display.
SCREEN_SIZE=${SCREEN_SIZE:-1024x768}
SCREEN_AREA="0 0 ${SCREEN_SIZE/x/ }"

start_display() {
  SCREEN_AREA="0 0 ${SCREEN_SIZE/x/ }"
  start_xvfb "$WORK" "$SCREEN_SIZE" "$WORK/xvfb.log" || fail "Xvfb did not start"
}

# Ends the X server and the game on it, for a scenario that starts another.
stop_display() {
  stop_game
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}

# Where the game's frame (the pixels every position below is given in) lies in its OS
# window: how many window pixels stand for one of its pixels, and its offset in the window
# (in full screen it sits centred on black). set_view <scale> [<x> <y>].
VIEW_SCALE=1
VIEW_X=0
VIEW_Y=0
set_view() {
  VIEW_SCALE=$1
  VIEW_X=${2:-0}
  VIEW_Y=${3:-0}
}

# The screen pixel where a pixel of the frame begins: frame_to_screen x y.
frame_to_screen() {
  local ox oy
  read -r ox oy < <(window_origin)
  echo $((ox + VIEW_X + $1 * VIEW_SCALE)) $((oy + VIEW_Y + $2 * VIEW_SCALE))
}

# Cuts a rectangle of the frame out of a screenshot, at the frame's own size:
# window_crop <shot> x y w h <picture made>.
window_crop() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 out=$6 sx sy
  read -r sx sy < <(frame_to_screen "$x" "$y")
  local back=()
  [ "$VIEW_SCALE" -ne 1 ] && back=(-sample "${w}x${h}!")
  convert "$shot" -crop "$((w * VIEW_SCALE))x$((h * VIEW_SCALE))+${sx}+${sy}" +repage \
    "${back[@]}" "$out"
}

# Starts the game in the play folder without waiting for anything.
launch_game() {
  (cd "$PLAY" && exec "${RUN_AS[@]}" "$GAME" "${GAME_ARGS[@]}" >"$WORK/stdout" 2>"$WORK/stderr") &
  GAME_PID=$!
}

# Starts the game in the play folder and waits for its window.
start_game() {
  launch_game
  wait_for 20 "the game's window" find_game_window
  focus_game
}

focus_game() { xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true; }

find_game_window() {
  WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" --name '^Vorezore$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# Ends the game at once, for a scenario that starts it again.
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  WINDOW=""
}

# The desktop's close request to the game's window, as its close button or Alt+F4 sends.
close_request() {
  [ -n "$WM_CLOSE" ] || fail "no close-request tool given"
  "$WM_CLOSE" "$WINDOW" || fail "could not send the close request"
}

# Waits for the game to end by itself and fails unless it exits with status 0.
expect_clean_exit() {
  local seconds=$1
  wait_for "$seconds" "the game to end" eval '! game_running'
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

# The message box: a dialog window of its own titled "Vorezore" (the game's own, or where
# the game finds no font, SDL's, drawn by a helper process: so it is found by its type,
# not by the game's process id). Sets BOX to its id and BOX_AREA to "x y w h" in screen
# pixels.
BOX=""
BOX_AREA=""
find_message_box() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '$2 == "\"Vorezore\":" {print $1}'); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
    local info
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    BOX=$id
    BOX_AREA=$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}' <<<"$info")
    return 0
  done
  return 1
}

no_message_box() { ! find_message_box; }

# The text of the message box in a screenshot, without its button row: the game's box
# (dark text on the dialog face, the OK button in the bottom 49 pixels), or with "sdl",
# SDL's (light text on dark, its button in the bottom 45). Its small font reads less
# cleanly than the game's labels: compare it with reads_as.
message_box_text() {
  local x y w h
  read -r x y w h <<<"$BOX_AREA"
  if [ "${2:-}" = sdl ]; then
    read_screen_text "$1" "$x" "$y" "$w" $((h - 45)) light 40
  else
    read_screen_text "$1" "$x" "$y" "$w" $((h - 49)) dark 60
  fi
}

# Fails unless the message box lies wholly on the screen, centred over the area "x y w h"
# (the game's window, or the screen), give or take two pixels.
expect_box_centred_over() {
  local x y w h bx by bw bh sx sy sw sh
  read -r x y w h <<<"$1"
  read -r bx by bw bh <<<"$BOX_AREA"
  read -r sx sy sw sh <<<"$SCREEN_AREA"
  local dx=$((2 * bx + bw - 2 * x - w)) dy=$((2 * by + bh - 2 * y - h))
  ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) ||
    fail "the box at $BOX_AREA is not centred over $1"
  ((bx >= sx && by >= sy && bx + bw <= sx + sw && by + bh <= sy + sh)) ||
    fail "the box at $BOX_AREA runs off the screen $SCREEN_AREA"
}

# The number of single-character edits that turn one text into the other.
edit_distance() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    n = length(a); m = length(b)
    for (j = 0; j <= m; j++) d[0, j] = j
    for (i = 1; i <= n; i++) {
      d[i, 0] = i
      for (j = 1; j <= m; j++) {
        cost = substr(a, i, 1) == substr(b, j, 1) ? 0 : 1
        best = d[i - 1, j - 1] + cost
        if (d[i - 1, j] + 1 < best) best = d[i - 1, j] + 1
        if (d[i, j - 1] + 1 < best) best = d[i, j - 1] + 1
        d[i, j] = best
      }
    }
    print d[n, m]
  }'
}

# Whether text read by the OCR is the expected text: blanks aside, with at most one
# character in twelve misread.
reads_as() {
  local got=${1// /} want=${2// /}
  local distance
  distance=$(edit_distance "$got" "$want")
  [ $((distance * 12)) -le ${#want} ]
}

# Presses the box's button with Return and waits until that box is gone. The next box
# may be up at once, and SDL's may even have the same window id: a box is told from the
# next by its id and its place.
close_message_box() {
  CLOSING_BOX="$BOX $BOX_AREA"
  xdotool windowfocus --sync "$BOX" 2>/dev/null || true
  xdotool key Return
  wait_for 10 "the message box to close" box_closed
}
box_closed() { ! find_message_box || [ "$BOX $BOX_AREA" != "$CLOSING_BOX" ]; }

# Width x height of the game's window, e.g. "688x453".
window_size() {
  xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}'
}

window_origin() {
  xdotool getwindowgeometry "$WINDOW" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}'
}

# The game's window on the screen: "x y w h".
window_area() {
  local size
  size=$(window_size)
  echo "$(window_origin) ${size/x/ }"
}

# Clicks at (x, y) of the frame, in the middle of the window pixels that show it.
click_at() {
  local sx sy
  read -r sx sy < <(frame_to_screen "$1" "$2")
  xdotool mousemove --sync $((sx + VIEW_SCALE / 2)) $((sy + VIEW_SCALE / 2)) click 1
}

press() { xdotool key "$@"; }

# A screenshot of the whole screen, kept as $SHOTS/<name>.png.
shot() {
  import -window root "$SHOTS/$1.png"
  echo "$SHOTS/$1.png"
}

# The colour of one screen pixel of a screenshot, as "r,g,b".
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Text read from a rectangle of the game window (client coordinates) in a screenshot:
# light text on a dark ground by default, or "dark" text on a light one.
read_text() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 ink=${6:-light}
  window_crop "$shot" "$x" "$y" "$w" "$h" "$WORK/crop.png"
  ocr "$WORK/crop.png" 60 "$ink" 6
}

# The same for a rectangle in screen pixels, read as a block of lines.
read_screen_text() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 ink=${6:-light} threshold=${7:-60}
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$WORK/crop.png"
  ocr "$WORK/crop.png" "$threshold" "$ink" 6
}

# Text in a picture: enlarged and cut to black and white at the threshold (per cent),
# which is what the OCR reads best; thin strokes want a lower threshold. Then the ink
# ("light" on dark, or "dark" on light), tesseract's page mode (6 a block, 7 one line), and
# optionally the only characters to expect.
ocr() {
  local picture=$1 threshold=$2 ink=$3 mode=$4 characters=${5:-}
  local negate=(-negate)
  [ "$ink" = dark ] && negate=()
  convert "$picture" -resize 400% -colorspace Gray -threshold "$threshold%" "${negate[@]}" \
    "$WORK/ocr.png"
  local options=()
  [ -n "$characters" ] && options=(-c tessedit_char_whitelist="$characters")
  # The OCR likes typographic quotes; the game writes plain ones.
  tesseract "$WORK/ocr.png" stdout --psm "$mode" "${options[@]}" 2>/dev/null |
    tr -s ' \n' ' ' | sed "s/^ //; s/ \$//; s/‘/'/g; s/’/'/g; s/“/\"/g; s/”/\"/g"
}

# How many pixels of a rectangle of the game window (client coordinates) in a screenshot
# differ from the same rectangle of a picture file drawn at the window's top-left (the
# field and the menu backdrop both fill their windows); small differences (JPEG decoders,
# blending) do not count.
picture_diff() {
  local shot=$1 picture=$2 x=$3 y=$4 w=$5 h=$6
  window_crop "$shot" "$x" "$y" "$w" "$h" "$WORK/diff-a.png"
  convert "$picture" -crop "${w}x${h}+${x}+${y}" +repage "$WORK/diff-b.png"
  compare -metric AE -fuzz 12% "$WORK/diff-a.png" "$WORK/diff-b.png" null: 2>&1 || true
}

# Polling checks on a fresh screenshot, for wait_for.
# The rectangle shows the picture file, all but at most `allowed` pixels.
screen_shows() {
  local picture=$1 x=$2 y=$3 w=$4 h=$5 allowed=$6
  import -window root "$WORK/poll.png"
  [ "$(picture_diff "$WORK/poll.png" "$picture" "$x" "$y" "$w" "$h")" -le "$allowed" ]
}
# The rectangle differs from the picture file in more than `least` pixels.
screen_covers() {
  local picture=$1 x=$2 y=$3 w=$4 h=$5 least=$6
  import -window root "$WORK/poll.png"
  [ "$(picture_diff "$WORK/poll.png" "$picture" "$x" "$y" "$w" "$h")" -gt "$least" ]
}
# The rectangle reads as the expected text (an extended regular expression).
screen_reads() {
  local x=$1 y=$2 w=$3 h=$4 expected=$5
  import -window root "$WORK/poll.png"
  [[ "$(read_text "$WORK/poll.png" "$x" "$y" "$w" "$h")" =~ ^($expected)$ ]]
}

# Where the menu's captions are read, in window coordinates: "x y w h caption". Each is
# the middle of its label, clear of the plate's rim.
MENU_MAIN_CAPTIONS=("44 166 89 20 New Game" "60 254 89 20 High scores"
  "100 350 89 20 Story" "236 390 89 20 Quit")
MENU_DIFFICULTY_CAPTIONS=("300 118 65 20 Easy" "300 166 65 20 Medium"
  "300 214 65 20 Hard" "300 262 65 20 Cancel")
MENU_MAIN_BUTTONS=("8 136 169 81" "24 224 169 81" "64 320 169 81" "200 360 169 81")
MENU_DIFFICULTY_AREA="288 104 97 193"

# Fails unless each "x y w h caption" reads as its caption in the screenshot.
expect_captions() {
  local shot=$1
  shift
  local item x y w h caption text
  for item in "$@"; do
    read -r x y w h caption <<<"$item"
    text=$(read_text "$shot" "$x" "$y" "$w" "$h")
    [ "$text" = "$caption" ] || fail "read \"$text\" where \"$caption\" should be"
  done
}

# From the menu, New Game swaps the main buttons for the three difficulties and Cancel.
new_game_shows_difficulties() {
  click_area "${MENU_MAIN_CAPTIONS[0]}"
  wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
  local s button x y w h
  s=$(shot "${1:-difficulty}")
  expect_captions "$s" "${MENU_DIFFICULTY_CAPTIONS[@]}"
  for button in "${MENU_MAIN_BUTTONS[@]}"; do
    read -r x y w h <<<"$button"
    [ "$(picture_diff "$s" "$BACKDROP" "$x" "$y" "$w" "$h")" -le 50 ] ||
      fail "a main button is still shown at $button"
  done
}

# The game on a 1920 x 1080 screen, where its window is twice its size, the menu shown.
start_game_at_twice() {
  SCREEN_SIZE=1920x1080
  start_display
  start_game
  wait_for 10 "the window at twice the size" window_is 1376x906
  set_view 2
  wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
}

# Clicks in the middle of an "x y w h ..." area of the window.
click_area() {
  local x y w h
  read -r x y w h _ <<<"$1"
  click_at $((x + w / 2)) $((y + h / 2))
}

# From the menu to a game: New Game, a difficulty ("Easy", "Medium" or "Hard"), and the
# field on screen.
start_playing() {
  local choice=$1 item
  wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
  click_area "${MENU_MAIN_CAPTIONS[0]}"
  wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
  for item in "${MENU_DIFFICULTY_CAPTIONS[@]}"; do
    [[ "$item" == *" $choice" ]] && click_area "$item"
  done
  wait_for 10 "the play field" screen_shows "$FIELD" 200 100 300 250 3000
}

# Where the player starts, (10, 10), with room for its frames.
PLAYER_START="10 10 28 32"

# The player's suit colour ("r,g,b") in its healthy and in its infected pictures, from the
# sprite sheets the pictures are painted from.
ART="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../art" && pwd)"
suit_colour() { awk '$1 == "colour" && $2 == "W" {print $3 "," $4 "," $5}' "$ART/$1"; }
HEALTHY_SUIT=$(suit_colour player.sheet)
INFECTED_SUIT=$(suit_colour infected.sheet)

# How many pixels of a rectangle of the game window (client coordinates) in a screenshot
# have exactly the colour given ("r,g,b"). Sprites are drawn unscaled and unblended, so the
# suit's colour marks the player, and nothing else on the field has it.
count_colour() {
  local shot=$1 colour=$2 x=$3 y=$4 w=$5 h=$6
  window_crop "$shot" "$x" "$y" "$w" "$h" "$WORK/colour.png"
  convert "$WORK/colour.png" -alpha off \
    -fill black +opaque "rgb($colour)" -fill white -opaque "rgb($colour)" \
    -format '%[fx:round(mean * w * h)]' info:
}

# The player's pixels (healthy or infected) in a rectangle: player_pixels <shot> x y w h.
player_pixels() {
  local shot=$1
  shift
  echo $(($(count_colour "$shot" "$HEALTHY_SUIT" "$@") + $(count_colour "$shot" "$INFECTED_SUIT" "$@")))
}
# Enough of the suit to be sure the player is there, though a creature may cover part of it.
PLAYER_SEEN=20

# For polling: not a pixel of the player is left at its start.
player_gone_from_start() {
  # shellcheck disable=SC2086
  [ "$(player_pixels "$(shot_quietly)" $PLAYER_START)" -eq 0 ]
}

# The colours of the creatures, the food and the freeze pickup, as ImageMagick options;
# outlines and near-white glints are left out, as the field and the head-up text have such.
read -ra ACTOR_COLOURS < <(awk '$1 == "colour" && $2 != "k" && !($3 >= 200 && $4 >= 200 && $5 >= 200) {
  printf "-opaque rgb(%s,%s,%s) ", $3, $4, $5 } END { print "" }' "$ART/gnarl.sheet" "$ART/food.sheet" "$ART/frz.sheet")

# Whether a creature, the food or the freeze pickup shows in a rectangle of the game window
# (client coordinates) in a screenshot: actor_on <shot> x y w h.
actor_on() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5
  local marker='rgb(255,0,255)'
  window_crop "$shot" "$x" "$y" "$w" "$h" "$WORK/actors.png"
  [ "$(convert "$WORK/actors.png" -alpha off \
    -fill "$marker" "${ACTOR_COLOURS[@]}" -fill black +opaque "$marker" -fill white -opaque "$marker" \
    -format '%[fx:round(mean * w * h)]' info:)" -gt 0 ]
}

# The head-up texts (frame rate, score) and the energy bar, "x y w h" in window pixels.
HUD_AREAS=("0 0 90 14" "586 400 100 20" "536 440 150 9")

# Nothing but the field lies under the head-up texts and the energy bar. Creatures only
# pass over them, but the food and the freeze pickup stay where they lie until the player
# takes them, and the pickup placed while the menu is shown carries over into the game.
hud_clear() {
  local area
  for area in "${HUD_AREAS[@]}"; do
    # shellcheck disable=SC2086
    ! actor_on "$1" $area || return 1
  done
}

# The colour of a pixel of the game window (client coordinates) in a screenshot.
window_pixel() {
  local sx sy
  read -r sx sy < <(frame_to_screen "$2" "$3")
  pixel "$1" "$sx" "$sy"
}

# Flow helpers: the menu coming back, the game over's score, the name entry's field and the
# stored table.

# A screenshot for polling, overwritten each time.
shot_quietly() {
  import -window root "$WORK/poll.png"
  echo "$WORK/poll.png"
}

# One line from a rectangle of the game window (client coordinates) in a screenshot:
# read_line <shot> x y w h <threshold> [characters] [dark].
read_line() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5
  shift 5
  local threshold=$1 characters=${2:-} ink=${3:-light}
  window_crop "$shot" "$x" "$y" "$w" "$h" "$WORK/crop.png"
  ocr "$WORK/crop.png" "$threshold" "$ink" 7 "$characters"
}

menu_shown() {
  local x y w h
  read -r x y w h _ <<<"${MENU_MAIN_CAPTIONS[0]}"
  window_is 688x453 && [[ "$(read_text "$(shot_quietly)" "$x" "$y" "$w" "$h")" == *"New Game"* ]]
}

window_is() { [ "$(window_size)" = "$1" ]; }

# The game over's score line, e.g. "Score: 0", read as digits only where digits stand.
game_over_score() {
  read_line "$(shot_quietly)" 0 336 688 22 50 "Score:-0123456789 "
}

game_over_shown() { [[ "$(game_over_score)" == Score:* ]]; }

# The name entry's field (inside its border) shows the text given.
field_shows() {
  [[ "$(read_line "$(shot_quietly)" 106 82 117 17 60 "" dark)" == *"$1"* ]]
}

# The game's window once the boxes at start are closed, given the keyboard, the menu on it.
await_menu() {
  wait_for 20 "the game's window" find_game_window
  focus_game
  wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
}

# New Game and Easy without the field's picture: a message box instead of a game.
choose_refused_game() {
  click_area "${MENU_MAIN_CAPTIONS[0]}"
  wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
  click_area "${MENU_DIFFICULTY_CAPTIONS[0]}"
  wait_for 20 "the message box of the refused game" find_message_box
}

# SIGTERM to the game: it must end at once, and its message box with it.
terminate_game() {
  kill -TERM "$GAME_PID"
  wait_for 10 "the game to end on SIGTERM" eval '! game_running'
  GAME_PID=""
  wait_for 10 "the message box to go with the game" no_message_box
}

# From the menu, a game on Easy left alone until the game over shows.
play_until_game_over() {
  start_playing Easy
  wait_for 45 "the game over" game_over_shown
}

# From the game over, Escape to the name entry, which gets the keyboard.
enter_name_entry() {
  press Escape
  wait_for 10 "the name entry" window_is 334x179
  xdotool windowfocus --sync "$WINDOW"
}

# A value of the play folder's hsc.res as stored: stored_value <section> <key>.
stored_value() {
  awk -v section="[$1]" -v key="$2" '
    {sub(/\r$/, "")}
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {print substr($0, length(key) + 2); exit}' "$PLAY/hsc.res"
}

# The high-score view sits centred over the menu; its rows are 23 or 24 pixels apart from
# y = 41. high_score_row <y in the view> reads one row of a fresh screenshot.
readonly HIGH_SCORES_X=$(((688 - 226) / 2)) HIGH_SCORES_Y=$(((453 - 338) / 2))
high_score_row() {
  read_text "$(shot_quietly)" $((HIGH_SCORES_X + 40)) $((HIGH_SCORES_Y + $1)) 180 20
}
high_scores_shown() { [[ "$(high_score_row 16)" == *Place*Score*Name* ]]; }

# Writes a table of ten zero scores held by "Nobody", so that any game makes place 1:
# zero_table <file> <line end> (the end as written: $'\r\n' as on Windows, or $'\n').
zero_table() {
  local file=$1 end=$2 place
  {
    printf '[Najbod]%s' "$end"
    for place in $(seq 1 10); do printf '%s=0%s' "$place" "$end"; done
    printf '[Najime]%s' "$end"
    for place in $(seq 1 10); do printf '%s=Nobody%s' "$place" "$end"; done
  } >"$file"
}

# From the menu: a game on Easy left alone until the energy runs out, Escape to the name
# entry, and the name typed there. Sets POINTS to the score the game over showed.
POINTS=""
play_to_name_entry() {
  start_playing Easy
  enter_name_after_game_over "$1"
}

# From a game in the top ten left to run out: the game over, Escape to the name entry, and
# the name typed there. Sets POINTS as above.
enter_name_after_game_over() {
  local name=$1 score
  wait_for 45 "the game over" game_over_shown
  score=$(game_over_score)
  [[ "$score" =~ ^Score:\ ([0-9]+)$ ]] || fail "game over shows '$score'"
  POINTS=${BASH_REMATCH[1]}
  enter_name_entry
  xdotool type --delay 40 "$name"
  wait_for 10 "the typed name in the field" field_shows "$name"
}
