#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy with the checks in .clang-tidy over the program's sources in a build folder's
compile database, every finding an error.

A file that passed is remembered under a key made of what its analysis reads: the file itself and
every header the compiler read for it (from the build's dependency records), its compile command
with the paths of the checkout and the build folder taken out, .clang-tidy and the version of
clang-tidy. A file whose key is remembered is not analysed again, so a pass after a small change
analyses only what the change reaches. A file whose record is missing or older than a file it
lists is analysed and not remembered.

  scripts/tidy.py [--changed] [BUILD_DIR]      (build/test by default)

--changed analyses only the sources `git diff HEAD` and the untracked files touch, directly or
through a header they include.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


def changed_files():
    """The files of the checkout that differ from HEAD or are new, as absolute paths."""
    listed = subprocess.run(
        ["git", "diff", "--name-only", "HEAD"], cwd=ROOT, check=True, capture_output=True, text=True
    ).stdout.split()
    listed += subprocess.run(
        ["git", "ls-files", "--others", "--exclude-standard"],
        cwd=ROOT, check=True, capture_output=True, text=True,
    ).stdout.split()
    return {str(ROOT / name) for name in listed}


def object_of(entry):
    """The object file an entry's command writes."""
    if "output" in entry:
        return entry["output"]
    words = entry.get("arguments") or shlex.split(entry["command"])
    return words[words.index("-o") + 1] if "-o" in words else None


def dependencies(build, entries):
    """For each object file, the headers its last compilation read, from ninja's records."""
    outputs = [output for output in map(object_of, entries) if output]
    if not outputs or not (build / ".ninja_deps").exists():
        return {}
    text = subprocess.run(
        ["ninja", "-C", str(build), "-t", "deps", *outputs],
        check=False, capture_output=True, text=True,
    ).stdout
    records = {}
    current = None
    for line in text.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":", 1)[0]
            # "(VALID)" or "(STALE)": a stale record (a file it lists changed since) may miss a
            # header that file now includes.
            records[current] = ([], "(VALID)" in line)
        elif line.strip() and current is not None:
            # Through the layers' links to the real file, as git names it.
            records[current][0].append(os.path.realpath(build / line.strip()))
    return records


def built_after(build, output, files):
    """True when the object was built after every file its record lists changed, so the record
    holds every header those files include."""
    try:
        built = (build / output).stat().st_mtime_ns
        return all(os.stat(file).st_mtime_ns <= built for file in files)
    except OSError:
        return False


def digest_of(path, cache):
    if path not in cache:
        try:
            cache[path] = hashlib.sha256(pathlib.Path(path).read_bytes()).hexdigest()
        except OSError:
            cache[path] = "missing"
    return cache[path]


def key_of(entry, headers, common, digests):
    """The key of one analysis."""
    command = entry.get("command") or " ".join(entry.get("arguments", []))
    key = hashlib.sha256()
    key.update(common)
    # Without the paths of the build folder and the checkout, so every folder and clone that
    # compiles a file alike shares its result.
    key.update(command.replace(entry["directory"], "@build").replace(str(ROOT), ".").encode())
    for path in [entry["file"], *headers]:
        name = os.path.relpath(path, ROOT) if path.startswith(str(ROOT) + os.sep) else path
        key.update(f"{name}\0{digest_of(path, digests)}\0".encode())
    return key.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--changed", action="store_true")
    parser.add_argument("build", nargs="?", default="build/test")
    options = parser.parse_args()
    build = (ROOT / options.build).resolve()
    cache_dir = pathlib.Path(
        os.environ.get("QUANTORA_TIDY_CACHE", pathlib.Path.home() / ".cache" / "quantora-tidy")
    )
    cache_dir.mkdir(parents=True, exist_ok=True)

    # The program's sources under src/ only: the tests, benchmarks and fuzz targets, each pulling
    # in GoogleTest, Qt Test or Google Benchmark, would more than double the time of the pass,
    # and the compiler's warnings already hold them. The files moc and rcc generate in the build
    # folder are Qt's, not ours.
    source_root = str(ROOT / "src") + os.sep
    entries = [
        entry for entry in json.loads((build / "compile_commands.json").read_text())
        if entry["file"].startswith(source_root)
    ]
    records = dependencies(build, entries)
    version = subprocess.run(
        ["clang-tidy", "--version"], check=True, capture_output=True, text=True
    ).stdout
    common = (version + (ROOT / ".clang-tidy").read_text()).encode()

    touched = changed_files() if options.changed else None
    digests = {}
    work = []
    for entry in entries:
        output = object_of(entry)
        headers, valid = records.get(output, (None, False))
        valid = valid and built_after(build, output, headers)
        if touched is not None and headers is not None and not {entry["file"], *headers} & touched:
            continue
        # What a file without a valid record reads is not known: it is analysed, not remembered.
        key = key_of(entry, headers, common, digests) if valid else None
        if key is not None and (cache_dir / key).exists():
            continue
        work.append((entry["file"], key))

    print(f"clang-tidy: {len(work)} of {len(entries)} sources to analyse", flush=True)
    failures = []

    def analyse(item):
        file, key = item
        run = subprocess.run(
            ["clang-tidy", "-quiet", "-p", str(build), file],
            capture_output=True, text=True,
        )
        if run.returncode == 0 and key is not None:
            (cache_dir / key).touch()
        return file, run

    jobs = int(os.environ.get("QUANTORA_JOBS", "2"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for file, run in pool.map(analyse, work):
            if run.returncode != 0:
                failures.append(file)
                sys.stdout.write(run.stdout)
                sys.stderr.write(run.stderr)
    if failures:
        print(f"clang-tidy found faults in {len(failures)} files", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
