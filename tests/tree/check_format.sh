#!/usr/bin/env bash
# Fails, naming each place, when a C++ source of ours differs from the style in .clang-format.
# Usage: check_format.sh SOURCE_ROOT CLANG_FORMAT
set -euo pipefail
cd "$1"
mapfile -t files < <(find engine packages sdk game content app tests bench -type f \
                         \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) | sort)
"$2" --dry-run --Werror "${files[@]}"
