#!/usr/bin/env bash
# Golden cases: each folder under tests/golden/ holds
#   input/     the files the run starts with (copied into a fresh temporary directory)
#   args       the command-line arguments, one per line (optional)
#   stdin      what standard input holds (optional; empty otherwise)
#   expected/  stdout, status, files/ with every file the run created or changed,
#              and removed, the input files the run removed (only when there are any)
#   compile-only  why the case's generated C cannot link on its own (optional;
#              read by link.sh)
# The run uses SOURCE_DATE_EPOCH=0, so header times are fixed. Each case runs
# converting in turn (TAGSMITH_JOBS=1). A case whose input is a list runs once
# more with four threads converting ahead (TAGSMITH_JOBS=4); both runs must
# give the expected results. A case counts as a list when its input files hold
# a batch file (.bat, .tsb, .kbf in any case, also a default TSmith.* one), or
# when an argument or the stdin text ends in a batch extension or holds a "*"
# (a directory wildcard). A single file converts the same way on any number of
# threads, so its second run would test nothing.
#
#   run.sh --tool path/to/tagsmith [--update] [case...]
# --update rewrites expected/ from the actual results; read every refreshed
# diff (git diff tests/golden) before committing it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
tool=""
update=0
cases=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --update) update=1; shift ;;
    *) cases+=("$1"); shift ;;
  esac
done
[ -n "$tool" ] || { echo "usage: run.sh --tool TAGSMITH [--update] [case...]" >&2; exit 2; }
if [ ${#cases[@]} -eq 0 ]; then
  for d in "$here"/*/; do [ -d "$d/expected" ] || [ -d "$d/input" ] && cases+=("$(basename "$d")"); done
fi

passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
is_list() {
  local case_dir=$1
  [ -d "$case_dir/input" ] && find "$case_dir/input/" -type f | grep -qiE '\.(bat|tsb|kbf)$' && return 0
  cat "$case_dir/args" "$case_dir/stdin" 2> /dev/null | grep -qiE '\*|\.(bat|tsb|kbf)[[:space:]]*$'
}

for name in "${cases[@]}"; do
  [ -d "$here/$name" ] || { echo "FAILED $name (no such case)"; failed=$((failed + 1)); continue; }
  jobs_list=1
  [ $update -eq 0 ] && is_list "$here/$name" && jobs_list="1 4"
  for jobs in $jobs_list; do
    case_dir="$here/$name"
    run="$work/$name/run$jobs"
    actual="$work/$name/actual$jobs"
    mkdir -p "$run" "$actual/files"
    [ -d "$case_dir/input" ] && cp -a "$case_dir/input/." "$run/"
    args=()
    if [ -f "$case_dir/args" ]; then
      while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < "$case_dir/args"
    fi
    stdin=/dev/null
    [ -f "$case_dir/stdin" ] && stdin="$case_dir/stdin"
    (cd "$run" && SOURCE_DATE_EPOCH=0 TAGSMITH_JOBS=$jobs "$tool" "${args[@]}" < "$stdin" > "$actual/stdout" 2>&1)
    echo $? > "$actual/status"
    # Every file that is new or differs from the input.
    (cd "$run" && find . -type f | LC_ALL=C sort) | while IFS= read -r f; do
      f=${f#./}
      if [ ! -f "$case_dir/input/$f" ] || ! cmp -s "$run/$f" "$case_dir/input/$f"; then
        mkdir -p "$actual/files/$(dirname "$f")"
        cp "$run/$f" "$actual/files/$f"
      fi
    done
    rmdir "$actual/files" 2> /dev/null  # git keeps no empty folders
    if [ -d "$case_dir/input" ]; then
      (cd "$case_dir/input" && find . -type f | LC_ALL=C sort) | while IFS= read -r f; do
        [ -f "$run/$f" ] || echo "${f#./}"
      done > "$actual/removed"
      [ -s "$actual/removed" ] || rm "$actual/removed"
    fi
    if [ $update -eq 1 ]; then
      rm -rf "$case_dir/expected"
      cp -a "$actual" "$case_dir/expected"
      echo "updated $name"
      continue
    fi
    if diff -r "$case_dir/expected" "$actual" > "$work/$name/diff" 2>&1; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "FAILED $name (TAGSMITH_JOBS=$jobs)"
      head -n 40 "$work/$name/diff"
    fi
  done
done
[ $update -eq 1 ] && exit 0
echo "golden: $passed passed, $failed failed"
[ $failed -eq 0 ]
