#!/usr/bin/env bash
# The modules depend one way: app uses the others, entry uses frame and
# markers; frame, markers and sound use only common, which uses none. Fails on
# any #include that runs against that.
set -euo pipefail
src="$1/src"
allowed() {
    case "$1" in
        app) echo "app common entry frame markers sound" ;;
        entry) echo "entry common frame markers" ;;
        frame) echo "frame common" ;;
        markers) echo "markers common" ;;
        sound) echo "sound common" ;;
        common) echo "common" ;;
    esac
}
bad=0
for module in app entry frame markers sound common; do
    ok=" $(allowed "$module") "
    while IFS=: read -r file _ include; do
        target="${include#*\"}"
        target="${target%%/*}"
        if [[ "$ok" != *" $target "* ]]; then
            echo "layering: $file includes $include"
            bad=1
        fi
    done < <(grep -rn '#include "' "$src/$module" | sed 's/:\([0-9]*\):/:\1:/' || true)
done
[ "$bad" -eq 0 ] && echo "layering: every include runs the allowed way"
exit "$bad"
