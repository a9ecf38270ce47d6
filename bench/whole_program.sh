#!/usr/bin/env bash
# Opening and saving a drawing of lightweight polylines (ten vertices each) as whole processes,
# side by side: the host (veska --open, and --open with --save), ezdxf through /usr/bin/python3,
# GDAL's ogrinfo where it is installed, and the floor they are measured against: a plain C pass
# over the file's tag pairs (bench/tag_pass.c) and, for saving, that pass writing the same bytes
# with one write; then the same drawing in the host's own drawing file (.dwg), against the DXF.
# Prints the median of RUNS runs (elapsed seconds, CPU seconds, peak memory) and the ratios.
# Not run by the tests or by CI.
#
#     bench/whole_program.sh BUILD_DIR [POLYLINES...]     (default 10000 100000 400000)
#
# Environment: RUNS (default 5) for the host and the plain pass; EZDXF_RUNS (default 1) and
# EZDXF_MAX (default 100000: larger drawings take ezdxf minutes) for ezdxf; WORK for the
# folder of the generated drawings (default a temporary one).
#
# GDAL (its ogrinfo reads the file as a C++ DXF reader would): Debian's gdal-bin,
#     apt-get install gdal-bin
# It is timed when ogrinfo is on the PATH and skipped otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: bench/whole_program.sh BUILD_DIR [POLYLINES...]}" && pwd)
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 400000)
runs=${RUNS:-5}
ezdxf_runs=${EZDXF_RUNS:-1}
ezdxf_max=${EZDXF_MAX:-100000}
work=${WORK:-$(mktemp -d)}
mkdir -p "$work"
veska="$build/bin/veska"
[ -x "$veska" ] && [ -x "$build/bin/dxf_file_bench" ] || {
  echo "build $build first (veska and dxf_file_bench)" >&2
  exit 2
}
cc -O2 -o "$work/tag_pass" "$root/bench/tag_pass.c"

. "$root/bench/process_timing.sh"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf (b > 0 ? "%.1f" : "-"), (b > 0 ? a / b : 0)}'; }

cat >"$work/ezdxf_open.py" <<'EOF'
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
if len(sys.argv) > 2:
    doc.saveas(sys.argv[2])
EOF

printf '%-9s %-22s %8s %8s %9s %12s\n' polylines program elapsed_s cpu_s peak_MB vs_floor
for n in "${sizes[@]}"; do
  file="$work/polylines_$n.dxf"
  [ -f "$file" ] || "$build/bin/dxf_file_bench" --write-file "$file" "$n"
  mb=$(awk -v b="$(stat -c %s "$file")" 'BEGIN {printf "%.1f", b / 1048576}')
  echo "-- $n polylines, $mb MB"
  read -r pe pc pm < <(median "$runs" "$work/tag_pass" "$file")
  read -r we wc wm < <(median "$runs" "$work/tag_pass" "$file" "$work/copy.dxf")
  read -r oe oc om < <(median "$runs" "$veska" --open "$file" --script /dev/null)
  read -r se sc sm < <(median "$runs" "$veska" --open "$file" --script /dev/null --save "$work/saved.dxf")
  row() { printf '%-9s %-22s %8s %8s %9.1f %12s\n' "$n" "$1" "$2" "$3" "$(awk -v k="$4" 'BEGIN {print k / 1024}')" "$5"; }
  row "plain pass" "$pe" "$pc" "$pm" ""
  row "plain pass + write" "$we" "$wc" "$wm" ""
  row "veska open" "$oe" "$oc" "$om" "$(ratio "$oe" "$pe")x ($(ratio "$oc" "$pc")x cpu)"
  row "veska open+save" "$se" "$sc" "$sm" "$(ratio "$se" "$we")x ($(ratio "$sc" "$wc")x cpu)"
  echo "          host memory: $(ratio "$(awk -v k="$om" 'BEGIN {print k / 1024}')" "$mb")x the file opening, $(ratio "$(awk -v k="$sm" 'BEGIN {print k / 1024}')" "$mb")x saving"
  # The same drawing in the host's own drawing file (.dwg): saved from the DXF, opened, and
  # opened and saved again; compared with the DXF rows above.
  dwg="$work/polylines_$n.dwg"
  "$veska" --open "$file" --script /dev/null --save "$dwg" >/dev/null 2>&1
  dmb=$(awk -v b="$(stat -c %s "$dwg")" 'BEGIN {printf "%.1f", b / 1048576}')
  read -r ae ac am < <(median "$runs" "$veska" --open "$file" --script /dev/null --save "$work/saved.dwg")
  read -r ne nc nm < <(median "$runs" "$veska" --open "$dwg" --script /dev/null)
  read -r re rc rm < <(median "$runs" "$veska" --open "$dwg" --script /dev/null --save "$work/saved.dwg")
  row "veska open, save .dwg" "$ae" "$ac" "$am" "$(ratio "$ae" "$se")x the DXF save"
  row "veska open .dwg" "$ne" "$nc" "$nm" "$(ratio "$ne" "$oe")x the DXF open"
  row "veska open+save .dwg" "$re" "$rc" "$rm" "$(ratio "$re" "$se")x the DXF open+save"
  echo "          .dwg file $dmb MB; host memory: $(ratio "$(awk -v k="$nm" 'BEGIN {print k / 1024}')" "$dmb")x the .dwg opening it, $(ratio "$(awk -v k="$am" 'BEGIN {print k / 1024}')" "$dmb")x saving it from DXF, $(ratio "$(awk -v k="$rm" 'BEGIN {print k / 1024}')" "$dmb")x opening and saving it"
  if [ "$n" -le "$ezdxf_max" ] && /usr/bin/python3 -c 'import ezdxf' 2>/dev/null; then
    read -r ee ec em < <(median "$ezdxf_runs" /usr/bin/python3 "$work/ezdxf_open.py" "$file")
    read -r fe fc fm < <(median "$ezdxf_runs" /usr/bin/python3 "$work/ezdxf_open.py" "$file" "$work/ezdxf.dxf")
    row "ezdxf open" "$ee" "$ec" "$em" "$(ratio "$ee" "$pe")x; host $(ratio "$ee" "$oe")x faster"
    row "ezdxf open+save" "$fe" "$fc" "$fm" "$(ratio "$fe" "$we")x; host $(ratio "$fe" "$se")x faster"
  fi
  if command -v ogrinfo >/dev/null; then
    read -r ge gc gm < <(median "$runs" ogrinfo -ro -al -so "$file")
    row "ogrinfo -ro -al -so" "$ge" "$gc" "$gm" "$(ratio "$ge" "$pe")x; host $(ratio "$ge" "$oe")x faster"
  fi
done
