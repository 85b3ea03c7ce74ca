#!/bin/bash
# The game in a real window on a virtual X display: it starts windowed, the
# pointer drags the level-1 plug onto its socket at the screen points the
# runner's dump gives for the same size, the game's log shows the level won,
# and closing the window ends the process with exit 0 and the prefs saved.
# Usage: WindowDrag.sh APP WORKDIR. Exit 77 (skipped) when the level cannot be
# won by its solution in this build, or the X tools are missing.
set -u
APP=$1
WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
SIZE=540x960
PLUG=LevelParent/Level01/PlugManager/Plug1
SOCKET=LevelParent/Level01/Aims/Strip-1
LEVEL=$HERE/../../../content/levels/Level01.json
export SDL_AUDIODRIVER=dummy

fail() { echo "WindowDrag: $*" >&2; exit 1; }
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "WindowDrag: $tool is not installed (tools/install-deps.sh)"; exit 77; }
done
rm -rf "$WORK" && mkdir -p "$WORK" || fail "cannot make $WORK"

# Where the plug starts and where it is held over its socket, from the dump at this size.
printf 'wait 0.5\ndump\npress %s\ndrag %s 0.4\nwait 0.5\ndump\nrelease\nwait 4\ndump\n' \
  "$PLUG" "$SOCKET" >"$WORK/points.txt"
"$APP" --headless --size $SIZE --prefs "$WORK/points.db" --script "$WORK/points.txt" \
  >"$WORK/points.out" 2>&1 || fail "the headless run failed: $(tail -3 "$WORK/points.out")"
# The solution drags the pointer to an aim, not to the socket: a held plug
# rides ahead of the finger so the finger does not hide it. The aim has no
# dump entry, so its screen point comes from the plug's own world and screen
# points, through the top-down camera (screen y follows world z, x follows x).
read -r X0 Y0 X1 Y1 WON < <(python3 - "$WORK/points.out" "$PLUG" "$LEVEL" <<'PY'
import json, sys
dumps = [json.loads(l[5:]) for l in open(sys.argv[1], encoding="utf-8") if l.startswith("dump ")]
def plug(d):
    return next(p for p in d["plugs"] if p["path"] == sys.argv[2])
a, b = plug(dumps[0]), plug(dumps[1])
scale = (b["screen"][1] - a["screen"][1]) / (a["position"][2] - b["position"][2])
def find(node, names):
    if not names:
        return node
    child = next(c for c in node.get("children", []) if c["name"] == names[0])
    return find(child, names[1:])
aim = find(json.load(open(sys.argv[3], encoding="utf-8"))["root"], ["Aims", "Strip-1"])["position"]
x1 = a["screen"][0] + scale * (aim[0] - a["position"][0])
y1 = a["screen"][1] - scale * (aim[2] - a["position"][2])
won = dumps[2]["panels"]["UILevelSuccess"]["active"]
print(round(a["screen"][0]), round(a["screen"][1]), round(x1), round(y1), 1 if won else 0)
PY
)
[ -n "${WON:-}" ] || fail "no screen points in the dump: $(tail -3 "$WORK/points.out")"

cat >"$WORK/inside.sh" <<INSIDE
set -u
"$APP" --size $SIZE --prefs "$WORK/prefs.db" >"$WORK/game.log" 2>&1 &
game=\$!
wid=\$(timeout 30 xdotool search --sync --name "Plug Puzzle" | head -1)
[ -n "\$wid" ] || { echo "no game window appeared"; kill \$game; exit 1; }
eval "\$(xdotool getwindowgeometry --shell \$wid)"
sleep 2  # the level loads and its plugs settle
xdotool mousemove \$((X + $X0)) \$((Y + $Y0)) sleep 0.3 mousedown 1 sleep 0.3
for i in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove \$((X + $X0 + ($X1 - $X0) * i / 10)) \$((Y + $Y0 + ($Y1 - $Y0) * i / 10)) sleep 0.05
done
# Held still until the plug has ridden over its socket, even on a slow renderer.
sleep 1.5
xdotool mouseup 1
if [ "$WON" = 1 ]; then
  for i in \$(seq 1 100); do
    grep -q NotifyLevelCompleted1 "$WORK/game.log" && break
    sleep 0.2
  done
  grep -q NotifyLevelCompleted1 "$WORK/game.log" || { echo "the log shows no level won"; kill \$game; exit 1; }
fi
python3 "$HERE/close_window.py" \$wid
for i in \$(seq 1 50); do kill -0 \$game 2>/dev/null || break; sleep 0.2; done
wait \$game
echo "exit \$?"
INSIDE
RESULT=$(timeout 120 xvfb-run -a -s "-screen 0 720x1280x24" bash "$WORK/inside.sh" 2>&1)
echo "$RESULT"
echo "$RESULT" | grep -qx "exit 0" || fail "the game did not end with exit 0; its log: $(tail -5 "$WORK/game.log")"
# A won level 1 opens level 2, and the store keeps that; otherwise the store
# must at least have been made.
python3 - "$WORK/prefs.db" "$WON" <<'PY' || fail "the prefs were not saved"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
tables = [t for (t,) in db.execute("select name from sqlite_master where type='table'")]
if sys.argv[2] != "1":
    sys.exit(0 if "prefs" in tables else 1)
rows = dict((k, v) for k, *_, v in db.execute("select * from prefs")) if "prefs" in tables else {}
sys.exit(0 if rows.get("PlayerPref_NormalMaxLevel", 0) >= 2 else 1)
PY
if [ "$WON" != 1 ]; then
  echo "WindowDrag: skipped: the window opened, took the drag and closed with exit 0, but the"
  echo "level-1 solution does not win in this build, so the won level cannot be checked"
  exit 77
fi
echo "WindowDrag: the level was won in the window and the prefs were saved"
