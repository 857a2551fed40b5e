#!/usr/bin/env bash
# The folders stand in layers: state/ at the bottom (the state owner, the platform
# interfaces, the stop request, text conversions), the subsystems on it, host/ at the top.
# Nothing below host/ may include a host/ header, and the core no Qt header.
#   tests/check_layering.sh SOURCE_DIR
set -u
cd "${1:-$(dirname "$0")/..}"
status=0
folders=(state prepare execute errors values expressions objects events textio graphics
         scene3d files devices controls)
for folder in "${folders[@]}"; do
    [ -d "$folder" ] || continue
    while IFS= read -r hit; do
        echo "layering: $hit: only host/ may include host/ headers"
        status=1
    done < <(grep -rn '#include "host/' "$folder" --include='*.cpp' --include='*.h')
    while IFS= read -r hit; do
        echo "layering: $hit: Qt belongs in a qt/ folder"
        status=1
    done < <(grep -rnE '#include <Q[A-Za-z]+>' "$folder" --include='*.cpp' --include='*.h' |
             grep -v "^$folder/qt/")
done
[ $status -eq 0 ] && echo "layering: 1 passed, 0 failed" || echo "layering: 0 passed, 1 failed"
exit $status
