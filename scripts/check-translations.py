#!/usr/bin/env python3
"""Checks that every catalogue in translations/ translates every text of the sources, whole.

The texts of the sources are what lupdate finds in src/ now (so a text added without its
translations fails here, not in front of a user). For each catalogue tolva_<locale>.ts:

- every text of the sources has an entry that is finished (not "unfinished", "obsolete" or
  "vanished") and not empty, in every plural form;
- a translation keeps the placeholders of its text (%1, %2 ... and %n), in every plural form, and
  adds none;
- a text with "&&" (a literal ampersand in a menu or on a button) keeps it.

English is the language of the sources: its catalogue (tolva_en.ts) holds only the plural forms
of the texts with %n.

    scripts/check-translations.py --lupdate PATH [SOURCE_ROOT]   check the catalogues
    scripts/check-translations.py --lupdate PATH --self-test     show that each fault is caught

Exits with 1 and lists each fault when one is found.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(L?(?:\d+|n))")
SOURCE_LANGUAGE = "en"


def messages(ts_path):
    """{(context, source, comment): (numerus, type, [forms])} of a .ts file."""
    found = {}
    root = ET.parse(ts_path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment") or ""
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            kind = translation.get("type", "") if translation is not None else "missing"
            if translation is None:
                forms = []
            elif numerus:
                forms = [form.text or "" for form in translation.findall("numerusform")]
            else:
                forms = [translation.text or ""]
            found[(name, source, comment)] = (numerus, kind, forms)
    return found


def source_texts(lupdate, source_root):
    """The texts lupdate finds in src/ now, as messages() gives them."""
    with tempfile.TemporaryDirectory() as folder:
        ts = os.path.join(folder, "sources.ts")
        subprocess.run([lupdate, "-recursive", os.path.join(source_root, "src"), "-extensions", "cpp,h",
                        "-locations", "none", "-silent", "-ts", ts], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return messages(ts)


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def describe(key):
    context, source, comment = key
    shown = source if len(source) <= 70 else source[:67] + "..."
    return f"{context}: \"{shown}\"" + (f" ({comment})" if comment else "")


def check_catalogue(path, texts):
    """The faults of one catalogue against the texts of the sources."""
    name = os.path.basename(path)
    language = name[len("tolva_"):-len(".ts")]
    entries = messages(path)
    faults = []
    for key, (numerus, _, _) in sorted(texts.items()):
        if language == SOURCE_LANGUAGE and not numerus:
            continue
        entry = entries.get(key)
        if entry is None:
            faults.append(f"{name}: missing {describe(key)}")
            continue
        _, kind, forms = entry
        if kind in ("unfinished", "obsolete", "vanished", "missing"):
            faults.append(f"{name}: {kind or 'unfinished'} {describe(key)}")
            continue
        if not forms or any(not form.strip() for form in forms):
            faults.append(f"{name}: empty translation of {describe(key)}")
            continue
        wanted = placeholders(key[1])
        for form in forms:
            if placeholders(form) != wanted:
                faults.append(f"{name}: {describe(key)} has the placeholders {wanted}, the translation "
                              f"\"{form}\" has {placeholders(form)}")
            if "&&" in key[1] and "&&" not in form:
                faults.append(f"{name}: {describe(key)} loses its \"&&\" in \"{form}\"")
    return faults


def check(lupdate, source_root):
    folder = os.path.join(source_root, "translations")
    catalogues = sorted(os.path.join(folder, f) for f in os.listdir(folder)
                        if f.startswith("tolva_") and f.endswith(".ts"))
    if not catalogues:
        return [f"no catalogues in {folder}"]
    texts = source_texts(lupdate, source_root)
    faults = []
    for path in catalogues:
        faults += check_catalogue(path, texts)
    return faults


TS_HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{}">\n<context>\n<name>Demo</name>\n'


def self_test(lupdate):
    """Each kind of fault in a small tree of its own is caught; the sound catalogue passes."""
    source = ('#include <QCoreApplication>\n'
              'QString a() { return QCoreApplication::translate("Demo", "Open “%1”"); }\n'
              'QString b(int n) { return QCoreApplication::translate("Demo", "%n pages", nullptr, n); }\n'
              'QString c() { return QCoreApplication::translate("Demo", "Fill && Sign"); }\n')
    good = {
        "Open “%1”": "„%1“ öffnen",
        "Fill && Sign": "Ausfüllen && Unterschreiben",
    }
    cases = {
        "sound": (good, ["%n Seite", "%n Seiten"], "", 0),
        "missing": ({"Open “%1”": good["Open “%1”"]}, ["%n Seite", "%n Seiten"], "", 1),
        "unfinished": (good, ["%n Seite", "%n Seiten"], ' type="unfinished"', 1),
        "lost placeholder": ({**good, "Open “%1”": "Öffnen"}, ["%n Seite", "%n Seiten"], "", 1),
        "lost plural count": (good, ["eine Seite", "%n Seiten"], "", 1),
        "lost ampersand": ({**good, "Fill && Sign": "Ausfüllen & Unterschreiben"}, ["%n Seite", "%n Seiten"], "", 1),
        "empty plural form": (good, ["%n Seite", ""], "", 1),
    }
    failures = []
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src", "demo"))
        with open(os.path.join(root, "src", "demo", "Demo.cpp"), "w", encoding="utf-8") as f:
            f.write(source)
        os.makedirs(os.path.join(root, "translations"))
        texts = source_texts(lupdate, root)
        if len(texts) != 3:
            return [f"lupdate found {len(texts)} texts in the demo source, not 3"]
        for name, (plain, forms, numerus_type, expected) in cases.items():
            body = TS_HEAD.format("de")
            for text, translation in plain.items():
                body += (f"<message><source>{escape(text)}</source>"
                         f"<translation>{escape(translation)}</translation></message>\n")
            body += ('<message numerus="yes"><source>%n pages</source>'
                     f'<translation{numerus_type}>'
                     + "".join(f"<numerusform>{escape(form)}</numerusform>" for form in forms)
                     + "</translation></message>\n</context>\n</TS>\n")
            path = os.path.join(root, "translations", "tolva_de.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(body)
            faults = check_catalogue(path, texts)
            if len(faults) != expected:
                failures.append(f"case {name}: {len(faults)} faults, expected {expected}: {faults}")
    return failures


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("root", nargs="?", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    faults = self_test(args.lupdate) if args.self_test else check(args.lupdate, args.root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
