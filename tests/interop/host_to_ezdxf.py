#!/usr/bin/python3
"""A drawing the host writes, read with ezdxf: the audit finds nothing, and the layers,
linetypes, text styles, blocks, entities, texts (GB text) and dictionaries are the host's."""
import os
import subprocess

from dxfcheck import Checks, arguments, describe, ezdxf, rounded


def main():
    args = arguments("sample")
    path = os.path.join(args.work, "host_sample.dxf")
    subprocess.run([args.sample, path], check=True)

    c = Checks()
    with open(path, "rb") as f:
        raw = f.read()
    c.true("the file holds the GB bytes of 地层", "地层".encode("cp936") in raw)
    doc = ezdxf.readfile(path)
    c.audited(doc, "host drawing")
    c.equal("release", doc.dxfversion, "AC1018")
    c.equal("code page", doc.header["$DWGCODEPAGE"], "ANSI_936")
    c.equal("units", doc.header["$INSUNITS"], 4)
    lines = raw.split(b"\n")
    pairs = list(zip(lines[::2], lines[1::2]))
    handles = [int(v, 16) for i, (k, v) in enumerate(pairs)
               if k.strip() in (b"5", b"105") and pairs[i - 1][1] != b"$HANDSEED"]
    c.true("$HANDSEED above every handle", int(doc.header["$HANDSEED"], 16) > max(handles))

    layers = {l.dxf.name: (abs(l.dxf.color), l.dxf.linetype, l.is_off()) for l in doc.layers}
    c.equal("layer 地层", layers.get("地层"), (3, "DASHED", False))
    c.equal("layer 钻孔", layers.get("钻孔"), (1, "Continuous", True))
    dashed = doc.linetypes.get("DASHED")
    c.equal("linetype DASHED", dashed.dxf.description, "Dashed __ __ __")
    style = doc.styles.get("汉字")
    c.equal("text style", (style.dxf.font, style.dxf.width), ("simsun.ttf", 0.8))

    block = doc.blocks.get("钻孔符号")
    c.true("block 钻孔符号", block is not None)
    if block is not None:
        c.equal("block base", rounded(block.block.dxf.base_point), (1.0, 2.0, 0.0))
        c.equal("block entities", [e.dxftype() for e in block], ["CIRCLE", "ATTDEF"])
        attdef = [e for e in block if e.dxftype() == "ATTDEF"][0]
        c.equal("attribute definition", (attdef.dxf.tag, attdef.dxf.prompt), ("孔号", "孔号?"))

    msp = [describe(e) for e in doc.modelspace()]
    c.equal("model space types", [d[0] for d in msp],
            ["LINE", "LWPOLYLINE", "CIRCLE", "ARC", "TEXT", "INSERT", "SOLID", "HATCH", "SPLINE"])
    by_type = {d[0]: d for d in msp}
    if "LINE" in by_type:
        c.equal("line", list(by_type["LINE"][2:]), ["地层", 256, "BYLAYER", (0.0, 0.0, 0.0), (100.0, 50.0, 0.0)])
    if "LWPOLYLINE" in by_type:
        c.equal("polyline", list(by_type["LWPOLYLINE"][5:]),
                [True, ((0.0, 0.0, 0.0), (10.0, 0.0, 0.5), (10.0, 10.0, 0.0))])
    if "CIRCLE" in by_type:
        c.equal("circle", list(by_type["CIRCLE"][3:]), [1, "BYLAYER", (5.0, 5.0, 0.0), 2.5])
    if "ARC" in by_type:
        c.equal("arc", list(by_type["ARC"][4:]), ["DASHED", (0.0, 0.0, 0.0), 3.0, 30.0, 120.0])
    if "TEXT" in by_type:
        c.equal("text", list(by_type["TEXT"][5:]), ["钻孔 ZK-1", (1.0, 2.0, 0.0), 2.5, "汉字", 0.0])
    if "INSERT" in by_type:
        ins = by_type["INSERT"]
        c.equal("insert", list(ins[5:7]), ["钻孔符号", (30.0, 40.0, 0.0)])
        c.equal("attributes", [(a[5], a[10]) for a in ins[7]], [("ZK-1", "孔号")])
    if "SOLID" in by_type:
        c.equal("solid", list(by_type["SOLID"][5:]),
                [(0.0, 0.0, 0.0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (1.0, 1.0, 0.0)])
    if "HATCH" in by_type:
        c.equal("hatch", list(by_type["HATCH"][5:8]), ["SOLID", 1, 1])
    if "SPLINE" in by_type:
        c.equal("spline", by_type["SPLINE"][5], 3)

    kr = doc.rootdict.get("KR_DICT")
    c.true("dictionary KR_DICT", kr is not None)
    if kr is not None:
        c.equal("xrecord Scale", [tuple(t) for t in kr["Scale"].tags], [(70, 70)])
        c.equal("xrecord GaoCheng", [tuple(t) for t in kr["GaoCheng"].tags], [(40, 40.0)])
        c.equal("xrecord 说明", [tuple(t) for t in kr["说明"].tags], [(1, "地质剖面")])
    c.finish()


main()
