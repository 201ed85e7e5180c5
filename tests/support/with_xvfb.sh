#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server of the given size, and ends the
# server after it; the command's status is the script's.
#
#   with_xvfb.sh <width>x<height> <command> [<argument> ...]
source "$(dirname "$0")/xvfb.sh"
size=$1
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorezore-xvfb.XXXXXX")
trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; rm -rf "$scratch"' EXIT
start_xvfb "$scratch" "$size" || { echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
"$@"
