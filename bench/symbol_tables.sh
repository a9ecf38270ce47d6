#!/usr/bin/env bash
# Opening and saving drawings with many symbol table records as whole processes: one drawing of
# N layers (a line on each), one of N blocks (each block one line, inserted once in model
# space); and inserting (-INSERT) a drawing of N anonymous blocks, as dimensions make them,
# into a new one, where each copy takes a fresh anonymous name. Each new record is looked up
# by name, so the times should grow with N, not with N squared. The drawings are written by ezdxf (/usr/bin/python3), as another
# program's files. Prints the median of RUNS runs (elapsed and CPU seconds, peak memory) and the
# elapsed time per thousand records. Not run by the tests or by CI.
#
#     bench/symbol_tables.sh BUILD_DIR [COUNTS...]     (default 1000 10000 20000)
#
# Environment: RUNS (default 5); WORK for the folder of the generated drawings (default a
# temporary one; drawings already there are reused).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: bench/symbol_tables.sh BUILD_DIR [COUNTS...]}" && pwd)
shift
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000 20000)
runs=${RUNS:-5}
work=${WORK:-$(mktemp -d)}
mkdir -p "$work"
veska="$build/bin/veska"
[ -x "$veska" ] || {
  echo "build $build first (veska)" >&2
  exit 2
}
/usr/bin/python3 -c 'import ezdxf' 2>/dev/null || {
  echo "ezdxf is needed to write the drawings (Debian's python3-ezdxf)" >&2
  exit 2
}

cat >"$work/make_tables.py" <<'EOF'
import sys
import ezdxf
kind, count, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
doc = ezdxf.new("R2000")
msp = doc.modelspace()
for i in range(count):
    x, y = (i % 100) * 10.0, (i // 100) * 10.0
    if kind == "anonymous":
        block = doc.blocks.new_anonymous_block()
        block.add_line((0.0, 0.0), (5.0, 5.0))
        msp.add_blockref(block.name, (x, y))
    elif kind == "layers":
        # Mixed case, as drawings name them; look-ups ignore case.
        name = f"Geo_Layer_{i}" if i % 2 else f"GEO_LAYER_{i}"
        doc.layers.add(name, color=1 + i % 255)
        msp.add_line((x, y), (x + 5.0, y + 5.0), dxfattribs={"layer": name})
    else:
        name = f"Symbol_{i}"
        block = doc.blocks.new(name)
        block.add_line((0.0, 0.0), (5.0, 5.0))
        msp.add_blockref(name, (x, y))
doc.saveas(path)
EOF

. "$root/bench/process_timing.sh"

printf '%-9s %-8s %-18s %9s %8s %8s %12s\n' kind records program elapsed_s cpu_s peak_MB ms_per_1000
for kind in layers blocks anonymous; do
  for n in "${counts[@]}"; do
    file="$work/${kind}_$n.dxf"
    [ -f "$file" ] || /usr/bin/python3 "$work/make_tables.py" "$kind" "$n" "$file"
    # The file must open: a failed open would time nothing.
    "$veska" --open "$file" --script /dev/null >/dev/null 2>&1 || {
      echo "veska does not open $file" >&2
      exit 1
    }
    row() {
      printf '%-9s %-8s %-18s %9s %8s %8.1f %12.1f\n' "$kind" "$n" "$1" "$2" "$3" \
        "$(awk -v k="$4" 'BEGIN {print k / 1024}')" "$(awk -v e="$2" -v n="$n" 'BEGIN {print e * 1e6 / n}')"
    }
    if [ "$kind" = anonymous ]; then
      printf -- '-INSERT\nanonymous=%s\n0,0\n\n\n\n' "$file" >"$work/insert.scr"
      "$veska" --script "$work/insert.scr" >/dev/null 2>&1 || {
        echo "veska does not insert $file" >&2
        exit 1
      }
      read -r ie ic im < <(median "$runs" "$veska" --script "$work/insert.scr")
      row "veska -INSERT" "$ie" "$ic" "$im"
      read -r se sc sm < <(median "$runs" "$veska" --script "$work/insert.scr" --save "$work/saved.dxf")
      row "veska -INSERT+save" "$se" "$sc" "$sm"
      continue
    fi
    read -r oe oc om < <(median "$runs" "$veska" --open "$file" --script /dev/null)
    row "veska open" "$oe" "$oc" "$om"
    read -r se sc sm < <(median "$runs" "$veska" --open "$file" --script /dev/null --save "$work/saved.dxf")
    row "veska open+save" "$se" "$sc" "$sm"
  done
done
