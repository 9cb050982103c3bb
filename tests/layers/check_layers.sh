#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own.
# Usage: check_layers.sh SRC_DIR LAYER... (lowest layer first)
set -u
src=$1; shift
declare -A rank
i=0
for layer in "$@"; do rank[$layer]=$i; i=$((i + 1)); done
status=0
for layer in "$@"; do
  [ -d "$src/$layer" ] || continue
  for f in "$src/$layer"/*.h "$src/$layer"/*.cpp; do
    [ -e "$f" ] || continue
    while IFS= read -r line; do
      inc=${line#*\"}; inc=${inc%%\"*}
      dir=${inc%%/*}
      [ "$dir" = "$inc" ] && continue
      if [ -z "${rank[$dir]+x}" ]; then
        echo "$f: includes $inc from $dir, which is not a layer"; status=1
      elif [ "${rank[$dir]}" -gt "${rank[$layer]}" ]; then
        echo "$f: includes $inc from $dir, a layer above $layer"; status=1
      fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f")
  done
done
exit $status
