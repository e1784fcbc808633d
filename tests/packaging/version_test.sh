#!/bin/sh
# The game's version is written once in the code (the project's version in
# CMakeLists.txt, which the window's title takes) and again in the files
# that travel with the package; this keeps those in step with it.
#   version_test.sh SOURCE_ROOT VERSION
root=$1
version=$2
status=0
fail() { echo "FAIL: $*"; status=1; }

for page in "$root/assets/desktop/quorvil.6" "$root/assets/desktop/quorvil.de.6"; do
  grep -q "^\.TH .* \"Quorvil $version\" " "$page" || fail "$(basename "$page") does not name Quorvil $version"
done
newest=$(grep -o '<release version="[^"]*"' "$root/assets/desktop/org.quorvil.quorvil.metainfo.xml" |
         head -n 1 | sed 's/.*version="//; s/"$//')
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the game is $version"
logged=$(head -n 1 "$root/docs/changelog" | sed -n 's/^quorvil (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, the game is $version"

[ $status -eq 0 ] && echo "every file names version $version"
exit $status
