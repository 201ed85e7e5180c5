# A private Wayland compositor for the end-to-end tests: weston's X11 backend, its output
# a window on the X server that DISPLAY names (a private Xvfb, see xvfb.sh); weston's
# headless backend has no seat, which SDL 2.26 does not survive. Sourced; needs bash.
#
#   start_weston <scratch folder> <width>x<height> [<scale>] [<log file>]
#
# The size is the output's in points: its window on the X server is <scale> times as
# large, and so are the pixels a client that draws at the output's scale gives it. No
# panel, and a plain green desktop (WESTON_DESKTOP, as "r,g,b") that no picture of the game
# has, so that what a client shows is easy to find in a screenshot. Sets WESTON_PID and
# exports XDG_RUNTIME_DIR (a private folder in the scratch folder) and WAYLAND_DISPLAY;
# returns non-zero when weston did not start.
readonly WESTON_DESKTOP="0,255,0"
readonly WESTON_START_SECONDS=20

start_weston() {
  local scratch=$1 size=$2 scale=${3:-1} log=${4:-/dev/null}
  export XDG_RUNTIME_DIR="$scratch/runtime"
  export WAYLAND_DISPLAY=wayland-vorezore
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff00ff00\n' \
    >"$scratch/weston.ini"
  weston --backend=x11-backend.so --config="$scratch/weston.ini" --socket="$WAYLAND_DISPLAY" \
    --width="${size%x*}" --height="${size#*x}" --scale="$scale" --use-pixman >>"$log" 2>&1 &
  WESTON_PID=$!
  local deadline=$((SECONDS + WESTON_START_SECONDS))
  until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
    if ! kill -0 "$WESTON_PID" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      kill "$WESTON_PID" 2>/dev/null || true
      WESTON_PID=""
      return 1
    fi
    sleep 0.05
  done
}
