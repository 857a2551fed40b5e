#!/usr/bin/env bash
# Checks the README's table of what is built against the keyword table: each keyword whose
# handler is Execute_Not_Built must be found in the "Not built yet" column, every other
# keyword in the "Built" column. A cell names keywords in backticks, either whole (`INPUT`)
# or as a family (`3D_...`: every keyword that starts with 3D_); a whole name wins over a
# family, and a longer family over a shorter one. A name or family that matches no keyword
# is reported too, so the table cannot keep a stale entry.
# Usage: check_readme_status.sh KEYWORD_TABLE.cpp README.md
set -u
table="$1"; readme="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# Keyword, then 1 when built, 0 when not; the comment keyword (an apostrophe) is left out.
grep -E '^ *\{"[A-Z0-9_]+",' "$table" |
    sed -E 's/^ *\{"([A-Z0-9_]+)",.*,[[:space:]]*([A-Za-z_][A-Za-z_0-9<>]*)\},?.*$/\1 \2/' |
    awk '{ print $1, ($2 == "Execute_Not_Built" ? 0 : 1) }' | sort -u >"$work/keywords"
if [ ! -s "$work/keywords" ] || grep -q -v -E '^[A-Z0-9_]+ [01]$' "$work/keywords"; then
    echo "cannot read the keyword table $table"; exit 1
fi
if [ "$(cut -d' ' -f1 "$work/keywords" | uniq -d)" != "" ]; then
    echo "a keyword has rows that are built and rows that are not:"
    cut -d' ' -f1 "$work/keywords" | uniq -d; exit 1
fi

# The entries of the table under "## What is built": column, then name or family.
awk '
    /^## / { inside = ($0 ~ /^## What is built/); next }
    !inside || !/^\|/ || /^\|[- |]*$/ { next }
    {
        n = split($0, cell, "|")
        if (cell[3] ~ /^ *Built *$/) next              # the header row
        for (c = 3; c <= 4 && c <= n; c++) {
            text = cell[c]
            while (match(text, /`[^`]*`/)) {
                entry = substr(text, RSTART + 1, RLENGTH - 2)
                text = substr(text, RSTART + RLENGTH)
                if (entry ~ /^[A-Z0-9_]+(\.\.\.)?$/) print (c == 3 ? 1 : 0), entry
            }
        }
    }' "$readme" >"$work/entries"
if [ ! -s "$work/entries" ]; then
    echo "$readme has no table of keywords under a heading \"## What is built\""; exit 1
fi

awk '
    FNR == NR { built[$1] = $2; next }
    {
        entry = $2
        if (entry ~ /\.\.\.$/) { family[substr(entry, 1, length(entry) - 3)] = $1 }
        else if (entry in whole && whole[entry] != $1) { print "`" entry "` stands in both columns"; bad = 1 }
        else whole[entry] = $1
    }
    END {
        for (k in built) {
            if (k in whole) { column = whole[k]; used[k] = 1 }
            else {
                best = ""
                for (f in family)
                    if (substr(k, 1, length(f)) == f && length(f) > length(best)) best = f
                if (best == "") { print k " is missing from the table"; bad = 1; continue }
                column = family[best]; used[best "..."] = 1
            }
            if (column != built[k]) {
                print k (built[k] ? " is built" : " is not built") " but stands in the " \
                      (column ? "Built" : "Not built yet") " column"
                bad = 1
            }
        }
        for (e in whole) if (!(e in used)) { print "`" e "` is no keyword"; bad = 1 }
        for (f in family) if (!((f "...") in used)) {
            print "`" f "...` is the family of no keyword left to it"; bad = 1
        }
        exit bad
    }' "$work/keywords" "$work/entries" | sort
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && echo "README: the table of what is built agrees with the keyword table"
exit "$status"
