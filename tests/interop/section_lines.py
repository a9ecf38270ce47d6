#!/usr/bin/python3
"""The line commands run by the console on the sample section drawing, as a user would (picks,
drags, dialog actions): the saved drawing, read by another reader, holds the moved vertices,
the bulges and widths, the linetypes and their scales; the view draws every line."""
import os
import subprocess
import sys

from dxfcheck import Checks, arguments, copy_installation
import ezdxf

SCRIPT = """; the upper stratum line's vertex (30, 88) drops to 86; the boundary follows
CXBJ
30.2,88.05
@drag 31,87
30,86
; the lower stratum line's first edge bends down through (25, 76)
XGBX
25,79
@drag 25,77
25,76
; a vertex on the ground line's first edge
addd
10,101
@drag 10,103
10,104
; the lens loses its corner (80, 84)
deld
80.05,84.02
; the cultivated soil at one scale: 0 is refused first
SOILL
@dialog 1017 set 2345 0
@dialog 1017 ok
@dialog 1017 set 2345 40
@dialog 1017 ok
BZDTX
; a guide line of the default width, three points
DYX

10,60
@drag 20,60
30,60
@drag 35,62
40,65

; a fold axis of width 4 with the dashed linetype
ZZZX_X
4
10,110
@drag 20,110
30,110
"""


def points(entity):
    return [(round(x, 4), round(y, 4), round(b, 4)) for x, y, _s, _e, b in entity.get_points()]


def main():
    args = arguments("console")
    script = os.path.join(args.work, "section.scr")
    drawing = os.path.join(args.work, "section.dxf")
    view = os.path.join(args.work, "section.svg")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    install = copy_installation(args.console, os.path.join(args.work, "install"))
    run = subprocess.run([args.console, "--install", install, "--script", script,
                          "--open", os.path.join(install, "Samples", "section.dxf"),
                          "--save", drawing, "--svg", view], capture_output=True, text=True)
    checks = Checks()
    checks.equal("console status", run.returncode, 0)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        return 1
    checks.true("the zero scale is refused", "Please enter a number between" in run.stdout + run.stderr)
    doc = ezdxf.readfile(drawing)
    checks.audited(doc, "section drawing")
    lines = {}
    for e in doc.modelspace().query("LWPOLYLINE"):
        lines.setdefault(e.dxf.layer, []).append(e)
    ground = lines["TaLVO_DiMianXian"][0]
    upper, lower, lens = lines["TaLVO_PouXian"]
    checks.equal("upper stratum line", points(upper),
                 [(0, 90, 0), (30, 86, 0), (60, 89, 0), (100, 87, 0)])
    checks.equal("boundary, cleaned and moved", points(lines["TaLVO_JieXian"][0]),
                 [(30, 86, 0), (40, 84, 0), (50, 78, 0)])
    checks.equal("lower stratum line's arc", points(lower)[0][2], 0.1198)
    checks.equal("ground line's new vertex", points(ground)[1], (10, 104, 0))
    checks.equal("lens", [p[:2] for p in points(lens)], [(70, 84), (80, 82), (70, 82)])
    checks.equal("locked frame line", points(lines["TaLVO_TuKuang"][0])[0], (60, 89, 0))
    soil = [(e.dxf.linetype, e.dxf.ltscale) for e in lines["TaLVO_GengTu"]]
    checks.equal("cultivated soil", soil, [("gengtu1", 40.0), ("gengtu1", 40.0)])
    locked_soil = lines["TaLVO_TuKuang"][1]
    checks.equal("locked cultivated soil", locked_soil.dxf.ltscale, 20.0)
    checks.equal("current linetype", doc.header.get("$CELTYPE"), "ByLayer")
    declared = {c.dxf.name: c.dxf.cpp_class_name for c in doc.classes}
    checks.equal("guide line class", declared.get("CDAOYINXIAN"), "CDaoYinXian")
    checks.equal("fold axis class", declared.get("CZHEZHOUXIAN"), "CZheZhouXian")
    for name in ("CDAOYINXIAN", "CZHEZHOUXIAN"):
        found = [e for e in doc.modelspace() if e.dxftype() == name]
        checks.equal(f"{name} count", len(found), 1)
        checks.true(f"{name} carries proxy graphics",
                    bool(found) and bool(list(found[0].virtual_entities())))
    with open(drawing, encoding="gbk") as f:
        text = f.read()
    guide = text[text.index("\nCDAOYINXIAN\n  5"):]
    checks.true("the guide line's width and vertices",
                "\n 43\n2.0\n" in guide and "\n 10\n40.0\n 20\n65.0\n" in guide)
    fold = text[text.index("\nCZHEZHOUXIAN\n  5"):]
    checks.true("the fold axis's linetype", "\n  6\nACAD_ISO02W100\n" in fold[:400])
    checks.true("the fold axis's middle vertex and widths",
                "\n 10\n20.0\n 20\n110.0\n 40\n4.0\n 41\n0.0\n" in fold)
    checks.true("the work layer is off again", doc.layers.get("Talvo_temp").is_off())
    with open(view, encoding="utf-8") as f:
        svg = f.read()
    checks.true("the view draws the lines", svg.count("<path") + svg.count("<polyline") >= 10)
    for failure in checks.failures:
        print("FAIL:", failure)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
