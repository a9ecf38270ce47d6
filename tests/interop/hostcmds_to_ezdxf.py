#!/usr/bin/python3
"""Drawings made by the host's commands from a console script, read by another program: a
polyline drawn with PLINE and widths, a line from a snap to a frame's corner, and a frame made
by TK and then moved, whose title bar and corner label follow it."""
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
MOVE
100,100

0,0
50,25
-LAYER
M
Section

PLINE
0,-100
W
2
4
100,-100
H
1

A
100,-50
L
0,-50
C
LINE
END
745,76
0,0

"""


def main():
    args = arguments("console")
    script = os.path.join(args.work, "commands.scr")
    drawing = os.path.join(args.work, "commands.dxf")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    install = copy_installation(args.console, os.path.join(args.work, "install"))
    run = subprocess.run([args.console, "--install", install, "--script", script,
                          "--save", drawing], capture_output=True, text=True)
    checks = Checks()
    checks.equal("console status", run.returncode, 0)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        return 1
    doc = ezdxf.readfile(drawing)
    checks.audited(doc, "drawing")
    msp = doc.modelspace()
    inserts = {e.dxf.name: tuple(round(c, 9) for c in e.dxf.insert) for e in msp.query("INSERT")}
    checks.equal("blocks after the move", inserts,
                 {"tk_dl_1": (734.0, 85.0, 0.0), "JBL": (175.0, 85.0, 0.0)})
    plines = msp.query("LWPOLYLINE")
    checks.equal("polylines", len(plines), 1)
    if len(plines) == 1:
        p = plines[0]
        checks.equal("layer", p.dxf.layer, "Section")
        checks.true("closed", p.closed)
        checks.equal("vertices (x, y, start width, end width, bulge)",
                     [tuple(round(v, 9) for v in pt) for pt in p.get_points("xyseb")],
                     [(0, -100, 2, 4, 0), (100, -100, 2, 2, 1), (100, -50, 2, 2, 0),
                      (0, -50, 2, 2, 0)])
    lines = msp.query("LINE")
    checks.equal("lines", len(lines), 1)
    if len(lines) == 1:
        # From the frame's outer lower right corner (the frame lies at 150,75, 594 long).
        checks.equal("snapped start", tuple(round(c, 9) for c in lines[0].dxf.start), (744.0, 75.0, 0.0))
    checks.finish()
    return 0


if __name__ == "__main__":
    sys.exit(main())
