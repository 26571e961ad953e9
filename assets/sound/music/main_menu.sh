# "The Crow on the Vane", a slow waltz in D minor: a music box has the tune, a flute takes it up, and strings join
# for the middle and the return. A lute keeps time throughout.
RATE=24000 CHANNELS=2
EIGHTH=300
BAR=$((6 * EIGHTH))
VERSE=$((8 * BAR))
LOOP=$((4 * VERSE))

# Notes are PITCH:EIGHTHS, and - is a rest. There are two spaces at each bar line.
theme="A4:2 D5:3 E5:1  F5:3 E5:1 C5:2  E5:2 G5:2 E5:1 C5:1  D5:4 A4:2  Bb4:2 D5:2 F5:2"
question="$theme  A5:3 G5:1 F5:2  G5:2 F5:1 E5:1 D5:2  E5:5 -:1"
answer="$theme  G5:3 F5:1 D5:2  E5:2 A4:2 C#5:2  D5:5 -:1"
middle="C5:2 F5:2 A5:2  G5:3 A5:1 G5:2  F5:2 E5:1 F5:1 A5:2  E5:4 C5:2
        D5:2 F5:2 Bb5:2  A5:3 G5:1 F5:2  G5:2 Bb5:1 A5:1 G5:1 F5:1  E5:3 C#5:1 A4:1 -:1"
descant="F5:6  A5:6  G5:4 E5:2  F5:6  F5:2 Bb5:2 D6:2  Bb5:6  A5:2 C#6:2 E6:2  D6:2 A5:2 F5:2"

question_chords="Dm F C Dm Bb F Gm A"
answer_chords="Dm F C Dm Bb Gm A Dm"
middle_chords="F C Dm Am Bb F Gm A"
# The bass, then the three notes above it.
declare -A VOICINGS=(
    [Dm]="D2 A3 D4 F4" [F]="F2 A3 C4 F4" [C]="C3 G3 C4 E4" [Bb]="Bb2 Bb3 D4 F4"
    [Gm]="G2 G3 Bb3 D4" [A]="A2 A3 C#4 E4" [Am]="A2 A3 C4 E4"
)

# The effects that sound PITCH for LENGTH. A flute has its octave and a little of its twelfth; a tine its octave and
# two higher partials of its own, the last of them out of tune.
flute() {
    local semitones=$(above_a4 "$1")
    echo channels 3 synth "$2" sine "$1" sine "%$((semitones + 12))" triangle "%$((semitones + 19))" \
        remix 1v0.7,2v0.22,3v0.14 gain -6 fade h 0.045 "$2" 0.07 fade t 0 "$2" 0.01
}
music_box() {
    local semitones=$(above_a4 "$1")
    echo channels 4 synth "$2" sine "$1" sine "%$((semitones + 12))" sine "%$((semitones + 24))" \
        sine "%$((semitones + 32))" remix 1v0.62,2v0.24,3v0.1,4v0.1 gain -6 fade l 0 4 4 fade h 0.002 "$2" 0.05
}

# above_a4 NOTE: how many semitones the note is above A4.
above_a4() {
    local -A steps=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)
    local note=$1 sharp=0
    [[ $note == ?#* ]] && sharp=1
    [[ $note == ?b* ]] && sharp=-1
    echo $((steps[${note:0:1}] + sharp + (${note: -1} - 4) * 12))
}

# line NAME INSTRUMENT NOTES: keeps a part of one note after another.
line() {
    local note chains=()
    for note in $3; do
        local length=$((${note#*:} * EIGHTH * RATE / 1000))s
        if [[ $note == -* ]]; then
            chains+=(synth $length sine 100 vol 0 :)
        else
            chains+=($($2 "${note%:*}" $length) :)
        fi
    done
    sox -r $RATE -c 1 -n "$desk/$1.sox" "${chains[@]:0:${#chains[@]}-1}"
}

# pluck AT LEVEL PITCH: SoX plucks strings only at a high rate.
pluck() {
    local string=$desk/string_$3.sox
    [[ -f $string ]] || sox -r 48000 -c 1 -n "$string" synth 2.4 pluck "$3" 0 0 35 25 60 gain -6 lowpass 5500 \
        fade h 0.004 2.4 1.6 rate $RATE
    put "$1" "$2" "string_$3"
}

# accompany NAME CHORDS: keeps a part from the bars NAME_CHORD. Each lasts two bars, so as to ring into the next.
accompany() {
    local chords=($2) first bar
    for first in 0 1; do
        local bars=()
        for ((bar = first; bar < ${#chords[@]}; bar += 2)); do
            bars+=("$desk/$1_${chords[bar]}.sox")
        done
        next_layer
        sox "${bars[@]}" "$file" pad "$(ms $((first * BAR)))"
    done
    keep "$1"
}

two_bars="pad 0 $(ms $((2 * BAR))) trim 0 $(ms $((2 * BAR)))"
for chord in "${!VOICINGS[@]}"; do
    read -r bass low mid high <<<"${VOICINGS[$chord]}"
    pluck 0 0 "$bass"
    layer 0 -8 synth 1.8 sine "$bass" fade h 0.012 1.8 1.7
    pluck $((1 * EIGHTH)) -7 "$low"
    pluck $((2 * EIGHTH + 6)) -4 "$mid"
    pluck $((3 * EIGHTH)) -6 "$high"
    pluck $((4 * EIGHTH + 8)) -6 "$mid"
    pluck $((5 * EIGHTH + 4)) -9 "$low"
    keep "lute_$chord" $two_bars

    layer 0 0 synth 2.4 sawtooth "$low" synth 2.4 sawtooth mix "$mid" synth 2.4 sawtooth mix "$high" gain -9 \
        lowpass 2400 lowpass 3600 fade h 0.6 2.4 0.7
    keep "strings_$chord" $two_bars
done
accompany lute "$question_chords $answer_chords $middle_chords $answer_chords"
accompany strings "$middle_chords $answer_chords"
line flute flute "$answer $middle $answer"
line opening music_box "$question"
line descant music_box "$descant"

# A little distortion gives the pure notes their overtones.
tines="overdrive 14 70 highpass 300 fade h 0.006"
breath="overdrive 6 60 highpass 250 lowpass 7000 fade h 0.02"
vibrato="flanger 0 0.3 0 100 5 sine 0 quadratic"
put 0 -2 lute $(pan 4)
put 0 -3 opening $tines $(pan 6)
put $VERSE -5 flute $breath $vibrato $(pan 6)
put $((2 * VERSE)) -12 strings channels 2 flanger 12 4 0 90 0.4 sine 50
put $((3 * VERSE)) -12 descant $tines $(pan 2)
finish_loop -10 reverb 62 55 90 equalizer 3800 1.2q 6 treble 3 7000
