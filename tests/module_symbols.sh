#!/usr/bin/env bash
# The program's modules take the program's own code from the program (it exports their imports):
# every symbol a module needs must be exported by the program or by a library either of them
# loads, or the module would fail to open at its first use. A static library's object the program
# itself no longer uses is left out of it, so this is checked on every build.
#   module_symbols.sh <program> <module>...
set -eu
program=$1; shift
libraries() { ldd "$1" | awk '/=> \//{print $3}'; }
defined() { nm -D --defined-only "$1" | awk '{print $NF}' | sed 's/@.*//'; }
status=0
for module in "$@"; do
    offered=$( { defined "$program"; for l in $(libraries "$program") $(libraries "$module"); do defined "$l"; done; } | sort -u)
    missing=$(nm -D --undefined-only "$module" | awk '$1 == "U" {print $2}' | sed 's/@.*//' | sort -u | comm -23 - <(echo "$offered"))
    if [ -n "$missing" ]; then
        echo "$(basename "$module") needs symbols that $(basename "$program") does not offer:"
        echo "$missing" | head -20 | c++filt
        status=1
    else
        echo "$(basename "$module"): every symbol it needs is offered"
    fi
done
exit $status
