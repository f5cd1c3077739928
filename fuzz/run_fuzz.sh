#!/usr/bin/env bash
# A minute of libFuzzer from pictures mapgen-render draws, the kept seeds
# (pictures stored turned with EXIF, JPEG and PNG, arithmetic-coded, and
# WebP)
# and every input that once crashed the target. An input that crashes it
# now is left in OUT as crash-*: fix the fault, then keep the input in
# fuzz/crashes.
#   FUZZER  the fuzz target    RENDER  a mapgen-render to draw the seeds
#   CRASHES fuzz/crashes       OUT     the fuzz build's folder
#   SEEDS   fuzz/seeds
set -euo pipefail
fuzzer=$1 render=$2 crashes=$3 out=$4 seeds=$5
rm -rf "$out/seeds" "$out/corpus"
mkdir -p "$out/corpus"
"$render" --state 5 --first 40 --count 3 --out "$out/seeds" >/dev/null
cp "$crashes"/* "$seeds"/* "$out/seeds/"
"$fuzzer" -max_total_time=60 -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
