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

# The site: the same pages on every machine (a Park-Miller generator in awk).
make_site() {
  local dir=$1 pages=$2
  mkdir "$dir"
  awk -v pages="$pages" -v dir="$dir" 'function rnd(n) { seed = (seed * 16807) % 2147483647; return seed % n }
function pick(list,   parts, n) { n = split(list, parts, "|"); return parts[rnd(n) + 1] }
BEGIN {
  seed = 20030614
  words = "port|link|status|uptime|errors|packets|address|gateway|mask|speed|duplex|vlan|traffic|temperature|fan|power|firmware|serial|model"
  types = "ASCII|UNSIGNED32|SIGNED16|DOTFORM|HEX|UNSIGNED8"
  access = "DIRECT|FUNCTION|COMPLEX"
  for (p = 0; p < pages; p++) {
    file = sprintf("%s/stat%03d.htm", dir, p)
    printf "<!-- WvPageHeader WvRefreshTime=10 WvAccess=REALM1 -->\n<HTML>\n<HEAD>\n<TITLE>Status %d</TITLE>\n</HEAD>\n<BODY>\n", p > file
    printf "<H1>Port status, unit %d</H1>\n", p > file
    size = 0
    for (t = 0; size < 30000; t++) {
      printf "<H2>%s %s</H2>\n<TABLE BORDER=1 CELLPADDING=2>\n<TR><TH>Port</TH><TH>%s</TH><TH>Value</TH></TR>\n", pick(words), pick(words), pick(words) > file
      rows = 10 + rnd(10)
      for (r = 0; r < rows; r++) {
        if (rnd(10) < 8) {
          value = sprintf("<!-- WvDisplayText WvGetPtr=Stat%d_%d_%d WvGetType=%s WvTextType=%s WvSize=%d -->12345<!-- WvEnd -->",
                          p, t, r, pick(access), pick(types), 4 + rnd(20))
        } else {
          value = sprintf("%s %d", pick(words), rnd(1000))
        }
        line = sprintf("<TR><TD ALIGN=right>%d</TD><TD>%s&nbsp;%s</TD><TD>%s</TD></TR>\n", r + 1, pick(words), pick(words), value)
        printf "%s", line > file
        size += length(line)
      }
      printf "</TABLE>\n" > file
      # A settings form after every third table: inputs, a check box and a
      # selection list, as the configuration pages of a device have them.
      if (t % 3 == 2) {
        line = sprintf("<FORM ACTION=\"/Forms/stat%03d_%d\" METHOD=POST>\n<TABLE>\n", p, t)
        line = line sprintf("<TR><TD>Name</TD><TD><INPUT TYPE=text NAME=name%d SIZE=16 MAXLENGTH=32></TD></TR>\n", t)
        line = line sprintf("<TR><TD>Limit</TD><TD><!-- WvFormInput NAME=limit%d WvTextType=UNSIGNED16 WvGetPtr=GetLimit%d WvSetPtr=SetLimit%d WvGetType=FUNCTION WvSetType=FUNCTION -->100<!-- WvEnd --></TD></TR>\n", t, t, t)
        line = line sprintf("<TR><TD>Enabled</TD><TD><INPUT TYPE=checkbox NAME=enabled%d></TD></TR>\n", t)
        line = line sprintf("<TR><TD>Speed</TD><TD><SELECT NAME=speed%d><OPTION VALUE=10>10 Mb/s<OPTION VALUE=100 SELECTED>100 Mb/s<OPTION VALUE=1000>1 Gb/s</SELECT></TD></TR>\n", t)
        line = line "</TABLE>\n<INPUT TYPE=submit VALUE=Apply>\n</FORM>\n"
        printf "%s", line > file
        size += length(line)
      }
    }
    printf "<HR>\n</BODY>\n</HTML>\n" > file
    close(file)
  }
}'
  ls "$dir"/*.htm > "$dir.bat"
}
make_site site 200
make_site half 100
: > WvUsrDct.txt
input_bytes=$(cat site/*.htm | wc -c)
half_bytes=$(cat half/*.htm | wc -c)

run_leg() {
  local leg=$1
  shift
  [ -f "$work/$leg.failed" ] && return
  sync
  local start=$EPOCHREALTIME
  if ! /usr/bin/time -f "%M" -o "$work/$leg.time" "$@" > "$work/$leg.log" 2>&1; then
    : > "$work/$leg.failed"
    return
  fi
  local end=$EPOCHREALTIME
  echo "$start $end $(cat "$work/$leg.time")" | awk '{ printf "%.4f %d\n", $2 - $1, $3 }' >> "$work/$leg.times"
}
best() {
  if [ -f "$work/$1.failed" ]; then echo failed; else sort -n "$work/$1.times" | head -n 1; fi
}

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
