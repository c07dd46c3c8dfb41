#!/usr/bin/env python3
"""Checks that every source file under src/ includes only what its layer may see.

Layers, bottom up: PDFium access (src/pdfium) -> engine (src/engine, no Qt) -> PDF framework
(src/pdf, Qt Core and Gui; its page view src/pdf/view may use Qt Widgets) -> session, canvas, window
and the feature folders -> the executables (src/app, src/cli). A file breaks the rules when it
includes a header of a layer above its own, a library its layer must not use, or, above the
framework, anything of PDFium: its headers, its names, our access layer, or the framework's
internals. Nothing but the application includes the window, and the session does not call the engine. A folder of src/ that is in no
layer is reported too, so that each new one is placed.

    scripts/check-layers.py [SOURCE_ROOT]    check the tree (default: the checkout this script is in)
    scripts/check-layers.py --self-test      show that every rule catches what it should

Exits with 1 and lists each offending line when a rule is broken.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

# Folders above the framework: they change a document only through the session and reach content
# only through the engine and the framework.
FEATURES = ["session", "preferences", "canvas", "window", "redaction", "signatures", "assistant", "tools"]
EXECUTABLES = ["app", "cli", "probe"]
ABOVE_FRAMEWORK = FEATURES + EXECUTABLES

# Engine headers that hold plain values the framework's own interface speaks in (page geometry,
# colours): the session may use those, though it calls no engine function.
ENGINE_VALUE_HEADERS = {"engine/Geometry.h", "engine/RGBA.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PDFIUM_NAME = re.compile(r"\b(FPDF\w*|FORM_\w+|FSDK_\w+)\b")


def qt_widget_headers():
    """The class headers of Qt's widget modules (<QWidget>, <QLabel> ...), as installed."""
    headers = set()
    roots = []
    try:
        out = subprocess.run(["pkg-config", "--variable=includedir", "Qt6Widgets"], capture_output=True,
                             text=True, check=False).stdout.strip()
        if out:
            roots.append(out)
    except OSError:
        pass
    roots += ["/usr/include/x86_64-linux-gnu/qt6", "/usr/include/aarch64-linux-gnu/qt6", "/usr/include/qt6"]
    for root in roots:
        for module in WIDGET_MODULES:
            folder = os.path.join(root, module)
            if os.path.isdir(folder):
                headers.update(name for name in os.listdir(folder) if name.startswith("Q") and "." not in name)
    return headers


WIDGET_MODULES = ["QtWidgets", "QtSvgWidgets", "QtOpenGLWidgets", "QtPrintSupport"]


class Rules:
    def __init__(self, widget_headers):
        self.widget_headers = widget_headers

    @staticmethod
    def folder_of(path):
        """The layer folder of a path relative to src/: 'pdf/view', 'pdf', 'engine', ..."""
        parts = path.split("/")
        if parts[0] == "pdf" and len(parts) > 2 and parts[1] == "view":
            return "pdf/view"
        return parts[0]

    @staticmethod
    def target_folder(header):
        """The src/ folder a quoted include names, or None for anything else."""
        parts = header.split("/")
        if len(parts) < 2:
            return None
        if parts[0] == "pdf" and len(parts) > 2 and parts[1] in ("view", "internal"):
            return "pdf/" + parts[1]
        return parts[0]

    def is_qt(self, header):
        return header.startswith("Q")

    def is_widgets(self, header):
        first = header.split("/")[0]
        return first in WIDGET_MODULES or header in self.widget_headers

    @staticmethod
    def is_pdfium(header):
        return os.path.basename(header).startswith("fpdf")

    def include_problem(self, folder, kind, header):
        """Why `folder` may not include `header` (kind '<' or '"'), or None when it may."""
        target = self.target_folder(header) if kind == '"' else None
        qt = kind == "<" and self.is_qt(header)
        if folder == "pdfium":
            if qt:
                return "PDFium access uses no Qt"
            if target and target != "pdfium":
                return "PDFium access includes nothing above it"
        elif folder == "engine":
            if qt:
                return "the engine uses no Qt"
            if target and target not in ("engine", "pdfium"):
                return "the engine includes nothing above it"
        elif folder == "pdf":
            if qt and self.is_widgets(header):
                return "the framework (but its page view) uses no Qt Widgets"
            if target == "pdf/view":
                return "the framework does not depend on its page view"
            if target and target not in ("pdf", "pdf/internal", "engine", "pdfium"):
                return "the framework includes nothing above it"
        elif folder == "pdf/view":
            if target and target not in ("pdf", "pdf/internal", "pdf/view", "engine", "pdfium"):
                return "the page view includes nothing above the framework"
        elif folder in ABOVE_FRAMEWORK:
            if kind == "<" and self.is_pdfium(header):
                return "above the framework nothing calls PDFium (use the engine or the framework)"
            if target == "pdfium":
                return "above the framework nothing takes the engine lock or opens PDFium documents"
            if target == "pdf/internal":
                return "the framework's internals are its own"
            if folder == "session" and target == "engine" and header not in ENGINE_VALUE_HEADERS:
                return "the session calls no engine function (the canvas and the tools do)"
            if target == "window" and folder not in ("window", "app"):
                return "nothing but the application includes the window"
            if target in EXECUTABLES and target != folder:
                return "nothing includes the executables"
        return None

    def name_problem(self, folder):
        if folder in ABOVE_FRAMEWORK:
            return "above the framework no PDFium name is used"
        return None


def strip_comments(text):
    """The text with // and /* */ comments and string literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append('""')
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


KNOWN_FOLDERS = {"pdfium", "engine", "pdf", "pdf/view"} | set(ABOVE_FRAMEWORK)


def check_file(rules, src_root, path):
    rel = os.path.relpath(path, src_root).replace(os.sep, "/")
    folder = rules.folder_of(rel)
    if "/" not in rel:
        return []  # files beside the folders (none today) belong to no layer
    if folder not in KNOWN_FOLDERS:
        return [f"src/{rel}: the folder src/{folder} is in no layer: add it to scripts/check-layers.py"]
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    problems = []
    for number, line in enumerate(text.splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            why = rules.include_problem(folder, m.group(1), m.group(2))
            if why:
                problems.append(f"src/{rel}:{number}: {line.strip()}: {why}")
    name_rule = rules.name_problem(folder)
    if name_rule:
        for number, line in enumerate(strip_comments(text).splitlines(), 1):
            if INCLUDE.match(line):
                continue
            m = PDFIUM_NAME.search(line)
            if m:
                problems.append(f"src/{rel}:{number}: {m.group(1)}: {name_rule}")
    return problems


def check_tree(root, rules):
    src_root = os.path.join(root, "src")
    problems = []
    for folder, _, files in os.walk(src_root):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                problems += check_file(rules, src_root, os.path.join(folder, name))
    return problems


# (file under src/, its text, whether a rule must catch it)
SELF_TEST_CASES = [
    ("engine/A.cpp", '#include <QString>\n', True),
    ("engine/B.cpp", '#include "pdf/PDFDocument.h"\n', True),
    ("engine/C.cpp", '#include "session/DocumentSession.h"\n', True),
    ("engine/D.cpp", '#include <fpdf_edit.h>\n#include "pdfium/EngineLock.h"\n#include <vector>\n', False),
    ("pdfium/A.cpp", '#include "engine/EngineDocument.h"\n', True),
    ("pdfium/B.cpp", '#include <QByteArray>\n', True),
    ("pdf/A.cpp", '#include <QWidget>\n', True),
    ("pdf/B.cpp", '#include <QtWidgets/QLabel>\n', True),
    ("pdf/C.cpp", '#include "window/DocumentWindow.h"\n', True),
    ("pdf/D.cpp", '#include "pdf/view/PDFView.h"\n', True),
    ("pdf/E.cpp", '#include <QImage>\n#include <fpdfview.h>\n#include "pdf/internal/PDFiumAccess.h"\n', False),
    ("pdf/internal/A.cpp", '#include <QScrollArea>\n', True),
    ("pdf/view/A.cpp", '#include <QScrollArea>\n#include "pdf/internal/PDFiumAccess.h"\n#include <fpdfview.h>\n',
     False),
    ("pdf/view/B.cpp", '#include "canvas/PDFCanvas.h"\n', True),
    ("canvas/A.cpp", '#include <fpdfview.h>\n', True),
    ("canvas/B.cpp", '#include "pdfium/EngineLock.h"\n', True),
    ("canvas/C.cpp", '#include "pdf/internal/PDFiumAccess.h"\n', True),
    ("canvas/D.cpp", '#include "engine/EnginePage.h"\nvoid f(tolva::EnginePage& p) { FPDFPage_CountObjects(p.handle()); }\n',
     True),
    ("canvas/E.cpp", '#include "engine/EngineDocument.h"\n#include "pdf/PDFDocument.h"\n#include <QWidget>\n'
     '// FPDF_PAGE is not used here\nconst char* s = "FPDF";\n', False),
    ("canvas/F.cpp", '#include "window/DocumentWindow.h"\n', True),
    ("session/A.cpp", '#include "engine/EngineDocument.h"\n', True),
    ("session/B.cpp", '#include "pdf/PDFDocument.h"\n#include "session/DocumentSession.h"\n'
     '#include "engine/Geometry.h"\n', False),
    ("tools/A.cpp", '#include "app/Main.h"\n', True),
    ("app/A.cpp", '#include "window/DocumentWindow.h"\n#include "session/DocumentSession.h"\n', False),
    ("cli/A.cpp", '#include <fpdf_save.h>\n', True),
    ("newfolder/A.cpp", '#include <vector>\n', True),
]


def self_test(rules):
    failures = []
    for rel, text, must_fail in SELF_TEST_CASES:
        root = tempfile.mkdtemp(prefix="tolva-layers-")
        try:
            path = os.path.join(root, "src", rel)
            os.makedirs(os.path.dirname(path))
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            problems = check_tree(root, rules)
        finally:
            shutil.rmtree(root)
        if bool(problems) != must_fail:
            failures.append(f"{rel}: expected {'a finding' if must_fail else 'none'}, got {problems or 'none'}")
    if not rules.widget_headers:
        failures.append("no Qt Widgets headers found: is qt6-base-dev installed?")
    for failure in failures:
        print(f"check-layers self-test: {failure}", file=sys.stderr)
    if not failures:
        print(f"check-layers self-test: all {len(SELF_TEST_CASES)} cases behave")
    return 1 if failures else 0


def main(argv):
    rules = Rules(qt_widget_headers())
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test(rules)
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check_tree(root, rules)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-layers: {len(problems)} forbidden use(s) across layers", file=sys.stderr)
        return 1
    print("check-layers: every layer includes only what it may")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
