# The sounds that recipes are made of. Pitches are hertz, note names, or FROM/TO for a slide.

# decay LENGTH: the effects for something struck. It is heard for about half of LENGTH.
decay() { echo fade l 0 $(($1 * RATE / 1000))s $(($1 * RATE / 1000))s fade h 0.0006; }

# drive DECIBELS: the effects that press a sound into saturation, which makes it fuller for the same peak.
drive() { echo gain -n -1 overdrive "$1" 0 gain -6; }

# sparse THRESHOLD: the effects that turn white noise into single clicks at random times. From 1.99 to 1.9999:
# the nearer to 2, the fewer. Everything but the highest samples is pushed against the floor and clipped away.
sparse() { echo dcshift -"$1" dcshift 1 gain -n -12; }

# tone AT LEVEL LENGTH PITCH EFFECTS...
tone() { layer "$1" "$2" synth "$(ms "$3")" sine "$4" gain -6 $(decay "$3") "${@:5}"; }

# burst AT LEVEL LENGTH LOW HIGH EFFECTS...: a band of noise, struck.
burst() {
    layer "$1" "$2" synth "$(ms "$3")" whitenoise gain -9 highpass "$4" lowpass "$5" lowpass "$5" $(decay "$3") "${@:6}"
}

# swell AT LEVEL RISE FALL LOW HIGH EFFECTS...: a band of noise that comes and goes.
swell() {
    local length=$(ms $(($3 + $4)))
    layer "$1" "$2" synth "$length" whitenoise gain -9 highpass "$5" lowpass "$6" lowpass "$6" \
        fade h "$(ms "$3")" "$length" "$(ms "$4")" "${@:7}"
}

# debris AT LEVEL LENGTH THRESHOLD PITCH: splinters, grit or sparks that scatter and die away.
debris() {
    layer "$1" "$2" synth "$(ms "$3")" whitenoise $(sparse "$4") bandpass "$5" 2q fade p 0 "$(ms "$3")" "$(ms "$3")" \
        fade t 0 "$(ms "$3")" "$(ms "$3")"
}

# ring AT LEVEL LENGTH PITCH...: the partials of one body. Each is fainter and shorter than the one before.
ring() {
    local at=$1 level=$2 length=$3 pitch
    for pitch in "${@:4}"; do
        tone "$at" "$level" "$length" "$pitch"
        level=$((level - 2))
        length=$((length * 4 / 5))
    done
}

# knock AT LEVEL PITCH: a blow on timber.
knock() {
    burst "$1" $(($2 - 3)) 70 $(($3 * 3)) $(($3 * 12 < 9000 ? $3 * 12 : 9000))
    burst "$1" $(($2 - 2)) 260 $(($3 / 2)) $(($3 * 4))
    ring "$1" "$2" 300 "$3" $(($3 * 172 / 100)) $(($3 * 283 / 100)) $(($3 * 441 / 100))
}

# clang AT LEVEL LENGTH PITCH: a blow on a sheet of metal, whose partials are in no tune with each other.
clang() {
    ring "$1" $(($2 - 6)) "$3" "$4" $(($4 * 147 / 100)) $(($4 * 209 / 100))
    ring "$1" $(($2 - 5)) "$3" $(($4 * 344 / 100)) $(($4 * 417 / 100)) $(($4 * 563 / 100))
    ring "$1" $(($2 - 9)) "$3" $(($4 * 721 / 100)) $(($4 * 947 / 100)) $(($4 * 1213 / 100))
    burst "$1" "$2" 60 1500 9000
    burst "$1" $(($2 - 7)) $(($3 * 2 / 3)) $(($4 * 3)) 6000 tremolo 37 70
}

# click AT LEVEL PITCH: a small steel part falling into place.
click() {
    burst "$1" "$2" 45 $(($3 / 2)) 10000
    ring "$1" $(($2 - 7)) 110 "$3" $(($3 * 161 / 100))
}

# shot AT LEVEL SIZE: the crack, the blast and the thump of a gun. SIZE is how long the blast lasts.
shot() {
    burst "$1" "$2" 60 1200 9000
    burst "$1" "$2" "$3" 120 2400 $(drive 12)
    tone "$1" $(($2 - 2)) $(($3 * 2 / 3)) 170/30
}

# rumble AT LEVEL RISE FALL HIGH: a roll of thunder or of a far blast.
rumble() { swell "$1" "$2" "$3" "$4" 35 "$5" tremolo 7.3 45 tremolo 2.9 40 fade t 0 "$(ms $(($3 + $4)))" "$(ms "$4")"; }

# whistle NAME NOTE...: keeps a part of pure, soft-edged notes. Each is LENGTH:PITCH, or LENGTH alone for a rest.
whistle() {
    local note length chains=()
    for note in "${@:2}"; do
        length=$((${note%:*} * RATE / 1000))
        if [[ $note == *:* ]]; then
            chains+=(synth ${length}s sine "${note#*:}" gain -12 fade h $((length / 4))s ${length}s $((length / 2))s :)
        else
            chains+=(synth ${length}s sine 100 vol 0 :)
        fi
    done
    sox -r $RATE -c 1 -n "$desk/$1.sox" "${chains[@]:0:${#chains[@]}-1}"
}

# flames LEVEL PITCH: the beds of a fire: its breath, its hiss, and crackles of three sizes up to PITCH.
flames() {
    bed $(($1 - 11)) pinknoise lowpass $(($2 / 10)) highpass 70 tremolo 5.3 35 tremolo 0.7 30
    bed $(($1 - 27)) whitenoise gain -9 highpass $(($2 / 2)) tremolo 1.3 50 tremolo 8.1 40
    bed $(($1 - 9)) whitenoise $(sparse 1.996) bandpass "$2" 1q
    bed $(($1 - 2)) whitenoise $(sparse 1.9994) bandpass $(($2 / 2)) 2q reverb 15 50 8
    bed "$1" whitenoise $(sparse 1.99988) bandpass $(($2 / 4)) 4q reverb 25 50 12
}

# gusts LEVEL PITCH SPEED1 SPEED2 [SHARPNESS]: a bed of wind that swells at two slow speeds. A sharp one whistles.
gusts() { bed "$1" whitenoise gain -6 bandpass "$2" "${5:-1}q" bandpass "$2" 1q tremolo "$3" 75 tremolo "$4" 55; }
