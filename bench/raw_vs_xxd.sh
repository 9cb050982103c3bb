#!/usr/bin/env bash
# Converts a 64 MiB random file with tagsmith and with `xxd -i` in the same
# run; prints both times, their ratio and each one's peak memory.
#   bench/raw_vs_xxd.sh [path/to/tagsmith]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$top/build/tagsmith}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c $((64 * 1024 * 1024)) /dev/urandom > "$work/blob.bin"
cd "$work"

# Best of three runs: the first write of a large file also measures the
# kernel's page cache, which varies from run to run.
measure() {  # prints "seconds peak_kib"
  for i in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time.$i" "$@" > /dev/null
  done
  sort -n "$work"/time.? | head -n 1
}
read -r t_tool m_tool < <(measure "$tool" blob.bin)
read -r t_xxd m_xxd < <(measure sh -c 'xxd -i blob.bin > blob_xxd.c')
size_tool=$(stat -c %s blob.c)
size_xxd=$(stat -c %s blob_xxd.c)
awk -v tt="$t_tool" -v tx="$t_xxd" -v mt="$m_tool" -v mx="$m_xxd" -v st="$size_tool" -v sx="$size_xxd" 'BEGIN {
  printf "input        64 MiB random bytes\n"
  printf "tagsmith     %6.2f s  %7.1f MiB/s  peak %6.1f MiB  output %d bytes\n", tt, 64 / (tt > 0 ? tt : 0.01), mt / 1024, st
  printf "xxd -i       %6.2f s  %7.1f MiB/s  peak %6.1f MiB  output %d bytes\n", tx, 64 / (tx > 0 ? tx : 0.01), mx / 1024, sx
  printf "speed-up     %6.1f x\n", tx / (tt > 0 ? tt : 0.01)
}'
