#!/usr/bin/python3
"""Times ezdxf reading and writing the benchmark's drawing (100,000 ten-vertex polylines), for
comparison with dxf_file_bench. Not run by the tests.

    bench/ezdxf_compare.py BUILD/bin/dxf_file_bench [WORK_FOLDER]
"""
import os
import subprocess
import sys
import tempfile
import time

import ezdxf


def main():
    bench = sys.argv[1]
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    path = os.path.join(work, "bench_drawing.dxf")
    subprocess.run([bench, "--write-file", path], check=True)
    size = os.path.getsize(path)
    start = time.perf_counter()
    doc = ezdxf.readfile(path)
    read = time.perf_counter() - start
    start = time.perf_counter()
    doc.saveas(os.path.join(work, "bench_drawing_ezdxf.dxf"))
    write = time.perf_counter() - start
    mb = size / (1 << 20)
    print(f"drawing: {mb:.1f} MiB, {len(doc.modelspace())} entities")
    print(f"ezdxf read:  {read:.2f} s, {mb / read:.1f} MiB/s")
    print(f"ezdxf write: {write:.2f} s, {mb / write:.1f} MiB/s")


main()
