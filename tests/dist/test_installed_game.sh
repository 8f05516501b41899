#!/bin/bash
# The installed game in a real window: installed under a prefix, the tree then
# moved elsewhere, and started by the desktop entry's command with a fresh
# HOME: the title screen, a New game, a save at the village's save point that
# lands in the user's own folder while the installed tree stays as it was.
#
#   bash test_installed_game.sh <build-dir> <shots-dir>
set -u
build=$(cd "${1:?usage: bash test_installed_game.sh <build-dir> <shots-dir>}" && pwd)
source "$(dirname "$0")/../xvfb/lib.sh"
source "$(dirname "$0")/lib.sh"
xv_init "$build/game" "${2:-}"

dist_install "$build" "$XV_TMP/installed"
mv "$XV_TMP/installed" "$XV_TMP/moved"
root="$XV_TMP/moved"
(cd "$root" && find . -type f -exec md5sum {} + | sort) >"$XV_TMP/before.md5"

command=$(dist_desktop_exec "$root/share/applications/org.frostmoot.Ambergate.desktop")
[ "$command" = frostmoot06 ] || xv_fail "the desktop entry runs '$command'"
dist_play_and_save "$command" "$root/bin" "$XV_TMP/home" installed

# The launcher hands its options on; a recording's relative name is the
# caller's, not the game folder's.
mkdir -p "$XV_TMP/caller"
printf 'not a recording\n' >"$XV_TMP/caller/bad.rec"
status=0
(cd "$XV_TMP/caller" && HOME="$XV_TMP/home" PATH="$root/bin:$PATH" frostmoot06 --replay-input bad.rec) \
    >"$XV_TMP/replay.out" 2>&1 || status=$?
[ "$status" = 2 ] || xv_fail "a damaged recording given to the launcher ended with status $status: $(cat "$XV_TMP/replay.out")"
grep -qF "$XV_TMP/caller/bad.rec" "$XV_TMP/replay.out" ||
    xv_fail "the launcher did not pass the recording's path from the caller's folder: $(cat "$XV_TMP/replay.out")"
xv_note "the launcher passes --replay-input and the caller's path"

(cd "$root" && find . -type f -exec md5sum {} + | sort) >"$XV_TMP/after.md5"
diff "$XV_TMP/before.md5" "$XV_TMP/after.md5" >&2 || xv_fail "playing changed the installed tree"
xv_note "test_installed_game: passed"
