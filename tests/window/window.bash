# Shared by the scripts here. ./test runs each under Xvfb, with the build folder as its argument.
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$(basename "$0"): $1" >&2
    cat "$scratch/log" >&2
    exit 1
}

# await WHAT COMMAND...: tries the command until it succeeds, for about a minute.
await() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    while ((SECONDS < deadline)); do
        "$@" && return
        sleep 0.2
    done
    fail "gave up waiting for $what"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Fizzwick$'); }

# start_game OPTION...: sets $game to the process and $window to its window.
start_game() {
    (cd / && exec "$build/fizzwick" --data-dir "$scratch/data" "$@") 2>"$scratch/log" &
    game=$!
    await "the window" find_window
}

stop_game() {
    kill -TERM "$game"
    wait "$game" || fail "SIGTERM did not end the game in good order"
    game=
    ! grep -q '^error:' "$scratch/log" || fail "the game logged an error"
}

# colours GEOMETRY: how many colours that part of the window shows.
colours() { import -silent -window "$window" -crop "$1" png:- | identify -format %k -; }
