#!/usr/bin/env bash
# Out of sight, the game steps nothing and uses next to no processor time. Prints what it used either way.
source "$(dirname "$0")/window.bash"

# ticks_over SECONDS: the game's processor time over that long, in hundredths of a second.
ticks_over() {
    local before
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep "$1"
    echo $(($(awk '{print $14 + $15}' "/proc/$game/stat") - before))
}

SDL_AUDIODRIVER=absent start_game --size 540x960
sleep 3
shown=$(ticks_over 10)
# Unmapped, the window is hidden, which the game treats as minimised; Xvfb has no window manager to iconify it.
xdotool windowunmap "$window"
sleep 1
hidden=$(ticks_over 10)
((hidden <= 10)) || fail "hidden, it used $hidden hundredths of a second in ten seconds"

xdotool windowmap "$window"
await "the window again" find_window
stop_game
echo "Over ten seconds the game used $shown hundredths of a second of processor time shown, and $hidden hidden."
