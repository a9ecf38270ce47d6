"""What the interop scripts share: skipping without ezdxf, checks that collect their
failures, the audit of a drawing, and a description of entities that two readings compare."""
import argparse
import os
import subprocess
import sys

try:
    import ezdxf  # noqa: F401  (imported for the scripts)
    from ezdxf.math import Vec3
except ImportError:
    print("ezdxf is not installed: skipped")
    sys.exit(77)


def arguments(*needed):
    """The options ctest gives every script (--sample, --console, --work), those named in
    `needed` required; the work folder is made."""
    parser = argparse.ArgumentParser()
    for name in ("sample", "console"):
        parser.add_argument("--" + name, required=name in needed)
    parser.add_argument("--work", required=True)
    args, _ = parser.parse_known_args()
    os.makedirs(args.work, exist_ok=True)
    return args


class Checks:
    def __init__(self):
        self.failures = []

    def equal(self, what, got, expected):
        if got != expected:
            self.failures.append(f"{what}: {got!r}, expected {expected!r}")

    def true(self, what, ok):
        if not ok:
            self.failures.append(what)

    def audited(self, doc, name):
        auditor = doc.audit()
        for e in auditor.errors:
            self.failures.append(f"{name}: audit error {e.code}: {e.message}")
        for f in auditor.fixes:
            self.failures.append(f"{name}: audit fix {f.code}: {f.message}")

    def finish(self):
        for f in self.failures:
            print("FAIL:", f)
        if self.failures:
            sys.exit(1)
        print("ok")

    def console(self, console, src, dst, *extra):
        """Runs the console opening src and saving dst (extra options between); its status must
        be 0, or the checks end here with its output."""
        run = subprocess.run([console, "--open", src, *extra, "--save", dst],
                             capture_output=True, text=True, encoding="utf-8", errors="replace")
        self.equal(f"console status on {os.path.basename(src)}", run.returncode, 0)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            self.finish()
        return run


def rounded(value):
    if isinstance(value, (tuple, list)):
        return tuple(rounded(v) for v in value)
    if isinstance(value, Vec3):
        return tuple(round(c, 9) for c in value)
    if isinstance(value, float):
        return round(value, 9)
    return value


KNOWN = {"LINE", "LWPOLYLINE", "CIRCLE", "ARC", "TEXT", "ATTRIB", "ATTDEF", "INSERT", "SOLID",
         "HATCH", "SPLINE"}


def as_lightweight(polyline):
    """What describe() gives for the LWPOLYLINE a reader makes of a simple 2D POLYLINE."""
    d = polyline.dxf
    points = [(v.dxf.location.x, v.dxf.location.y, v.dxf.get("bulge", 0.0))
              for v in polyline.vertices]
    return rounded(["LWPOLYLINE", d.handle, d.layer, d.get("color", 256),
                    d.get("linetype", "BYLAYER"), polyline.is_closed, points])


def describe(entity):
    """The properties of an entity that a reader and writer must keep."""
    d = entity.dxf
    kind = entity.dxftype()
    if kind not in KNOWN:  # kept by ezdxf as its tags: compared as text by the scripts
        return [kind, d.handle]
    out = [kind, d.handle, d.layer, d.get("color", 256), d.get("linetype", "BYLAYER")]
    if kind == "LINE":
        out += [d.start, d.end]
    elif kind == "LWPOLYLINE":
        out += [entity.closed, list(entity.get_points("xyb"))]
    elif kind == "CIRCLE":
        out += [d.center, d.radius]
    elif kind == "ARC":
        out += [d.center, d.radius, d.start_angle, d.end_angle]
    elif kind in ("TEXT", "ATTRIB", "ATTDEF"):
        out += [d.text, d.insert, d.height, d.get("style", "Standard"), d.get("rotation", 0.0)]
        if kind != "TEXT":
            out += [d.tag]
    elif kind == "INSERT":
        out += [d.name, d.insert, [describe(a) for a in entity.attribs]]
    elif kind == "SOLID":
        out += [d.vtx0, d.vtx1, d.vtx2, d.get("vtx3", d.vtx2)]
    elif kind == "HATCH":
        out += [d.pattern_name, d.solid_fill, len(entity.paths)]
        out += [[tuple(v) for v in p.vertices] for p in entity.paths if hasattr(p, "vertices")]
    elif kind == "SPLINE":
        out += [d.degree, list(entity.control_points), list(entity.knots)]
    return rounded(out)


def copy_installation(console, folder):
    """A fresh copy of the sample installation beside the console's build, at folder: commands
    write their settings into its ini files, so runs never touch the shared one."""
    import os
    import shutil
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(os.path.dirname(console), "..", "install"), folder,
                    symlinks=True)
    return folder
