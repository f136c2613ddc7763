#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A program's manual page against its --help: the page describes what the help names, in the
same forms, and no command or option the help lacks.

    check_manual.py PROGRAM MANUAL_PAGE      (the page may be compressed)

Read from the help: the usage lines with a form of their own (not the one that stands for every
COMMAND), the examples (lines that start with the program's name, indented by two), every line of
"Commands:" and "Options:" (its form is the text before the first run of blanks), and every
quoted name. The page, as man renders it, must hold each usage form in SYNOPSIS and each example
in EXAMPLES, each command's form in SYNOPSIS and COMMANDS, each option's form in OPTIONS, each
quoted name anywhere, and its COMMANDS and OPTIONS entries must name no command or option the
help does not.
"""
import gzip
import os
import re
import subprocess
import sys


def render(source):
    """The text of a page's roff `source` as man shows it, without its formatting."""
    environment = dict(os.environ, MANWIDTH="250", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="")
    text = subprocess.run(["man", "--nh", "--nj", "-E", "UTF-8", "-l", "-"], input=source,
                          check=True, capture_output=True, text=True, env=environment).stdout
    return re.sub(r".\x08", "", text)


def entry_terms(source):
    """The headings of the entries (.TP) of each section of the page, rendered, by section."""
    found, heading, tags = {}, None, []
    lines = source.splitlines()
    for line, following in zip(lines, lines[1:] + [""]):
        if line.startswith(".SH "):
            heading = line[4:].strip().strip('"')
            found.setdefault(heading, [])
        elif line.startswith(".TP") and heading:
            tags.append((heading, following))
    document = ".TH TERMS 1\n.SH TERMS\n" + "".join(f".PP\n{tag}\n" for _, tag in tags)
    # Between the page's header and its section heading, and its footer.
    rendered = [one_line(line) for line in render(document).splitlines() if line.strip()][2:-1]
    for (heading, _), term in zip(tags, rendered):
        found[heading].append(term)
    return found


def sections(page_text):
    """The page's sections by heading, each a list of lines."""
    found, heading = {}, None
    for line in page_text.splitlines():
        if re.match(r"^[A-Z][A-Z ]+$", line):
            heading = line.strip()
            found[heading] = []
        elif heading:
            found[heading].append(line)
    return found


def one_line(text):
    return re.sub(r"\s+", " ", text).strip()


def help_entries(help_text, title):
    """The forms of the entries of the help's section `title` ("Commands:"); none when the help
    has no such section."""
    lines = help_text.splitlines()
    if title not in lines:
        return []
    start = lines.index(title) + 1
    forms = []
    for line in lines[start:]:
        if not line.strip():
            break
        if re.match(r"^  \S", line):
            forms.append(re.split(r"\s{2,}", line.strip())[0])
    return forms


def main():
    program, page = sys.argv[1], sys.argv[2]
    name = os.path.basename(program)
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True,
                               text=True).stdout
    opener = gzip.open if page.endswith(".gz") else open
    with opener(page, "rt", encoding="utf-8") as file:
        source = file.read()
    page_text = render(source)
    page_sections = sections(page_text)
    page_terms = entry_terms(source)
    whole = one_line(page_text)
    failures = []

    def need(text, where, place):
        if one_line(text) not in one_line("\n".join(where)):
            failures.append(f"{place} lacks \"{text}\"")

    commands = help_entries(help_text, "Commands:")
    wanted = ["SYNOPSIS", "OPTIONS"] + (["COMMANDS"] if commands else [])
    for section in wanted + ["EXAMPLES"]:
        if section not in page_sections:
            if section in wanted:
                failures.append(f"the page has no {section} section")
            page_sections[section] = []

    for line in help_text.splitlines():
        usage = re.match(r"^(Usage: |       )(" + re.escape(name) + r" \S.*)$", line)
        example = re.match(r"^  (" + re.escape(name) + r" \S.*)$", line)
        if usage and "COMMAND" not in usage.group(2):
            need(re.split(r"\s{2,}", usage.group(2))[0], page_sections["SYNOPSIS"], "SYNOPSIS")
        elif example:
            need(re.split(r"\s{2,}", example.group(1))[0], page_sections["EXAMPLES"], "EXAMPLES")

    for form in commands:
        need(f"{name} [options] {form}", page_sections["SYNOPSIS"], "SYNOPSIS")
        need(form, page_terms.get("COMMANDS", []), "COMMANDS")
    for form in help_entries(help_text, "Options:"):
        need(form, page_terms.get("OPTIONS", []), "OPTIONS")

    for quoted in set(re.findall(r'"([^"\n]+)"', help_text)):
        if quoted not in whole:
            failures.append(f"the page does not name \"{quoted}\"")

    help_commands = {form.split()[0] for form in commands}
    for term in page_terms.get("COMMANDS", []):
        if term.split()[0] not in help_commands:
            failures.append(f"COMMANDS describes \"{term.split()[0]}\", which --help does not name")
    help_options = set(re.findall(r"--[a-z][a-z-]*", help_text))
    for term in page_terms.get("OPTIONS", []):
        for option in re.findall(r"--[a-z][a-z-]*", term):
            if option not in help_options:
                failures.append(f"OPTIONS describes {option}, which --help does not name")

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print(f"{name}(1) differs from {name} --help in {len(failures)} places")
        return 1
    print(f"{name}(1) describes everything {name} --help names, in its forms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
