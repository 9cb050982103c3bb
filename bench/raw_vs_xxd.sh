#!/usr/bin/env bash
# Converts a 64 MiB random file with tagsmith and with `xxd -i` in the same
# run; prints both times, their ratio and each one's peak memory.
#   bench/raw_vs_xxd.sh [path/to/tagsmith]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$top/build/tagsmith}
tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c $((64 * 1024 * 1024)) /dev/urandom > "$work/blob.bin"
cd "$work"

. "$top/bench/legs.sh"

# Best of three runs: the first write of a large file also measures the
# kernel's page cache, which varies from run to run.
for i in 1 2 3; do
  run_leg tool "$tool" blob.bin
  run_leg xxd sh -c 'xxd -i blob.bin > blob_xxd.c'
done
for leg in tool xxd; do
  if [ "$(best $leg)" = failed ]; then
    echo "$leg failed:" >&2
    cat "$work/$leg.log" >&2
    exit 1
  fi
done
read -r t_tool m_tool <<< "$(best tool)"
read -r t_xxd m_xxd <<< "$(best xxd)"
size_tool=$(stat -c %s blob.c)
size_xxd=$(stat -c %s blob_xxd.c)
awk -v tt="$t_tool" -v tx="$t_xxd" -v mt="$m_tool" -v mx="$m_xxd" -v st="$size_tool" -v sx="$size_xxd" 'BEGIN {
  printf "input        64 MiB random bytes\n"
  printf "tagsmith     %6.3f s  %7.1f MiB/s  peak %6.1f MiB  output %d bytes\n", tt, 64 / (tt > 0 ? tt : 0.01), mt / 1024, st
  printf "xxd -i       %6.3f s  %7.1f MiB/s  peak %6.1f MiB  output %d bytes\n", tx, 64 / (tx > 0 ? tx : 0.01), mx / 1024, sx
  printf "speed-up     %6.1f x\n", tx / (tt > 0 ? tt : 0.01)
}'
