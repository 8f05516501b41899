#!/bin/bash
# Builds every tune, sound and the MIDI patch set into <data-dir>, and the
# allegro.cfg that makes the game play them into the game folder.
#
#   bash build.sh <data-dir>      (env: PYTHON, TOOLS_BIN, GAME_DIR)
#
# Tunes are ABC text (tunes/*.abc) made into MIDI with abc2midi, their ends trimmed
# to the last bar line so the loop keeps time; each is checked for bar lengths,
# for voices that end together, for its playing time and, rendered through
# timidity with freepats, for real sound.
# The samples are made with sox. The patch set holds just the freepats
# instruments the tunes use, packed by pat2dat into one datafile.
set -euo pipefail

data=${1:?usage: bash build.sh <data-dir>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=${PYTHON:-/usr/bin/python3}
game_dir=${GAME_DIR:-$(dirname "$data")}
tools_bin=${TOOLS_BIN:-}
freepats_cfg=/etc/timidity/freepats.cfg
min_seconds=30
max_seconds=90

fail() { echo "audio: error: $*" >&2; exit 1; }

for tool in abc2midi timidity sox soxi pat2dat; do
    command -v "$tool" > /dev/null || fail "$tool is missing (Debian packages abcmidi timidity sox liballegro4-dev)"
done
[ -f "$freepats_cfg" ] || fail "$freepats_cfg is missing (Debian packages freepats timidity)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
music="$data/music"
mkdir -p "$music"

# abc2midi reports bars of the wrong length and voices of unequal length as warnings.
build_tune() {
    local abc=$1 mid=$2 log="$work/abc2midi.log"
    abc2midi "$abc" -o "$mid" > "$log" 2>&1 || { cat "$log" >&2; fail "abc2midi failed on $abc"; }
    if grep -q -i -E 'warning|error' "$log"; then
        grep -i -E 'warning|error' "$log" >&2
        fail "$abc has faults (above)"
    fi
}

# Prints "<voices' end spread in ticks> <seconds>" of a MIDI file.
midi_timing() { "$python" "$here/midi_loop.py" timing "$1"; }

check_tune() {
    local name=$1 mid=$2 spread seconds
    read -r spread seconds < <(midi_timing "$mid")
    [ "$spread" -le 1 ] || fail "$name: its voices end $spread ticks apart, so the loop would stumble"
    awk -v s="$seconds" -v lo=$min_seconds -v hi=$max_seconds 'BEGIN { exit !(s >= lo && s <= hi) }' ||
        fail "$name: plays $seconds s, not $min_seconds to $max_seconds s"
    timidity -c "$freepats_cfg" -Ow -o "$work/render.wav" "$mid" > "$work/timidity.log" 2>&1 ||
        { cat "$work/timidity.log" >&2; fail "$name: timidity cannot render it"; }
    local rms
    rms=$(sox "$work/render.wav" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
    awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || fail "$name: renders silent (RMS $rms)"
    echo "audio: $name.mid ${seconds} s, rendered RMS $rms"
}

for abc in "$here"/tunes/*.abc; do
    name=$(basename "$abc" .abc)
    build_tune "$abc" "$music/$name.mid"
    "$python" "$here/midi_loop.py" trim "$music/$name.mid"
    check_tune "$name" "$music/$name.mid"
done

# Sounds: mono 16-bit PCM (Allegro refuses sox's default float and 32-bit WAV).
# -R fixes sox's random numbers, so the noise is the same on every build.
synth() { sox -R -D -r 44100 -c 1 -n -b 16 "$@"; }

# hit.wav: a crisp strike - a bright noise crack over a short falling thump and a metallic ring.
synth "$work/crack.wav" synth 0.05 whitenoise gain -4 highpass 1800 fade l 0 0.05 0.048
synth "$work/thump.wav" synth 0.14 sine 190:55 fade l 0.001 0.14 0.13
synth "$work/ring.wav" synth 0.06 square 1400:500 gain -9 lowpass 5000 fade l 0 0.06 0.058
sox -R -D -m "$work/crack.wav" "$work/thump.wav" "$work/ring.wav" -b 16 "$music/hit.wav" overdrive 4 gain -n -1

# mdie.wav: a falling crunch - a distorted saw sweeping down under rattling noise bursts.
synth "$work/fall.wav" synth 0.7 sawtooth 640:55 gain -6 overdrive 14 gain -4 highpass 40 lowpass 3500 fade t 0.004 0.7 0.3
synth "$work/crunch.wav" synth 0.5 brownnoise synth 0.5 square amod 22 gain -6 highpass 150 fade l 0.002 0.5 0.45
sox -R -D -m "$work/fall.wav" "$work/crunch.wav" -b 16 "$music/mdie.wav" highpass 20 gain -n -1

for wav in "$music/hit.wav" "$music/mdie.wav"; do
    [ "$(soxi -b "$wav")" = 16 ] && [ "$(soxi -e "$wav")" = "Signed Integer PCM" ] ||
        fail "$wav is not 16-bit PCM"
done

# The MIDI patch set: freepats' timidity index rewritten into the GUS form, then
# only the instruments and drums that the tunes use packed into one datafile.
"$python" "$here/gus_cfg.py" "$freepats_cfg" "$work/gus"
pat2dat -o "$data/patches.dat" "$work/gus/default.cfg" "$music"/*.mid > "$work/pat2dat.log" 2>&1 ||
    { cat "$work/pat2dat.log" >&2; fail "pat2dat could not pack the patch set"; }
echo "audio: patches.dat holds $(grep -c '^Grabbing .*\.pat' "$work/pat2dat.log") instruments"

# The game's own loaders must accept every file.
if [ -n "$tools_bin" ] && [ -x "$tools_bin/audiocheck" ]; then
    "$tools_bin/audiocheck" load "$music"/*.mid "$music"/*.wav "$data/patches.dat" > "$work/check.log" ||
        { cat "$work/check.log" >&2; fail "Allegro refuses a sound file"; }
fi

cp "$here/allegro.cfg" "$game_dir/allegro.cfg"
