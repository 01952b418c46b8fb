#!/usr/bin/env bash
# rdcalc-cli opens the accuracy module only for --accuracy, from the place
# relative to itself that an installation gives it, and says why in the
# note where it is missing or does not load:
#   accuracymodule.sh RDCALC_CLI MODULE RELATIVE_PATH
# (RELATIVE_PATH: the module's path from the program's directory).
set -u
cli="$1" module="$2" relative="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin"
cp "$cli" "$tmp/bin/rdcalc-cli"
placed="$tmp/bin/$relative"
fail=0
check() {  # check NAME CONDITION-RESULT DETAIL
    if [ "$2" != 0 ]; then echo "FAIL: $1"; printf '%s\n' "$3"; fail=1; fi
}
row() { "$tmp/bin/rdcalc-cli" --separator=. --format=csv --no-header --accuracy -- 1 100 1 1; }
note() { row | sed 's/^\([^,]*,\)\{26\}//'; }
empty_cells=',,,,,,,,,,,,,'  # the 13 cells before the note

# No module beside the program.
out=$(row); status=$?
[ "$status" = 0 ] && [[ "$out" == *"$empty_cells"* ]] && \
  [ "$(note)" = "no accuracy record: the accuracy module is not available ($placed: cannot open shared object file: No such file or directory)" ]
check "missing module" $? "$out"

# A file that is no module.
mkdir -p "$(dirname "$placed")"
echo "not a library" >"$placed"
out=$(note)
[[ "$out" == "no accuracy record: the accuracy module is not available ("*"librdcalc-accuracy.so"*")" ]]
check "broken module" $? "$out"

# The module where an installation puts it: the records are there, and a
# run without --accuracy maps none of its libraries.
cp "$module" "$placed"
out=$(row)
[[ "$out" != *"$empty_cells"* ]] && [ "$(note)" = "" ]
check "installed module" $? "$out"
loaded=$(LD_DEBUG=files "$tmp/bin/rdcalc-cli" --separator=. 1 1 1 1 2>&1 >/dev/null | grep -c 'libflint\|librdcalc-accuracy')
[ "$loaded" = 0 ]
check "a run without --accuracy loads no accuracy library" $? "$loaded"
loaded=$(LD_DEBUG=files "$tmp/bin/rdcalc-cli" --separator=. --accuracy --format=csv 1 1 1 1 2>&1 >/dev/null \
  | grep -c 'file=.*libflint.*\[0\];  needed by .*librdcalc-accuracy')
[ "$loaded" != 0 ]
check "--accuracy loads them through the module" $? "$loaded"
exit $fail
