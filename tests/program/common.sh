# Sourced by each test, whose argument is the build folder.
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export ALSOFT_DRIVERS=null

fail() {
    echo "$*" >&2
    exit 1
}
