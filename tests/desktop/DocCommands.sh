#!/bin/bash
# Runs every command the documentation shows under a marker, so a page cannot
# drift from what the game does. In README.md and docs/*.md:
#   <!-- checked -->                 the indented block below is shell commands, each must exit 0
#   <!-- checked-script: FLAGS -->   the block below is a runner script, run with FLAGS
# Commands run from the source folder with this build's binaries for ./build/<preset>/,
# `make play ARGS="..."` as the binary with those arguments, SDL's offscreen driver, and a
# home of their own, so no player's prefs are touched, and /tmp/ as a fresh folder of their own
# (a prefs file left by a run before would start at a later level). A window closes after a
# few frames.
# Usage: DocCommands.sh BUILD_DIR SOURCE_DIR WORKDIR
set -u
BUILD=$1
SOURCE=$2
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK/data" "$WORK/tmp" || exit 1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$WORK/data HOME=$WORK
unset PLUGS_PREFS PLUGS_CONTENT
failures=0
ran=0
fail() { echo "DocCommands: $*" >&2; failures=$((failures + 1)); }

# The marked blocks of one page, as records: KIND<TAB>LINE<TAB>FLAGS, then the block's lines
# (continuations joined), then a line holding only an ASCII record separator.
blocks() {
  awk '
    function flush() { if (kind != "") { printf "%s\n", "\036"; kind = "" } }
    /^<!-- checked -->$/ { flush(); kind = "run"; printf "run\t%d\t\n", NR; next }
    /^<!-- checked-script: .* -->$/ {
      flush(); kind = "script"; flags = $0
      sub(/^<!-- checked-script: /, "", flags); sub(/ -->$/, "", flags)
      printf "script\t%d\t%s\n", NR, flags; next
    }
    kind != "" && /^    / {
      line = substr($0, 5)
      if (pending != "") { line = pending " " line; pending = "" }
      if (line ~ /\\$/) { pending = substr(line, 1, length(line) - 1); next }
      print line; seen = 1; next
    }
    kind != "" && seen { flush(); seen = 0 }
    END { flush() }
  ' "$1"
}

# A shown command as this build runs it.
rewrite() {
  local cmd=$1
  # Scratch files first, so that a checkout or build that itself lies under /tmp keeps its path.
  cmd=${cmd//\/tmp\//$WORK/tmp/}
  cmd=${cmd//.\/build\/release\//$BUILD/}
  cmd=${cmd//.\/build\/test\//$BUILD/}
  if [[ $cmd =~ ^make\ play\ ARGS=\"([^\"]*)\"(.*)$ ]]; then
    cmd="$BUILD/plugpuzzle ${BASH_REMATCH[1]}${BASH_REMATCH[2]}"
  elif [[ $cmd =~ ^make\ play(.*)$ ]]; then
    cmd="$BUILD/plugpuzzle${BASH_REMATCH[1]}"
  fi
  # A window shown for playing closes by itself here.
  if [[ $cmd == *"$BUILD/plugpuzzle"* && $cmd != *--headless* && $cmd != *--script* &&
        $cmd != *--version* && $cmd != *--help* ]]; then
    cmd="${cmd%%#*} --frames 3"
  fi
  printf '%s' "$cmd"
}

cd "$SOURCE" || exit 1
for page in README.md docs/*.md; do
  kind="" line="" flags="" script=""
  while IFS= read -r text; do
    if [ "$text" = $'\036' ]; then
      if [ "$kind" = script ]; then
        ran=$((ran + 1))
        printf '%s' "$script" >"$WORK/block.txt"
        flags=${flags//\/tmp\//$WORK/tmp/}
        # shellcheck disable=SC2086
        "$BUILD/plugpuzzle" $flags --script "$WORK/block.txt" </dev/null >"$WORK/out.txt" 2>&1 ||
          fail "$page:$line: the script failed: $(tail -3 "$WORK/out.txt")"
      fi
      kind=""
      continue
    fi
    if [ -z "$kind" ]; then
      IFS=$'\t' read -r kind line flags <<<"$text"
      script=""
      continue
    fi
    if [ "$kind" = script ]; then
      script+="$text"$'\n'
      continue
    fi
    ran=$((ran + 1))
    cmd=$(rewrite "$text")
    if ! timeout 120 bash -c "$cmd" </dev/null >"$WORK/out.txt" 2>&1; then
      fail "$page:$line: '$text' failed: $(tail -3 "$WORK/out.txt")"
    elif grep -q "not written" "$WORK/out.txt"; then
      fail "$page:$line: '$text' wrote no picture: $(grep "not written" "$WORK/out.txt")"
    fi
  done < <(blocks "$page")
done
[ $ran -gt 0 ] || fail "no marked command found"
[ $failures = 0 ] && echo "DocCommands: $ran marked commands and scripts ran as the pages say"
exit $((failures > 0))
