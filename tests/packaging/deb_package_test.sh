#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as a
# distribution would: where its files lie, what it depends on, that lintian
# finds neither an error nor a warning, and that installing and removing it
# leaves nothing behind.
#   deb_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(ls "$out"/quorvil_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no quorvil_*.deb made"

# Where Debian puts a game and its parts.
files=$(dpkg-deb -c "$deb")
expected=(
  ./usr/games/quorvil
  ./usr/share/applications/quorvil.desktop
  ./usr/share/metainfo/org.quorvil.quorvil.metainfo.xml
  ./usr/share/man/man6/quorvil.6.gz
  ./usr/share/man/de/man6/quorvil.6.gz
  ./usr/share/doc/quorvil/copyright
  ./usr/share/doc/quorvil/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/quorvil.png")
done
for path in "${expected[@]}"; do
  grep -q " $path\$" <<<"$files" || fail "the package lacks $path"
done
grep -q " ./usr/bin/" <<<"$files" && fail "the game belongs in /usr/games, not /usr/bin"

tree="$out/tree"
dpkg-deb -x "$deb" "$tree"
for size in 16 24 32 48 64 128 256; do
  file "$tree/usr/share/icons/hicolor/${size}x${size}/apps/quorvil.png" |
    grep -q "PNG image data, $size x $size," || fail "the ${size}x${size} icon is not $size x $size"
done

# The libraries the program links, found by shlibdeps; the GL driver and
# the faces it needs at run time; libdecor's plugin for a Wayland desktop.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libgl1 libglu1-mesa \
               libfontconfig1 libgl1-mesa-dri fonts-liberation2; do
  grep -Eq "(^|[,|] )$package( |,|\$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
grep -qx "libdecor-0-plugin-1-cairo" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "the package does not recommend libdecor's plugin"
grep -q "example\.org" <<<"$(dpkg-deb -f "$deb" Maintainer)" && fail "the maintainer is a placeholder"

# The changelog's newest entry is this version of the game.
version=$(dpkg-deb -f "$deb" Version)
logged=$(zcat "$tree/usr/share/doc/quorvil/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, the package is $version"

# The desktop entry opens the game from the menu as a game, in English and
# in German.
entry="$tree/usr/share/applications/quorvil.desktop"
grep -qx "Exec=quorvil" "$entry" || fail "the desktop entry does not start quorvil"
grep -q "^Categories=Game;" "$entry" || fail "the desktop entry is not in the games"
grep -qx "Comment\[de\]=.*für zwei Spieler.*" "$entry" || fail "the desktop entry has no German comment"

# lintian, pedantic: an error or a warning fails, infos are shown.
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 ||
  { cat "$out/lintian.log" >&2; fail "lintian finds errors or warnings"; }
cat "$out/lintian.log"

# Installing and removing, into a scratch root with its own package
# database, so the machine's own is not touched. The dependencies are not
# there: only the package's own files are looked at.
root="$out/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
: >"$root/var/lib/dpkg/status"
dpkg=(dpkg --root="$root" --log=/dev/null --force-not-root --force-depends)
"${dpkg[@]}" --install "$deb" >"$out/dpkg.log" 2>&1 || { cat "$out/dpkg.log" >&2; fail "dpkg could not install the package"; }
[ -x "$root/usr/games/quorvil" ] || fail "installing left no /usr/games/quorvil"
"${dpkg[@]}" --purge quorvil >"$out/dpkg.log" 2>&1 || { cat "$out/dpkg.log" >&2; fail "dpkg could not remove the package"; }
left=$(cd "$root" && find . -mindepth 1 ! -path "./var" ! -path "./var/lib" ! -path "./var/lib/dpkg" ! -path "./var/lib/dpkg/*")
[ -z "$left" ] || fail "removing the package left: $left"
echo "ok: $(basename "$deb")"
