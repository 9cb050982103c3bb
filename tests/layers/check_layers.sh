#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own, or
# when a layer's library links other layers than those its sources include
# (a link that nothing uses, or an include whose library is not linked).
# Usage: check_layers.sh SRC_DIR LAYER:DEP,DEP... (lowest layer first)
set -u
src=$1; shift
declare -A rank declared
i=0
for arg in "$@"; do
  layer=${arg%%:*}
  rank[$layer]=$i
  declared[$layer]=$(tr ',' '\n' <<< "${arg#*:}" | grep -v '^$' | LC_ALL=C sort -u | tr '\n' ' ')
  i=$((i + 1))
done
status=0
for arg in "$@"; do
  layer=${arg%%:*}
  [ -d "$src/$layer" ] || continue
  included=""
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
      [ "$dir" != "$layer" ] && included+="$dir"$'\n'
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f")
  done
  included=$(printf '%s' "$included" | grep -v '^$' | LC_ALL=C sort -u | tr '\n' ' ')
  if [ "$included" != "${declared[$layer]}" ]; then
    echo "$layer: its sources include [ $included] but its library links [ ${declared[$layer]}]"
    status=1
  fi
done
exit $status
