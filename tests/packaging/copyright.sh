#!/bin/sh
# debian/copyright, which the packages and an install carry, holds the
# copyright line and the licence of LICENSE, word for word.
set -eu
license=$1
copyright=$2
line=$(sed -n 's/^Copyright (c) //p' "$license")
[ "$(sed -n 's/^Copyright: //p' "$copyright")" = "$line" ] ||
    { echo "debian/copyright does not name the copyright of LICENSE: $line"; exit 1; }
# The licence's paragraphs: indented by one blank, "." for an empty line.
notice=$(awk 'found && /^ / { line = substr($0, 2); print (line == "." ? "" : line); next } /^License: Expat$/ { found = 1; next } found { exit }' "$copyright")
[ "$notice" = "$(sed '1,/^Copyright (c) /d' "$license" | sed '1{/^$/d}')" ] ||
    { echo "debian/copyright does not hold the licence of LICENSE"; exit 1; }
