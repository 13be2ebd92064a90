#!/bin/sh
# Builds the Debian package from an already built tree and fails on any error
# or warning that lintian finds in it. Usage: lintian_test.sh CPackConfig.cmake
set -eu
config=$1

if ! command -v lintian >/dev/null; then
    echo "lintian is missing: skipped (scripts/setup installs it)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack -G DEB --config "$config" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
# Info tags are shown but do not fail the test.
lintian --info --display-info --fail-on error,warning "$work"/*.deb
