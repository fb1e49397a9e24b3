#!/usr/bin/env python3
"""Every fact or fault of the game data that the simulator cites is in
game_data/README.md under that number.

check_fact_citations.py  (from anywhere: it finds the project from its own
place). Reads every .cpp and .h file under sim/ from the file system; fails
when it finds no file, no numbered fact or no citation at all, so that it
cannot pass on nothing.
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
readme = (root / "game_data" / "README.md").read_text()


def numbered(heading):
    """The numbers of the list under a heading, up to the next heading."""
    part = re.search(rf"^#+ {re.escape(heading)}.*?$(.*?)(?=^#)", readme + "\n#",
                     re.MULTILINE | re.DOTALL)
    return set(re.findall(r"^(\d+)\. ", part.group(1), re.MULTILINE)) if part else set()


known = {"fact": numbered("Facts that matter") | numbered("The game's scripts beside the plug-in"),
         "fault": numbered("Two faults")}
failures = []
for kind, numbers in known.items():
    if not numbers:
        failures.append(f"game_data/README.md numbers no {kind}")

files = sorted(p for p in (root / "sim").rglob("*") if p.suffix in (".cpp", ".h"))
if not files:
    failures.append("no source file under sim/")
citation = re.compile(r"\b(fact|fault)s? (\d+(?:(?:, | and | to )\d+)*)")
cited = 0
for path in files:
    for match in citation.finditer(path.read_text()):
        kind, text = match.group(1), match.group(2)
        numbers = re.findall(r"\d+", text)
        if " to " in text:
            low, high = int(numbers[0]), int(numbers[-1])
            numbers = [str(n) for n in range(low, high + 1)]
        for number in numbers:
            cited += 1
            if number not in known[kind]:
                failures.append(f"{path.relative_to(root)} cites {kind} {number}, "
                                f"which game_data/README.md does not have")
if cited == 0:
    failures.append("no fact is cited under sim/")

for failure in failures:
    print("FAIL:", failure)
if not failures:
    print(f"ok: {cited} citations in {len(files)} files, each of a fact or fault of the data")
sys.exit(1 if failures else 0)
