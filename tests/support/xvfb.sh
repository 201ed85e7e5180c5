# A private X server for the end-to-end tests and the measuring script. Sourced; needs bash.
#
#   start_xvfb <scratch folder> [<width>x<height>[x<depth>]] [<log file>]
#
# (depth 24 unless given).
# sets XVFB_PID and exports DISPLAY; returns non-zero when no server could be started.
# XVFB_OPTIONS, when set, adds options to the server's command line (for instance
# "-extension MIT-SHM", a server that shares no memory with its clients).
#
# The server never resets: by default an X server starts over whenever its last client
# leaves, and a client that connects meanwhile (the game starting while a poll's xdotool
# has just left) is turned away. Each server takes a display number of its own, drawn at
# random from a wide range rather than the lowest free one, so that no client reaches a
# server of the same number that is still shutting down.
readonly XVFB_FIRST_DISPLAY=100 XVFB_DISPLAYS=20000 XVFB_ATTEMPTS=20

start_xvfb() {
  local scratch=$1 size=${2:-1024x768} log=${3:-/dev/null}
  local fifo="$scratch/xvfb-ready" attempt number
  [[ "$size" == *x*x* ]] || size+=x24
  for ((attempt = 0; attempt < XVFB_ATTEMPTS; attempt++)); do
    number=$((XVFB_FIRST_DISPLAY + (RANDOM * 32768 + RANDOM) % XVFB_DISPLAYS))
    rm -f "$fifo"
    mkfifo "$fifo"
    # The server writes its number to the descriptor once it takes connections; a number
    # in use makes it exit at once, and the read ends empty.
    # shellcheck disable=SC2086  # the options are words of their own
    Xvfb ":$number" -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset \
      ${XVFB_OPTIONS:-} 3>"$fifo" 2>>"$log" &
    XVFB_PID=$!
    local ready=""
    read -r -t 20 ready <"$fifo" || true
    rm -f "$fifo"
    if [ "$ready" = "$number" ]; then
      export DISPLAY=":$number"
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  done
  XVFB_PID=""
  return 1
}
