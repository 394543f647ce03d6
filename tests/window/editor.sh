#!/usr/bin/env bash
# A designer's first minutes, with the real mouse and keys: a new package, painting, saving, a test play and back.
source "$(dirname "$0")/window.bash"

cp -rL "$build/assets/Data" "$scratch/levels"
package=$scratch/levels/Packages/draft_package.txt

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
has_saved() { [[ -f $package && $(grep -o "$1" "$package" | wc -l) == "$2" ]]; }

(cd / && exec "$build/fizzwick-editor" --levels "$scratch/levels") 2>"$scratch/log" &
game=$!
await "the window" find_window
xdotool windowfocus "$window"
width=$(import -silent -window "$window" png:- | identify -format %w -)
await "the palette" shows_palette
sleep 2

# The arrow key goes to the field. Had it panned the board, the strokes below would miss line 0.
click 1335 66
xdotool type draft
xdotool keydown Down sleep 0.5 keyup Down sleep 0.3 key Return
await "the new package" has_logged draft_package

click 80 140
xdotool keydown q
click 670 44
xdotool keyup q
click 670 44 3
click 1220 475
await "ten green bubbles on line 0" has_saved '"y":0,"c":1,"t":0' 10

click 1358 482
await "the play screen in portrait" shows_game
sleep 3
xdotool key Escape sleep 2
click 632 510
await "the editor again" shows_palette

stop_game
echo "The editor paints, saves and test-plays."
