# Sourced by the check scripts: a scratch folder taken away at exit, and
# fail, which reports a fault and counts it, so that one run shows them all.
# shellcheck shell=bash
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
