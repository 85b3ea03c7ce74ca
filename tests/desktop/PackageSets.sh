#!/bin/bash
# The player's install stays lean: the play set holds no test, benchmark or
# developer tool, and the test set holds the whole play set.
# Usage: PackageSets.sh tools/install-deps.sh
set -u
DEPS=$1
play=$(bash "$DEPS" --list-play) || exit 1
test=$(bash "$DEPS" --list-test) || exit 1
failures=0
for pkg in libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xdotool ccache help2man \
  appstream; do
  grep -qx "$pkg" <<<"$play" && { echo "PackageSets: the play set holds $pkg" >&2; failures=1; }
  grep -qx "$pkg" <<<"$test" || { echo "PackageSets: the test set lacks $pkg" >&2; failures=1; }
done
while read -r pkg; do
  grep -qx "$pkg" <<<"$test" || { echo "PackageSets: the test set lacks $pkg of the play set" >&2; failures=1; }
done <<<"$play"
bash "$DEPS" nonsense >/dev/null 2>&1 && { echo "PackageSets: an unknown set was taken" >&2; failures=1; }
[ $failures = 0 ] && echo "PackageSets: $(wc -l <<<"$play") packages to play, $(wc -l <<<"$test") to test"
exit $failures
