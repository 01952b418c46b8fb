#!/usr/bin/env bash
# The bash completion of rdcalc-cli, sourced and asked as bash asks it: the
# words typed so far and the one being completed, with "=" breaking words
# (bash's default) and without.
set -u
source "$1"
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
touch points.tsv other.tsv
fail=0

# expect "WORD|WORD|..." (the words, the last being completed) "REPLIES"
expect() {
    IFS='|' read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *'|' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _rdcalc_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
    if [ "$got" != "$2" ]; then
        echo "FAIL: completing '$1': '$got', not '$2'"
        fail=1
    fi
}

expect 'rdcalc-cli|--form' '--format='
expect 'rdcalc-cli|--ex' '--exact'
expect 'rdcalc-cli|--p' '--progress='
expect 'rdcalc-cli|--format|=|c' 'csv'
expect 'rdcalc-cli|--format|=|' 'csv json text'
expect 'rdcalc-cli|--format|=' 'csv json text'
expect 'rdcalc-cli|--progress|=|a' 'always auto'
expect 'rdcalc-cli|--format=j' '--format=json'
expect 'rdcalc-cli|--sweep=' '--sweep=t: --sweep=x:'
expect 'rdcalc-cli|--grid|=|' 'x:'
expect 'rdcalc-cli|--threads=' ''
expect 'rdcalc-cli|--batch|p' 'points.tsv'
expect 'rdcalc-cli|--batch|points.tsv|' 'other.tsv points.tsv'
expect 'rdcalc-cli|1|100|1|' ''
expect 'rdcalc-cli|--|--f' ''
expect 'rdcalc-cli|--batch|--|-' ''

[ "$(complete -p rdcalc-cli)" = "complete -F _rdcalc_cli rdcalc-cli" ] ||
    { echo "FAIL: not the completion of rdcalc-cli: $(complete -p rdcalc-cli)"; fail=1; }
[ $fail -eq 0 ] && echo "all passed"
exit $fail
