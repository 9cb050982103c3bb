#!/usr/bin/env bash
# The flash that page text takes, as the size report counts it (stored text
# items and the user dictionary's table), against the sum of `gzip -9` of
# each page the report counts: for the generated status site of 200 pages
# and for the example site. Nothing is timed.
#   bench/flash_vs_gzip.sh [path/to/tagsmith]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$top/build/tagsmith}
tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line for a site: its report's total against gzip -9 of its pages.
# Runs in the site's directory with the given arguments.
compare() {
  local label=$1
  shift
  local report=$work/report.json
  if ! "$tool" --size-report --format=json "$@" > "$report" 2> "$work/run.log"; then
    echo "$label: the size report failed:" >&2
    cat "$work/run.log" >&2
    return 1
  fi
  local flash gzipped=0 pages=0 source
  flash=$(sed -n 's/^  "stored_text_and_table_bytes": \([0-9]*\)$/\1/p' "$report")
  while IFS= read -r source; do
    gzipped=$((gzipped + $(gzip -9 -c "$source" | wc -c)))
    pages=$((pages + 1))
  done < <(sed -n 's/^      "source": "\(.*\)",$/\1/p' "$report")
  awk -v label="$label" -v pages="$pages" -v flash="$flash" -v gz="$gzipped" 'BEGIN {
    printf "%-18s %6d %14d %14d %8.2f\n", label, pages, flash, gz, (gz > 0 ? flash / gz : 0)
  }'
}

printf "%-18s %6s %14s %14s %8s\n" site pages "flash bytes" "gzip -9 bytes" ratio
mkdir "$work/status"
(
  cd "$work/status"
  "$top/bench/make_status_site.sh" site 200
  : > WvUsrDct.txt
  # A page holds some 300 items: room for 800 in each list.
  compare "status site" -BUFFERSIZEMULTIPLIER 8 site.bat
)
cp -a "$top/examples/site" "$work/example"
(
  cd "$work/example"
  compare "example site"
)
