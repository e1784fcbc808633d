#!/usr/bin/env bash
# Checks the files that bring the game to a desktop, as they stand in the
# source: the desktop entry, the AppStream metainfo, the manual pages, and
# the window's raw icon against the 64 x 64 desktop icon.
#   desktop_files_test.sh SOURCE_DIR
set -euo pipefail
desktop=$1/assets/desktop
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$desktop/quorvil.desktop" || fail "the desktop entry is not valid"
# English for every desktop, German beside it.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key=" "$desktop/quorvil.desktop" || fail "the desktop entry has no $key"
  grep -q "^$key\[de\]=" "$desktop/quorvil.desktop" || fail "the desktop entry has no German $key"
done

metainfo="$desktop/org.quorvil.quorvil.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metainfo is not valid"
grep -q '<launchable type="desktop-id">quorvil.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch quorvil.desktop"

# Manual pages: groff gives no warning, and the whatis line is the game's.
for page in quorvil.6 quorvil.de.6; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$desktop/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
  lexgrog "$desktop/$page" | grep -q ': "quorvil - ' || fail "$page has no whatis line for quorvil"
done

# quorvil-64.rgba is the 64 x 64 icon's pixels: rows top first, four bytes
# a pixel, alpha not multiplied in.
convert "$desktop/icons/64x64/quorvil.png" -depth 8 "RGBA:$out/icon.rgba"
[ "$(stat -c %s "$desktop/quorvil-64.rgba")" -eq $((64 * 64 * 4)) ] || fail "quorvil-64.rgba is not 64 x 64 x 4 bytes"
cmp -s "$out/icon.rgba" "$desktop/quorvil-64.rgba" || fail "quorvil-64.rgba is not the 64 x 64 icon; run make_icon.sh"
echo "ok"
