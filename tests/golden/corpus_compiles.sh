#!/usr/bin/env bash
# Every page that converts compiles: the inputs of the page fuzzer's corpus
# are run through the tool the way fuzz/page_fuzzer.cpp runs them (the first
# byte picks the file name and the switches, the rest is the page, beside the
# same user dictionary), and so are the pages of the golden cases' inputs,
# each as a page of its own with no switch byte set. Of every run that
# succeeds, each generated C file must compile as C with warnings as errors
# against the stand-in server header, with trigraphs on as a strict compiler
# has them. A run that fails is fine: the page was refused.
#
#   corpus_compiles.sh --tool TAGSMITH [--cc C_COMPILER] [input...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
support="$top/tests/support"
tool=""
cc=cc
inputs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --cc) cc=$2; shift 2 ;;
    *) inputs+=("$1"); shift ;;
  esac
done
[ -n "$tool" ] || { echo "usage: corpus_compiles.sh --tool TAGSMITH [--cc CC] [input...]" >&2; exit 2; }

# As in link.sh: stubs may leave parameters unused and an object extension
# initialises only the fields its page uses.
cflags=(-std=c99 -trigraphs -Wall -Wextra -Werror -Wno-unused-parameter
        -Wno-missing-field-initializers)
names=(page.htm style.css doc.pdf vars.var)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The golden pages become inputs of the corpus's form: a switch byte, then
# the page. The byte only chooses the file name by the page's extension.
golden="$work/golden"
mkdir -p "$golden"
if [ ${#inputs[@]} -eq 0 ]; then
  while IFS= read -r -d '' f; do inputs+=("$f"); done \
    < <(find "$top/fuzz/corpus/page_fuzzer" -type f -print0 | LC_ALL=C sort -z)
  i=0
  while IFS= read -r -d '' f; do
    case "${f,,}" in
      *.htm | *.html) byte='\000' ;;
      *.css) byte='\001' ;;
      *.var) byte='\003' ;;
      *) continue ;;
    esac
    i=$((i + 1))
    rel=${f#$here/}
    out="$golden/$i-${rel//\//_}"
    { printf "$byte"; cat "$f"; } > "$out"
    inputs+=("$out")
  done < <(find "$here" -path '*/input/*' -type f -print0 | LC_ALL=C sort -z)
fi

# What the firmware around the pages supplies is supplied here: an empty
# header for each header that a page's INCLUDE names (unless the system has
# it), and a value for each name that the page itself gives and no header
# defines (a macro for a number, a static value, a part of an OID). Names
# that the tool makes of its own, and the server's, get none: their absence
# fails.
headers="$work/headers"
compile() {
  local c=$1 input=$2 defines=() names header
  while IFS= read -r header; do
    case "/$header/" in */../*) continue ;; esac
    mkdir -p "$(dirname "$headers/$header")" && touch "$headers/$header"
  done < <(sed -n 's/^#include [<"]\(.*\)[>"]$/\1/p' "$c" | grep -v '^KtExtern.h$')
  for _ in 1 2 3 4; do
    if LC_ALL=C "$cc" "${cflags[@]}" "${defines[@]}" -I "$support" -I "$(dirname "$c")" \
        -idirafter "$headers" -c -o "$work/object.o" -x c "$c" > "$work/log" 2>&1; then
      return 0
    fi
    names=$(sed -n "s/.*error: '\([A-Za-z_][A-Za-z0-9_]*\)' undeclared.*/\1/p" "$work/log" | sort -u |
            while IFS= read -r name; do
              # As the page wrote it, or as a NAME that the tool made it from
              # ("if" gives "if_", "a-b" gives "a_b").
              pattern=$(printf '%s' "$name" | sed 's/_/./g; s/\.$/.?/')
              grep -qaE -- "$pattern" "$input" && printf '%s\n' "$name"
            done)
    [ -n "$names" ] || return 1
    while IFS= read -r name; do defines+=("-D$name=1"); done <<< "$names"
  done
  return 1
}

converted=0
refused=0
failed=0
for input in "${inputs[@]}"; do
  run="$work/run"
  rm -rf "$run"
  mkdir -p "$run"
  printf 'ROW = C_oTR C_oTD "a"\nCELL = "b" C_xTD\nCTL = "\\001\\177"\n' > "$run/WvUsrDct.txt"
  options=$(od -An -tu1 -N1 "$input" | tr -d ' ')
  options=${options:-0}
  name=${names[$((options & 3))]}
  tail -c +2 "$input" > "$run/$name"
  args=(-BUFFERSIZEMULTIPLIER 3)
  ((options & 4)) && args+=(-MINIMIZEWHITESPACE)
  ((options & 8)) && args+=(-IGNOREWHITESPACEAFTEREOL)
  ((options & 16)) && args+=(-MAXBYTESINITEM 40)
  ((options & 32)) && args+=(-ALLOWEDCHARACTERSPERLINE 20)
  ((options & 64)) && args+=(-DOSOFTPAGECOMPRESSION)
  ((options & 128)) && args+=(-USEJAVASCRIPT -ALLOWMACRONAMEFORNUMBERS -EXTENDEDASCIIESCAPECHAR 27)
  if ! (cd "$run" && SOURCE_DATE_EPOCH=0 "$tool" "${args[@]}" "$name" < /dev/null > "$work/stdout" 2>&1); then
    refused=$((refused + 1))
    continue
  fi
  converted=$((converted + 1))
  shown=${input#$top/}
  shown=${shown#$work/golden/}
  while IFS= read -r -d '' c; do
    if ! compile "$c" "$input"; then
      failed=$((failed + 1))
      echo "FAILED to compile $(basename "$c") of $shown"
      head -n 12 "$work/log"
      break
    fi
  done < <(find "$run" -name '*.c' -print0 | LC_ALL=C sort -z)
done
echo "corpus_compiles: $converted inputs converted, $refused refused"
echo "corpus_compiles: $((converted - failed)) passed, $failed failed"
[ $failed -eq 0 ]
