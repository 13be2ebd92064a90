#!/usr/bin/env bash
# Asks the bash completion of hopfield64-cli what it offers at a few places
# of a command line. Exits 77 (skipped) without the bash-completion package.
# Usage: completion_test.sh COMPLETION-FILE
set -uo pipefail

library=/usr/share/bash-completion/bash_completion
[ -r "$library" ] || { echo "bash-completion is not installed: skipped (scripts/setup installs it)"; exit 77; }
source "$library"
source "$1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch letters.txt pattern.txt

failures=0
expect() {  # LINE EXPECTED: the sorted offers after the whole LINE, the cursor at its end
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
    COMPREPLY=()
    _hopfield64_cli hopfield64-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    [ "$offered" = "$expected" ] || { echo "FAIL: '$line' offered '$offered', expected '$expected'"; failures=$((failures + 1)); }
}

expect 'hopfield64-cli re' 'recall'
expect 'hopfield64-cli recall --' '-- --fields --from-sample --json --lang --noise --noise-seed --order-seed --presses --reset --rule --samples --seed --self-connections --show-start --temperature --threshold --update'
expect 'hopfield64-cli basins --s' '--samples --seed --self-connections'
expect 'hopfield64-cli basins --o' '--order-seed'
expect 'hopfield64-cli ca' 'capacity capacity-scan'
expect 'hopfield64-cli capacity --' '-- --bias --json --neurons --noise --noise-seed --order-seed --patterns --rule --seed --self-connections --temperature --threads --threshold --trials --update'
expect 'hopfield64-cli te' 'temperature'
expect 'hopfield64-cli temperature --' '-- --from-sample --json --rule --runs --samples --seed --self-connections --sweeps --temperatures --threads'
expect 'hopfield64-cli weights --' '-- --json --rule --samples --self-connections'
expect 'hopfield64-cli basins --rule s' 'storkey'
expect 'hopfield64-cli recall --self-connections ' 'keep zero'
expect 'hopfield64-cli capacity --update s' 'sequential stochastic sync'
expect 'hopfield64-cli temperature --temperatures ' ''
expect 'hopfield64-cli on' 'one-step-error'
expect 'hopfield64-cli capacity-scan --r' '--recall-share --rule'
expect 'hopfield64-cli capacity-scan --rule s' 'storkey'
expect 'hopfield64-cli one-step-error --' '-- --json --neurons --patterns --seed --self-connections --threads --trials'
expect 'hopfield64-cli one-step-error --self-connections k' 'keep'
expect 'hopfield64-cli one-step-error --neurons ' ''
expect 'hopfield64-cli basins --update a' 'async'
expect 'hopfield64-cli recall --lang e' 'en'
expect 'hopfield64-cli basins --max-k ' ''
expect 'hopfield64-cli check --samples l' 'letters.txt'
expect 'hopfield64-cli check --samples=l' 'letters.txt'
expect 'hopfield64-cli recall --presses ' ''
expect 'hopfield64-cli sa' 'samples'
expect 'hopfield64-cli samples --' '-- --builtin --empty --images --invert --random --seed --threshold'
expect 'hopfield64-cli samples --builtin l' 'latin letters list'
expect 'hopfield64-cli samples --random ' ''
expect 'hopfield64-cli recall p' 'pattern.txt'
expect 'hopfield64-cli weights --p' ''

[ $failures = 0 ] && echo "completion passed"
exit $((failures > 0))
