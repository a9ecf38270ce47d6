#!/usr/bin/python3
"""A drawing with a frame made by TK, as the console saves it: another reader opens it without
audit errors or fixes, sees the frame as an entity of a class it does not know, and the title
bar and corner label as block references of their blocks. The frame's proxy graphics decode
into shapes among which lie the four sides of its outer border (an A2 sheet, 594 by 420, at
the picked point 100,50)."""
import os
import subprocess
import sys

from dxfcheck import Checks, arguments, copy_installation
import ezdxf

SCRIPT = """TK
@dialog 2250 radio 2288
@dialog 2250 check 2284 1
@dialog 2250 set 2255 tk_dl_1
@dialog 2250 check 2285 1
@dialog 2250 ok
100,50
"""


def points_of(shape):
    if shape.dxftype() == "HATCH":
        return [tuple(v)[:2] for p in shape.paths for v in getattr(p, "vertices", [])]
    if shape.dxftype() == "POLYLINE":
        return [tuple(v.dxf.location)[:2] for v in shape.vertices]
    return []


def box_of(points):
    if not points:
        return None
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def covers(box, side, width=0.5):
    """A shape lies along a side when its box spans the side and is no wider than a line."""
    bx0, by0, bx1, by1 = box
    sx0, sy0, sx1, sy1 = side
    tol = 1e-6 + width / 2
    return (abs(bx0 - sx0) <= tol and abs(by0 - sy0) <= tol and abs(bx1 - sx1) <= tol
            and abs(by1 - sy1) <= tol)


def main():
    args = arguments("console")
    script = os.path.join(args.work, "frame.scr")
    drawing = os.path.join(args.work, "frame.dxf")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    # A copy of the sample installation: the command writes its settings into the ini files.
    install = copy_installation(args.console, os.path.join(args.work, "install"))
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
    frames = [e for e in doc.modelspace() if e.dxftype() == "CTukuang"]
    shapes = list(frames[0].virtual_entities()) if frames else []
    checks.true("the frame carries proxy graphics", bool(shapes))
    boxes = [box_of(points_of(s)) for s in shapes]
    x0, y0, x1, y1 = 100.0, 50.0, 694.0, 470.0
    sides = {"bottom": (x0, y0, x1, y0), "right": (x1, y0, x1, y1),
             "top": (x0, y1, x1, y1), "left": (x0, y0, x0, y1)}
    for name, side in sides.items():
        checks.true(f"the border's {name} side among the proxy shapes",
                    any(covers(b, side) for b in boxes if b))
    for failure in checks.failures:
        print("FAIL:", failure)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
