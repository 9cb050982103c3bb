#!/usr/bin/env bash
# Every generated C file of the golden cases must compile against the
# stand-in server header.
#   compile.sh [C compiler]
set -u
here=$(cd "$(dirname "$0")" && pwd)
cc=${1:-cc}
support="$here/../support"
passed=0
failed=0
while IFS= read -r -d '' f; do
  # Generated files include "KtExtern.h" and, for pages, the user dictionary
  # header that was generated beside them.
  if "$cc" -std=c99 -Wall -Werror -fsyntax-only -I "$support" -I "$(dirname "$f")" -x c "$f" 2> /tmp/golden_compile.$$; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED ${f#$here/}"
    head -n 20 /tmp/golden_compile.$$
  fi
done < <(find "$here" -path '*/expected/files/*' -name '*.c' -print0 | LC_ALL=C sort -z)
rm -f /tmp/golden_compile.$$
echo "golden_compile: $passed passed, $failed failed"
[ $failed -eq 0 ]
