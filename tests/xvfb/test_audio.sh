#!/bin/bash
# Sound for real, recorded through an ALSA "file" device:
#  1. every tune plays through Allegro's DIGMID synthesiser with the game folder's
#     allegro.cfg and patch set, and every one is audible;
#  2. the game's title screen plays its intro music;
#  3. with no usable sound device the game warns once and keeps running silent.
#
#   bash test_audio.sh <game-dir> <shots-dir>
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# The checking tool is the game folder's build's, or the one FM_AUDIOCHECK names
# (the sanitizer build's game is checked with the normal build's tool).
check=${FM_AUDIOCHECK:-$(cd "$XV_GAME_DIR/.." && pwd)/bin/audiocheck}
[ -x "$check" ] || xv_fail "$check is missing (build the audiocheck tool)"
[ -f "$XV_GAME_DIR/allegro.cfg" ] || xv_fail "$XV_GAME_DIR/allegro.cfg is missing (build the game data)"

# A home whose ALSA default device writes everything played into <raw>
# (unsigned 16-bit stereo at 44100 Hz, as allegro.cfg asks for).
# title_screen <shot>: the title screen's grey corner (or a stand-in's grey).
title_screen() {
    local corner
    corner=$(xv_pixel "$1" 5 5)
    [ "$corner" = 50,50,50 ] || [ "$corner" = 128,128,128 ]
}

# 1. Every tune through DIGMID.
tunes=("$XV_GAME_DIR"/data/music/*.mid)
[ -e "${tunes[0]}" ] || xv_fail "no tunes in $XV_GAME_DIR/data/music"
for tune in "${tunes[@]}"; do
    name=$(basename "$tune")
    raw="$XV_TMP/$name.raw"
    xv_recording_home "$XV_TMP/home-$name" "$raw"
    HOME="$XV_TMP/home-$name" timeout 60 "$check" play "$XV_GAME_DIR" 2 "data/music/$name" > "$XV_TMP/play.log" 2>&1 ||
        xv_fail "$name did not play: $(cat "$XV_TMP/play.log")"
    grep -q 'MIDI: DIGMID' "$XV_TMP/play.log" || xv_fail "$name was not played by DIGMID: $(cat "$XV_TMP/play.log")"
    level=$(xv_sound_level "$raw")
    xv_audible "$level" || xv_fail "$name played silent (RMS $level)"
    xv_note "$name audible through DIGMID (RMS $level)"
done

# The title pictures belong to the art; where they are not made yet, a private
# copy of the game gets plain stand-ins so that the title screen can start.
game=$(xv_copy_game_dir)
for picture in FMLogo.pcx tscreen.pcx; do
    [ -f "$game/data/images/$picture" ] ||
        "$XV_CONVERT" -size 640x480 xc:'rgb(128,128,128)' -type TrueColor "$game/data/images/$picture"
done

# 2. The title screen plays the intro music.
xv_recording_home "$XV_TMP/home-title" "$XV_TMP/title.raw"
xv_start_game "$game" HOME="$XV_TMP/home-title"
xv_wait_window 60
xv_wait_state Title 60
xv_poll 60 "no title screen" title_screen
cp "$XV_SHOT" "$XV_SHOTS/audio_title.png"
xv_wait_recorded "$XV_TMP/title.raw" 6
xv_game_alive "on its title screen"
xv_output_has "Failure to install sound" && xv_fail "sound did not start for the game"
# Every tune started must not keep a file open: the title's tune, then a new
# game's area tune, and the game holds no more files than on its title.
open_files() { ls "/proc/$XV_GAME_PID/fd" | wc -l; }
on_title=$(open_files)
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60
in_game=$(open_files)
[ "$in_game" -le "$on_title" ] || xv_fail "the game holds $in_game files open after a tune more, $on_title on its title"
xv_note "open files: $on_title on the title, $in_game with the area's tune playing"
xv_stop_game
level=$(xv_sound_level "$XV_TMP/title.raw")
xv_audible "$level" || xv_fail "the title screen was silent (RMS $level)"
xv_note "the title screen plays its music (RMS $level)"

# 3. No usable sound device: one warning pair, and the game keeps running.
mkdir -p "$XV_TMP/home-nosound"
echo 'pcm.!default { type hw card "NoSuchSoundCard" }' > "$XV_TMP/home-nosound/.asoundrc"
# The game keeps running, so its stdout (a file) is made line-buffered to be read now.
stdbuf_lib=/usr/libexec/coreutils/libstdbuf.so
[ -f "$stdbuf_lib" ] || xv_fail "$stdbuf_lib (coreutils) is missing"
xv_start_game "$game" HOME="$XV_TMP/home-nosound" LD_PRELOAD="$stdbuf_lib" _STDBUF_O=L
xv_wait_window 60
# Start-up is over once the title screen stands.
xv_wait_state Title 60
xv_poll 60 "no title screen without a sound device" title_screen
xv_game_alive "without a sound device"
warnings=$(grep -c 'ERROR:  Failure to install sound.  Attempting to run without sound.' "$XV_GAME_OUT")
reports=$(grep -c 'REPORT:' "$XV_GAME_OUT")
[ "$warnings" = 1 ] && [ "$reports" = 1 ] ||
    xv_fail "without a sound device expected one warning and one report, got $warnings and $reports"
xv_note "without a sound device the game warns once and runs silent"
xv_stop_game

# 4. An allegro.cfg asking for more voices than any driver offers: the game
# warns once and runs silent rather than ending at start-up.
sed -i 's/^midi_voices *=.*/midi_voices = 65/' "$game/allegro.cfg"
grep -q '^midi_voices = 65$' "$game/allegro.cfg" || xv_fail "the copy's allegro.cfg has no midi_voices line to change"
mkdir -p "$XV_TMP/home-voices"
echo 'pcm.!default { type null }' > "$XV_TMP/home-voices/.asoundrc"
xv_start_game "$game" HOME="$XV_TMP/home-voices" LD_PRELOAD="$stdbuf_lib" _STDBUF_O=L
xv_window_or_exit 60 || xv_fail "with midi_voices = 65 the game ended at start-up: $(grep -v '^ALSA' "$XV_GAME_OUT")"
xv_wait_state Title 60
warnings=$(grep -c 'ERROR:  Failure to install sound.  Attempting to run without sound.' "$XV_GAME_OUT")
[ "$warnings" = 1 ] || xv_fail "with midi_voices = 65 expected one warning, got $warnings"
xv_note "with midi_voices = 65 the game warns once and runs silent"
echo "PASS: test_audio"
