# The timing shared by the benchmark scripts, which source this file after
# setting `top` (the project) and `work` (an empty directory of their own).
#   run_leg LEG command [argument...]   one run of the leg; its output goes to
#                                       $work/LEG.log
#   best LEG                            "seconds peak_kib" of its best run, or
#                                       "failed"

# Each run is timed by a small static program from its start to its end (see
# bench/spawn_time.cpp), built once per benchmark.
"${CXX:-c++}" -O2 -std=c++20 -static -o "$work/spawn_time" "$top/bench/spawn_time.cpp" 2> /dev/null ||
  "${CXX:-c++}" -O2 -std=c++20 -o "$work/spawn_time" "$top/bench/spawn_time.cpp"

run_leg() {
  local leg=$1
  shift
  [ -f "$work/$leg.failed" ] && return
  # The output of the run before is written out first, so that no run waits
  # for the disk on another's behalf.
  sync
  if ! "$work/spawn_time" "$work/$leg.time" "$@" > "$work/$leg.log" 2>&1; then
    : > "$work/$leg.failed"
    return
  fi
  cat "$work/$leg.time" >> "$work/$leg.times"
}

best() {
  if [ -f "$work/$1.failed" ]; then echo failed; else sort -n "$work/$1.times" | head -n 1; fi
}
