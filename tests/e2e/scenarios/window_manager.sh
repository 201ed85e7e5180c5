#!/usr/bin/env bash
# The game under a window manager with a panel (openbox and tint2): the window carries the
# desktop entry's icon; F11 is the desktop's own full screen (_NET_WM_STATE_FULLSCREEN),
# covering the screen above the panel, and F11 again puts the window back at its size and
# place; a size the window manager imposes is filled by the frame, whole and centred, and
# clicks land on it; iconified, the game pauses, and activated again it goes on.
source "$(dirname "$0")/../lib.sh"
SCREEN_SIZE=1920x1080
start_display

# The desktop's settings in the scratch folder, not the user's (tint2 writes its own there).
export XDG_CONFIG_HOME="$WORK/config"
DESKTOP_PIDS=()
trap 'kill "${DESKTOP_PIDS[@]}" 2>/dev/null || true; cleanup' EXIT
openbox >"$WORK/openbox.log" 2>&1 &
DESKTOP_PIDS+=($!)
# EWMH: the manager names a check window on the root once it runs.
manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 20 "openbox" manager_runs
tint2 >"$WORK/tint2.log" 2>&1 &
DESKTOP_PIDS+=($!)
PANEL=""
find_panel() {
  PANEL=$(xdotool search --onlyvisible --class tint2 2>/dev/null | head -n 1)
  [ -n "$PANEL" ]
}
wait_for 20 "the tint2 panel" find_panel
read -r PANEL_X PANEL_Y < <(xdotool getwindowgeometry "$PANEL" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
PANEL_SIZE=$(xdotool getwindowgeometry "$PANEL" | awk '/Geometry/ {print $2}')
PANEL_AREA="$PANEL_X $PANEL_Y ${PANEL_SIZE/x/ }"

# How many pixels of a screen rectangle "x y w h" in a screenshot are not black.
lit_pixels() {
  local x y w h
  read -r x y w h <<<"$2"
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -alpha off -fill white +opaque black \
    -format '%[fx:round(mean * w * h)]' info:
}

full_screen_state() { xprop -id "$WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

start_game
wait_for 10 "the window at twice the size" window_is 1376x906
set_view 2
wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50

# The icon: the desktop entry's own at 64 x 64, pixel for pixel (ARGB words, as
# _NET_WM_ICON holds them after its width and height).
ICON_PNG="$(dirname "$PICTURES")/icons/64x64/apps/vorezore.png"
[ -f "$ICON_PNG" ] || fail "no desktop icon at $ICON_PNG"
# Read whole first: grep -q would leave at its first match, and xprop, still writing the
# icon's picture, would die of SIGPIPE and fail the pipe.
icons=$(xprop -id "$WINDOW" _NET_WM_ICON)
[[ "$icons" == *"Icon (64 x 64)"* ]] || fail "the window has no 64 x 64 icon"
carried=$(xprop -id "$WINDOW" -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
  sed 's/^[^=]*= *//; s/, */\n/g')
painted=$({
  echo 64
  echo 64
  convert "$ICON_PNG" -depth 8 rgba:- | od -An -v -tu1 |
    awk '{for (i = 1; i <= NF; i++) v[n++] = $i}
         END {for (i = 0; i < n; i += 4) printf "%.0f\n", v[i + 3] * 16777216 + v[i] * 65536 + v[i + 1] * 256 + v[i + 2]}'
})
[ "$carried" = "$painted" ] || fail "the window's icon is not the desktop entry's 64 x 64 icon"

# Windowed, the panel shows below the game.
windowed=$(window_area)
s=$(shot windowed)
[ "$(lit_pixels "$s" "$PANEL_AREA")" -gt 100 ] || fail "the panel at $PANEL_AREA does not show"

# F11: the desktop's full screen, the frame at twice its size centred on black, and the
# panel under it.
full_screen_shown() {
  full_screen_state && [ "$(window_area)" = "0 0 1920 1080" ] &&
    screen_shows "$BACKDROP" 400 20 280 80 50
}
press F11
set_view 2 272 87
wait_for 10 "the desktop's full screen" full_screen_shown
s=$(shot full-screen)
[ "$(lit_pixels "$s" "$PANEL_AREA")" -eq 0 ] || fail "the panel shows over the full screen"
for corner in "0 0" "1919 1079" "271 500" "1648 500"; do
  # shellcheck disable=SC2086
  [ "$(pixel "$s" $corner)" = "0,0,0" ] || fail "the screen at $corner is not black around the game"
done

# F11 again: the same size and place as before, out of the full-screen state.
windowed_again() {
  ! full_screen_state && [ "$(window_area)" = "$windowed" ] &&
    screen_shows "$BACKDROP" 400 20 280 80 50
}
press F11
set_view 2
wait_for 10 "the window back at its size and place" windowed_again

# A size imposed from outside, too small for twice the frame and tall enough that the frame
# at its own size fills three quarters of it: the frame whole at 1x, centred on black; a
# click on New Game still opens the difficulties.
xdotool windowsize "$WINDOW" 1000 600
set_view 1 156 73
fitted() {
  window_is 1000x600 && screen_shows "$BACKDROP" 0 0 100 100 50 &&
    screen_shows "$BACKDROP" 588 353 100 100 50
}
wait_for 10 "the frame fitted to the imposed size" fitted
s=$(shot imposed-size)
read -r wx wy _ <<<"$(window_area)"
for corner in "0 0" "999 599" "155 300" "844 300" "500 72" "500 526"; do
  read -r cx cy <<<"$corner"
  [ "$(pixel "$s" $((wx + cx)) $((wy + cy)))" = "0,0,0" ] ||
    fail "the window at $corner is not black around the frame"
done
new_game_shows_difficulties difficulty-imposed-size

# Iconified during a game, the game pauses: its loop hardly wakes while a running game
# wakes for every frame. Activated again, it goes on.
click_area "${MENU_DIFFICULTY_CAPTIONS[0]}"
wait_for 10 "the play field" screen_shows "$FIELD" 200 100 300 250 3000
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$GAME_PID/status"; }
# Wake-ups of the game's loop over two seconds.
wakeups_over_two_seconds() {
  local before
  before=$(wakeups)
  sleep 2
  echo $(($(wakeups) - before))
}
xdotool windowminimize "$WINDOW"
iconified() { xwininfo -id "$WINDOW" | grep -q 'Map State: IsUnMapped'; }
wait_for 10 "the window iconified" iconified
paused=$(wakeups_over_two_seconds)
xdotool windowactivate --sync "$WINDOW"
focus_game
running=$(wakeups_over_two_seconds)
[ $((paused * 5)) -lt "$running" ] ||
  fail "the game woke $paused times in two seconds iconified, $running activated again"
# And on the field the actors move again.
window_crop "$(shot activated-1)" 0 0 688 453 "$WORK/field-1.png"
field_changed() {
  window_crop "$(shot activated-2)" 0 0 688 453 "$WORK/field-2.png"
  [ "$(compare -metric AE "$WORK/field-1.png" "$WORK/field-2.png" null: 2>&1 || true)" -gt 50 ]
}
wait_for 10 "the actors to move" field_changed
echo "the icon, full screen above the panel and back, an imposed size and iconifying held" \
  "(woke $paused times iconified, $running running, in two seconds)"
