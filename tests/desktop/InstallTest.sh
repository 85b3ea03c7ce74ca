#!/bin/bash
# The install as a player's system gets it: installed into one prefix, moved to
# another, it finds its own data from where it stands and plays level 1; it
# never falls back to the source tree it was built from; it carries its version,
# man page, icons, valid metainfo and licence, and none of the developers' files.
# Usage: InstallTest.sh BUILD_DIR SOURCE_DIR WORKDIR
set -u
BUILD=$1
SOURCE=$2
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK" || exit 1
# The prefixes lie outside the build tree: a binary inside it may use the source tree's content.
ROOT=$(mktemp -d /tmp/plugs-install.XXXXXX) || exit 1
trap 'rm -rf "$ROOT"' EXIT
failures=0
fail() { echo "InstallTest: $*" >&2; failures=$((failures + 1)); }
unset PLUGS_CONTENT

cmake --install "$BUILD" --prefix "$ROOT/first" >"$WORK/install.log" 2>&1 ||
  { echo "InstallTest: cmake --install failed: $(tail -5 "$WORK/install.log")" >&2; exit 1; }
mv "$ROOT/first" "$ROOT/moved" || exit 1
PREFIX=$ROOT/moved
APP=$PREFIX/bin/plugpuzzle
DATA=$PREFIX/share/plugpuzzle
[ -x "$APP" ] || { echo "InstallTest: no $APP" >&2; exit 1; }

# Moved, it plays level 1 headless from its own data.
# (The solution script is input, not data: it stays in the tree.)
"$APP" --headless --prefs "$WORK/play.db" --script "$SOURCE/content/levels/Level01.solution.txt" \
  >"$WORK/play.out" 2>&1 || fail "the moved install did not play: $(tail -3 "$WORK/play.out")"
python3 - "$WORK/play.out" <<'PY' || fail "level 1 was not won by the moved install: $(tail -c 300 "$WORK/play.out")"
import json, sys
dumps = [json.loads(l[5:]) for l in open(sys.argv[1], encoding="utf-8") if l.startswith("dump ")]
sys.exit(0 if dumps and dumps[-1]["panels"]["UILevelSuccess"]["active"] else 1)
PY

# Without its data it says where it looked, and does not read the source tree instead.
mv "$DATA/content" "$WORK/content-away"
"$APP" --headless --prefs "$WORK/gone.db" >"$WORK/gone.out" 2>&1
rc=$?
[ $rc = 2 ] || fail "without its content the install exited $rc, not 2"
grep -qF "looked in $DATA/content" "$WORK/gone.out" ||
  fail "the missing content's message names no place: $(cat "$WORK/gone.out")"
grep -qF "$SOURCE" "$WORK/gone.out" && fail "the install looked in the source tree: $(cat "$WORK/gone.out")"
mv "$WORK/content-away" "$DATA/content"

# Version, man page, licence.
version=$("$APP" --version) || fail "--version exited $?"
echo "$version" | grep -Eqx 'plugpuzzle [0-9]+\.[0-9]+\.[0-9]+' || fail "--version printed '$version'"
man=$PREFIX/share/man/man6/plugpuzzle.6
if command -v help2man >/dev/null; then
  [ -f "$man" ] || fail "no man page at $man"
  grep -q -- 'version' "$man" && grep -q -- 'headless' "$man" || fail "the man page lacks the options"
fi
for f in "$PREFIX/share/doc/plugpuzzle/LICENSE" "$PREFIX/share/doc/plugpuzzle/copyright" \
  "$PREFIX/share/applications/plugpuzzle.desktop"; do
  [ -f "$f" ] || fail "not installed: $f"
done

# One plug icon at every desktop size, each a PNG of its size.
for size in 48 64 128 256 512; do
  icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/plugpuzzle.png
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[1:4]==b"PNG" else "none")' "$icon" 2>/dev/null)
  [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is '$got'"
done

# The metainfo validates as software centres read it.
metainfo=$(ls "$PREFIX"/share/metainfo/*.metainfo.xml 2>/dev/null | head -1)
if [ -z "$metainfo" ]; then
  fail "no metainfo installed"
elif command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$metainfo" >"$WORK/metainfo.log" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$WORK/metainfo.log")"
  grep -q "version=\"${version#plugpuzzle }\"" "$metainfo" || fail "the metainfo's release is not $version"
fi

# The developers' files stay in the tree.
leftover=$(cd "$DATA/content" && find . -path ./levels/src -o -name '*.solution.txt' -o -name README.md | head -3)
[ -z "$leftover" ] || fail "development files were installed: $leftover"

[ $failures = 0 ] && echo "InstallTest: the moved install plays, and carries what a desktop expects"
exit $((failures > 0))
