#!/usr/bin/env python3
"""tools/check-layers.py on small trees of its own: a clean tree passes, a
back-up include fails, and so do folders that include each other, an order
that goes round, a folder missing from the order and a main header whose
"May include:" line says something else. Last, the project's own tree
passes."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(ROOT, "tools", "check-layers.py")

# low/ at the bottom, high/ on it; tests/ outside the check.
LAYERS = """\
outside: tests
low     low.h
high    high.h    low
"""

# A tree in which every include goes down.
CLEAN = {
    "tools/layers.txt": LAYERS,
    "low/low.h": "// low/: the bottom.\n//\n// May include: nothing of ours.\n#include \"low/a.h\"\n",
    "low/a.h": "#pragma once\n#include <windows.h>\n",
    "low/a.cpp": "#include \"low/a.h\"\n#include \"a.h\"\n",
    "high/high.h": "// high/: the top.\n//\n// May include: low/.\n// (The order is tools/layers.txt.)\n"
                   "#include \"high/b.h\"\n",
    "high/b.h": "#pragma once\n#include \"low/a.h\"\n",
    "high/b.cpp": "#include \"high/b.h\"\n",
    "tests/low/a_test.cpp": "#include \"high/b.h\"\n",
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            if text is None:
                continue
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


def changed(files):
    """The clean tree with some files replaced or added (None removes one)."""
    tree = dict(CLEAN)
    tree.update(files)
    return tree


BACK_UP = "#include \"low/a.h\"\n#include \"high/b.h\"\n"


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a clean tree", CLEAN, 0, ["every include goes down"]),
            ("a back-up include",
             changed({"low/a.cpp": BACK_UP}), 1,
             ["low/a.cpp: includes high/b.h, but high/ is not below low/",
              "high/ and low/ include each other"]),
            ("an include of a folder in no layer",
             changed({"low/a.cpp": "#include \"other/c.h\"\n"}), 1,
             ["low/a.cpp: includes other/c.h, from other/, which is in no layer"]),
            ("an order that goes round",
             changed({"tools/layers.txt": "low low.h high\nhigh high.h low\n"}), 1,
             ["the order goes round a circle through high/, low/"]),
            ("a folder the order leaves out",
             changed({"middle/m.cpp": "#include \"low/a.h\"\n"}), 1,
             ["middle/m.cpp: its folder middle/ is not in tools/layers.txt"]),
            ("a main header that says too little",
             changed({"high/high.h": "// high/\n//\n// May include: nothing.\n"}), 1,
             ["high/high.h: its \"May include:\" line leaves out low/ and adds nothing"]),
            ("a main header that says nothing",
             changed({"high/high.h": "// high/: the top.\n"}), 1,
             ["high/high.h: says nothing of what it may include"]),
            ("a main header that is missing",
             changed({"high/high.h": None}), 1,
             ["high/high.h: the main header named in the order does not exist"]),
        ]
        for name, tree, status, messages in cases:
            with self.subTest(name):
                code, output = run(tree)
                self.assertEqual(code, status, output)
                for message in messages:
                    self.assertIn(message, output)

    def test_the_projects_own_tree_passes(self):
        done = subprocess.run([sys.executable, SCRIPT, ROOT], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


if __name__ == "__main__":
    unittest.main()
