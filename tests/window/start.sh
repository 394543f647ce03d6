#!/usr/bin/env bash
# The real game draws in a real window, keeps its shape when resized, and says why when it cannot start.
source "$(dirname "$0")/window.bash"

is_drawn() { (($(colours "$1") > 1000)); }
has_side_bars() { is_drawn 340x600+330+0 && (($(colours 320x600+0+0) == 1 && $(colours 320x600+680+0) == 1)); }

# refuses TEXT COMMAND...
refuses() {
    local text=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1) && fail "started although it should have said: $text"
    [[ $said == *"$text"* ]] || fail "expected \"$text\" but got: $said"
}

SDL_AUDIODRIVER=absent start_game --size 540x960
await "a picture" is_drawn 540x960+0+0
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 600
await "bars at the sides" has_side_bars

refuses "already running" "$build/fizzwick" --data-dir "$scratch/data"
refuses "cannot open the display" env -u DISPLAY XDG_RUNTIME_DIR="$scratch" "$build/fizzwick" --data-dir "$scratch/other"
refuses '"12by5"' "$build/fizzwick" --size 12by5
cp "$build/fizzwick" "$scratch"
refuses "asset folder" "$scratch/fizzwick" --data-dir "$scratch/other"

stop_game
echo "The window opens, draws, resizes and closes."
