#!/usr/bin/python3
"""A drawing ezdxf writes (release 2004, GB text, the common entities and an entity of an
application the host does not know), read by the host's console and saved again: ezdxf
reads the host's file with no audit findings and finds the same drawing in it."""
import os

from dxfcheck import Checks, arguments, describe, ezdxf

CUSTOM = ("  0\nVESKA_CUSTOM\n  5\n{handle}\n330\n{owner}\n100\nAcDbEntity\n  8\n地层\n"
          "100\nVeskaCustom\n  1\n自定义实体\n 10\n1.5\n 20\n2.5\n 30\n0.0\n 40\n0.125\n"
          "1001\nVESKA\n1000\n扩展数据\n")
CUSTOM_CLASS = ("  0\nCLASS\n  1\nVESKA_CUSTOM\n  2\nVeskaCustom\n  3\nVeskaApp\n 90\n0\n"
                " 91\n1\n280\n0\n281\n1\n")


def make_drawing(path):
    doc = ezdxf.new("R2004", setup=True)
    doc.encoding = "cp936"
    doc.layers.add("地层", color=3, linetype="DASHED")
    doc.styles.add("汉字", font="simsun.ttf")
    block = doc.blocks.new("钻孔符号", base_point=(1, 2))
    block.add_circle((0, 0), 1)
    block.add_attdef("孔号", (0, -2), dxfattribs={"height": 2})
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 50), dxfattribs={"layer": "地层"})
    msp.add_lwpolyline([(0, 0, 0, 0, 0), (10, 0, 0, 0, 0.5), (10, 10)], format="xyseb",
                       dxfattribs={"closed": True})
    msp.add_circle((5, 5), 2.5, dxfattribs={"color": 1})
    msp.add_arc((0, 0), 3, 30, 120, dxfattribs={"linetype": "DASHED"})
    msp.add_text("钻孔 ZK-1", dxfattribs={"style": "汉字", "height": 2.5}).set_placement((1, 2))
    ref = msp.add_blockref("钻孔符号", (30, 40))
    ref.add_attrib("孔号", "ZK-1", (30, 40), dxfattribs={"height": 2})
    hatch = msp.add_hatch(color=2)
    hatch.paths.add_polyline_path([(0, 0), (4, 0), (4, 4), (0, 4)], is_closed=True)
    msp.add_solid([(0, 0), (1, 0), (0, 1), (1, 1)])
    doc.rootdict.add_new_dict("KR_DICT").add_xrecord("Scale").tags = [(70, 70)]
    # ezdxf keeps the code page of a drawing it reads; a new one it writes as ANSI_1252.
    text = doc_to_text(doc).replace("ANSI_1252", "ANSI_936").encode("cp936")
    # An entity of an application ezdxf does not know either: put into the file, then read
    # and written by ezdxf, which keeps it as it is.
    handle = doc.header["$HANDSEED"]
    custom = CUSTOM.format(handle=handle, owner=msp.layout_key).encode("cp936")
    at = text.index(b"  0\nENDSEC", text.index(b"ENTITIES"))
    text = text[:at] + custom + text[at:]
    at = text.index(b"  0\nENDSEC", text.index(b"CLASSES"))
    text = text[:at] + CUSTOM_CLASS.encode() + text[at:]
    seed = b"$HANDSEED\n  5\n" + handle.encode()
    text = text.replace(seed, b"$HANDSEED\n  5\n" + b"%X" % (int(handle, 16) + 1))
    with open(path + ".raw", "wb") as f:
        f.write(text)
    doc = ezdxf.readfile(path + ".raw")
    doc.saveas(path)


def doc_to_text(doc):
    import io
    stream = io.StringIO()
    doc.write(stream)
    return stream.getvalue()


def record(text, start):
    """The text of the record starting at `start`, up to the next record."""
    end = text.index(b"\n  0\n", start + 1)
    return text[start:end]


def main():
    args = arguments("console")
    made = os.path.join(args.work, "ezdxf.dxf")
    back = os.path.join(args.work, "host.dxf")
    again = os.path.join(args.work, "host_again.dxf")
    make_drawing(made)

    c = Checks()
    original = ezdxf.readfile(made)
    c.audited(original, "ezdxf drawing")
    for src, dst in ((made, back), (back, again)):
        c.console(args.console, src, dst)
    doc = ezdxf.readfile(back)
    c.audited(doc, "host drawing")
    c.equal("release", doc.dxfversion, "AC1018")
    c.equal("model space", [describe(e) for e in doc.modelspace()],
            [describe(e) for e in original.modelspace()])
    c.equal("layers", sorted((l.dxf.name, abs(l.dxf.color)) for l in doc.layers),
            sorted((l.dxf.name, abs(l.dxf.color)) for l in original.layers))
    c.equal("blocks", sorted(b.name for b in doc.blocks), sorted(b.name for b in original.blocks))
    c.equal("block entities", [describe(e) for e in doc.blocks["钻孔符号"]],
            [describe(e) for e in original.blocks["钻孔符号"]])
    c.equal("xrecord", [tuple(t) for t in doc.rootdict["KR_DICT"]["Scale"].tags], [(70, 70)])
    with open(made, "rb") as f:
        made_text = f.read()
    with open(back, "rb") as f:
        back_text = f.read()
    custom = record(made_text, made_text.index(b"  0\nVESKA_CUSTOM"))
    c.true("the custom entity comes back unchanged", custom in back_text)
    c.true("its class is declared", b"  1\nVESKA_CUSTOM\n  2\nVeskaCustom\n  3\nVeskaApp\n" in back_text)
    with open(again, "rb") as f:
        c.true("the host writes what it read the same way again", f.read() == back_text)
    c.finish()


main()
