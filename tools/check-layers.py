#!/usr/bin/env python3
"""Checks that includes only go down the program's layers.

tools/layers.txt names every folder of the program from the bottom up, the
folders each one stands on and its main header. A folder may include its
own headers and those of every folder below it (what it stands on, and what
those stand on, all the way down); nothing else. This script fails when

- a file includes a header of a folder that is not below its own (a
  back-up include);
- two folders include each other, or more go round in a circle, through
  their includes;
- the order itself goes round in a circle, names a folder it does not list,
  or a folder holding sources is missing from it;
- a folder's main header does not say, in its "May include:" line, exactly
  the folders below it.

Usage: check-layers.py [ROOT]   (ROOT defaults to the folder above tools/)
Exit status 0 when everything holds, 1 otherwise; each fault on a line.
"""
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cpp", ".rc", ".rc.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class Layers:
    """The order read from tools/layers.txt."""

    def __init__(self):
        self.stands_on = {}    # folder -> folders it stands on directly
        self.main_header = {}  # folder -> its main header's file name, or None
        self.outside = set()   # top-level folders the check leaves alone
        self.faults = []

    def below(self, folder):
        """Every folder below folder: what it stands on, all the way down."""
        found, todo = set(), list(self.stands_on.get(folder, ()))
        while todo:
            lower = todo.pop()
            if lower not in found:
                found.add(lower)
                todo.extend(self.stands_on.get(lower, ()))
        return found


def read_layers(path):
    layers = Layers()
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "outside:":
                layers.outside.update(w.rstrip("/") for w in words[1:])
                continue
            if len(words) < 2:
                layers.faults.append(f"{path}:{number}: a folder needs its main header (or -)")
                continue
            folder = words[0].rstrip("/")
            if folder in layers.stands_on:
                layers.faults.append(f"{path}:{number}: {folder}/ is listed twice")
            layers.main_header[folder] = None if words[1] == "-" else words[1]
            layers.stands_on[folder] = [w.rstrip("/") for w in words[2:]]
    for folder, lower in layers.stands_on.items():
        for name in lower:
            if name not in layers.stands_on:
                layers.faults.append(f"{path}: {folder}/ stands on {name}/, which the order does not list")
    for part in cycles({f: set(l) for f, l in layers.stands_on.items()}):
        layers.faults.append(f"{path}: the order goes round a circle through {', '.join(m + '/' for m in part)}")
    return layers


def cycles(graph):
    """The circles of a graph {node: set of nodes}: the nodes of each part
    whose nodes all reach each other (more than one node, or a node that
    reaches itself), sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            part = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                part.append(top)
                if top == node:
                    break
            if len(part) > 1 or node in graph.get(node, ()):
                found.append(sorted(part))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def source_files(root, layers):
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root).replace(os.sep, "/")
        top = relative.split("/", 1)[0]
        if relative != "." and (top in layers.outside or top.startswith(".")):
            dirs[:] = []
            continue
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield "" if relative == "." else relative, name


def includes_of(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        for line in text:
            match = INCLUDE.match(line)
            if match:
                yield match.group(1)


def folder_of(header, including_folder):
    """The folder a quoted include names: root-relative, or the including
    file's own folder for a bare file name."""
    return os.path.dirname(header) if "/" in header else including_folder


def may_include_line(path):
    """The folders a header's comment names in its "May include:" sentence
    (which may go on over the following comment lines, up to its full
    stop), or None without one."""
    with open(path, encoding="utf-8") as text:
        lines = text.read().splitlines()
    for i, line in enumerate(lines):
        if "May include:" not in line:
            continue
        sentence = line.split("May include:", 1)[1]
        for more in lines[i + 1:]:
            if re.search(r"\.(\s|$)", sentence) or not more.strip().startswith("//"):
                break
            sentence += " " + more.strip()[2:]
        sentence = re.split(r"\.(?:\s|$)", sentence, maxsplit=1)[0]
        return {w.strip(",;").rstrip("/") for w in sentence.split() if w.strip(",;").endswith("/")}
    return None


def check(root):
    tools = os.path.join(root, "tools")
    layers_path = os.path.join(tools, "layers.txt")
    layers = read_layers(layers_path)
    faults = list(layers.faults)
    graph = {}  # folder -> folders it includes

    for folder, name in source_files(root, layers):
        path = f"{folder}/{name}" if folder else name
        if folder not in layers.stands_on:
            faults.append(f"{path}: its folder {folder or '.'}/ is not in {os.path.relpath(layers_path, root)}")
            continue
        allowed = layers.below(folder) | {folder}
        for header in includes_of(os.path.join(root, path)):
            target = folder_of(header, folder)
            if target in allowed:
                if target != folder:
                    graph.setdefault(folder, set()).add(target)
                continue
            if target in layers.stands_on:
                faults.append(f"{path}: includes {header}, but {target}/ is not below {folder}/")
            else:
                faults.append(f"{path}: includes {header}, from {target or '.'}/, which is in no layer")
            graph.setdefault(folder, set()).add(target)

    for part in cycles(graph):
        pairs = [(a, b) for a in part for b in part if a < b and b in graph.get(a, ()) and a in graph.get(b, ())]
        for a, b in pairs:
            faults.append(f"{a}/ and {b}/ include each other")
        if len(part) > 2 or not pairs:
            faults.append(f"folders that reach each other through their includes: {', '.join(m + '/' for m in part)}")

    for folder, header in sorted(layers.main_header.items()):
        if header is None:
            continue
        path = os.path.join(root, folder, header)
        if not os.path.exists(path):
            faults.append(f"{folder}/{header}: the main header named in the order does not exist")
            continue
        said = may_include_line(path)
        expected = layers.below(folder)
        if said is None:
            faults.append(f"{folder}/{header}: says nothing of what it may include (a \"May include:\" line)")
        elif said != expected:
            missing = ", ".join(f + "/" for f in sorted(expected - said)) or "nothing"
            extra = ", ".join(f + "/" for f in sorted(said - expected)) or "nothing"
            faults.append(f"{folder}/{header}: its \"May include:\" line leaves out {missing} and adds {extra}")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    root = os.path.abspath(root)
    faults = check(root)
    for fault in faults:
        print(f"check-layers: {fault}", file=sys.stderr)
    if faults:
        print(f"check-layers: {len(faults)} fault(s); the order is in tools/layers.txt", file=sys.stderr)
        return 1
    print("check-layers: every include goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
