#!/usr/bin/python3
"""Pattern lines drawn by PXBZH and JDBZH and smoothed by NHPXBZH, as the console saves them:
another reader opens the drawing without audit errors, finds the two classes declared and the
lines as entities of classes it does not know, with the polyline's vertices and the side coded
in the first segment's bulge (exactly 0.0001 for the left); their proxy graphics hold the bars
and dots on the chosen side. The drawing reopened and saved again is the same drawing."""
import filecmp
import os
import subprocess
import sys

from dxfcheck import Checks, arguments, copy_installation
import ezdxf

SCRIPT = """PXBZH
0,0
1
L
40,0
40,30

JDBZH
0,-20
0.5
R
60,-20

PXBZH
0,-60
0
r
30,-60
30,-40

NHPXBZH
15,-60
"""


def records(path, kind):
    """The group lists of every entity record of a type, read from the file text."""
    with open(path, encoding="gbk") as f:
        lines = [line.rstrip("\r\n") for line in f]
    tags = [(int(lines[i]), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    out, current = [], None
    for code, value in tags:
        if code == 0:
            current = [] if value == kind else None
            if current is not None:
                out.append(current)
        elif current is not None:
            current.append((code, value))
    return out


def vertices_and_bulges(groups):
    verts, bulges = [], {}
    for code, value in groups:
        if code == 10:
            verts.append([float(value)])
        elif code == 20:
            verts[-1].append(float(value))
        elif code == 42:
            bulges[len(verts) - 1] = value
    return verts, bulges


def proxy_points(entity):
    pts = []
    for shape in entity.virtual_entities():
        if shape.dxftype() == "HATCH":
            pts += [tuple(v)[:2] for p in shape.paths for v in getattr(p, "vertices", [])]
        elif shape.dxftype() == "POLYLINE":
            pts += [tuple(v.dxf.location)[:2] for v in shape.vertices]
        elif shape.dxftype() == "LWPOLYLINE":
            pts += [tuple(v)[:2] for v in shape.get_points("xy")]
        elif shape.dxftype() == "CIRCLE":
            pts.append(tuple(shape.dxf.center)[:2])
    return pts


def main():
    args = arguments("console")
    script = os.path.join(args.work, "lines.scr")
    drawing = os.path.join(args.work, "lines.dxf")
    again = os.path.join(args.work, "again.dxf")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    install = copy_installation(args.console, os.path.join(args.work, "install"))
    checks = Checks()
    run = subprocess.run([args.console, "--install", install, "--script", script,
                          "--save", drawing], capture_output=True, text=True)
    checks.equal("console status", run.returncode, 0)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        return 1
    doc = ezdxf.readfile(drawing)
    checks.audited(doc, "pattern line drawing")
    types = sorted(e.dxftype() for e in doc.modelspace())
    checks.equal("model space", types, ["CDotPolyline", "CLinePolyline", "CLinePolyline"])
    declared = {c.dxf.name: c for c in doc.classes}
    for name in ("CLinePolyline", "CDotPolyline"):
        checks.true(f"{name} is declared", name in declared)
        if name in declared:
            checks.equal(f"{name} application", declared[name].dxf.app_name, name)
            checks.equal(f"{name} is an entity class", declared[name].dxf.is_an_entity, 1)
    bars = records(drawing, "CLinePolyline")
    checks.equal("bar lines in the file", len(bars), 2)
    if bars:
        verts, bulges = vertices_and_bulges(bars[0])
        checks.equal("the bar line's vertices", verts, [[0.0, 0.0], [40.0, 0.0], [40.0, 30.0]])
        checks.equal("the left side marker", bulges.get(0), "1.0e-04")
        checks.true("no other bulge", set(bulges) == {0})
    if len(bars) > 1:
        verts, bulges = vertices_and_bulges(bars[1])
        checks.true("the smoothed copy has spline samples", len(verts) >= 20)
        checks.equal("the smoothed copy stays on the right", bulges, {})
    dots = records(drawing, "CDotPolyline")
    if dots:
        verts, bulges = vertices_and_bulges(dots[0])
        checks.equal("the dot line's vertices", verts, [[0.0, -20.0], [60.0, -20.0]])
        checks.equal("the right side: no marker", bulges, {})
    for e in doc.modelspace():
        pts = proxy_points(e)
        checks.true(f"{e.dxftype()} {e.dxf.handle} carries proxy graphics", bool(pts))
        if e.dxftype() == "CLinePolyline" and e.dxf.handle == doc.modelspace()[0].dxf.handle:
            # Bars of the first segment (outside the wide line itself) lie left of it, above.
            first = [p for p in pts if 0.5 < p[0] < 35 and abs(p[1]) > 0.6]
            checks.true("bars on the left", first and all(p[1] > 0 for p in first))
        if e.dxftype() == "CDotPolyline":
            pattern = [p for p in pts if 1 < p[0] < 59 and abs(p[1] + 20) > 0.3]
            checks.true("dots on the right", pattern and all(p[1] < -20 for p in pattern))
    run = subprocess.run([args.console, "--install", install, "--open", drawing, "--save", again],
                         capture_output=True, text=True)
    checks.equal("console status on reopening", run.returncode, 0)
    checks.true("saved again it is the same drawing", filecmp.cmp(drawing, again, shallow=False))
    for failure in checks.failures:
        print("FAIL:", failure)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
