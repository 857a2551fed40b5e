#!/usr/bin/env bash
# Runs every program test: NAME.bas through `velmora --headless`, with NAME.in as standard
# input when present, and compares standard output, standard error and the exit status
# with NAME.out, NAME.err and NAME.code. Each program runs in a scratch copy of its folder,
# so programs may create files. A NAME.files list names files the program writes; each is
# compared with NAME.files.d/FILE after masking trace dates and times as DATE|TIME.
# NAME.args holds program arguments, NAME.timeout the --timeout in seconds (30 otherwise),
# NAME.env environment settings (VARIABLE=value, one a line) for that program only, and
# NAME.actions user actions played on its widgets (--actions).
# Usage: run_programs.sh VELMORA_BINARY PROGRAMS_DIR [FILTER]
set -u
velmora="$(realpath "$1")"; root="$(realpath "$2")"; filter="${3:-}"
pass=0; fail=0
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT

mask() { sed -E 's#^[0-9]{2}/[0-9]{2}/[0-9]{4}\|[0-9]{2}:[0-9]{2}:[0-9]{2}#DATE|TIME#'; }

while IFS= read -r bas; do
    rel="${bas#$root/}"; name="${rel%.bas}"
    [ -n "$filter" ] && [[ "$rel" != *"$filter"* ]] && continue
    dir=$(dirname "$bas"); base=$(basename "$name")
    work="$scratch/$name"; rm -rf "$work"; mkdir -p "$work"
    cp -r "$dir"/. "$work"/
    input=/dev/null; [ -f "$dir/$base.in" ] && input="$dir/$base.in"
    args=(); [ -f "$dir/$base.args" ] && read -r -a args < "$dir/$base.args"
    limit=30; [ -f "$dir/$base.timeout" ] && limit=$(cat "$dir/$base.timeout")
    settings=(); [ -f "$dir/$base.env" ] && mapfile -t settings < "$dir/$base.env"
    actions=(); [ -f "$dir/$base.actions" ] && actions=(--actions "$base.actions")
    (cd "$work" && env "${settings[@]}" QT_QPA_PLATFORM=offscreen timeout 60 "$velmora" --headless --timeout "$limit" \
        "${actions[@]}" "$base.bas" "${args[@]}" <"$input" >"$work/.stdout" 2>"$work/.stderr")
    code=$?
    problems=""
    expected_code=0; [ -f "$dir/$base.code" ] && expected_code=$(cat "$dir/$base.code")
    [ "$code" = "$expected_code" ] || problems+="exit status $code, expected $expected_code"$'\n'
    for stream in out err; do
        want="$dir/$base.$stream"; got="$work/.std$stream"
        [ "$stream" = out ] && got="$work/.stdout" || got="$work/.stderr"
        if [ -f "$want" ]; then
            d=$(diff -u "$want" "$got" --label "expected $stream" --label "actual $stream") ||
                problems+="$d"$'\n'
        elif [ -s "$got" ]; then
            problems+="unexpected std$stream:"$'\n'"$(head -c 2000 "$got")"$'\n'
        fi
    done
    if [ -f "$dir/$base.files" ]; then
        while IFS= read -r f; do
            [ -z "$f" ] && continue
            if [ ! -f "$work/$f" ]; then problems+="file $f was not written"$'\n'; continue; fi
            d=$(diff -u "$dir/$base.files.d/$f" <(mask <"$work/$f") --label "expected $f" \
                --label "actual $f") || problems+="$d"$'\n'
        done < "$dir/$base.files"
    fi
    if [ -z "$problems" ]; then
        pass=$((pass + 1))
    else
        fail=$((fail + 1))
        printf 'FAIL %s\n%s\n' "$rel" "$problems"
    fi
done < <(find "$root" -name '*.bas' | sort)

echo "programs: $pass passed, $fail failed"
[ "$fail" -eq 0 ]
