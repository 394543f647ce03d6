# A small additive synthesiser. Reads the instruments and one recipe (see assets/sounds/README.md), prints the
# samples in sox's text format, and writes what sox has to know to the file named by `settings`.

BEGIN {
    RATE = 24000       # the sounds are soft: nothing in them lies above half of this
    HEADROOM = 0.25    # leaves space for the room that sox adds
    INAUDIBLE = 0.0005
    PI = atan2(0, -1)
    SEMITONES = "C D EF G A B"
    beatSeconds = 1
    peak = -6
    wet = -10
    seed = 1
}

{ sub(/(^|[ \t])#.*/, "") }
NF == 0 { next }

$1 == "instrument" { defined = $2; attack[$2] = $4; release[$2] = $6; next }
$1 == "sine" || $1 == "noise" { AddPartial(defined); next }
$1 == "tempo" { beatSeconds = 60 / $2; next }
$1 == "bar" { barBeats = $2; next }
$1 == "loop" { loopSeconds = $2 * beatSeconds; loopSamples = Samples(loopSeconds); next }
$1 == "peak" { peak = $2; next }
$1 == "room" { reverberance = $2; wet = $3; next }
$1 == "phrase" { name = $2; $1 = $2 = ""; phrases[name] = $0; next }
$1 == "voice" { StartVoice($2, $3); $1 = $2 = $3 = "" }
{ Play($0) }

END {
    if (failed) exit 1
    if (!total) Fail("nothing is played")
    print peak, reverberance + 0, wet, loopSeconds + 0 > settings
    PrintSamples()
}

function Fail(message) {
    printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
    failed = 1
    exit 1
}

function Samples(seconds) { return int(seconds * RATE + 0.5) }

function AddPartial(owner,    p) {
    p = owner SUBSEP (++partials[owner])
    isNoise[p] = $1 == "noise"
    multiple[p] = $2
    strength[p] = $3
    decay[p] = $4
    sharpness[p] = $5
}

function StartVoice(name, level) {
    if (!(name in partials)) Fail("unknown instrument \"" name "\"")
    instrument = name
    volume = level
    beat = 0
}

function Play(text,    words, count, i) {
    count = split(text, words, " ")
    for (i = 1; i <= count; i++) {
        if (words[i] in phrases) Play(phrases[words[i]])
        else if (words[i] == "|") CheckBarLine()
        else PlayStep(words[i])
    }
}

function CheckBarLine() {
    if (!barBeats || beat % barBeats) Fail("a bar line falls on beat " beat)
}

# A step is a note, a chord or a rest, with its length in beats.
function PlayStep(word,    parts) {
    if (split(word, parts, ":") != 2 || parts[2] + 0 <= 0) Fail("cannot read \"" word "\"")
    if (!instrument) Fail("\"" word "\" comes before any voice")
    if (parts[1] != "-") Mix(Take(parts[1], parts[2] * beatSeconds), Samples(beat * beatSeconds))
    beat += parts[2]
}

function Frequency(note,    semitone) {
    if (note !~ /^[A-G][#b]?[0-8]$/) Fail("unknown note \"" note "\"")
    semitone = index(SEMITONES, substr(note, 1, 1)) - 1 + (note ~ /#/) - (note ~ /b/)
    return 440 * 2 ^ (substr(note, length(note)) - 4 + (semitone - 9) / 12)
}

# Each different step is synthesised once and kept on `tape`. Returns the key of its stretch there.
function Take(chord, seconds,    key, size, notes, count, i) {
    key = instrument SUBSEP chord SUBSEP seconds
    if (key in takeStart) return key
    size = Samples(seconds + release[instrument])
    takeStart[key] = tapeEnd + 0
    takeSize[key] = size
    count = split(chord, notes, "+")
    for (i = 1; i <= count; i++) AddNote(notes[i], seconds, size)
    Shape(size)
    tapeEnd += size
    return key
}

function AddNote(note, seconds, size,    ends, count, from, glide, i, p) {
    count = split(note, ends, ">")
    from = Frequency(ends[1])
    glide = (Frequency(ends[count]) / from) ^ (1 / Samples(seconds))
    for (i = 1; i <= partials[instrument]; i++) {
        p = instrument SUBSEP i
        AddWave(p, 2 * PI * from * multiple[p] / RATE, glide, Samples(seconds), size)
    }
}

# `step` is the pitch in radians a sample; it is multiplied by `glide` for each of the first `held` samples.
function AddWave(p, step, glide, held, size,    level, fade, noisy, q, phase, i) {
    level = strength[p]
    fade = exp(-1 / (decay[p] * RATE))
    noisy = isNoise[p]
    q = sharpness[p]
    bandState = lowState = 0
    for (i = 0; i < size && level > INAUDIBLE && step < PI; i++) {
        tape[tapeEnd + i] += level * (noisy ? BandNoise(step, q) : sin(phase += step))
        level *= fade
        if (i < held) step *= glide
    }
}

# White noise through a state-variable band-pass, about as loud as a sine at any pitch. It has a generator of
# its own because rand() differs from one awk to the next.
function BandNoise(step, q,    g, band, low) {
    seed = seed * 16807 % 2147483647
    g = sin(step / 2) / cos(step / 2)
    band = (bandState + g * (seed / 1073741823.5 - 1 - lowState)) / (1 + g * (g + 1 / q))
    low = lowState + g * band
    bandState = 2 * band - bandState
    lowState = 2 * low - lowState
    return band / sqrt(g * q)
}

# Every take rises from silence and returns to it, so nothing clicks.
function Shape(size,    rise, fall, i) {
    rise = Samples(attack[instrument])
    fall = Samples(release[instrument])
    for (i = 0; i < rise && i < size; i++) tape[tapeEnd + i] *= (1 - cos(PI * i / rise)) / 2
    for (i = 0; i < fall; i++) tape[tapeEnd + size - 1 - i] *= (1 - cos(PI * i / fall)) / 2
}

function Mix(key, at,    from, size, i) {
    from = takeStart[key]
    size = takeSize[key]
    for (i = 0; i < size; i++) mixed[at + i] += volume * tape[from + i]
    if (at + size > total) total = at + size
}

function PrintSamples(    loudest, i) {
    if (loopSamples) {
        # What rings on past the end of a loop sounds under its start.
        for (i = loopSamples; i < total; i++) mixed[i % loopSamples] += mixed[i]
        total = loopSamples
    }
    for (i = 0; i < total; i++) if (mixed[i] * mixed[i] > loudest) loudest = mixed[i] * mixed[i]
    printf "; Sample Rate %d\n; Channels 1\n", RATE
    for (i = 0; i < total; i++) printf "0 %.6f\n", mixed[i] * HEADROOM / sqrt(loudest)
}
