#!/usr/bin/python3
"""The symbols placed by elevation, run by the console as a user runs them (dialog actions,
drags, a picked rectangle) on the sample section drawn to the suite's scales and on an empty
drawing: the saved drawing, read by another reader, holds the cavern on its layer with its
floor at the floor elevation, the elevation marks with their labels, the retaining wall's
wipeout and hatch, and whether wipeout frames are shown; a cancelled dialog leaves the ini
file as it was."""
import math
import os
import subprocess
import sys

from dxfcheck import Checks, arguments, copy_installation
import ezdxf

# Section 1:200 across, 1:100 up, 0 m at y 0: 1 m of height is 10 units, 1 m across 5 units.
SCALED = """; a cavern 4 m wide and 3 m high with its floor at -5 m, locked at that height
ADDFKD
@dialog 1008 check 2314 1
@dialog 1008 set 2312 -5
@dialog 1008 set 2313 4
@dialog 1008 set 2318 3
@dialog 1008 ok
@drag 30,40
120,500
; an elevation mark at 9.5 m, dragged sideways only, with a prefix holding a blank
ADDGC
@dialog 1011 radio 2318
@dialog 1011 set 2323 9.5
@dialog 1011 set 2321 地面 高程
@dialog 1011 ok
@drag 20,0
60,500
; a filled mark reading its elevation where it is dropped on the ground line
ADDGC
@dialog 1011 radio 2319
@dialog 1011 check 2330 1
@dialog 1011 ok
80,113
; the retaining wall at the terrace step
ADDDP
34,95
45,120
"""

CANCEL = """ADDGC
@dialog 1011 set 2325 0
@dialog 1011 ok
@dialog 1011 cancel
ADDFKD
@dialog 1008 set 2313 8
@dialog 1008 cancel
"""

EMPTY = """ADDFKD
@dialog 1008 set 2313 4
@dialog 1008 set 2318 3
@dialog 1008 ok
@drag 5,5
10,20
ADDDP
0,0
5,5
WipeoutOff
"""


def run_console(console, install, script_text, work, name, open_drawing=None):
    script = os.path.join(work, name + ".scr")
    with open(script, "w", encoding="utf-8") as f:
        f.write(script_text)
    drawing = os.path.join(work, name + ".dxf")
    command = [console, "--install", install, "--script", script, "--save", drawing,
               "--svg", os.path.join(work, name + ".svg")]
    if open_drawing:
        command += ["--open", open_drawing]
    run = subprocess.run(command, capture_output=True, text=True)
    return run, drawing


def by_layer(doc, layer):
    return [e for e in doc.modelspace() if e.dxf.layer == layer]


def main():
    args = arguments("console")
    install = copy_installation(args.console, os.path.join(args.work, "install"))
    checks = Checks()
    sample = os.path.join(install, "Samples", "section_scaled.dxf")
    run, drawing = run_console(args.console, install, SCALED, args.work, "scaled", sample)
    checks.equal("console status", run.returncode, 0)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        return 1
    doc = ezdxf.readfile(drawing)
    checks.audited(doc, "scaled section")
    cavern = by_layer(doc, "FKD_LAYER")
    checks.equal("cavern entities", sorted(e.dxftype() for e in cavern),
                 ["ARC", "LINE", "LINE", "LWPOLYLINE", "LWPOLYLINE", "TEXT", "TEXT"])
    checks.true("cavern in red", all(e.dxf.color == 1 for e in cavern))
    wall = next(e for e in cavern if e.dxftype() == "LINE" and e.dxf.start.x == e.dxf.end.x)
    checks.equal("cavern floor at -5 m", round(wall.dxf.start.y, 4), -50.0)
    checks.equal("cavern dropped at x 120", round(wall.dxf.start.x, 4), 120.0)
    arc = next(e for e in cavern if e.dxftype() == "ARC")
    checks.equal("arch radius for 20 units", round(arc.dxf.radius, 4), 10.4)
    checks.equal("roof 30 units above the floor", round(arc.dxf.center.y + arc.dxf.radius, 4),
                 -20.0)
    checks.equal("wall height", round(wall.dxf.end.y - wall.dxf.start.y, 3),
                 round(30 - 10.4 + math.sqrt(10.4 ** 2 - 100), 3))
    checks.equal("cavern labels", sorted(e.dxf.text for e in cavern if e.dxftype() == "TEXT"),
                 ["-5.00", "3.00"])
    texts = {e.dxf.text: e for e in doc.modelspace().query("TEXT") if e.dxf.layer == "0"}
    checks.equal("elevation labels", sorted(texts), ["地面 高程11.300", "地面 高程9.500m"])
    typed = texts.get("地面 高程9.500m")
    checks.true("the typed mark's tip at 95 (label 3.75 above)",
                typed is not None and abs(typed.dxf.insert.y - 98.75) < 1e-6
                and abs(typed.dxf.insert.x - 57) < 1e-6)
    wipeouts = doc.modelspace().query("WIPEOUT")
    checks.equal("one wipeout", len(wipeouts), 1)
    hatches = doc.modelspace().query("HATCH")
    checks.equal("one hatch", len(hatches), 1)
    if hatches:
        checks.equal("hatch pattern", hatches[0].dxf.pattern_name, "2209")
        checks.equal("hatch scale", hatches[0].dxf.pattern_scale, 0.5)
    ground = by_layer(doc, "TaLVO_DiMianXian")
    checks.equal("ground line kept", len(ground[0]) if ground else 0, 6)

    draw_ini = os.path.join(install, "Ini", "Draw.ini")
    with open(draw_ini, "rb") as f:
        before = f.read()
    run, _ = run_console(args.console, install, CANCEL, args.work, "cancel", sample)
    with open(draw_ini, "rb") as f:
        checks.true("cancelled dialogs leave Draw.ini as it was", f.read() == before)
    checks.true("the refused symbol height was told", "符号高度不能小于0!" in run.stdout)

    run, drawing = run_console(args.console, install, EMPTY, args.work, "empty")
    checks.equal("empty drawing: console status", run.returncode, 0)
    doc = ezdxf.readfile(drawing)
    cavern = by_layer(doc, "FKD_LAYER")
    heights = [e.dxf.height for e in cavern if e.dxftype() == "TEXT"]
    checks.equal("metres as units: text height a tenth of the width", heights, [0.4, 0.4])
    arc = next((e for e in cavern if e.dxftype() == "ARC"), None)
    checks.true("dropped where the cursor is: roof at 23",
                arc is not None and abs(arc.dxf.center.y + arc.dxf.radius - 23) < 1e-6)
    checks.true("no ground line there", "请选择在地面线附近。" in run.stdout)
    # The frames switched off are the drawing's setting, read here as another program does.
    frames = doc.rootdict.get("ACAD_WIPEOUT_VARS")
    checks.true("frames hidden in the saved drawing",
                frames is not None and frames.dxftype() == "WIPEOUTVARIABLES"
                and frames.dxf.frame == 0)
    walled = ezdxf.readfile(os.path.join(args.work, "scaled.dxf")).rootdict.get(
        "ACAD_WIPEOUT_VARS")
    checks.true("the retaining wall hid them in the section it was drawn in",
                walled is not None and walled.dxf.frame == 0)
    for failure in checks.failures:
        print("FAIL:", failure)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
