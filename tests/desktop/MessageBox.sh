#!/bin/bash
# A windowed start that fails shows its reason in a message box, on a real
# (virtual) X display, as a player started from the desktop entry would see it;
# closing the box ends the game with exit 2 and the reason on standard error.
# Usage: MessageBox.sh APP WORKDIR. Exit 77 (skipped) without xvfb-run or xdotool.
set -u
APP=$1
WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "MessageBox: $tool is not installed (tools/install-deps.sh)"; exit 77; }
done
rm -rf "$WORK" && mkdir -p "$WORK" || exit 1
cat >"$WORK/inside.sh" <<INSIDE
set -u
unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy "$APP" --prefs "$WORK/prefs.db" --scene "$WORK/nowhere.json" \
  >"$WORK/game.out" 2>"$WORK/game.err" &
game=\$!
# SDL's box is a window of its own (it carries no name to search for); the game waits on it.
sleep 3
kill -0 \$game 2>/dev/null || { echo "the game did not wait for a box"; exit 1; }
# Closed as a window manager would, each window of the display in turn until the game ends.
for i in \$(seq 1 20); do
  for wid in \$(xdotool search --class "" 2>/dev/null); do
    python3 "$HERE/../app/xvfb/close_window.py" \$wid 2>/dev/null
  done
  sleep 0.5
  kill -0 \$game 2>/dev/null || break
done
kill -0 \$game 2>/dev/null && { echo "closing the box did not end the game"; kill \$game; }
wait \$game
echo "exit \$?"
INSIDE
RESULT=$(timeout 90 xvfb-run -a -s "-screen 0 640x480x24" bash "$WORK/inside.sh" 2>&1)
echo "$RESULT"
echo "$RESULT" | grep -qx "exit 2" || { echo "MessageBox: the game did not end with exit 2" >&2; exit 1; }
grep -q "nowhere.json: cannot open the file" "$WORK/game.err" ||
  { echo "MessageBox: standard error lacks the reason: $(cat "$WORK/game.err")" >&2; exit 1; }
echo "MessageBox: the failed start was shown in a box and on standard error"
