#!/usr/bin/env bash
# The generated C files of golden cases, built the way firmware builds them:
# every expected/files/**/*.c of a case is compiled as C with warnings as
# errors against the stand-in server header, and the files of a successful
# run are linked together with the stand-in server (tests/support/server.c)
# into one program, which then runs. The link is what catches an object that
# two files define, or one that a file names and no file defines.
#
# A case is compiled only, not linked, when its run failed (its files may stop
# half way), or when it holds a file "compile-only" that says why its files
# cannot make one program on their own.
#
#   link.sh [--cc C_COMPILER] [case...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
support=$(cd "$here/../support" && pwd)
cc=cc
cases=()
while [ $# -gt 0 ]; do
  case "$1" in
    --cc) cc=$2; shift 2 ;;
    *) cases+=("${1%/}"); shift ;;
  esac
done
if [ ${#cases[@]} -eq 0 ]; then
  for d in "$here"/*/expected/files; do
    d=${d%/expected/files}
    cases+=("$(basename "$d")")
  done
fi

# Two warnings of -Wextra are about what the generated C is meant to be: an
# access-function stub takes the parameters of its kind and may use none, and
# an object extension initialises only the fields its page uses. Trigraphs are
# read, as strict C and some embedded compilers read them: one in a string
# literal is a warning, so an error.
cflags=(-std=c99 -trigraphs -Wall -Wextra -Werror -Wno-unused-parameter
  -Wno-missing-field-initializers)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
for name in "${cases[@]}"; do
  files_dir="$here/$name/expected/files"
  out="$work/$name"
  mkdir -p "$out"
  sources=()
  if [ -d "$files_dir" ]; then
    while IFS= read -r -d '' f; do sources+=("$f"); done \
      < <(find "$files_dir" -name '*.c' -print0 | LC_ALL=C sort -z)
  fi
  link=1
  if [ "$(cat "$here/$name/expected/status" 2> /dev/null)" != 0 ]; then
    link=0
    echo "$name: the run failed; compiling only"
  elif [ -f "$here/$name/compile-only" ]; then
    link=0
    echo "$name: compiling only: $(cat "$here/$name/compile-only")"
  fi

  flags=("${cflags[@]}")
  # A failed run stops half way, leaving items that no list refers to yet.
  [ $link -eq 0 ] && [ ! -f "$here/$name/compile-only" ] && flags+=(-Wno-unused-variable)
  ok=1
  objects=()
  i=0
  for f in "${sources[@]}"; do
    i=$((i + 1))
    object="$out/$i.o"
    # A page includes "KtExtern.h", which includes the user dictionary
    # header generated in the run's directory; the page may sit below it.
    if ! "$cc" "${flags[@]}" -I "$support" -I "$files_dir" -I "$(dirname "$f")" \
        -c -o "$object" -x c "$f" > "$out/log" 2>&1; then
      ok=0
      echo "FAILED to compile ${f#$here/}"
      head -n 20 "$out/log"
    fi
    objects+=("$object")
  done
  if [ $ok -eq 1 ] && [ $link -eq 1 ]; then
    if ! "$cc" "${cflags[@]}" -I "$support" -o "$out/program" -x c "$support/server.c" \
        -x none "${objects[@]}" > "$out/log" 2>&1; then
      ok=0
      echo "FAILED to link $name"
      head -n 20 "$out/log"
    elif ! "$out/program" > "$out/log" 2>&1; then
      ok=0
      echo "FAILED to run the program of $name"
      head -n 20 "$out/log"
    fi
  fi
  if [ $ok -eq 1 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done
echo "golden_link: $passed passed, $failed failed"
[ $failed -eq 0 ]
