#!/usr/bin/env bash
# Fails, naming each line, when a layer includes a layer above it, or a platform library's header
# outside the layer that may use it. The layers, lowest first: engine; packages and sdk (side by side);
# game; content; app.
# Usage: check_layers.sh SOURCE_ROOT
set -uo pipefail
cd "$1" || exit 2

declare -A below=(
    [engine]="engine"
    [packages]="packages engine"
    [sdk]="sdk engine"
    [game]="game packages sdk engine"
    [content]="content game packages sdk engine"
    [app]="app content game packages sdk engine"
)
# The one layer that may include a platform library's headers.
platform_owner() {
    case "$1" in
        SDL* | GL* | EGL* | KHR*) echo app ;;
        sqlite3*) echo engine ;;
    esac
}

faults=0
for layer in "${!below[@]}"; do
    [ -d "$layer" ] || continue
    while IFS=: read -r file line text; do
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]]; then
            used="${BASH_REMATCH[1]}"
            [ -n "${below[$used]+x}" ] || continue  # not a layer (a header beside the file)
            if [[ " ${below[$layer]} " != *" $used "* ]]; then
                echo "$file:$line: $layer includes $used/, which is not below it"
                faults=$((faults + 1))
            fi
        elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
            header="${BASH_REMATCH[1]}"
            owner="$(platform_owner "$header")"
            if [ -n "$owner" ] && [ "$owner" != "$layer" ]; then
                echo "$file:$line: $layer includes <$header>, which only $owner/ may use"
                faults=$((faults + 1))
            fi
        fi
    done < <(grep -rnE --include='*.cpp' --include='*.hpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' "$layer")
done

# Within app/: common/ and sound/ serve both front-ends and include neither; headless/ includes the
# window only through its one seam, the offscreen frame saver.
if [ -d app ]; then
    while IFS=: read -r file line text; do
        [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"app/(headless|window)/([^\"]+)\" ]] || continue
        used="${BASH_REMATCH[1]}" header="app/${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
        case "$file" in
            app/common/* | app/sound/*)
                folder="${file#app/}" folder="${folder%%/*}"
                echo "$file:$line: app/$folder includes $header; $folder/ uses neither headless/ nor window/"
                faults=$((faults + 1))
                ;;
            app/headless/*)
                if [ "$used" = window ] && [ "$header" != app/window/frame_saver.hpp ]; then
                    echo "$file:$line: app/headless includes $header; headless/ uses window/ only through app/window/frame_saver.hpp"
                    faults=$((faults + 1))
                fi
                ;;
        esac
    done < <(grep -rnE --include='*.cpp' --include='*.hpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' app/common app/headless app/sound 2>/dev/null)
fi

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) cross the layers"
    exit 1
fi
echo "every include keeps to the layers"
