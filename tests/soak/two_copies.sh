#!/usr/bin/env bash
# Two copies of the game on one prefs file, both earning (the Q key's thousand
# coins) and buying (the skip prop) at interleaved moments: nothing
# either earned may be lost. Each round starts on a fresh file; a copy's earnings
# are its last dumped balance minus its first (what it loaded at start), and the
# file must end holding exactly the sum of both.
#   two_copies.sh APP WORK_DIR [ROUNDS] [SEED]
set -euo pipefail
app=${1:?game binary}
work=${2:?work folder}
rounds=${3:-3}
seed=${4:-1}
mkdir -p "$work"
RANDOM=$seed
lost_total=0
earned_total=0

script_for() {  # a seeded script: coins earned and spent at random moments
  local out=$1
  {
    echo "wait 0.$((RANDOM % 9 + 1))"
    echo "dump"
    for _ in 1 2 3; do
      echo "wait 0.$((RANDOM % 9 + 1))"
      echo "key Q"
      echo "frames 1"
    done
    # No plug is aimed at: the other copy may have moved the stored level meanwhile.
    echo "wait 30.5"
    echo "click UI/UILevelPanel/PropPanel/NextLevelBtn"
    echo "wait 1.5"
    echo "key Q"
    echo "frames 1"
    echo "dump"
    echo "quit"
  } > "$out"
}

coins_of() {  # the balance of the first or last dump line of a run's output
  grep '^dump ' "$1" | "$2" -n 1 | grep -o '"coins":[-0-9.e+]*' | head -n 1 | cut -d: -f2
}

for ((round = 1; round <= rounds; round++)); do
  prefs="$work/two-copies.db"
  rm -f "$prefs" "$prefs"-wal "$prefs"-shm
  script_for "$work/a.txt"
  script_for "$work/b.txt"
  "$app" --headless --prefs "$prefs" --script "$work/a.txt" > "$work/a.out" 2> "$work/a.err" &
  a=$!
  sleep "0.0$((RANDOM % 10))"
  "$app" --headless --prefs "$prefs" --script "$work/b.txt" > "$work/b.out" 2> "$work/b.err" &
  b=$!
  wait $a || { echo "round $round: copy A failed"; cat "$work/a.err"; exit 1; }
  wait $b || { echo "round $round: copy B failed"; cat "$work/b.err"; exit 1; }
  earned=$(awk -v a0="$(coins_of "$work/a.out" head)" -v a1="$(coins_of "$work/a.out" tail)" \
               -v b0="$(coins_of "$work/b.out" head)" -v b1="$(coins_of "$work/b.out" tail)" \
               'BEGIN { printf "%.0f", (a1 - a0) + (b1 - b0) }')
  stored=$(sqlite3 "$prefs" "SELECT printf('%.0f', value) FROM prefs WHERE key = 'TotalMoney'")
  lost=$((earned - stored))
  earned_total=$((earned_total + earned))
  lost_total=$((lost_total + (lost > 0 ? lost : -lost)))
  if [ "$lost" -ne 0 ]; then
    echo "round $round: the copies earned $earned coins between them, the file holds $stored"
    exit 1
  fi
done
echo "two copies: $rounds rounds, $earned_total coins earned, $lost_total lost"
