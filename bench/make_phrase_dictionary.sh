#!/usr/bin/env bash
# Writes to standard output a user dictionary of about PHRASES phrases drawn
# from the text items of the C files in DIR (a run's output without a user
# dictionary), as a dictionary trained on the site would hold them: in
# ROUNDS rounds, the most frequent neighbouring pairs of macro names and
# quoted strings become phrases U1, U2, ..., and are replaced in the text,
# so that later rounds build phrases on earlier ones.
#   bench/make_phrase_dictionary.sh DIR [PHRASES] [ROUNDS]
set -eu
dir=$1 phrases=${2:-1000} rounds=${3:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tokens of every text item, one a line; "|" ends an item (and stands
# for code). Neighbouring
# strings are joined, as the compiler joins them.
cat "$dir"/*.c | awk '
/^\t/ {
  line = substr($0, 2)
  while (length(line) > 0) {
    if (match(line, /^[ \t]+/)) {
      line = substr(line, RLENGTH + 1)
    } else if (match(line, /^"([^"\\]|\\.)*"/)) {
      token = substr(line, 1, RLENGTH)
      line = substr(line, RLENGTH + 1)
      if (last ~ /^"/) {
        last = substr(last, 1, length(last) - 1) substr(token, 2)
      } else {
        if (last != "") print last
        last = token
      }
    } else if (match(line, /^[A-Za-z_][A-Za-z0-9_]*/)) {
      if (last != "") print last
      last = substr(line, 1, RLENGTH)
      line = substr(line, RLENGTH + 1)
      # Only system macro names stand in text items.
      if (last !~ /^C_/) last = "|"
    } else {
      if (substr(line, 1, 1) == ";") {
        if (last != "") print last
        print "|"
        last = ""
      }
      line = substr(line, 2)
    }
  }
}
END { if (last != "") print last }' > "$work/tokens"

: > "$work/dictionary"
next=1
per=$(( (phrases + rounds - 1) / rounds ))
for ((round = 0; round < rounds; round++)); do
  # The most frequent pairs that fit on a dictionary line.
  awk 'prev != "" && prev != "|" && $0 != "|" && length(prev) + length($0) < 200 {
         count[prev " " $0]++
       }
       { prev = $0 }
       END { for (p in count) if (count[p] > 1) print count[p] "\t" p }' "$work/tokens" |
    sort -t "$(printf '\t')" -k1,1nr -k2,2 | head -n "$per" | cut -f2 > "$work/pairs"
  [ -s "$work/pairs" ] || break
  # New phrases in the order of their counts; each pair replaced from the
  # left wherever it stands.
  awk -v first="$next" -v dictionary="$work/dictionary" '
    FNR == NR { name[$0] = "U" (first + FNR - 1); print name[$0] " = " $0 >> dictionary; next }
    {
      if (held != "" && ((held " " $0) in name)) { print name[held " " $0]; held = ""; next }
      if (held != "") print held
      held = $0
    }
    END { if (held != "") print held }' "$work/pairs" "$work/tokens" > "$work/tokens.next"
  mv "$work/tokens.next" "$work/tokens"
  next=$((next + $(wc -l < "$work/pairs")))
done
cat "$work/dictionary"
