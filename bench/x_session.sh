# Sourced by the bench scripts: a private Xvfb and mapgen's windows on it.
# Needs X_WINDOW, the path of the x_window helper.
# shellcheck shell=bash

# Starts Xvfb on a free display and exports DISPLAY; XVFB_PID is its process.
start_xvfb() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        grep -q . "$number_file" && break
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$number_file")"
    export DISPLAY
    rm -f "$number_file"
    [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start" >&2; return 1; }
}

# Prints the window of process $1, waiting up to 10 s for it. The first
# window SDL makes may be replaced, so callers wanting a picture should use
# picture_window.
window_of() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --pid "$1" --name '^Untitled$' 2>/dev/null | tail -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    echo "no window for process $1" >&2
    return 1
}

# Waits up to 10 s until mapgen process $1 shows a whole picture (the
# inside of the last visible box, drawn last, is painted) and prints its
# window.
picture_window() {
    local id pixel
    for _ in $(seq 200); do
        id=$(xdotool search --pid "$1" --name '^Untitled$' 2>/dev/null | tail -n 1 || true)
        if [ -n "$id" ]; then
            pixel=$("$X_WINDOW" pixel "$id" 485 475 2>/dev/null || true)
            [ -n "$pixel" ] && [ "$pixel" != 000000 ] && { echo "$id"; return 0; }
        fi
        sleep 0.05
    done
    echo "no picture from process $1" >&2
    return 1
}

# Ends the processes given, politely, and waits for them; then Xvfb.
end_processes() {
    local pid
    for pid in "$@"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
    if [ -n "${XVFB_PID:-}" ]; then
        kill -TERM "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}
