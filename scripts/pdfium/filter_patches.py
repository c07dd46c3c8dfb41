#!/usr/bin/env python3
"""Apply the parts of Debian's chromium patch series that touch the PDFium build tree.

Usage: filter_patches.py PATCHES_DIR DEST_ROOT

Reads PATCHES_DIR/series, keeps from every listed patch the file sections whose
target lies under build/, third_party/pdfium/ (mapped to the root of DEST_ROOT)
or third_party/abseil-cpp/, and applies them with patch(1). Exits non-zero with
a message naming the patch when one does not apply.
"""
import os
import re
import subprocess
import sys

KEEP = (
    ("third_party/pdfium/", ""),
    ("build/", "build/"),
    ("third_party/abseil-cpp/", "third_party/abseil-cpp/"),
)


def strip_prefix(path):
    path = path.split("\t")[0].strip()
    if path.startswith("a/") or path.startswith("b/"):
        path = path[2:]
    return path


def remap(path):
    for old, new in KEEP:
        if path.startswith(old):
            return new + path[len(old):]
    return None


def sections(lines):
    """Yields (target path, lines of the section) for each file of a unified diff."""
    i = 0
    n = len(lines)
    while i < n:
        if lines[i].startswith("--- ") and i + 1 < n and lines[i + 1].startswith("+++ "):
            old = strip_prefix(lines[i][4:])
            new = strip_prefix(lines[i + 1][4:])
            target = new if new != "/dev/null" else old
            body = [lines[i], lines[i + 1]]
            i += 2
            while i < n:
                line = lines[i]
                m = re.match(r"^@@ -(\d+)(?:,(\d+))? \+(\d+)(?:,(\d+))? @@", line)
                if not m:
                    break
                old_count = int(m.group(2)) if m.group(2) is not None else 1
                new_count = int(m.group(4)) if m.group(4) is not None else 1
                body.append(line)
                i += 1
                while (old_count > 0 or new_count > 0) and i < n:
                    line = lines[i]
                    if line.startswith("\\"):
                        body.append(line)
                        i += 1
                        continue
                    tag = line[:1]
                    if tag == " " or line in ("\n", ""):
                        old_count -= 1
                        new_count -= 1
                    elif tag == "-":
                        old_count -= 1
                    elif tag == "+":
                        new_count -= 1
                    else:
                        break
                    body.append(line)
                    i += 1
                if i < n and lines[i].startswith("\\"):
                    body.append(lines[i])
                    i += 1
            yield target, old, new, body
        else:
            i += 1


def main():
    patches_dir, dest = sys.argv[1], sys.argv[2]
    with open(os.path.join(patches_dir, "series"), encoding="utf-8") as f:
        series = [l.strip() for l in f if l.strip() and not l.lstrip().startswith("#")]
    applied = 0
    for name in series:
        path = os.path.join(patches_dir, name)
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            lines = f.readlines()
        kept = []
        for target, old, new, body in sections(lines):
            mapped = remap(target)
            if mapped is None:
                continue
            old_mapped = remap(old) if old != "/dev/null" else "/dev/null"
            new_mapped = remap(new) if new != "/dev/null" else "/dev/null"
            head = [
                "--- " + ("/dev/null" if old_mapped in (None, "/dev/null") else "a/" + old_mapped) + "\n",
                "+++ " + ("/dev/null" if new_mapped in (None, "/dev/null") else "b/" + new_mapped) + "\n",
            ]
            kept.extend(head + body[2:])
        if not kept:
            continue
        text = "".join(kept)
        result = subprocess.run(
            ["patch", "-p1", "--forward", "--batch", "--no-backup-if-mismatch", "-d", dest],
            input=text.encode("utf-8", errors="surrogateescape"),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if result.returncode != 0:
            sys.stderr.write("Debian patch %s does not apply to the PDFium tree:\n%s\n"
                             % (name, result.stdout.decode("utf-8", "replace")))
            return 1
        applied += 1
    print("applied %d Debian patches" % applied)
    return 0


if __name__ == "__main__":
    sys.exit(main())
