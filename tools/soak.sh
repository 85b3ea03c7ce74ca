#!/usr/bin/env bash
# The long soak of `make soak`, against the sanitizer build's binary: the kill
# soak, two copies on one file, and the random-play monkey in both scenes.
# Figures go to standard output; the first failure stops the soak with its seed.
#   tools/soak.sh BUILD_DIR   (KILLS, ROUNDS, FRAMES and SEED from the environment)
set -euo pipefail
build=${1:?build folder}
root=$(cd "$(dirname "$0")/.." && pwd)
app="$build/plugpuzzle"
work="$build/soak"
kills=${KILLS:-1000}
rounds=${ROUNDS:-20}
frames=${FRAMES:-1000000}
seed=${SEED:-$(date +%s)}
mkdir -p "$work"
echo "soak: seed $seed"
bash "$root/tests/soak/kill_soak.sh" "$app" "$work/kill" "$kills" "$seed"
bash "$root/tests/soak/two_copies.sh" "$app" "$work/two" "$rounds" "$seed"
"$build/tests/soak/random_play" --app "$app" --work "$work/main" --frames "$frames" --seed "$seed"
"$build/tests/soak/random_play" --app "$app" --work "$work/template" --frames "$frames" \
  --seed "$seed" --scene template
