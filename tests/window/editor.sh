#!/usr/bin/env bash
# A designer's first minutes, with the real mouse and keys: a level painted, saved, test-played, and then played in
# the game.
source "$(dirname "$0")/window.bash"

cp -rL "$build/assets/Data" "$scratch/levels"

# The window is 1440 x 900 points at any size; these positions are in points.
point() { xdotool mousemove --window "$window" $(($1 * width / 1440)) $(($2 * width / 1440)); }
click() {
    point "$1" "$2"
    xdotool sleep 0.3 mousedown "${3:-1}" sleep 0.3 mouseup "${3:-1}" sleep 0.3
}
find_window() { window=$(xdotool search --onlyvisible --name '^Fizzwick editor$'); }
shows_palette() { (($(colours 200x400+0+100) > 1000)); }
shows_game() { (($(colours 200x400+0+100) == 1 && $(colours "100x300+$((width / 2))+0") > 1000)); }
has_logged() { grep -q "$1" "$scratch/log"; }

(cd / && exec "$build/fizzwick-editor" --levels "$scratch/levels") 2>"$scratch/log" &
game=$!
await "the window" find_window
xdotool windowfocus "$window"
width=$(import -silent -window "$window" png:- | identify -format %w -)
await "the palette" shows_palette
sleep 2

# The arrow key goes to the field. Had it panned the board, the strokes below would miss line 0.
click 1335 66
xdotool type episode2
xdotool keydown Down sleep 0.5 keyup Down sleep 0.3 key Return
await "the second episode" has_logged episode2_package

# Clear leaves red to paint with: the whole of line 0 but its middle.
click 1080 517
xdotool keydown q
click 670 44
xdotool keyup q
click 670 44 3
click 1218 517
await "the saved level" has_logged "Saved level 1 of episode2"

click 1357 517
await "the play screen in portrait" shows_game
sleep 3
xdotool key Escape sleep 2
click 632 510
await "the editor again" shows_palette
stop_game

# The game plays level 21 as it was painted, and the level can be won.
painted=
for x in 0 1 2 3 4 6 7 8 9 10; do painted+="${painted:+,}[$x,0,0,0]"; done
printf 'open 21\ndismiss\nstate\nautoplay\nstate\n' |
    "$build/fizzwick-drive" --levels "$scratch/levels" --cleared 20 >"$scratch/states" 2>>"$scratch/log" ||
    fail "the game could not play the level"
head -1 "$scratch/states" | grep -qF "\"board\":[$painted]" || fail "the game shows another board"
tail -1 "$scratch/states" | grep -qF '"dialogs":["ClearPopup"]' || fail "the level was not won"
echo "The editor paints, saves and test-plays, and the game plays what it saved."
