#!/usr/bin/env bash
# --list-outputs over the golden cases: for each case, a dry run with the
# case's arguments must name exactly the files a real run writes (error files
# aside), leave the directory as it was, report on standard error what the
# real run prints, and fail where the real run fails.
#   list_outputs.sh --tool path/to/tagsmith [case...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
tool=""
cases=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    *) cases+=("$1"); shift ;;
  esac
done
[ -n "$tool" ] || { echo "usage: list_outputs.sh --tool TAGSMITH [case...]" >&2; exit 2; }
if [ ${#cases[@]} -eq 0 ]; then
  for d in "$here"/*/; do [ -d "$d/expected" ] && cases+=("$(basename "$d")"); done
fi

# Files under a directory that are new or differ from the case's input.
changed_files() {
  (cd "$1" && find . -type f | LC_ALL=C sort) | while IFS= read -r f; do
    f=${f#./}
    if [ ! -f "$2/input/$f" ] || ! cmp -s "$1/$f" "$2/input/$f"; then echo "$f"; fi
  done
}

passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${cases[@]}"; do
  case_dir="$here/$name"
  args=()
  if [ -f "$case_dir/args" ]; then
    while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < "$case_dir/args"
  fi
  # A size report is a dry run of its own, which --list-outputs does not go with.
  [ "${args[0]:-}" = "--size-report" ] && continue
  stdin=/dev/null
  [ -f "$case_dir/stdin" ] && stdin="$case_dir/stdin"
  real="$work/$name/real"
  dry="$work/$name/dry"
  mkdir -p "$real" "$dry"
  [ -d "$case_dir/input" ] && cp -a "$case_dir/input/." "$real/" && cp -a "$case_dir/input/." "$dry/"
  (cd "$real" && SOURCE_DATE_EPOCH=0 TAGSMITH_JOBS=1 "$tool" "${args[@]}" < "$stdin" > "$work/$name/real.out" 2>&1)
  real_status=$?
  (cd "$dry" && SOURCE_DATE_EPOCH=0 TAGSMITH_JOBS=4 "$tool" --list-outputs "${args[@]}" < "$stdin" \
     > "$work/$name/list" 2> "$work/$name/dry.err")
  dry_status=$?

  problems=""
  [ "$dry_status" = "$real_status" ] || problems+="status $dry_status, the run's $real_status; "
  cmp -s "$work/$name/dry.err" "$work/$name/real.out" || problems+="its report differs from the run's output; "
  [ -z "$(changed_files "$dry" "$case_dir")" ] || problems+="it changed files: $(changed_files "$dry" "$case_dir" | tr '\n' ' '); "
  if [ "$real_status" = 0 ]; then
    expected=$(changed_files "$real" "$case_dir" | grep -v '\.err$')
    listed=$(LC_ALL=C sort "$work/$name/list")
    [ "$listed" = "$expected" ] || problems+="listed [$(echo $listed)], the run wrote [$(echo $expected)]; "
  else
    [ ! -s "$work/$name/list" ] || problems+="a failing run listed files; "
  fi
  if [ -z "$problems" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED $name: $problems"
  fi
done
echo "list_outputs: $passed passed, $failed failed"
[ $failed -eq 0 ]
