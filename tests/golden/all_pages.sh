#!/usr/bin/env bash
# Every page of the golden cases in one batch run, converted in turn and with
# four threads converting ahead: both runs must succeed and leave the same
# files and console text.
#
# The pages are those that a case converts with the default settings and
# without a failure: cases whose expected status is 0, whose arguments hold no
# switch and whose input holds no TsSetUp.txt. Of such a case, every source
# named by a "Converting" line of its expected stdout that has a page
# extension is taken. Each case's input is copied into a folder of its own,
# and the batch names the pages there in case order; a page whose base name
# an earlier page has is left out, since one run gives every object its own
# name. A page's folder gets the
# case's user dictionary when it has none of its own (the run reads the first
# dictionary it finds).
#
#   all_pages.sh --tool path/to/tagsmith
set -u
here=$(cd "$(dirname "$0")" && pwd)
tool=""
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    *) echo "usage: all_pages.sh --tool TAGSMITH" >&2; exit 2 ;;
  esac
done
[ -n "$tool" ] || { echo "usage: all_pages.sh --tool TAGSMITH" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
site="$work/site"
mkdir -p "$site"
pages=0
declare -A taken
for case_dir in "$here"/*/; do
  case_dir=${case_dir%/}
  name=$(basename "$case_dir")
  [ "$(cat "$case_dir/expected/status" 2> /dev/null)" = 0 ] || continue
  [ -f "$case_dir/input/TsSetUp.txt" ] && continue
  [ -f "$case_dir/args" ] && grep -q '^[-/]' "$case_dir/args" && continue
  listed=0
  while IFS= read -r page; do
    page=${page%$'\r'}
    base=$(basename "$page"); base=${base%.*}
    [ -n "${taken[$base]+x}" ] && continue
    taken[$base]=1
    if [ $listed -eq 0 ]; then
      cp -a "$case_dir/input" "$site/$name"
      listed=1
    fi
    dir=$(dirname "$site/$name/$page")
    if [ ! -f "$dir/WvUsrDct.txt" ] && [ -f "$site/$name/WvUsrDct.txt" ]; then
      cp "$site/$name/WvUsrDct.txt" "$dir/"
    fi
    printf '%s/%s\n' "$name" "$page" >> "$site/pages.bat"
    pages=$((pages + 1))
  done < <(sed -n 's/^Converting //p' "$case_dir/expected/stdout" 2> /dev/null |
           grep -iE '\.(css|htm|html|js|pdf|txt|var|wml|xml|xsl)$')
done
[ $pages -gt 0 ] || { echo "all_pages: no pages found"; exit 1; }

for jobs in 1 4; do
  cp -a "$site" "$work/run$jobs"
  (cd "$work/run$jobs" && SOURCE_DATE_EPOCH=0 TAGSMITH_JOBS=$jobs "$tool" pages.bat < /dev/null > "$work/stdout$jobs" 2>&1)
  echo $? > "$work/status$jobs"
done
failed=0
if [ "$(cat "$work/status1")" != 0 ]; then
  echo "FAILED: the batch run of $pages pages failed (status $(cat "$work/status1"))"
  tail -n 20 "$work/stdout1"
  failed=1
fi
for what in status stdout; do
  if ! diff "$work/${what}1" "$work/${what}4" > "$work/diff" 2>&1; then
    echo "FAILED: $what differs between one and four threads"
    head -n 40 "$work/diff"
    failed=1
  fi
done
if ! diff -r "$work/run1" "$work/run4" > "$work/diff" 2>&1; then
  echo "FAILED: the files differ between one and four threads"
  head -n 40 "$work/diff"
  failed=1
fi
echo "all_pages: $pages pages from $(ls "$site" | grep -vc '^pages.bat$') cases"
exit $failed
