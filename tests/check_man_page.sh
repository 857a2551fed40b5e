#!/usr/bin/env bash
# Checks the man page against the command: every option word of `velmora --help` appears in
# both the SYNOPSIS and the OPTIONS section of the page, and every option word of those two
# sections appears in the help text. When groff is installed, the page must also format
# without a warning.
# Usage: check_man_page.sh VELMORA_BINARY MAN_PAGE
set -u
velmora="$1"; page="$2"
problems=0

# The option words (--name) of a text, one a line, sorted and without repeats.
option_words() { grep -o -E -- '--[a-z][a-z-]*' | sort -u; }

# One section of the page, up to the next .SH, with roff's escaped minus made plain.
section() {
    awk -v want="$1" '/^\.SH/ { inside = ($0 ~ "^\\.SH \"?" want "\"?$"); next } inside' "$page" |
        sed 's/\\-/-/g'
}

help_text=$("$velmora" --help) || { echo "velmora --help failed"; exit 1; }
help_words=$(option_words <<<"$help_text")
[ -n "$help_words" ] || { echo "velmora --help names no option"; exit 1; }

for name in SYNOPSIS OPTIONS; do
    text=$(section "$name")
    if [ -z "$text" ]; then
        echo "the man page has no $name section"; problems=$((problems + 1)); continue
    fi
    page_words=$(option_words <<<"$text")
    missing=$(comm -23 <(echo "$help_words") <(echo "$page_words"))
    extra=$(comm -13 <(echo "$help_words") <(echo "$page_words"))
    if [ -n "$missing" ]; then
        echo "in velmora --help but not in the $name of the man page:" $missing
        problems=$((problems + 1))
    fi
    if [ -n "$extra" ]; then
        echo "in the $name of the man page but not in velmora --help:" $extra
        problems=$((problems + 1))
    fi
done

if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then
        echo "groff warns about the man page:"; echo "$warnings"; problems=$((problems + 1))
    fi
fi

[ "$problems" -eq 0 ] && echo "man page: options agree with velmora --help"
[ "$problems" -eq 0 ]
