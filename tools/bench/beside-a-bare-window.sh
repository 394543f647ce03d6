#!/usr/bin/env bash
# The game's processor time and memory beside the bare window, each a whole process with a real window of
# 640 x 1136, all four at once and measured over the same six seconds: a fresh install's first screen (level 1
# under its tutorial, with the demo playing), a returning player's map, and that map under the treasure hunt's
# invitation. Run it under Xvfb, with the build folder and the number of rounds:
#
#   xvfb-run --auto-servernum --server-args '-screen 0 2600x1200x24' \
#       tools/bench/beside-a-bare-window.sh build/release 5
#
# With SHOTS set to a folder, it saves there a picture of each window as it was measured. It prints a line a round
# and then the range of each figure. Processor time is of every thread of a process,
# the graphics driver's among them; memory is resident memory at the end of the round.
set -euo pipefail
build=$(readlink -f "$1")
rounds=${2:-5}
seconds=6
size=640x1136
scratch=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done; wait; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=absent
# A locale that is not asked for consent, so that nothing opens over the first screen but its tutorial.
unset "${!LC_@}"
export LANG=en_US.UTF-8

names=(bare first map dialog)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
resident_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
window_of() { xdotool search --sync --onlyvisible --pid "$1" | head -1; }
start() {
    (cd / && exec "$@") 2>>"$scratch/log" &
    pids+=($!)
}

# A returning player with 120 levels cleared, twice: a data folder serves one game at a time.
"$build/fizzwick-drive" --data-dir "$scratch/returning" --cleared 120 </dev/null 2>>"$scratch/log"
cp -r "$scratch/returning" "$scratch/returning-too"

start "$build/fizzwick-bench" --bare-window
start "$build/fizzwick" --data-dir "$scratch/fresh" --size "$size"
start "$build/fizzwick" --data-dir "$scratch/returning" --size "$size"
start "$build/fizzwick" --data-dir "$scratch/returning-too" --size "$size"
# Side by side, each in full view.
for i in "${!pids[@]}"; do xdotool windowmove "$(window_of "${pids[i]}")" $((i * 650)) 0; done
sleep 5
# The back key takes the invitation off the first map; the other keeps it.
xdotool windowfocus --sync "$(window_of "${pids[2]}")" key Escape
sleep 3
if [[ -n ${SHOTS:-} ]]; then
    for i in "${!pids[@]}"; do import -silent -window "$(window_of "${pids[i]}")" "$SHOTS/${names[i]}.png"; done
fi

hz=$(getconf CLK_TCK)
for ((round = 1; round <= rounds; ++round)); do
    before=()
    for pid in "${pids[@]}"; do before+=("$(ticks "$pid")"); done
    sleep "$seconds"
    line="round $round:"
    for i in "${!pids[@]}"; do
        used=$(($(ticks "${pids[i]}") - before[i]))
        resident=$(resident_kb "${pids[i]}")
        if ((i == 0)); then
            bare_used=$used bare_resident=$resident
            line+=$(awk -v t="$used" -v hz="$hz" -v m="$resident" \
                '{} END {printf " bare %.2f s, %.0f MB;", t / hz, m / 1024}' </dev/null)
        else
            line+=$(awk -v n="${names[i]}" -v t="$used" -v b="$bare_used" -v m="$resident" -v bm="$bare_resident" \
                '{} END {printf " %s %.2f times, %.0f MB more;", n, t / b, (m - bm) / 1024}' </dev/null)
        fi
    done
    echo "${line%;}"
done | tee "$scratch/rounds"

for i in "${!names[@]}"; do
    ((i == 0)) && continue
    awk -v n="${names[i]}" '
        { for (f = 1; f <= NF; ++f) if ($f == n) { t = $(f + 1) + 0; m = $(f + 3) + 0
            if (NR == 1 || t < tl) tl = t; if (NR == 1 || t > th) th = t
            if (NR == 1 || m < ml) ml = m; if (NR == 1 || m > mh) mh = m } }
        END { printf "%s: %.2f to %.2f times the bare window, %.0f to %.0f MB more\n", n, tl, th, ml, mh }' \
        "$scratch/rounds"
done
