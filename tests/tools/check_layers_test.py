#!/usr/bin/env python3
"""Cases for tools/check_layers: each builds a small src/ tree and a table, runs the check on it and
looks at its verdict and the problem it names."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_layers")


def run(files, table):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        with open(os.path.join(root, "layers.txt"), "w") as f:
            f.write(table)
        done = subprocess.run([sys.executable, CHECK, "--root", root, "--table", os.path.join(root, "layers.txt")],
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


LOW = {"platform/engine/Scene.h": "#pragma once\n#include <vector>\n",
       "core/Ledger.h": '#include "platform/engine/Scene.h"\n',
       "ui/Screen.h": '#include "core/Ledger.h"\n#include "imgui.h"\n'}
TABLE = "platform/engine:\ncore: platform/*\nui: core platform/*\n"

CASES = [
    # name, files, table, passes, text the output must hold
    ("a clean tree passes", LOW, TABLE, True, "0 listed loop(s): ok"),
    ("an include against the layers fails, naming file and line",
     {**LOW, "core/Ledger.cpp": '#include "core/Ledger.h"\n\n#include "ui/Screen.h"\n'}, TABLE, False,
     "core may not include ui: src/core/Ledger.cpp:3"),
    ("an allowed two-way include is still a loop unless listed",
     {**LOW, "core/Ledger.cpp": '#include "ui/Screen.h"\n'}, TABLE.replace("core: platform/*", "core: ui platform/*"),
     False, "include loop among core, ui (core->ui, ui->core)"),
    ("a listed loop passes",
     {**LOW, "core/Ledger.cpp": '#include "ui/Screen.h"\n'},
     TABLE.replace("core: platform/*", "core: ui platform/*") + "loop core ui -- the ledger shows itself\n", True, "ok"),
    ("a listed loop that no longer happens fails", LOW, TABLE + "loop core ui -- gone\n", False, "no longer happens"),
    ("a folder missing from the table fails", {**LOW, "field/Rock.h": '#include "core/Ledger.h"\n'}, TABLE, False,
     "field: not in"),
    ("the platform's own folders count apart",
     {**LOW, "platform/engine/Camera.h": '#include "ui/Screen.h"\n'}, TABLE, False, "platform/engine may not include ui"),
    ("a loop needs its reason", LOW, TABLE + "loop core ui\n", False, "needs its reason"),
]


def main():
    failed = 0
    for name, files, table, passes, text in CASES:
        code, out = run(files, table)
        ok = (code == 0) == passes and text in out
        failed += not ok
        print(("ok    " if ok else "FAIL  ") + name + ("" if ok else "\n      exit %d, output:\n%s" % (code, out)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
