#!/usr/bin/python3
"""Draws the sample installation's support drawings (title bars, the corner label, the
nine template drawings and the legend library's map symbols) as DXF R2004 text in the GB
code page, under the file names the module looks for, and the sample section drawing that the line commands work on. Run it
after changing a drawing; the results are kept in install/."""
import os
import sys

import ezdxf

OUT = os.path.join(os.path.dirname(__file__), "..", "install", "Support", "Block")
SAMPLES = os.path.join(os.path.dirname(__file__), "..", "install", "Samples")


def new_doc():
    doc = ezdxf.new("R2004")
    doc.encoding = "gbk"  # the code page ANSI_936
    doc.header["$INSUNITS"] = 4
    if "HZ" not in doc.styles:
        doc.styles.new("HZ", dxfattribs={"font": "txt.shx", "bigfont": "gbcbig.shx", "width": 0.7})
    return doc


def text(msp, s, x, y, h=3.5):
    msp.add_text(s, dxfattribs={"insert": (x, y), "height": h, "style": "HZ", "width": 0.7})


def cells(msp, x0, y0, xs, ys):
    """A table of cells: vertical lines at xs, horizontal lines at ys (relative to x0, y0)."""
    for x in xs:
        msp.add_line((x0 + x, y0 + ys[0]), (x0 + x, y0 + ys[-1]))
    for y in ys:
        msp.add_line((x0 + xs[0], y0 + y), (x0 + xs[-1], y0 + y))


def title_bar(name, company, rows):
    """A 180 x 56 title bar whose lower-right corner is the drawing's origin. The values are
    placeholders that the frame-from-data command fills from the project ("[GCMC]", ...); the
    bracketed attribute tags are filled by tag in the edition that explodes the frame."""
    doc = new_doc()
    msp = doc.modelspace()
    x0, y0 = -180.0, 0.0
    cells(msp, x0, y0, [0, 25, 70, 95, 140, 180], [0, 8, 16, 24, 32, 40, 56])
    text(msp, company, x0 + 3, y0 + 46, 5)
    # The investigation unit, centred in the top row's right part.
    msp.add_attdef("[GCKCDW]", (x0 + 160, y0 + 46), text="勘察单位",
                   dxfattribs={"height": 3.5, "style": "HZ", "prompt": "勘察单位",
                               "halign": 1, "align_point": (x0 + 160, y0 + 46)})
    labels = ["工程名称", "图名", "图号", "文件号", "日期"]
    values = ["[GCMC]", "[TZMC]", "[TH]", "[WJH]", "[RQ]"]
    for i, (label, value) in enumerate(zip(labels, values)):
        y = y0 + 34 - 8 * i
        text(msp, label, x0 + 2, y)
        text(msp, value, x0 + 27, y)
    facts = [("项目号", "[XMH]"), ("版本号", "[BBH]"), ("勘察阶段", "[GCKCJD]"), ("工程编号", "[GCBH]")]
    for i, (label, tag) in enumerate(rows):
        y = y0 + 34 - 8 * i
        text(msp, label, x0 + 97, y)
        msp.add_attdef(tag, (x0 + 142, y), dxfattribs={"height": 3.5, "style": "HZ",
                                                        "prompt": label})
    for i, (label, value) in enumerate(facts[: 5 - len(rows)]):
        y = y0 + 34 - 8 * (len(rows) + i)
        text(msp, label, x0 + 97, y)
        text(msp, value, x0 + 142, y)
    text(msp, "[SP]", 0, 0, 1)
    text(msp, "[EP]", x0, y0 + 56, 1)
    doc.saveas(os.path.join(OUT, name + ".dwg"))


def highway_label():
    """The coordinate label of the highway title bar: a 70 x 16 box whose upper-right corner is
    the drawing's origin, with the [X] and [Y] markers."""
    doc = new_doc()
    msp = doc.modelspace()
    cells(msp, -70, -16, [0, 20, 70], [0, 8, 16])
    text(msp, "X坐标", -68, -6)
    text(msp, "[X]", -48, -6)
    text(msp, "Y坐标", -68, -14)
    text(msp, "[Y]", -48, -14)
    text(msp, "[SP]", 0, 0, 1)
    text(msp, "[EP]", -70, -16, 1)
    doc.saveas(os.path.join(OUT, "GLSBZL.dwg"))


def corner_label():
    """The corner-label bar: a 12 x 100 column of cells at the origin."""
    doc = new_doc()
    msp = doc.modelspace()
    cells(msp, 0, 0, [0, 12], [0, 20, 40, 60, 80, 100])
    for i, label in enumerate(["审定", "审核", "校核", "编制", "制图"]):
        text(msp, label, 1.5, 20 * i + 8, 3)
    doc.saveas(os.path.join(OUT, "JBL.dwg"))


def template(name, title):
    doc = new_doc()
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (420, 0), (420, 297), (0, 297)], close=True)
    text(msp, title, 150, 270, 7)
    doc.saveas(os.path.join(OUT, name + ".dwg"))


def section_drawing():
    """A geological section: a ground line, two stratum lines, lines that meet them, a hidden
    work layer, cultivated-soil lines of two linetype scales and a locked layer."""
    doc = new_doc()
    for name, pattern in [("gengtu1", [6, 4, -2]), ("gengtu", [8, 6, -2])]:
        doc.linetypes.add(name, pattern, description=name)
    layers = [("TaLVO_DiMianXian", 3, False, False), ("TaLVO_PouXian", 2, False, False),
              ("TaLVO_JieXian", 5, False, False), ("TaLVO_ZuanKong", 4, False, False),
              ("TaLVO_GengTu", 30, False, False), ("Talvo_temp", 8, True, False),
              ("TaLVO_TuKuang", 7, False, True)]
    for name, colour, off, locked in layers:
        layer = doc.layers.add(name, color=colour)
        if off:
            layer.off()
        if locked:
            layer.lock()
    msp = doc.modelspace()

    def pline(points, layer, closed=False, **attribs):
        msp.add_lwpolyline(points, close=closed, dxfattribs={"layer": layer, **attribs})

    # Ground line and the two stratum lines below it.
    pline([(0, 100), (20, 102), (40, 101), (60, 103), (80, 102), (100, 100)], "TaLVO_DiMianXian")
    pline([(0, 90), (30, 88), (60, 89), (100, 87)], "TaLVO_PouXian")
    pline([(0, 80), (50, 78), (100, 79)], "TaLVO_PouXian")
    # A lens on the stratum layer (closed, so never a stratum line itself).
    pline([(70, 84), (80, 84), (80, 82), (70, 82)], "TaLVO_PouXian", closed=True)
    # A boundary that meets the upper stratum line at (30, 88) and the lower one at (50, 78),
    # with two vertices a hair apart near its middle.
    pline([(30, 88), (40, 84), (40.05, 83.95), (50, 78)], "TaLVO_JieXian")
    # A borehole: a vertical line through everything.
    pline([(90, 100.4), (90, 70)], "TaLVO_ZuanKong")
    # A work line on the hidden layer and a frame line on the locked layer, both ending at the
    # upper stratum line's vertex (60, 89).
    pline([(60, 89), (66, 95)], "Talvo_temp")
    pline([(60, 89), (54, 95)], "TaLVO_TuKuang")
    # Cultivated soil under the ground line, drawn with two linetype scales, and one on the
    # locked layer.
    pline([(0, 98), (20, 100), (40, 99)], "TaLVO_GengTu", linetype="gengtu1", ltscale=30.0)
    pline([(60, 101), (80, 100), (100, 98)], "TaLVO_GengTu", linetype="gengtu1", ltscale=50.0)
    pline([(40, 99), (60, 101)], "TaLVO_TuKuang", linetype="gengtu1", ltscale=20.0)
    os.makedirs(SAMPLES, exist_ok=True)
    doc.saveas(os.path.join(SAMPLES, "section.dxf"))


def symbol(name, draw):
    """A map symbol of the legend library: a small drawing whose extents the legend cell
    scales into place."""
    doc = new_doc()
    draw(doc.modelspace())
    doc.saveas(os.path.join(OUT, name + ".dwg"))


def arrow(msp, start, end, head=1.5):
    import math
    msp.add_line(start, end)
    a = math.atan2(end[1] - start[1], end[0] - start[0])
    for da in (2.6, -2.6):
        msp.add_line(end, (end[0] + head * math.cos(a + da), end[1] + head * math.sin(a + da)))


def landslide(msp):  # a horseshoe scarp open downslope, the sliding direction
    msp.add_arc((6, 6), 6, 20, 160)
    msp.add_line((0.36, 8.05), (0, 1))
    msp.add_line((11.64, 8.05), (12, 1))
    arrow(msp, (6, 10), (6, 2))


def rockfall(msp):  # a cliff face with fallen blocks at its foot
    msp.add_lwpolyline([(0, 10), (4, 10), (6, 2), (14, 0)])
    for x, y in [(8, 2.5), (10.5, 1.8), (12, 3)]:
        msp.add_lwpolyline([(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1)], close=True)


def debris_flow(msp):  # a flow arrow between wavy banks
    for y in (0, 6):
        msp.add_spline([(0, y), (3, y + 1), (6, y), (9, y + 1), (12, y), (15, y + 1), (18, y)])
    arrow(msp, (1, 3.5), (17, 3.5), 2)


def normal_fault(msp):
    # Drawn away from its base point, as library drawings often are.
    x0, y0 = 100, 50
    msp.add_line((x0, y0 + 2.5), (x0 + 30, y0 + 2.5))
    for x in range(3, 30, 6):
        msp.add_line((x0 + x, y0 + 2.5), (x0 + x, y0))
    arrow(msp, (x0 + 15, y0 + 2.5), (x0 + 15, y0 + 5), 1)


def reverse_fault(msp):
    msp.add_line((0, 2), (30, 2))
    for x in range(3, 30, 6):
        msp.add_lwpolyline([(x, 2), (x + 2, 2), (x + 1, 4)], close=True)


def anticline(msp):  # the axis with its limbs dipping away
    msp.add_line((0, 5), (24, 5))
    arrow(msp, (12, 5), (12, 9), 1.2)
    arrow(msp, (12, 5), (12, 1), 1.2)


def attitude(msp):  # strike line, dip tick and the dip angle
    msp.add_line((0, 0), (10, 6))
    msp.add_line((5, 3), (6.5, 0.5))
    text(msp, "30°", 7, 0, 2.5)


def technical_hole(msp):  # a circle halved by its diameter, the lower half hatched
    msp.add_circle((3, 3), 3)
    msp.add_line((0, 3), (6, 3))
    h = msp.add_hatch()  # solid
    h.paths.add_polyline_path([(0, 3, 1), (6, 3, 0)], is_closed=True)


def identification_hole(msp):
    msp.add_circle((3, 3), 3)
    msp.add_circle((3, 3), 0.6)


def cone_hole(msp):  # cone penetration: a triangle on its tip in a circle
    msp.add_circle((3, 3), 3)
    msp.add_lwpolyline([(1, 4.5), (5, 4.5), (3, 0.8)], close=True)


def test_pit(msp):
    msp.add_lwpolyline([(0, 0), (6, 0), (6, 6), (0, 6)], close=True)
    msp.add_line((0, 0), (6, 6))


def observation_point(msp):
    msp.add_circle((2.5, 2.5), 2.5)
    msp.add_line((2.5, 0), (2.5, 5))
    msp.add_line((0, 2.5), (5, 2.5))


def spring(msp):
    msp.add_circle((2, 4), 2)
    msp.add_spline([(2, 2), (3, 1.2), (2, 0.6), (3, 0)])


def well(msp):
    msp.add_circle((3, 3), 3)
    msp.add_circle((3, 3), 1.5)


SYMBOLS = [  # names as the legend library names them; jtk and tj only by the suffixed names
    ("hp", landslide), ("bt", rockfall), ("nsl", debris_flow), ("zdc", normal_fault),
    ("ndc", reverse_fault), ("bx", anticline), ("cz", attitude), ("jszk", technical_hole),
    ("jbzk", identification_hole), ("jtk0", cone_hole), ("tj1", test_pit),
    ("gcd", observation_point), ("quan", spring), ("mj", well),
]


def scaled_section_drawing():
    """A section drawn to the suite's scales, for the symbols placed by elevation: the drawing
    dictionary KR_DICT gives the horizontal and vertical scale denominators (1:200, 1:100) and
    the drawing y of a reference elevation (y 0 at 0 m, so 1 m of height is 10 units and 1 m
    across is 5 units), and a ground line with a terrace step for the retaining wall."""
    doc = new_doc()
    for name, colour in [("TaLVO_DiMianXian", 3), ("TaLVO_PouXian", 2)]:
        doc.layers.add(name, color=colour)
    kr = doc.rootdict.add_new_dict("KR_DICT")
    kr.add_xrecord("Scale").reset([(70, 200), (70, 100)])
    kr.add_xrecord("GaoCheng").reset([(40, 0.0), (40, 0.0)])
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 100), (30, 101), (38, 108), (50, 112), (70, 113), (100, 114)],
                       dxfattribs={"layer": "TaLVO_DiMianXian"})
    msp.add_lwpolyline([(0, 70), (50, 75), (100, 72)], dxfattribs={"layer": "TaLVO_PouXian"})
    os.makedirs(SAMPLES, exist_ok=True)
    doc.saveas(os.path.join(SAMPLES, "section_scaled.dxf"))


def symbols():
    for name, draw in SYMBOLS:
        symbol(name, draw)


def main():
    os.makedirs(OUT, exist_ok=True)
    if sys.argv[1:] == ["symbols"]:  # the legend symbols alone
        symbols()
        return 0
    symbols()
    section_drawing()
    scaled_section_drawing()
    title_bar("tk_dl_1", "岩土工程勘察院", [("设计", "SJ"), ("审核", "SH")])
    title_bar("tk_dl_2", "岩土工程勘察院", [("工程编号", "GCBH"), ("审定", "SD")])
    title_bar("TBL", "岩土工程勘察院", [("设计", "SJ")])
    title_bar("tk_bt_澄岭勘院", "澄岭勘察设计院", [("设计", "SJ"), ("审核", "SH")])
    title_bar("tk_bt_泓川测绘", "泓川测绘有限公司", [("设计", "SJ"), ("审核", "SH")])
    title_bar("TK_GL_GUANGDONG", "广东公路勘察设计院", [("设计", "SJ"), ("复核", "FH")])
    highway_label()
    corner_label()
    for name, title in [("gkpmtl", "工程地质平面图图例"), ("gktctl", "工程地质剖面图图例"),
                        ("gkystl", "岩土工程勘察图例"), ("tlpmtl", "铁路平面图图例"),
                        ("tltctl", "铁路剖面图图例"), ("tlystl", "铁路岩土图例"),
                        ("glpmtl", "公路平面图图例"), ("gltctl", "公路剖面图图例"),
                        ("glystl", "公路岩土图例")]:
        template(name, title)
    return 0


if __name__ == "__main__":
    sys.exit(main())
