#!/usr/bin/python3
"""A drawing with a frame made by TK, as the console saves it: another reader opens it without
audit errors or fixes, sees the frame as an entity of a class it does not know, and the title
bar and corner label as block references of their blocks."""
import argparse
import os
import shutil
import subprocess
import sys

from dxfcheck import Checks
import ezdxf

SCRIPT = """TK
@dialog 2250 radio 2288
@dialog 2250 check 2284 1
@dialog 2250 set 2255 tk_dl_1
@dialog 2250 check 2285 1
@dialog 2250 ok
100,50
"""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--console", required=True)
    ap.add_argument("--work", required=True)
    args, _ = ap.parse_known_args()
    os.makedirs(args.work, exist_ok=True)
    script = os.path.join(args.work, "frame.scr")
    drawing = os.path.join(args.work, "frame.dxf")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    # A copy of the sample installation: the command writes its settings into the ini files.
    install = os.path.join(args.work, "install")
    shutil.rmtree(install, ignore_errors=True)
    shutil.copytree(os.path.join(os.path.dirname(args.console), "..", "install"), install,
                    symlinks=True)
    run = subprocess.run([args.console, "--install", install, "--script", script,
                          "--save", drawing], capture_output=True, text=True)
    checks = Checks()
    checks.equal("console status", run.returncode, 0)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        return 1
    doc = ezdxf.readfile(drawing)
    checks.audited(doc, "frame drawing")
    types = sorted(e.dxftype() for e in doc.modelspace())
    checks.equal("model space", types, ["CTukuang", "INSERT", "INSERT"])
    blocks = sorted(e.dxf.name for e in doc.modelspace() if e.dxftype() == "INSERT")
    checks.equal("attached blocks", blocks, ["JBL", "tk_dl_1"])
    checks.true("the class of the frame is declared", "CTukuang" in doc.classes.classes
                or any(c.dxf.name == "CTukuang" for c in doc.classes))
    for failure in checks.failures:
        print("FAIL:", failure)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
