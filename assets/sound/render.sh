#!/usr/bin/env bash
# render.sh RECIPE OUTPUT.wav: the mixing desk on which every recipe is run. A recipe always gives the same file.
#
# A recipe lays layers on the desk, with the functions here and in instruments.sh, and ends with `finish` or
# `finish_loop`. Times are whole milliseconds. A LEVEL is a layer's peak in whole decibels, 0 or below.
# EFFECTS are SoX's own. Clips that are heard from a place must stay mono.
set -euo pipefail

# A recipe may set these first.
RATE=32000
CHANNELS=1
# The lowest pitch at which the game plays the clip, in percent. A sound is removed after its length at normal pitch,
# so `finish` adds enough silence for the slowest playing to ring out.
SLOWEST=70
# A loop's length.
LOOP=0

# Keeps the sum of the layers from clipping.
HEADROOM=18
# How long a bed overlaps itself where its loop joins.
OVERLAP=1500

recipe=$1
output=$2
desk=$(mktemp -d)
trap 'rm -rf "$desk"' EXIT
layers=()

# ms TIME: a time as SoX takes it.
ms() { echo "$(($1 * RATE / 1000))s"; }

# Adds a layer to the desk and leaves the name of its file, which is still to be written, in $file.
next_layer() {
    file=$desk/layer${#layers[@]}.sox
    layers+=(-v 1 "$file")
}

# refuse_constant ARGUMENTS...: stops the render if any wave of a `synth` among SoX's arguments comes out as a
# constant, as SoX writes some sweeps. Each is made alone, for the length that its `synth` gives, or for a second.
refuse_constant() {
    local length=1 i
    for ((i = 1; i < $#; i++)); do
        local wave=${!i} next=$((i + 1))
        if [[ $wave == synth ]]; then
            length=1
            [[ ${!next} =~ ^[0-9.:]+s?$ ]] && length=${!next}
            continue
        fi
        [[ $wave =~ ^(sine|square|triangle|sawtooth|trapezium|exp)$ && ${!next} =~ [0-9][:+/-][0-9] ]] || continue
        local range
        range=$(command sox -R -V1 -r $RATE -c 1 -n -t f32 - synth "$length" "$wave" "${!next}" |
            command sox -t f32 -r $RATE -c 1 - -n stats 2>&1 |
            awk '/^Min level/ { low = $3 } /^Max level/ { print $3 - low }')
        if awk -v range="$range" 'BEGIN { exit !(range < 0.01) }'; then
            echo "$recipe: synth $wave ${!next} comes out as a constant; write the sweep another way" >&2
            exit 1
        fi
    done
}

# Every run of SoX, the recipes' own too, is first looked over for a sweep that would come out as a constant.
sox() {
    [[ " $* " != *" synth "* ]] || refuse_constant "$@"
    command sox -R -V1 "$@"
}

# layer AT LEVEL EFFECTS...: a mono layer made from nothing, so its effects begin with `synth`.
layer() {
    next_layer
    sox -r $RATE -c 1 -n "$file" "${@:3}" gain -n $(($2 - HEADROOM)) pad $(($1 * RATE / 1000))s
}

# bed LEVEL NOISE EFFECTS...: a noise that runs through the whole loop, and is different in each channel.
bed() {
    local length=$(ms $((LOOP + OVERLAP))) overlap=$(ms $OVERLAP)
    next_layer
    # SoX draws the same noise each time it runs, so each bed skips a different stretch of it.
    local skip=$((${#layers[@]} * 1009))
    sox -r $RATE -c $CHANNELS -n "$file" synth $((${length%s} + skip))s "$2" "${@:3}" trim ${skip}s \
        fade q "$overlap" "$length" "$overlap" gain -n $(($1 - HEADROOM))
}

# keep NAME EFFECTS...: mixes the layers into a part that `put` can use again and again, and clears the desk.
keep() {
    local combine=()
    ((${#layers[@]} == 3)) || combine=(-m)
    sox "${combine[@]}" "${layers[@]}" "$desk/$1.sox" "${@:2}"
    layers=()
}

# put AT LEVEL NAME EFFECTS...: a kept part as a layer.
put() {
    next_layer
    sox "$desk/$3.sox" -r $RATE "$file" "${@:4}" rate -q $RATE gain -n $(($2 - HEADROOM)) pad $(($1 * RATE / 1000))s
}

# pan PLACE: the effect that puts a mono part between left (0) and right (10).
pan() { echo remix "1v$((100 - $1 * 8))e-2" "1v$((20 + $1 * 8))e-2"; }

# write PEAK NAME EFFECTS...
write() {
    mkdir -p "$(dirname "$output")"
    sox -D "$desk/$2.sox" -b 16 -e signed "$output" gain -n "$1" "${@:3}"
}

# finish PEAK EFFECTS...: writes a clip that is played once.
finish() {
    keep whole "${@:2}" highpass 25 reverse fade h 0.03 reverse
    local samples=$(command sox --i -s "$desk/whole.sox")
    write "$1" whole pad 0 $((samples * 100 / SLOWEST - samples))s
}

# finish_loop PEAK EFFECTS...: writes a clip of LOOP. What rings on past its end is laid over its start, so it has
# no seam.
finish_loop() {
    keep whole pad 0 2 "${@:2}" highpass 25 pad 0 "$(ms $LOOP)" trim 0 "$(ms $((LOOP * 2)))"
    for start in 0 $LOOP; do
        next_layer
        sox "$desk/whole.sox" "$file" trim "$(ms "$start")" "$(ms $LOOP)"
    done
    keep folded
    write "$1" folded
}

source "$(dirname "$0")/instruments.sh"
source "$recipe"
