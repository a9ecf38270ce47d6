#!/usr/bin/python3
"""2D polylines ezdxf writes as POLYLINE with VERTEX records (releases R12 and R2000: bulges,
widths, default widths, closed, elevation, thickness, a layer with a linetype), opened by the
host's console, moved there and saved: ezdxf reads them back as LWPOLYLINE with the same
vertices, moved, with no audit findings; the 3D and the curve-fit polyline, which the host
keeps as they are, come back as they were."""
import os

from dxfcheck import Checks, arguments, ezdxf, rounded


def make_drawing(path, release):
    doc = ezdxf.new(release, setup=True)
    doc.layers.new("CONTOUR", dxfattribs={"color": 3, "linetype": "DASHED"})
    msp = doc.modelspace()
    p = msp.add_polyline2d([(0, 0), (10, 0), (10, 10), (0, 10)],
                           dxfattribs={"layer": "CONTOUR", "linetype": "DASHED", "color": 1})
    p.close(True)
    p.vertices[1].dxf.bulge = 0.5
    p.vertices[2].dxf.start_width = 0.3
    p.vertices[2].dxf.end_width = 0.6
    q = msp.add_polyline2d([(20, 0), (30, 5), (40, 0)],
                           dxfattribs={"layer": "CONTOUR", "elevation": (0, 0, 7.5),
                                       "default_start_width": 1.0, "default_end_width": 0.5,
                                       "thickness": 2.0})
    q.dxf.flags |= 128
    msp.add_polyline3d([(0, 20, 0), (10, 20, 5), (20, 25, 2)])
    c = msp.add_polyline2d([(0, 40), (10, 45), (20, 40), (30, 45)])
    c.dxf.flags |= 2
    doc.saveas(path)


def lightweight(e, dx, dy):
    """What the LWPOLYLINE of a 2D POLYLINE holds once moved by dx, dy."""
    d = e.dxf
    start, end = d.get("default_start_width", 0.0), d.get("default_end_width", 0.0)
    points = [(v.dxf.location.x + dx, v.dxf.location.y + dy,
               v.dxf.get("start_width", start), v.dxf.get("end_width", end), v.dxf.get("bulge", 0.0))
              for v in e.vertices]
    return rounded([d.handle, d.layer, d.get("linetype", "BYLAYER").upper(), e.is_closed,
                    bool(d.flags & 128), d.elevation.z, d.get("thickness", 0.0), points])


def widths_given(e):
    """The vertices of an LWPOLYLINE, a constant width given as each vertex's widths."""
    width = e.dxf.get("const_width", 0.0)
    return [(x, y, s or width, t or width, b) for x, y, s, t, b in e.get_points("xyseb")]


def main():
    args = arguments("console")
    script = os.path.join(args.work, "move.scr")
    with open(script, "w", encoding="utf-8") as f:
        f.write("MOVE\nALL\n\n0,0\n5,3\n")
    c = Checks()
    for release in ("R12", "R2000"):
        made = os.path.join(args.work, f"polylines_{release}.dxf")
        back = os.path.join(args.work, f"host_{release}.dxf")
        again = os.path.join(args.work, f"host_again_{release}.dxf")
        make_drawing(made, release)
        for src, dst, extra in ((made, back, ["--script", script]), (back, again, [])):
            c.console(args.console, src, dst, *extra)
        original = ezdxf.readfile(made)
        doc = ezdxf.readfile(back)
        c.audited(doc, f"host drawing of {release}")
        expected = [lightweight(e, 5, 3) for e in original.modelspace().query("POLYLINE")
                    if e.get_mode() == "AcDb2dPolyline" and not e.dxf.flags & 2]
        got = [rounded([e.dxf.handle, e.dxf.layer, e.dxf.get("linetype", "BYLAYER").upper(),
                        e.closed, bool(e.dxf.flags & 128), e.dxf.get("elevation", 0.0),
                        e.dxf.get("thickness", 0.0), widths_given(e)])
               for e in doc.modelspace().query("LWPOLYLINE")]
        c.equal(f"{release}: lightweight polylines", got, expected)
        kept = [(e.dxf.handle, e.get_mode(), e.dxf.flags, [tuple(v.dxf.location) for v in e.vertices])
                for e in doc.modelspace().query("POLYLINE")]
        c.equal(f"{release}: polylines kept", kept,
                [(e.dxf.handle, e.get_mode(), e.dxf.flags, [tuple(v.dxf.location) for v in e.vertices])
                 for e in original.modelspace().query("POLYLINE") if e.get_mode() != "AcDb2dPolyline" or e.dxf.flags & 2])
        with open(back, "rb") as f, open(again, "rb") as g:
            c.true(f"{release}: the host writes what it read the same way again", f.read() == g.read())
    c.finish()


if __name__ == "__main__":
    main()
