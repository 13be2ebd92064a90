#!/usr/bin/env bash
# --help and --version without a display, and a wrong option refused.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail

program=$1
version=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# xcb, with no display to connect to, is what a text console offers.
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@"; }

for option in --help -h; do
    out=$(without_display "$option" 2>&1) || fail "$option: exit code $?"
    grep -q -- '--data-folder' <<<"$out" || fail "$option does not describe --data-folder: $out"
done
for option in --version -v; do
    out=$(without_display "$option" 2>&1) || fail "$option: exit code $?"
    [ "$out" = "hopfield64 $version" ] || fail "$option printed '$out'"
done

# Russian where the desktop names no language, English for other languages.
for wrong in --bogus extra; do
    out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C QT_QPA_PLATFORM=offscreen "$program" "$wrong" 2>&1 >/dev/null)
    status=$?
    [ $status = 2 ] || fail "$wrong: exit code $status"
    grep -q "hopfield64: .*«${wrong#--}».* Справка: 'hopfield64 --help'" <<<"$out" || fail "$wrong: $out"
    out=$(LANGUAGE=en QT_QPA_PLATFORM=offscreen "$program" "$wrong" 2>&1 >/dev/null)
    grep -q "hopfield64: .*'${wrong#--}'.* See 'hopfield64 --help'" <<<"$out" || fail "$wrong in English: $out"
done
out=$(LANG=en_GB.UTF-8 without_display --help 2>&1)
grep -q '^Usage: ' <<<"$out" && grep -q "user's data folder" <<<"$out" || fail "--help in English: $out"
out=$(LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG=C without_display --help 2>&1)
grep -q 'папке данных пользователя' <<<"$out" || fail "--help by default: $out"
# The language chosen in the window's menu rules over the desktop's.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir "$settings/hopfield64"
printf '[General]\nlanguage=en\n' >"$settings/hopfield64/hopfield64.ini"
out=$(XDG_CONFIG_HOME=$settings LANG=ru_RU.UTF-8 without_display --help 2>&1)
grep -q "user's data folder" <<<"$out" || fail "--help after English was chosen: $out"

[ $failures = 0 ] && echo "command line passed"
exit $((failures > 0))
