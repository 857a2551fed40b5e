#!/usr/bin/env bash
# Runs the examples of Markdown documents (the user's guide, the README) and compares what
# they print with what the documents show.
#
# A fenced block marked `velmora` is a program. The fenced blocks right after it (only blank
# lines between) say how it runs:
#   `input`   its standard input (otherwise it reads nothing)
#   `output`  what it writes on standard output; every program must have one
#   `error`   what it writes on standard error, then a last line "[exit status N]"; without an
#             error block standard error must be empty and the status 0
# Each program runs headless in a folder of its own, so it may write files. A program whose
# first line is "REM NAME.bas" is also saved as NAME.bas in the document's folder, where the
# `console` blocks run as one shell session: each "$ COMMAND" line runs in bash with velmora
# on the PATH and standard error joined to standard output, and the lines up to the next
# "$ " line are what it prints.
# Usage: run_doc_examples.sh VELMORA_BINARY DOCUMENT.md...
set -u
velmora="$(realpath "$1")"; shift
pass=0; fail=0
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

# Cuts DOCUMENT into DIR/NNN.bas (.in, .out, .err) and DIR/NNN.console, with DIR/NNN.line
# holding the line of the document where the example starts. Problems of form go to
# DIR/problems, one a line.
extract() {
    awk -v dir="$2" '
    function start(name) { file = dir "/" name; printf "" > file }
    function problem(text) { print FILENAME ":" NR ": " text > (dir "/problems") }
    # A fence may be indented (a block inside a list item): its indent is cut from its lines.
    /^ *```/ && !inside {
        indent = match($0, /```/) - 1
        kind = substr($0, indent + 4); sub(/[ \t].*/, "", kind)
        inside = 1; file = ""
        if (kind == "velmora" || kind == "console") {
            n++; current = sprintf("%03d", n); print NR > (dir "/" current ".line")
            start(current (kind == "velmora" ? ".bas" : ".console"))
            follows = (kind == "velmora"); seen[current] = kind; at[current] = NR
        } else if (kind == "input" || kind == "output" || kind == "error") {
            ext = kind == "input" ? "in" : kind == "output" ? "out" : "err"
            if (!follows) problem("a block `" kind "` must follow a velmora block")
            else if ((current, ext) in had) problem("a second block `" kind "`")
            else { start(current "." ext); had[current, ext] = 1 }
        } else {
            follows = 0
        }
        next
    }
    /^ *```[ \t]*$/ && inside { inside = 0; if (file != "") close(file); next }
    inside {
        line = $0
        for (i = 0; i < indent && substr(line, 1, 1) == " "; i++) line = substr(line, 2)
        if (file != "") print line > file
        next
    }
    /[^ \t]/ { follows = 0 }
    END {
        if (inside) problem("the last block is not closed")
        for (c in seen) if (seen[c] == "velmora" && !((c, "out") in had))
            problem("the velmora block at line " at[c] " has no output block")
    }' "$1"
}

# The expected status of an error file (its last line "[exit status N]"), which it then loses.
split_status() {
    local err="$1" last
    last=$(tail -n 1 "$err")
    if [[ "$last" =~ ^\[exit\ status\ ([0-9]+)\]$ ]]; then
        sed -i '$d' "$err"
        echo "${BASH_REMATCH[1]}"
    else
        echo 0
    fi
}

run_program() {  # DOC_DIR NNN
    local dir="$1" n="$2" name=example.bas work="$1/run/$2" input=/dev/null code expected
    local first
    first=$(head -n 1 "$dir/$n.bas")
    [[ "$first" =~ ^REM\ ([A-Za-z0-9_]+\.bas)$ ]] && name="${BASH_REMATCH[1]}"
    mkdir -p "$work"; cp "$dir/$n.bas" "$work/$name"
    [ -f "$dir/$n.in" ] && input="$dir/$n.in"
    (cd "$work" && timeout 60 "$velmora" --headless --timeout 20 "$name" \
        <"$input" >"$work/.stdout" 2>"$work/.stderr")
    code=$?
    [ -f "$dir/$n.err" ] || : >"$dir/$n.err"
    expected=$(split_status "$dir/$n.err")
    problems=""
    [ "$code" = "$expected" ] || problems+="exit status $code, expected $expected"$'\n'
    local d
    d=$(diff -u "$dir/$n.out" "$work/.stdout" --label "shown output" --label "actual output") ||
        problems+="$d"$'\n'
    # Blanks at the ends of lines are not compared here: several messages end in one, which
    # an editor may strip from the document.
    d=$(diff -u -Z "$dir/$n.err" "$work/.stderr" --label "shown error" --label "actual error") ||
        problems+="$d"$'\n'
}

run_console() {  # DOC_DIR NNN
    local dir="$1" n="$2" transcript="$1/$2.transcript"
    grep '^\$ ' "$dir/$n.console" | cut -c3- >"$dir/$n.commands"
    # One session: the status of a command is still $? for the next one.
    (cd "$dir/files" && PATH="$(dirname "$velmora"):$PATH" bash -c '
        status=0
        while IFS= read -r command <&3; do
            printf "\$ %s\n" "$command"
            (exit $status); eval "$command" </dev/null 2>&1; status=$?
        done 3<"$1"' session "$dir/$n.commands") >"$transcript" 2>&1
    problems=""
    local d
    d=$(diff -u "$dir/$n.console" "$transcript" --label "shown session" \
        --label "actual session") || problems+="$d"$'\n'
}

for doc in "$@"; do
    dir="$scratch/$(basename "$doc" .md)"; mkdir -p "$dir/files"
    extract "$doc" "$dir"
    if [ -s "$dir/problems" ]; then
        fail=$((fail + 1)); printf 'FAIL %s\n' "$doc"; cat "$dir/problems"; continue
    fi
    for bas in "$dir"/*.bas; do
        [ -e "$bas" ] || continue
        first=$(head -n 1 "$bas")
        [[ "$first" =~ ^REM\ ([A-Za-z0-9_]+\.bas)$ ]] && cp "$bas" "$dir/files/${BASH_REMATCH[1]}"
    done
    for example in "$dir"/*.line; do
        [ -e "$example" ] || continue
        n=$(basename "$example" .line)
        if [ -f "$dir/$n.bas" ]; then run_program "$dir" "$n"; else run_console "$dir" "$n"; fi
        if [ -z "$problems" ]; then
            pass=$((pass + 1))
        else
            fail=$((fail + 1))
            printf 'FAIL %s, example at line %s\n%s\n' "$doc" "$(cat "$example")" "$problems"
        fi
    done
done

echo "documentation examples: $pass passed, $fail failed"
[ "$fail" -eq 0 ] && [ "$pass" -gt 0 ]
