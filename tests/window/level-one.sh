#!/usr/bin/env bash
# A fresh install's level 1 is won in the real window, with the real mouse. The board is the script's own, since
# a blind player could not win the shipped one every time: a red group in each top corner, and one move to spare.
source "$(dirname "$0")/window.bash"

install_with_own_first_level() {
    local copy=$scratch/game bubbles=() levels=() cell
    mkdir "$copy"
    cp "$build/fizzwick" "$copy"
    cp -rL "$build/assets" "$copy"
    for cell in {0,1,2,8,9,10},0 {0,1,8,9},1; do bubbles+=("{\"x\":${cell%,*},\"y\":${cell#*,},\"c\":0,\"t\":0}"); done
    # The game plays a package only whole, so all twenty of its levels are this board.
    for _ in {1..20}; do
        levels+=("{\"bubbles\":[$(IFS=, && echo "${bubbles[*]}")],
            \"boardCondition\":{\"color\":[0],\"starScore\":[10,20,30],\"moveCount\":3}}")
    done
    (IFS=, && echo "{\"array\":[${levels[*]}]}") | tee "$copy"/assets/Data/Packages/[AB]episode1_package.txt >/dev/null
    build=$copy
}

# looks X Y CONDITION: whether the mean colour of the square at that point meets a condition on r, g and b.
looks() {
    [[ $(import -silent -window "$window" -crop "30x30+$(($1 - 15))+$(($2 - 15))" png:- |
        convert - -scale 1x1 -format "%[fx:$3]" info:) == 1 ]]
}
is_red() { looks "$1" "$2" 'r > 0.7 && r > 1.5 * g && r > 1.5 * b'; }
is_popped() { looks "$1" "$2" 'b > r'; }
is_cream() { looks "$1" "$2" 'r > 0.9 && g > 0.8 && b > 0.6'; }
is_saved() { grep -Eq '"LAST_CLEARED_LEVEL": ?1\b' "$scratch/data/preferences.json"; }

# Presses in the middle, drags to the target and lets go. The game ignores that while it is busy, so it may take another go.
pop() {
    for _ in {1..10}; do
        xdotool mousemove --window "$window" 270 400 mousedown 1 sleep 0.2 \
            mousemove --window "$window" "$1" "$2" sleep 0.2 mouseup 1
        for _ in {1..25}; do
            is_popped "$1" "$2" && return
            sleep 0.2
        done
    done
    fail "the bubbles at $1, $2 did not pop"
}

install_with_own_first_level
# A locale that is not asked for consent.
unset "${!LC_@}"
LANG=en_US.UTF-8 start_game --size 540x960
await "the tutorial" is_cream 110 626
xdotool mousemove --window "$window" 270 626 sleep 0.5 click 1
await "the shooter" is_red 270 692
await "the board" is_red 75 129
pop 75 129
pop 465 129
await "the clear dialog" is_cream 85 430
await "the saved clear" is_saved
stop_game
echo "Level 1 is won with the mouse."
