#!/usr/bin/python3
"""A drawing ezdxf writes as release R12 (AC1009: no subclass markers; GB text), opened by the
host's console, edited there (MOVE, ERASE) and saved: ezdxf reads the host's file with no
audit findings and finds the same layers and entities in it, moved and erased as the script
said, written with their markers; the 2D polyline comes back as a lightweight polyline with
its points, what the host keeps raw (the point) as it was."""
import os

from dxfcheck import Checks, arguments, as_lightweight, describe, ezdxf


def make_drawing(path):
    doc = ezdxf.new("R12", setup=True)
    doc.encoding = "cp936"
    doc.layers.new("地层", dxfattribs={"color": 3, "linetype": "DASHED"})
    doc.layers.new("GEO", dxfattribs={"color": 1})
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "GEO"})
    msp.add_line((0, 10), (100, 10), dxfattribs={"layer": "地层", "color": 5})
    msp.add_arc((50, 50), 20, 0, 90, dxfattribs={"layer": "GEO"})
    msp.add_circle((20, 60), 10)
    msp.add_text("中文文字", dxfattribs={"height": 5, "layer": "地层", "rotation": 30}).set_pos((10, 30))
    msp.add_solid([(0, 80), (10, 80), (0, 90), (10, 90)])
    block = doc.blocks.new("BH")
    block.add_circle((0, 0), 2)
    block.add_attdef("DEPTH", (3, 0), dxfattribs={"height": 2.5, "prompt": "深度"})
    ref = msp.add_blockref("BH", (150, 20))
    ref.add_attrib("DEPTH", "12.5", (153, 20), dxfattribs={"height": 2.5})
    msp.add_polyline2d([(0, 100), (20, 110), (40, 100)])
    msp.add_point((5, 5))
    doc.layout("Layout1").add_line((0, 0), (1, 1))
    doc.saveas(path + ".1252")
    # ezdxf writes a new R12 drawing's code page as ANSI_1252 whatever its text is.
    with open(path + ".1252", "rb") as f:
        text = f.read().replace(b"ANSI_1252", b"ANSI_936")
    with open(path, "wb") as f:
        f.write(text)


def main():
    args = arguments("console")
    made = os.path.join(args.work, "r12.dxf")
    back = os.path.join(args.work, "host.dxf")
    again = os.path.join(args.work, "host_again.dxf")
    script = os.path.join(args.work, "edit.scr")
    make_drawing(made)
    with open(script, "w", encoding="utf-8") as f:
        # The first line moved by 5,5; the circle erased (picked on its top).
        f.write("MOVE\n50,0\n\n0,0\n5,5\nERASE\n20,70\n\n")

    c = Checks()
    # (ezdxf's audit of its own R12 reading is not clean: it finds SEQENDs without owners.)
    original = ezdxf.readfile(made)
    for src, dst, extra in ((made, back, ["--script", script]), (back, again, [])):
        run = c.console(args.console, src, dst, *extra)
        c.true(f"no record left out of {os.path.basename(src)}: {run.stdout}",
               "left out" not in run.stdout and "does not read" not in run.stdout)
    doc = ezdxf.readfile(back)
    c.audited(doc, "host drawing")
    c.equal("release", doc.dxfversion, "AC1018")
    c.equal("layers", sorted((l.dxf.name, l.dxf.color, l.dxf.linetype.upper()) for l in doc.layers),
            sorted((l.dxf.name, l.dxf.color, l.dxf.linetype.upper()) for l in original.layers))
    expected = []
    for e in original.modelspace():
        if e.dxftype() == "CIRCLE":
            continue
        if e.dxftype() == "LINE" and e.dxf.layer == "GEO":
            e.dxf.start += (5, 5)
            e.dxf.end += (5, 5)
        expected.append(as_lightweight(e) if e.dxftype() == "POLYLINE" else describe(e))
    c.equal("model space", [describe(e) for e in doc.modelspace()], expected)
    c.equal("paper space", [describe(e) for e in doc.layout("Layout1")],
            [describe(e) for e in original.layout("Layout1")])
    c.equal("block entities", [describe(e) for e in doc.blocks["BH"]],
            [describe(e) for e in original.blocks["BH"]])
    with open(back, "rb") as f:
        back_text = f.read()
    for marker in (b"AcDbLine", b"AcDbArc", b"AcDbText", b"AcDbTrace", b"AcDbBlockReference",
                   b"AcDbAttribute", b"AcDbAttributeDefinition", b"AcDbLayerTableRecord"):
        c.true(f"written with {marker.decode()}", b"100\n" + marker + b"\n" in back_text)
    c.true("no $MODEL_SPACE block", b"$MODEL_SPACE" not in back_text.upper())
    with open(again, "rb") as f:
        c.true("the host writes what it read the same way again", f.read() == back_text)
    c.finish()


main()
