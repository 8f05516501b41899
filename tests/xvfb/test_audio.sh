#!/bin/bash
# Sound for real, recorded through an ALSA "file" device:
#  1. every tune plays through Allegro's DIGMID synthesiser with the game folder's
#     allegro.cfg and patch set, and every one is audible;
#  2. the game's title screen plays its intro music;
#  3. with no usable sound device the game warns once and keeps running silent.
#
#   bash test_audio.sh <game-dir> <shots-dir>
set -u
game_dir=$(cd "${1:?usage: bash test_audio.sh <game-dir> <shots-dir>}" && pwd) || exit 1
shots=${2:?usage: bash test_audio.sh <game-dir> <shots-dir>}
check=$(cd "$game_dir/.." && pwd)/bin/audiocheck
mkdir -p "$shots"
work=$(mktemp -d)
xvfb_pid=
game_pid=

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "test_audio: FAIL: $*"; exit 1; }

[ -x "$check" ] || fail "$check is missing (build the audiocheck tool)"
[ -f "$game_dir/allegro.cfg" ] || fail "$game_dir/allegro.cfg is missing (build the game data)"

# A private X server on a free display.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

# A home whose ALSA default device writes everything played into <raw>
# (unsigned 16-bit stereo at 44100 Hz, as allegro.cfg asks for).
recording_home() {
    local home=$1 raw=$2
    mkdir -p "$home"
    printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$raw" > "$home/.asoundrc"
}

# RMS level of a recording as a fraction of full scale; 0 when nothing was written.
level_of() {
    [ -s "$1" ] || { echo 0; return; }
    sox -t raw -e unsigned-integer -b 16 -c 2 -r 44100 "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

audible() { awk -v level="$1" 'BEGIN { exit !(level > 0.005) }'; }

# 1. Every tune through DIGMID.
tunes=("$game_dir"/data/music/*.mid)
[ -e "${tunes[0]}" ] || fail "no tunes in $game_dir/data/music"
for tune in "${tunes[@]}"; do
    name=$(basename "$tune")
    raw="$work/$name.raw"
    recording_home "$work/home-$name" "$raw"
    HOME="$work/home-$name" timeout 60 "$check" play "$game_dir" 2 "data/music/$name" > "$work/play.log" 2>&1 ||
        { cat "$work/play.log"; fail "$name did not play"; }
    grep -q 'MIDI: DIGMID' "$work/play.log" || { cat "$work/play.log"; fail "$name was not played by DIGMID"; }
    level=$(level_of "$raw")
    audible "$level" || fail "$name played silent (RMS $level)"
    echo "test_audio: $name audible through DIGMID (RMS $level)"
done

# 2. The title screen plays the intro music.
game="$game_dir/Frostmoot06"
[ -x "$game" ] || fail "the game program $game is missing"
mkdir -p "$work/no-xmessage"  # an empty PATH: Allegro's messages go to stdout instead of a window
recording_home "$work/home-title" "$work/title.raw"
(cd "$game_dir" && HOME="$work/home-title" PATH="$work/no-xmessage" exec "$game" > "$work/title.out" 2>&1) &
game_pid=$!
sleep 8
kill -0 "$game_pid" 2> /dev/null || { cat "$work/title.out"; fail "the game ended on its title screen"; }
xwd -root -silent | /usr/bin/convert xwd:- "$shots/audio_title.png" 2> /dev/null
kill "$game_pid"; wait "$game_pid" 2> /dev/null; game_pid=
grep -q 'Failure to install sound' "$work/title.out" && { cat "$work/title.out"; fail "sound did not start for the game"; }
level=$(level_of "$work/title.raw")
audible "$level" || fail "the title screen was silent (RMS $level)"
echo "test_audio: the title screen plays its music (RMS $level)"

# 3. No usable sound device: one warning pair, and the game keeps running.
mkdir -p "$work/home-nosound"
echo 'pcm.!default { type hw card "NoSuchSoundCard" }' > "$work/home-nosound/.asoundrc"
(cd "$game_dir" && HOME="$work/home-nosound" PATH="$work/no-xmessage" exec "$game" > "$work/nosound.out" 2>&1) &
game_pid=$!
sleep 6
kill -0 "$game_pid" 2> /dev/null || { cat "$work/nosound.out"; fail "without a sound device the game ended"; }
kill "$game_pid"; wait "$game_pid" 2> /dev/null; game_pid=
warnings=$(grep -c 'ERROR:  Failure to install sound.  Attempting to run without sound.' "$work/nosound.out")
reports=$(grep -c 'REPORT:' "$work/nosound.out")
[ "$warnings" = 1 ] && [ "$reports" = 1 ] ||
    { cat "$work/nosound.out"; fail "without a sound device expected one warning and one report, got $warnings and $reports"; }
echo "test_audio: without a sound device the game warns once and runs silent"
echo "test_audio: PASS"
