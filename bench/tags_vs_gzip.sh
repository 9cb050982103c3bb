#!/usr/bin/env bash
# Converts a generated site of about 6 MiB of status pages whose table rows
# mostly show a live value through a display tag, with a settings form after
# every third table (200 pages, each with a page header), as one batch,
# against `gzip -6` over the same files, in three rounds. A second site of
# half the pages shows that peak memory does not grow with the number of
# pages. Prints each leg's best time, its throughput against gzip and its
# peak memory.
#   bench/tags_vs_gzip.sh [path/to/tagsmith]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$top/build/tagsmith}
tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

make_site() {
  "$top/bench/make_status_site.sh" "$1" "$2"
}
make_site site 200
make_site half 100
: > WvUsrDct.txt
input_bytes=$(cat site/*.htm | wc -c)
half_bytes=$(cat half/*.htm | wc -c)

. "$top/bench/legs.sh"

# A page holds some 300 items: room for 800 in each list.
for round in 1 2 3; do
  run_leg tags "$tool" -BUFFERSIZEMULTIPLIER 8 site.bat
  TAGSMITH_JOBS=1 run_leg tags1 "$tool" -BUFFERSIZEMULTIPLIER 8 site.bat
  TAGSMITH_JOBS=1 run_leg half1 "$tool" -BUFFERSIZEMULTIPLIER 8 half.bat
  run_leg gzip gzip -6 -k -f site/*.htm
done
reason=$(grep -m 1 -E 'Error|cannot|Can.t' "$work/tags.log" || true)

awk -v tags="$(best tags)" -v tags1="$(best tags1)" -v half1="$(best half1)" -v gz="$(best gzip)" \
    -v in_bytes="$input_bytes" -v half_bytes="$half_bytes" -v reason="$reason" 'function leg(name, result, bytes,   f) {
  if (result == "failed") { printf "%-22s failed%s\n", name, reason != "" ? ": " reason : ""; return }
  split(result, f, " ")
  t = f[1] > 0 ? f[1] : 0.01
  # Throughput against gzip is in bytes per second, so the half site compares too.
  printf "%-22s %6.3f s  %7.1f MiB/s  %5.2f x gzip  peak %6.1f MiB\n", name, f[1], bytes / 1048576 / t,
         (bytes / t) / (in_bytes / gzip_t), f[2] / 1024
}
BEGIN {
  mib = in_bytes / 1048576
  split(gz, g, " ")
  gzip_t = g[1] > 0 ? g[1] : 0.01
  printf "input                  200 pages, %.1f MiB\n", mib
  leg("tag pages", tags, in_bytes)
  leg("tag pages, 1 thread", tags1, in_bytes)
  leg("100 pages, 1 thread", half1, half_bytes)
  leg("gzip -6", gz, in_bytes)
}'
