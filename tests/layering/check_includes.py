#!/usr/bin/env python3
"""Fails on an include that points up the layers: reads every `#include "..."` of the sources
and checks it against the tables below. The host's public headers (the platform's interfaces)
live under host/include and are named from there ("host/db/polyline.h"); the module and the
public headers themselves use no other host header. Usage: check_includes.py ROOT | --self-test"""
import os
import sys
import tempfile

# The host's folders, lowest first. A folder uses its own files and those of lower rows; the
# folders of one row use neither each other nor anything above. "" is the platform types
# directly in host/ (adesk.h, acarray.h, objectid.h).
HOST_LAYERS = [
    ["win", "ge"],
    [""],
    ["files"],      # support files that need nothing of a drawing: .lin, .pat, fonts
    ["base"],       # command-line printing, transcript, per-session state
    ["rx"],
    ["gi"],         # world draw: db's entities draw and measure themselves through it
    ["db"],
    ["io"],
    ["ed"],
    ["mfc"],
    ["suite", "oledb"],
    ["session"],
]

# The module's folders and the module folders each may use besides its own; all may use the
# host. Folders named nowhere here (console, tests, bench, fuzz) may use anything.
MODULE_USES = {
    "resources": [],
    "toolkit": ["resources"],
    "frames": ["toolkit", "resources"],
    "symbols": ["toolkit", "resources"],
    "legends": ["toolkit", "resources"],
    "app": ["toolkit", "frames", "symbols", "legends", "resources"],
}

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
PUBLIC = "host/include/"


def host_rank():
    return {folder: row for row, folders in enumerate(HOST_LAYERS) for folder in folders}


def area_of(path):
    """("host", folder) or ("module", folder) or (None, top) for a root-relative path."""
    if path.startswith(PUBLIC):
        path = path[len(PUBLIC):]
    parts = path.split("/")
    if parts[0] == "host":
        return ("host", parts[1] if len(parts) > 2 else "")
    if parts[0] in MODULE_USES:
        return ("module", parts[0])
    return (None, parts[0])


def fault(source, target):
    """Why source may not include target, or None when it may."""
    kind, folder = area_of(source)
    to_kind, to_folder = area_of(target)
    if kind is None:
        return None
    if to_kind == "host" and not target.startswith(PUBLIC):
        if kind == "module":
            return "the module uses only the host's public headers (host/include)"
        if source.startswith(PUBLIC):
            return "a public header includes only public headers"
    if (kind, folder) == (to_kind, to_folder):
        return None
    if kind == "host":
        if to_kind != "host":
            return "the host uses no module or other code"
        rank = host_rank()
        if folder not in rank:
            return f"host/{folder} is in no row of the host's layers"
        if to_folder not in rank:
            return f"host/{to_folder} is in no row of the host's layers"
        if rank[to_folder] >= rank[folder]:
            return f"host/{to_folder} is not below host/{folder}"
        return None
    if to_kind == "host":
        return None
    if to_kind == "module" and to_folder in MODULE_USES[folder]:
        return None
    return f"{folder} may use only {', '.join(MODULE_USES[folder]) or 'the host'} of the module"


def resolve(root, source, name):
    """The root-relative path an include names: from the root or host/include, else beside the
    source."""
    for candidate in (name, PUBLIC + name):
        if os.path.exists(os.path.join(root, candidate)):
            return candidate
    beside = os.path.normpath(os.path.join(os.path.dirname(source), name))
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return name


def includes(text):
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if not stripped.startswith("#"):
            continue
        words = stripped[1:].strip()
        if words.startswith("include") and '"' in words:
            yield number, words.split('"')[1]


def check(root):
    faults = []
    for top in ["host", *MODULE_USES]:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith(SOURCE_ENDINGS):
                    continue
                source = os.path.relpath(os.path.join(folder, file), root).replace(os.sep, "/")
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for number, name in includes(text):
                    target = resolve(root, source, name)
                    why = fault(source, target)
                    if why:
                        faults.append(f"{source}:{number}: includes {name}: {why}")
    return sorted(faults)


def self_test():
    """The checker itself: a small tree with one include of each kind."""
    tree = {
        "host/db/a.h": '#include "host/ge/b.h"\n#include "host/base/c.h"\n#include "d.h"\n',
        "host/db/d.h": "",
        "host/include/host/db/p.h": '#include "host/ge/q.h"\n#include "host/db/d.h"\n',
        "host/include/host/ge/q.h": "",
        "legends/l.cpp": '#include "host/db/p.h"\n#include "host/ge/q.h"\n#include "host/db/d.h"\n',
        "host/ge/b.h": "",
        "host/base/c.h": '#include "host/ed/e.h"\n',
        "host/ed/e.h": '#include "host/session/f.h"\n',
        "host/session/f.h": '#include "host/ed/e.h"\n',
        "host/gi/g.h": '#  include "toolkit/t.h"\n',
        "toolkit/t.h": '#include "frames/x.h"\n',
        "frames/x.h": '#include "toolkit/t.h"\n#include "symbols/y.h"\n#include "host/db/a.h"\n',
        "symbols/y.h": "",
        "app/z.h": '#include "frames/x.h"\n',
        "tests/w.cpp": '#include "app/z.h"\n',
    }
    expected = [
        "frames/x.h:2: includes symbols/y.h",
        "frames/x.h:3: includes host/db/a.h",
        "host/base/c.h:1: includes host/ed/e.h",
        "host/ed/e.h:1: includes host/session/f.h",
        "host/gi/g.h:1: includes toolkit/t.h",
        "host/include/host/db/p.h:2: includes host/db/d.h",
        "legends/l.cpp:3: includes host/db/d.h",
        "toolkit/t.h:1: includes frames/x.h",
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        found = [": ".join(f.split(": ")[:2]) for f in check(root)]
    if found != expected:
        print("checker self-test: expected", expected, "found", found, sep="\n")
        return 1
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = check(argv[1])
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} includes point up the layers (see the tables in {argv[0]})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
