#!/bin/bash
# The Debian package, end to end (needs root for apt-get; skipped otherwise):
# cpack makes frostmoot06_<version>_<arch>.deb with dependencies computed from
# the programs; apt-get installs it; the installed desktop entry and metainfo
# validate; the game started by the desktop entry's command with a fresh HOME
# shows the title screen, starts a New game and saves into the user's folder;
# then the package is purged again, whatever happened.
#
#   bash test_package.sh <build-dir> <shots-dir>
set -u
skip=77
build=$(cd "${1:?usage: bash test_package.sh <build-dir> <shots-dir>}" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package with apt-get needs root (CI runs as root)"
    exit $skip
fi
source "$(dirname "$0")/../xvfb/lib.sh"
source "$(dirname "$0")/lib.sh"
xv_init "$build/game" "${2:-}"

package=frostmoot06
app=org.frostmoot.Ambergate
apt_quiet() { DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >"$XV_TMP/apt.log" 2>&1; }
purge() {
    if dpkg-query -W -f='${Status}' $package 2>/dev/null | grep -q "ok installed"; then
        apt_quiet purge $package || { cat "$XV_TMP/apt.log" >&2; echo "could not purge $package" >&2; }
    fi
}
if dpkg-query -W -f='${Status}' $package 2>/dev/null | grep -q "ok installed"; then
    xv_note "$package was installed before the test; it is replaced and removed at the end"
fi
trap 'purge; xv_cleanup' EXIT

# --- the package ---------------------------------------------------------------
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
(cd "$build" && cpack -G DEB -B "$XV_TMP/packages") >"$XV_TMP/cpack.log" 2>&1 ||
    { cat "$XV_TMP/cpack.log" >&2; xv_fail "cpack -G DEB failed"; }
deb="$XV_TMP/packages/${package}_${version}_${arch}.deb"
[ -f "$deb" ] || xv_fail "no ${package}_${version}_${arch}.deb: $(ls "$XV_TMP/packages")"
[ "$(dpkg-deb -f "$deb" Package)" = $package ] || xv_fail "the package is named $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || xv_fail "the package's version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
# dpkg-shlibdeps names the libraries the programs link, with versions.
for library in libc6 'liballegro4\.4' 'libstdc\+\+6'; do
    echo "$depends" | grep -Eq "(^|, )$library \(>= [^)]+\)" || xv_fail "Depends lacks $library: $depends"
done
xv_note "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB, Depends: $depends"

# --- installed --------------------------------------------------------------------
apt_quiet install "$deb" || { cat "$XV_TMP/apt.log" >&2; xv_fail "apt-get install failed"; }
[ "$(dpkg-query -W -f='${Version}' $package)" = "$version" ] || xv_fail "apt-get did not install version $version"
for path in /usr/bin/frostmoot06 /usr/bin/Tallyforge /usr/libexec/frostmoot06/Frostmoot06 \
    /usr/share/frostmoot06/data/tally_new.dat /usr/share/applications/$app.desktop \
    /usr/share/metainfo/$app.metainfo.xml /usr/share/icons/hicolor/48x48/apps/frostmoot06.png \
    /usr/share/man/man6/frostmoot06.6.gz /usr/share/man/man1/Tallyforge.1.gz; do
    [ -e "$path" ] || xv_fail "the package did not install $path"
done
desktop-file-validate /usr/share/applications/$app.desktop || xv_fail "the installed desktop entry does not validate"
appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml || xv_fail "the installed metainfo does not validate"
xv_note "installed; desktop entry and metainfo validate"

command=$(dist_desktop_exec /usr/share/applications/$app.desktop)
dist_play_and_save "$command" /usr/bin "$XV_TMP/home" package
[ ! -e /usr/share/frostmoot06/data/tally_old.dat ] || xv_fail "a save landed in the installed data"

# --- removed ----------------------------------------------------------------------
apt_quiet purge $package || { cat "$XV_TMP/apt.log" >&2; xv_fail "apt-get purge failed"; }
[ ! -e /usr/bin/frostmoot06 ] && [ ! -e /usr/share/frostmoot06 ] || xv_fail "the purge left files behind"
[ -f "$XV_TMP/home/.local/share/frostmoot06/data/tally_old.dat" ] || xv_fail "removing the package took the user's save"
xv_note "test_package: passed"
