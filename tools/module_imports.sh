#!/usr/bin/env bash
# The program's export list: every symbol its modules import, as a dynamic list for the linker.
# The program exports these and no others; a symbol listed that the program does not define is
# left alone by the linker (the modules' imports from Qt and the C library). The list is rewritten
# only when it changes, so that rebuilding a module relinks the program only when its imports do.
#   module_imports.sh <nm> <list> <module>...
set -eu
nm=$1 list=$2; shift 2
new=$list.new
{
    echo "{"
    for module in "$@"; do "$nm" -D --undefined-only "$module"; done | awk '{print $NF}' | sed 's/@.*//' | sort -u |
        sed 's/.*/  &;/'
    echo "};"
} > "$new"
if cmp -s "$new" "$list"; then rm -f "$new"; else mv "$new" "$list"; fi
