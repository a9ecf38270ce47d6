# Timing whole processes, sourced by the benchmark scripts; they set $work (a scratch folder).

# One run: "elapsed cpu peak_kb" of the command, its output dropped.
# Times in milliseconds from bash's own clock, peak memory from GNU time.
one() {
  local TIMEFORMAT='%3R %3U %3S' t
  t=$({ time /usr/bin/time -o "$work/time" -f '%M' "$@" >/dev/null 2>&1; } 2>&1)
  awk -v m="$(cat "$work/time")" '{printf "%.3f %.3f %s\n", $1, $2 + $3, m}' <<<"$t"
}
# Median of n runs, field by field: "elapsed cpu peak_kb".
median() {
  local n=$1 all
  shift
  all=$(for ((i = 0; i < n; ++i)); do one "$@"; done)
  for f in 1 2 3; do
    cut -d' ' -f"$f" <<<"$all" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
  done | paste -sd' '
}
