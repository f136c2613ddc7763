#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks every translation against the sources and the English help pages.

A translation fails when a text the program shows is missing from it or left unfinished, when it
keeps a text the sources no longer have, when a translated text drops or adds a placeholder
(%1, %n, %s, ...), an accelerator (&) or the "xxx" a caller fills in, and when its help folder
lacks a page, or a page links elsewhere than the English one does.

    check_translations.py LUPDATE SOURCE_DIR TS_FILE... --help-pages DIR [-- LUPDATE_OPTIONS...]
    check_translations.py --self-test
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d{1,2}|%n|%[-+ #0]*\d*(?:\.\d+)?(?:ll|l|h)?[sdiufxXc]")
LINK = re.compile(r'href="qrc:/([^"]+)/([^"/]+\.html)"')


def messages(root):
    """(context, source) -> (translation text, translation type) of a parsed .ts file."""
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.text or "" if translation is not None else "",
                translation.get("type", "") if translation is not None else "unfinished",
            )
    return found


def accelerators(text):
    """The number of & that mark an accelerator; && is a plain &."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def message_faults(source, translation):
    faults = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        faults.append("placeholders differ")
    if accelerators(source) != accelerators(translation):
        faults.append("accelerator (&) differs")
    if source.count("xxx") != translation.count("xxx"):
        faults.append('"xxx" differs')
    return faults


def translation_faults(expected, committed):
    """Faults of one translation: `expected` is lupdate's fresh view of the sources."""
    faults = []
    for key in expected:
        if key not in committed:
            faults.append("%s: %r is missing" % key)
    for key, (text, kind) in committed.items():
        if key not in expected:
            faults.append("%s: %r is no longer in the sources" % key)
        elif kind or not text:
            faults.append("%s: %r is not translated" % key)
        else:
            faults += ["%s: %r: %s" % (key + (fault,)) for fault in message_faults(key[1], text)]
    return faults


def help_faults(committed, help_dir):
    """The translated help pages: the folder a translation names holds every English page, and
    each page links to the same pages inside that folder."""
    folder = committed.get(("Help", "help"), ("", ""))[0]
    if not folder or folder == "help":
        return ["the translation names no folder of its own for the help pages"]
    resources = os.path.dirname(os.path.normpath(help_dir))
    faults = []
    for page in sorted(p for p in os.listdir(help_dir) if p.endswith(".html")):
        path = os.path.join(resources, folder, page)
        if not os.path.isfile(path):
            faults.append("help page %s is missing from %s" % (page, folder))
            continue
        with open(os.path.join(help_dir, page), encoding="utf-8") as english:
            links = [target for _, target in LINK.findall(english.read())]
        with open(path, encoding="utf-8") as translated:
            translated_links = LINK.findall(translated.read())
        if [target for _, target in translated_links] != links or any(
            place != folder for place, _ in translated_links
        ):
            faults.append("help page %s/%s links differently" % (folder, page))
    return faults


def fresh_messages(lupdate, source_dir, options):
    with tempfile.TemporaryDirectory() as scratch:
        ts = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, *options, source_dir, "-ts", ts], check=True,
                       stdout=subprocess.DEVNULL)
        return messages(ET.parse(ts).getroot())


def help_self_test():
    """The help check finds a missing page and a link that leaves the translation's folder."""
    failed = []
    with tempfile.TemporaryDirectory() as resources:
        for folder, pages in {"help": {"a.html": "help", "b.html": "help"},
                              "help/de": {"a.html": "help"}}.items():
            os.makedirs(os.path.join(resources, folder), exist_ok=True)
            for page, target in pages.items():
                with open(os.path.join(resources, folder, page), "w", encoding="utf-8") as out:
                    out.write('<a href="qrc:/%s/b.html">b</a>' % target)
        faults = help_faults({("Help", "help"): ("help/de", "")}, os.path.join(resources, "help"))
        if len(faults) != 2:
            failed.append("help pages (%d faults)" % len(faults))
    return failed


def self_test():
    """The checks find each kind of fault in a small made-up translation."""
    expected = {("C", "&Open %1"): None, ("C", "Close"): None, ("C", "Find xxx"): None}
    good = {("C", "&Open %1"): ("%1 &öffnen", ""), ("C", "Close"): ("Schließen", ""),
            ("C", "Find xxx"): ("xxx suchen", "")}
    cases = {
        "good": (good, 0),
        "missing": ({key: good[key] for key in good if key[1] != "Close"}, 1),
        "unfinished": ({**good, ("C", "Close"): ("", "unfinished")}, 1),
        "stale": ({**good, ("C", "Gone"): ("Weg", "")}, 1),
        "placeholder": ({**good, ("C", "&Open %1"): ("&öffnen", "")}, 1),
        "accelerator": ({**good, ("C", "&Open %1"): ("%1 öffnen", "")}, 1),
        "escaped &": ({**good, ("C", "&Open %1"): ("%1 && öffnen", "")}, 1),
        "xxx": ({**good, ("C", "Find xxx"): ("Suchen", "")}, 1),
    }
    failed = [name for name, (committed, count) in cases.items()
              if len(translation_faults(expected, committed)) != count]
    failed += help_self_test()
    if failed:
        print("the checks miss: " + ", ".join(failed))
        return 1
    print("the checks find every fault of the made-up translations")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    options = argv[argv.index("--") + 1:] if "--" in argv else []
    args = argv[1:argv.index("--")] if "--" in argv else argv[1:]
    help_dir = args[args.index("--help-pages") + 1]
    args = args[:args.index("--help-pages")]
    lupdate, source_dir, ts_files = args[0], args[1], args[2:]
    expected = fresh_messages(lupdate, source_dir, options)
    faults = []
    for ts_file in ts_files:
        committed = messages(ET.parse(ts_file).getroot())
        found = translation_faults(expected, committed) + help_faults(committed, help_dir)
        faults += ["%s: %s" % (os.path.basename(ts_file), fault) for fault in found]
    for fault in faults:
        print(fault)
    print("%d texts, %d translation(s), %d fault(s)" % (len(expected), len(ts_files), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
