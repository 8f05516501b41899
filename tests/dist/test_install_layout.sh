#!/bin/bash
# The installed tree and its launcher, without a display:
#  - the layout: programs, the whole data build (never a saved game), settings,
#    desktop entry, metainfo, icons and man pages, each validated;
#  - the launcher, run with a stand-in game program that reports where and how
#    it was started: a moved tree still works; each user gets a folder of their
#    own with copied settings and links to the data; a user's edits and saved
#    game survive later runs, an upgrade that adds and drops data, and a move
#    of the installed tree.
#
#   bash test_install_layout.sh <build-dir> <source-dir>
set -u
build=$(cd "${1:?usage: bash test_install_layout.sh <build-dir> <source-dir>}" && pwd)
source_dir=$(cd "${2:?usage: bash test_install_layout.sh <build-dir> <source-dir>}" && pwd)
source "$(dirname "$0")/lib.sh"

tmp=$(mktemp -d /tmp/fm-install.XXXXXX)
# Saved games (every slot), an unfinished save and a lock file in the
# build's data must not be installed.
planted=()
for file in tally_old.dat tally_old.dat.tmp tally_slot2.dat tally_slot3.dat.lock; do
    if [ ! -e "$build/game/data/$file" ]; then
        echo "a player's save" >"$build/game/data/$file"
        planted+=("$build/game/data/$file")
    fi
done
trap 'rm -rf "$tmp" "${planted[@]}"' EXIT
note() { echo "-- $*"; }
app=org.frostmoot.Ambergate

# --- layout -----------------------------------------------------------------
dist_install "$build" "$tmp/installed"
root="$tmp/installed"
for program in bin/frostmoot06 bin/Tallyforge libexec/frostmoot06/Frostmoot06; do
    [ -x "$root/$program" ] || dist_fail "$program is not installed"
done
for file in share/frostmoot06/config.ini share/frostmoot06/allegro.cfg \
    share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
    share/man/man6/frostmoot06.6.gz share/man/man1/Tallyforge.1.gz; do
    [ -f "$root/$file" ] || dist_fail "$file is not installed"
done
cmp -s "$build/game/config.ini" "$root/share/frostmoot06/config.ini" || dist_fail "config.ini differs from the build's"
# Allegro would read an allegro.cfg beside the program before the user's.
[ ! -e "$root/libexec/frostmoot06/allegro.cfg" ] || dist_fail "an allegro.cfg beside the program hides the user's"

# Every file of the data build is installed, whatever it is; a saved game never.
(cd "$build/game/data" && find . ! -name 'tally_old.dat*' ! -name 'tally_slot*' | sort) >"$tmp/built"
(cd "$root/share/frostmoot06/data" && find . | sort) >"$tmp/shipped"
diff "$tmp/built" "$tmp/shipped" >&2 || dist_fail "the installed data differs from the data build"
[ "$(wc -l <"$tmp/shipped")" -gt 20 ] || dist_fail "only $(wc -l <"$tmp/shipped") data entries installed"
note "layout: programs, settings and $(wc -l <"$tmp/shipped") data entries"

# --- desktop integration ------------------------------------------------------
desktop-file-validate "$root/share/applications/$app.desktop" || dist_fail "desktop-file-validate refuses the entry"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml" || dist_fail "appstreamcli refuses the metainfo"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || dist_fail "no project version in the build"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$root/share/metainfo/$app.metainfo.xml" ||
    dist_fail "no release entry for version $version in the metainfo"
shots=$(grep -o '<image>[^<]*</image>' "$root/share/metainfo/$app.metainfo.xml" | sed 's|</image>||; s|.*/||')
[ "$(echo "$shots" | wc -w)" -ge 3 ] || dist_fail "fewer than three screenshots in the metainfo"
for shot in $shots; do
    [ -f "$source_dir/docs/screenshots/$shot" ] || dist_fail "the metainfo's screenshot $shot is not in docs/screenshots"
done
/usr/bin/python3 - "$root/share/icons/hicolor" <<'PY' || dist_fail "the icons are not as they should be"
import sys
from PIL import Image
for size in (16, 22, 24, 32, 48, 64, 128, 256):
    icon = Image.open(f"{sys.argv[1]}/{size}x{size}/apps/frostmoot06.png").convert("RGBA")
    assert icon.size == (size, size), f"{size}: {icon.size}"
    alpha = icon.getchannel("A")
    # a rounded tile: clear corners, solid middle, several colours
    assert alpha.getpixel((0, 0)) < 128, f"{size}: the corner is not clear"
    assert alpha.getpixel((size // 2, size // 2)) == 255, f"{size}: the middle is not solid"
    colours = icon.convert("RGB").getcolors(size * size)
    assert len(colours) >= 8, f"{size}: only {len(colours)} colours"
PY
for page in "$root/share/man/man6/frostmoot06.6.gz" "$root/share/man/man1/Tallyforge.1.gz"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || dist_fail "$(basename "$page"): $warnings"
    LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | grep -q "$version" || dist_fail "$(basename "$page") does not name version $version"
done
note "desktop entry, metainfo (version $version, $(echo "$shots" | wc -w) screenshots), icons and man pages validate"

# --- the launcher ----------------------------------------------------------------
mv "$tmp/installed" "$tmp/moved"
root="$tmp/moved"
share="$root/share/frostmoot06"
# The stand-in game: reports its folder and Allegro's settings folder, and
# writes a saved game when asked.
cat >"$root/libexec/frostmoot06/Frostmoot06" <<'EOF'
#!/bin/sh
{ echo "dir=$(pwd)"; echo "allegro=${ALLEGRO:-}"; } >"$STUB_REPORT"
[ -z "${STUB_SAVE:-}" ] || printf '%s' "$STUB_SAVE" >data/tally_old.dat
EOF
chmod +x "$root/libexec/frostmoot06/Frostmoot06"

# launch <home> [env arguments...]
launch() {
    local home=$1
    shift
    mkdir -p "$home"
    rm -f "$tmp/report"
    env -u XDG_DATA_HOME -u ALLEGRO HOME="$home" STUB_REPORT="$tmp/report" "$@" "$root/bin/frostmoot06" ||
        dist_fail "the launcher failed for $home"
    [ -f "$tmp/report" ] || dist_fail "the launcher did not start the game"
}
reported() { sed -n "s/^$1=//p" "$tmp/report"; }

# check_user_folder <folder>: settings, links to every installed entry, game started there.
check_user_folder() {
    local user=$1 entry name
    [ "$(reported dir)" = "$user" ] || dist_fail "the game ran in $(reported dir), not $user"
    [ "$(reported allegro)" = "$user" ] || dist_fail "Allegro looks for its settings in $(reported allegro), not $user"
    for entry in "$share/data"/*; do
        name=${entry##*/}
        [ -L "$user/data/$name" ] || dist_fail "$user/data/$name is not a link"
        [ "$(readlink -f "$user/data/$name")" = "$(readlink -f "$entry")" ] ||
            dist_fail "$user/data/$name leads to $(readlink -f "$user/data/$name"), not $entry"
    done
}

home_a="$tmp/home-a"
user_a="$home_a/.local/share/frostmoot06"
launch "$home_a" STUB_SAVE="save of A"
check_user_folder "$user_a"
for file in config.ini allegro.cfg; do
    [ -f "$user_a/$file" ] && [ ! -L "$user_a/$file" ] || dist_fail "$file was not copied for A"
    cmp -s "$share/$file" "$user_a/$file" || dist_fail "A's first $file is not the installed one"
done
[ "$(cat "$user_a/data/tally_old.dat")" = "save of A" ] || dist_fail "A's save is not in A's folder"
note "first run of A: $user_a with settings, links and the save"

# A edits the settings and plays on: the edits and the save stay.
echo "; A's own line" >>"$user_a/config.ini"
launch "$home_a"
grep -q "A's own line" "$user_a/config.ini" || dist_fail "a later run replaced A's config.ini"
[ "$(cat "$user_a/data/tally_old.dat")" = "save of A" ] || dist_fail "a later run touched A's save"

# B, with XDG_DATA_HOME set, has a folder and save of their own.
launch "$tmp/home-b" XDG_DATA_HOME="$tmp/xdg-b" STUB_SAVE="save of B"
check_user_folder "$tmp/xdg-b/frostmoot06"
[ "$(cat "$tmp/xdg-b/frostmoot06/data/tally_old.dat")" = "save of B" ] || dist_fail "B's save is not in B's folder"
[ "$(cat "$user_a/data/tally_old.dat")" = "save of A" ] || dist_fail "B's game touched A's save"
[ ! -e "$tmp/home-b/.local" ] || dist_fail "B's XDG_DATA_HOME was not used"
# A relative XDG_DATA_HOME is not valid and is passed over.
launch "$tmp/home-c" XDG_DATA_HOME=relative/place
check_user_folder "$tmp/home-c/.local/share/frostmoot06"
note "users A, B and C have separate folders"

# A user's own file in place of an installed one is kept.
rm "$user_a/data/tally_new.dat"
echo "A's own start" >"$user_a/data/tally_new.dat"

# An upgrade in place: a data file added, one dropped, the settings changed.
echo "new" >"$share/data/added.dat"
first_dropped=$(ls "$share/data" | grep -v -x -e tally_new.dat -e added.dat | head -1)
rm -rf "${share:?}/data/$first_dropped"
echo "; upgraded" >>"$share/config.ini"
launch "$home_a"
[ -L "$user_a/data/added.dat" ] || dist_fail "the upgrade's new data file has no link"
[ ! -e "$user_a/data/$first_dropped" ] && [ ! -L "$user_a/data/$first_dropped" ] ||
    dist_fail "the link to the dropped $first_dropped stays"
[ "$(cat "$user_a/data/tally_old.dat")" = "save of A" ] || dist_fail "the upgrade touched A's save"
[ "$(cat "$user_a/data/tally_new.dat")" = "A's own start" ] || dist_fail "A's own tally_new.dat was replaced"
grep -q "A's own line" "$user_a/config.ini" && ! grep -q "upgraded" "$user_a/config.ini" ||
    dist_fail "the upgrade replaced A's config.ini"
note "an upgrade keeps A's save, settings and own files and follows the data"

# The tree moved again: the links follow it.
mv "$root" "$tmp/moved-again"
root="$tmp/moved-again"
share="$root/share/frostmoot06"
rm "$user_a/data/tally_new.dat"
launch "$home_a"
check_user_folder "$user_a"
[ "$(cat "$user_a/data/tally_old.dat")" = "save of A" ] || dist_fail "the move touched A's save"
note "a moved tree: the links follow it"

# A saved game that is a link leading nowhere (kept on a disk not mounted
# now) is the user's and stays; a dead link into the installed data goes.
ln -sfn /nonexistent/disk/tally_old.dat "$user_a/data/tally_old.dat"
ln -sfn "$share/data/dropped-long-ago.dat" "$user_a/data/dropped-long-ago.dat"
launch "$home_a"
[ "$(readlink "$user_a/data/tally_old.dat")" = /nonexistent/disk/tally_old.dat ] ||
    dist_fail "the launcher removed a save that is a link leading nowhere"
[ ! -L "$user_a/data/dropped-long-ago.dat" ] || dist_fail "a dead link into the installed data stays"
note "a dead link of the user's stays; a dead link into the installed data goes"

# A full disk at the first start: no settings are left behind, and the next
# start (with room) copies them whole. The disk is full for files larger than
# 0 blocks (ulimit -f), which makes cp fail as ENOSPC would.
home_f="$tmp/home-f"
user_f="$home_f/.local/share/frostmoot06"
mkdir -p "$home_f"
rm -f "$tmp/report"
# (Its messages come through a pipe, which the limit does not touch.)
err=$( (ulimit -f 0; trap '' XFSZ; env -u XDG_DATA_HOME HOME="$home_f" STUB_REPORT="$tmp/report" \
    "$root/bin/frostmoot06" 2>&1 >/dev/null && echo "started"))
[ "$err" != started ] && [ ! -e "$tmp/report" ] || dist_fail "the launcher started the game without its settings"
case "$err" in *"cannot copy config.ini"*) ;; *) dist_fail "no clear message on a full disk: $err" ;; esac
[ ! -e "$user_f/config.ini" ] || dist_fail "a full disk left a config.ini of $(wc -c <"$user_f/config.ini") bytes"
[ -z "$(ls -A "$user_f" | grep -v -x data)" ] || dist_fail "a full disk left files behind: $(ls -A "$user_f")"
launch "$home_f"
cmp -s "$share/config.ini" "$user_f/config.ini" || dist_fail "the start after a full disk has not the installed config.ini"
# An empty config.ini (left by an older launcher on a full disk) is replaced.
: >"$user_f/config.ini"
launch "$home_f"
cmp -s "$share/config.ini" "$user_f/config.ini" || dist_fail "an empty config.ini was kept"
note "a full disk at the first start leaves no settings; an empty config.ini is replaced"

# A relative HOME with CDPATH set: the game runs in the user's folder below
# the working directory, not in a folder of the same name under CDPATH.
mkdir -p "$tmp/cwd/home-g" "$tmp/decoy/home-g/.local/share/frostmoot06/data"
rm -f "$tmp/report"
(cd "$tmp/cwd" && env -u XDG_DATA_HOME -u ALLEGRO HOME=home-g CDPATH="$tmp/decoy" STUB_REPORT="$tmp/report" \
    "$root/bin/frostmoot06" >/dev/null) || dist_fail "the launcher failed with a relative HOME"
check_user_folder "$tmp/cwd/home-g/.local/share/frostmoot06"
note "a relative HOME with CDPATH set: the user's own folder"

# Without its data the launcher says so and starts nothing.
mv "$share/data" "$share/data.away"
rm -f "$tmp/report"
if env HOME="$tmp/home-d" STUB_REPORT="$tmp/report" "$root/bin/frostmoot06" 2>"$tmp/err"; then
    dist_fail "the launcher ran without the game's data"
fi
grep -q "data is missing" "$tmp/err" || dist_fail "no clear message without data: $(cat "$tmp/err")"
[ ! -e "$tmp/report" ] || dist_fail "the game was started without its data"
note "test_install_layout: passed"
