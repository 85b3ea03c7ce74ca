#!/usr/bin/env bash
# The game killed (SIGKILL) at random moments of play, over and over on one
# prefs file: after every kill the file passes SQLite's integrity check, the
# game starts on it, and nothing the game had committed is missing. What was
# committed is read from the run's own dumps: a dump shows the level and coins
# after their writes returned, so the file must hold at least that level and at
# least those coins (the soak only earns: wins, the Q key's thousand, J's skips),
# and every level's stars at least as the dump shows them (replays from the level
# map only ever raise them).
# With DISK_KB the prefs file lives on a tmpfs of that size (root only), so the
# disk fills up during play: writes then fail by design, so the dumps are no
# record of what was committed, and what is checked is that the file stays whole
# and the game starts on it.
#   kill_soak.sh APP WORK_DIR [KILLS] [SEED] [DISK_KB]
set -uo pipefail
app=${1:?game binary}
work=${2:?work folder}
kills=${3:-20}
seed=${4:-1}
disk_kb=${5:-}
content=$(cd "$(dirname "$0")/../../content" && pwd)
mkdir -p "$work"
RANDOM=$seed
prefs="$work/kill-soak.db"
if [ -n "$disk_kb" ]; then
  if [ "$(id -u)" -ne 0 ]; then echo "kill soak: a full disk needs root (a tmpfs); skipped"; exit 0; fi
  mkdir -p "$work/disk"
  mountpoint -q "$work/disk" && umount "$work/disk"
  mount -t tmpfs -o size="${disk_kb}k" tmpfs "$work/disk" || exit 1
  trap 'umount "$work/disk"' EXIT
  # Room for the file, its log index and a few pages of log: the disk fills during play.
  head -c $(( (disk_kb - 64) * 1024 )) /dev/zero > "$work/disk/filler" 2>/dev/null
  prefs="$work/disk/kill-soak.db"
fi
full_writes=0
rm -f "$prefs" "$prefs"-wal "$prefs"-shm
checked=0
lost=0

stored() { sqlite3 "$prefs" "SELECT printf('%.0f', value) FROM prefs WHERE key = '$1'" 2>/dev/null; }

script_for() {  # seeded play from the stored level: its solution, coins, skips, quits
  local level
  level=$(stored LevelNum)
  level=${level:-1}
  {
    echo "wait 0.5"
    echo "dump"
    for _ in $(seq $((RANDOM % 6 + 2))); do
      case $((RANDOM % 6)) in
        0) echo "key Q"; echo "frames 1" ;;
        1) echo "key J"; echo "wait 0.6"; level=$((level + 1)) ;;
        2) if [ "$level" -le 40 ]; then
             printf -v file "%s/levels/Level%02d.solution.txt" "$content" "$level"
             grep -v '^dump' "$file"
             echo "click UI/UILevelSuccess/Window/NextLevelBtn"
             echo "wait 2.5"
             level=$((level + 1))
           fi ;;
        3) echo "key K"; echo "wait 0.3" ;;
        4) if [ "$level" -gt 1 ]; then  # level 1 again from the map, then back to the own level
             echo "click UI/UILevelPanel/MapBtn"
             echo "click UI/LevelMapPanel/Body/Viewport/Content/Level1"
             grep -v '^dump' "$content/levels/Level01.solution.txt"
             echo "click UI/UILevelSuccess/Window/NextLevelBtn"
             echo "wait 2.5"
           fi ;;
        *) echo "wait 0.$((RANDOM % 9 + 1))" ;;
      esac
      echo "dump"
    done
    [ $((RANDOM % 4)) -eq 0 ] && echo "quit"
  } > "$work/play.txt"
}

for ((kill = 1; kill <= kills; kill++)); do
  script_for
  "$app" --headless --prefs "$prefs" --script "$work/play.txt" > "$work/play.out" 2> "$work/play.err" &
  pid=$!
  sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  rc=$?
  # A script that aims at a plug of a level it did not expect (a boss offer came in
  # between, say) ends with exit 2 and, by design, takes back its own writes: its
  # dumps are then no record of what stays, so only the file's health is checked.
  stale=0
  # (The kill may land while it takes them back, so the error line decides, not the exit code.)
  if grep -q "unknown path" "$work/play.err"; then stale=1; fi
  if [ $rc -ne 0 ] && [ $rc -ne 137 ] && [ $stale -eq 0 ]; then
    echo "kill $kill: the game failed on its own (exit $rc):"; tail -5 "$work/play.err"; exit 1
  fi
  integrity=$(sqlite3 "$prefs" "PRAGMA integrity_check" 2>&1)
  if [ "$integrity" != "ok" ]; then echo "kill $kill: integrity check says: $integrity"; exit 1; fi
  [ $stale -eq 1 ] && continue
  if [ -n "$disk_kb" ]; then
    grep -q "progress is not saved" "$work/play.out" && full_writes=$((full_writes + 1))
    continue
  fi
  last=$(grep '^dump ' "$work/play.out" | tail -n 1)
  if [ -n "$last" ]; then
    level=$(grep -o '"num":[0-9]*' <<< "$last" | head -n 1 | cut -d: -f2)
    coins=$(grep -o '"coins":[-0-9.e+]*' <<< "$last" | head -n 1 | cut -d: -f2)
    have_level=$(stored LevelNum); have_coins=$(stored TotalMoney)
    checked=$((checked + 2))
    for pair in $(grep -o '"LevelStars[0-9]*":[0-9]*' <<< "$last" | tr -d '"'); do
      key=${pair%%:*}; shown=${pair##*:}; have=$(stored "$key")
      checked=$((checked + 1))
      if [ "${have:-0}" -lt "$shown" ]; then
        echo "kill $kill: the run showed $key $shown, the file holds ${have:-nothing}"; lost=$((lost + 1))
        cp "$work/play.txt" "$work/lost-$kill.txt"; cp "$work/play.out" "$work/lost-$kill.out"
      fi
    done
    if [ "${have_level:-1}" -lt "$level" ]; then
      echo "kill $kill: the run showed level $level, the file holds ${have_level:-nothing}"; lost=$((lost + 1))
      cp "$work/play.txt" "$work/lost-$kill.txt"; cp "$work/play.out" "$work/lost-$kill.out"
    fi
    if awk -v h="${have_coins:-0}" -v c="$coins" 'BEGIN { exit !(h + 0.5 < c) }'; then
      echo "kill $kill: the run showed $coins coins, the file holds ${have_coins:-nothing}"; lost=$((lost + 1))
      cp "$work/play.txt" "$work/lost-$kill.txt"; cp "$work/play.out" "$work/lost-$kill.out"
    fi
  fi
done
# The game still starts on the file and plays.
printf 'wait 0.5\ndump\nquit\n' > "$work/start.txt"
if ! "$app" --headless --prefs "$prefs" --script "$work/start.txt" > "$work/start.out" 2>&1; then
  echo "the game does not start on the file after the kills:"; tail -5 "$work/start.out"; exit 1
fi
if [ -n "$disk_kb" ]; then
  echo "kill soak on a ${disk_kb} KB disk: $kills kills, $full_writes runs saw writes fail, the file whole and the game starting after each"
  exit 0
fi
echo "kill soak: $kills kills, $checked values checked, $lost lost"
[ $lost -eq 0 ]
