#!/usr/bin/env bash
# Runs two builds' map_digests and fails unless they print the same lines.
# A third argument runs the candidate, e.g. wine for a Windows build, whose
# lines end in CR LF.
set -euo pipefail
reference=$1 candidate=$2 runner=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for side in reference candidate; do
    start=${EPOCHREALTIME/./}
    if [ "$side" = candidate ] && [ -n "$runner" ]; then
        "$runner" "$candidate" | tr -d '\r' >"$out/$side"
    else
        "${!side}" >"$out/$side"
    fi
    elapsed_ms=$(((${EPOCHREALTIME/./} - start) / 1000))
    echo "$side: ${!side}, $(wc -l <"$out/$side") lines in $elapsed_ms ms"
done

expected=10001
for side in reference candidate; do
    if [ "$(wc -l <"$out/$side")" -ne "$expected" ]; then
        echo "$side printed $(wc -l <"$out/$side") lines, not $expected" >&2
        exit 1
    fi
done
# A digest that ignored its input would make every picture's line alike.
distinct=$(cut -d' ' -f3 "$out/reference" | sort -u | wc -l)
echo "distinct picture digests: $distinct"
if [ "$distinct" -lt 9990 ]; then
    echo "too few distinct pictures: the digest does not see them" >&2
    exit 1
fi
if ! diff "$out/reference" "$out/candidate" >"$out/diff"; then
    echo "the builds differ ($(grep -c '^<' "$out/diff") lines):" >&2
    head -20 "$out/diff" >&2
    exit 1
fi
echo "same cell_map, raster and random state for every picture; same clock and seeds"
