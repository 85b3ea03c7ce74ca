#!/bin/bash
# A start that cannot work says why and exits 2, quickly and before any window:
# no display (SDL left to fall back to its drivers that draw nowhere), no font
# for the text, a scene that cannot be read (said once).
# Usage: StartFailures.sh APP WORKDIR
set -u
APP=$1
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK" || exit 1
failures=0
fail() { echo "StartFailures: $*" >&2; failures=$((failures + 1)); }

# expect NAME RC TEXT [ENV=VALUE...] -- ARGS...: runs the game with ENV, within 20 s.
expect() {
  local name=$1 rc=$2 text=$3
  shift 3
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u PLUGS_CONTENT \
    SDL_AUDIODRIVER=dummy "${envs[@]}" "$APP" --prefs "$WORK/$name.db" "$@" \
    >"$WORK/$name.out" 2>"$WORK/$name.err"
  local got=$?
  [ "$got" = "$rc" ] || fail "$name: exit $got, not $rc; stderr: $(head -c 600 "$WORK/$name.err")"
  grep -qF -- "$text" "$WORK/$name.err" || fail "$name: stderr lacks '$text': $(head -c 600 "$WORK/$name.err")"
}

printf 'frames 2\nscreenshot %s\n' "$WORK/shot.png" >"$WORK/shot.txt"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$WORK/no-fonts.conf"

# No display, the driver not chosen: the window and the drawn script run both refuse.
expect window-no-display 2 "run the game with --headless" -- --frames 5
expect script-no-display 2 "no display" -- --size 64x64 --script "$WORK/shot.txt"
# Asked for by name, the offscreen driver is fine.
expect offscreen-by-name 0 "" SDL_VIDEODRIVER=offscreen -- --size 64x64 --frames 2
# No font anywhere: refused before the window opens, saying what to install.
expect window-no-font 2 "install fonts-comfortaa or fonts-dejavu-core" \
  SDL_VIDEODRIVER=offscreen FONTCONFIG_FILE="$WORK/no-fonts.conf" -- --size 64x64 --frames 2
expect script-no-font 2 "no font" \
  SDL_VIDEODRIVER=offscreen FONTCONFIG_FILE="$WORK/no-fonts.conf" -- --size 64x64 --script "$WORK/shot.txt"
# A scene that cannot be read is told once, before any window (there is no display here).
expect bad-scene 2 "nowhere.json: cannot open the file" -- --scene "$WORK/nowhere.json"
count=$(grep -c "nowhere.json" "$WORK/bad-scene.err")
[ "$count" = 1 ] || fail "bad-scene: the scene is named $count times: $(cat "$WORK/bad-scene.err")"
expect bad-scene-script 2 "nowhere.json: cannot open the file" SDL_VIDEODRIVER=offscreen -- \
  --size 64x64 --scene "$WORK/nowhere.json" --script "$WORK/shot.txt"
count=$(cat "$WORK/bad-scene-script.out" "$WORK/bad-scene-script.err" | grep -c "nowhere.json")
[ "$count" = 1 ] || fail "bad-scene-script: the scene is named $count times"
expect bad-scene-headless 2 "nowhere.json: cannot open the file" -- --headless --scene "$WORK/nowhere.json"
count=$(cat "$WORK/bad-scene-headless.out" "$WORK/bad-scene-headless.err" | grep -c "nowhere.json")
[ "$count" = 1 ] || fail "bad-scene-headless: the scene is named $count times"

[ $failures = 0 ] && echo "StartFailures: every start that cannot work said why and exited 2"
exit $((failures > 0))
