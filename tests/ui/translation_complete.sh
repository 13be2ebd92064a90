#!/usr/bin/env bash
# The English translation has every text of the window's sources, and no text
# the sources no longer hold: lupdate, run over a copy, changes nothing.
# Usage: translation_complete.sh LUPDATE SOURCE-FOLDER TS-FILE
set -euo pipefail

lupdate=$1
sources=$2
translation=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$translation" "$work/copy.ts"
"$lupdate" -silent -locations none -extensions cpp,h "$sources" -ts "$work/copy.ts"
if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$work/copy.ts"; then
    echo "FAIL: $(basename "$translation") lacks the texts marked unfinished or holds those marked vanished or obsolete;" \
        "run the target update_translations and translate them" >&2
    exit 1
fi
echo "translation complete"
