#!/usr/bin/env bash
# Compresses a generated site of about 20 MiB of device pages (400 pages of
# tables, links, headings and entities) in the same run: as soft pages, as
# hard pages (C tables), both with one converting thread per processor, hard
# pages once more on one thread (TAGSMITH_JOBS=1), and with `gzip -6`, in
# three rounds. Prints each one's best time, its throughput against gzip, its
# peak memory, and for soft pages and gzip the compression ratio (output
# bytes / input bytes).
#   bench/pages_vs_gzip.sh [path/to/tagsmith]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$top/build/tagsmith}
tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The site: the same pages on every machine (a Park-Miller generator in awk,
# whose products stay exact in awk's doubles).
mkdir site
awk -v pages=400 -v dir=site 'function rnd(n) { seed = (seed * 16807) % 2147483647; return seed % n }
function pick(list,   parts, n) { n = split(list, parts, "|"); return parts[rnd(n) + 1] }
BEGIN {
  seed = 20030614
  words = "port|link|status|uptime|errors|packets|address|gateway|mask|speed|duplex|vlan|traffic|temperature|fan|power|firmware|serial|model|contact|location|name|enabled|disabled|up|down|auto|full|half"
  aligns = "left|center|right"
  for (p = 0; p < pages; p++) {
    file = sprintf("%s/page%03d.htm", dir, p)
    printf "<HTML>\n<HEAD>\n<TITLE>Device page %d</TITLE>\n<META NAME=\"keywords\" CONTENT=\"device, status\">\n</HEAD>\n<BODY BGCOLOR=\"#FFFFFF\">\n", p > file
    printf "<CENTER><H1>Device status &amp; settings: page %d</H1></CENTER>\n", p > file
    printf "<P><A HREF=\"/index.htm\">Home</A> | <A HREF=\"/page%03d.htm\">Previous</A> | <A HREF=\"/page%03d.htm\">Next</A></P>\n", (p + pages - 1) % pages, (p + 1) % pages > file
    size = 0
    for (t = 0; size < 55000; t++) {
      printf "<H2>Table %d: %s %s</H2>\n", t, pick(words), pick(words) > file
      printf "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=0 WIDTH=\"100%%\">\n<TR ALIGN=CENTER><TH>Port</TH><TH>%s</TH><TH>%s</TH><TH>Details</TH></TR>\n", pick(words), pick(words) > file
      rows = 8 + rnd(12)
      for (r = 0; r < rows; r++) {
        line = sprintf("<TR><TD ALIGN=\"%s\">%d</TD><TD>%s&nbsp;%d</TD><TD VALIGN=top>%s %s</TD><TD><A HREF=\"/port%d.htm\">%s</A></TD></TR>\n",
                       pick(aligns), r + 1, pick(words), rnd(10000), pick(words), pick(words), r + 1, pick(words))
        printf "%s", line > file
        size += length(line)
      }
      printf "</TABLE>\n<P>&quot;%s&quot; %s %s.<BR>\n%s &copy; %d</P>\n", pick(words), pick(words), pick(words), pick(words), 2000 + rnd(4) > file
      size += 400
    }
    printf "<HR>\n<FONT SIZE=2>Generated page %d</FONT>\n</BODY>\n</HTML>\n", p > file
    close(file)
  }
}'
ls site/*.htm > site.bat
: > WvUsrDct.txt
input_bytes=$(cat site/*.htm | wc -c)
largest=$(wc -c site/*.htm | grep -v ' total$' | sort -n | tail -n 1 | awk '{ print $1 }')
# Soft pages hold 4000 characters of page text per unit, hard pages 5000 per
# text run; both legs use the larger multiplier.
multiplier=$(( (largest + 3999) / 4000 ))

. "$top/bench/legs.sh"

# Three rounds, each running every leg once, so that the legs share whatever
# else the machine is doing; each leg's best round counts.
for round in 1 2 3; do
  run_leg soft "$tool" -DOSOFTPAGECOMPRESSION -BUFFERSIZEMULTIPLIER "$multiplier" site.bat
  run_leg hard "$tool" -BUFFERSIZEMULTIPLIER "$multiplier" site.bat
  TAGSMITH_JOBS=1 run_leg hard1 "$tool" -BUFFERSIZEMULTIPLIER "$multiplier" site.bat
  run_leg gzip gzip -6 -k -f site/*.htm
done
soft=$(best soft)
soft_bytes=$(cat site/*.htc 2> /dev/null | wc -c)
hard=$(best hard)
[ "$hard" = failed ] && hard_reason=$(grep -m 1 -i -E 'error|cannot|can.t|no more' "$work/hard.log" || true)
hard1=$(best hard1)
gz=$(best gzip)
gzip_bytes=$(cat site/*.htm.gz | wc -c)

awk -v soft="$soft" -v hard="$hard" -v hard1="$hard1" -v gz="$gz" -v in_bytes="$input_bytes" -v pages=400 \
    -v largest="$largest" -v m="$multiplier" -v soft_bytes="$soft_bytes" -v gzip_bytes="$gzip_bytes" \
    -v hard_reason="${hard_reason:-}" 'function leg(name, result, out_bytes,   f) {
  if (result == "failed") {
    printf "%-14s failed%s\n", name, hard_reason != "" && name ~ /^hard/ ? ": " hard_reason : ""
    return
  }
  split(result, f, " ")
  t = f[1] > 0 ? f[1] : 0.01
  printf "%-14s %6.3f s  %7.1f MiB/s  %5.2f x gzip  peak %6.1f MiB", name, f[1], mib / t, gzip_t / t, f[2] / 1024
  if (out_bytes != "") printf "  ratio %.3f", out_bytes / in_bytes
  printf "\n"
}
BEGIN {
  mib = in_bytes / 1048576
  split(gz, g, " ")
  gzip_t = g[1] > 0 ? g[1] : 0.01
  printf "input          %d pages, %.1f MiB, largest %d bytes, BUFFERSIZEMULTIPLIER %d\n", pages, mib, largest, m
  leg("soft pages", soft, soft_bytes)
  leg("hard pages", hard, "")
  leg("hard, 1 thread", hard1, "")
  leg("gzip -6", gz, gzip_bytes)
}'
