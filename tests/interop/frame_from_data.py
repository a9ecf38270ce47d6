#!/usr/bin/python3
"""The frame built from the stored data, run from a console script as a user would: QXWTSET
hands out a plan number (seen in the project database with the sqlite3 shell and in
Project.ini), CTKFD draws the highway frame with its title bar filled from the project, the
number cell in its FangSong style and the coordinate label; on the exploding edition the
drawing holds the frame's pieces and no frame entity. The saved drawing is read by ezdxf."""
import os
import subprocess
import sys

from dxfcheck import Checks, arguments, copy_installation
import ezdxf

SCRIPT = "QXWTSET\n1\nCTKFD\n"


def set_ini(path, section, values):
    """Puts keys into a section of a GB ini file (CRLF lines, as the sample's)."""
    text = open(path, "rb").read().decode("gbk")
    head = "[" + section + "]\r\n"
    lines = "".join(f"{k}={v}\r\n" for k, v in values.items())
    text = text.replace(head, head + lines, 1) if head in text else text + head + lines
    open(path, "wb").write(text.encode("gbk"))


def install_copy(console, work, editions):
    install = os.path.join(work, "install" + editions.replace(",", ""))
    copy_installation(console, install)
    suite = os.path.join(install, "suite.ini")
    text = open(suite, "rb").read().decode("gbk").replace("Editions=\r\n", f"Editions={editions}\r\n")
    text = text.replace("Editions=\n", f"Editions={editions}\n")
    open(suite, "wb").write(text.encode("gbk"))
    draw = os.path.join(install, "Ini", "Draw.ini")
    set_ini(draw, "TUKUANG", {"LX": "3", "ZTH": "1"})
    set_ini(draw, "TUKUANG_DATA", {"fB": "420", "fL": "594", "nTf": "2", "bTbl": "1",
                                   "Tbl": "TK_GL_GUANGDONG", "bJbl": "1", "PT_X": "0",
                                   "PT_Y": "0", "BLX": "X: 3456789", "BLY": "Y: 512345",
                                   "TZMC": "路基工程地质横断面图"})
    set_ini(os.path.join(install, "Ini", "Project.ini"), "Project", {"GCBZ": "2", "GCKCDW": "示例公路勘察院"})
    return install


def run(console, install, work, name):
    script = os.path.join(work, "frame.scr")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    drawing = os.path.join(work, name + ".dxf")
    r = subprocess.run([console, "--install", install, "--script", script, "--save", drawing,
                        "--svg", os.path.join(work, name + ".svg")], capture_output=True, text=True)
    return r, drawing


def sql(db, query):
    return subprocess.run(["sqlite3", db, query], capture_output=True, text=True).stdout.strip()


def main():
    args = arguments("console")
    checks = Checks()
    for editions, exploded in (("3", False), ("3,5", True)):
        install = install_copy(args.console, args.work, editions)
        r, drawing = run(args.console, install, args.work, "frame" + editions.replace(",", ""))
        checks.equal(f"console status ({editions})", r.returncode, 0)
        if r.returncode != 0:
            print(r.stdout, r.stderr)
            continue
        db = os.path.join(install, "Data", "Project.db")
        checks.equal("counter stepped", sql(db, "SELECT PMTSTART FROM x_GongCheng WHERE GCSY=1"), "0010")
        project = open(os.path.join(install, "Ini", "Project.ini"), "rb").read().decode("gbk")
        checks.true("number published", "WJH=K-0009\r\n" in project or "WJH=K-0009\n" in project)
        doc = ezdxf.readfile(drawing)
        checks.audited(doc, "drawing " + editions)
        msp = doc.modelspace()
        checks.equal("frame entities", len([e for e in msp if e.dxftype() == "CTukuang"]), 0 if exploded else 1)
        checks.equal("pieces", len(msp.query("LWPOLYLINE")), 2 if exploded else 0)
        inserts = {e.dxf.name: tuple(round(c, 6) for c in e.dxf.insert) for e in msp.query("INSERT")}
        checks.equal("references", inserts, {"TK_GL_GUANGDONG": (584.0, 10.0, 0.0),
                                             "JBL": (25.0, 10.0, 0.0), "GLSBZL": (584.0, 410.0, 0.0)})
        bar = [t.dxf.text for t in doc.blocks["TK_GL_GUANGDONG"].query("TEXT")]
        for value in ("示例水库枢纽工程", "路基工程地质横断面图", "K-0009"):
            checks.true(f"title bar shows {value}", value in bar)
        checks.true("no marker left", not any(t.startswith("[") for t in bar))
        checks.equal("coordinate label", [t.dxf.text for t in doc.blocks["GLSBZL"].query("TEXT")],
                     ["X坐标", "3456789", "Y坐标", "512345"])
        cells = [t for t in msp.query("TEXT")]
        checks.equal("number cell", [(t.dxf.text, t.dxf.style) for t in cells], [("DWG-K-0009", "KR_QXWT")])
        style = doc.styles.get("KR_QXWT")
        checks.equal("cell typeface", style.get_extended_font_data()[0] if style else None, "仿宋GB_2312")
        attribs = {a.dxf.tag: a.dxf.text for e in msp.query("INSERT") for a in e.attribs}
        checks.equal("unit attribute", attribs.get("[GCKCDW]"), "示例公路勘察院" if exploded else "勘察单位")
    checks.finish()
    return 0


if __name__ == "__main__":
    sys.exit(main())
