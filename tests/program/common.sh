# Sourced by each test, whose argument is the build folder.
set -euo pipefail
build=$(readlink -f "$1")
sources=$(readlink -f "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export ALSOFT_DRIVERS=null
# Under the sanitizers the leak checker would add a table of its own to what the game says on standard error.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
# Whatever window a test opens stays off the desktop of whoever runs the tests: on the test's own X server, or on none.
unset WAYLAND_DISPLAY WAYLAND_SOCKET
if [ -z "${IN_XVFB:-}" ]; then
    unset DISPLAY
    export SDL_VIDEODRIVER=offscreen
fi

fail() {
    echo "$*" >&2
    exit 1
}
