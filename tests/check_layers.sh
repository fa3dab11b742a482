#!/usr/bin/env bash
# The modules depend one way: app uses the others, entry uses frame and
# markers; lesson uses common and, of frame, only its rules; frame, markers
# and sound use only common, which uses none. Fails on any #include that
# runs against that, and on a Qt header in lesson, which is standard C++.
set -euo pipefail
src="$1/src"
allowed() {
    case "$1" in
        app) echo "app common entry frame lesson markers sound" ;;
        entry) echo "entry common frame markers" ;;
        lesson) echo "lesson common frame/rodrules.h frame/change.h" ;;
        frame) echo "frame common" ;;
        markers) echo "markers common" ;;
        sound) echo "sound common" ;;
        common) echo "common" ;;
    esac
}
bad=0
for module in app entry lesson frame markers sound common; do
    ok=" $(allowed "$module") "
    while IFS=: read -r file _ include; do
        path="${include#*\"}"
        path="${path%%\"*}"
        target="${path%%/*}"
        if [[ "$ok" != *" $target "* && "$ok" != *" $path "* ]]; then
            echo "layering: $file includes $include"
            bad=1
        fi
    done < <(grep -rn '#include "' "$src/$module" | sed 's/:\([0-9]*\):/:\1:/' || true)
done
if grep -rn '#include <Q' "$src/lesson"; then
    echo "layering: lesson includes Qt"
    bad=1
fi
[ "$bad" -eq 0 ] && echo "layering: every include runs the allowed way"
exit "$bad"
