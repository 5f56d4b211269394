#!/usr/bin/env bash
# Runs a command on an X server of its own, a screen of 1280x720, which the system wakes ahead of other programs
# where it lets it. On a player's machine a key's moment is taken as the keyboard hands it over, whatever else
# runs; here the server makes the presses that the test extension asks for, at the moment that it gets to them,
# and on a busy machine a server held back by the game's own drawing threads would make them late.
# The server goes on as it is when its last program leaves: one that starts over then turns away, for a moment,
# whatever connects next, and the tests start and end programs one after another.
#   display.sh COMMAND [ARGUMENT ...]
set -euo pipefail
exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' bash -c '
    server=$(tr -d " " <"/tmp/.X${DISPLAY#:}-lock")
    chrt --all-tasks --fifo --pid 1 "$server" 2>/dev/null || echo "The X server runs as any other program" >&2
    exec "$@"' display "$@"
