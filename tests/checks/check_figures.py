#!/usr/bin/env python3
"""The figures of the texts held to the commands that print them.

check_figures.py <randomizer_demo> <long_session_test>

- tests/README.md, the long sessions: every row of the first table (passes,
  armed humans, skipped, registry at most, asked a pass) and the passes a
  million handles take, against the table `randomizer_demo` prints for the
  same sessions; every row of the table of loads against the rows
  `long_session_test --gtest_filter='*Spacing*'` prints.
- packaging/README.txt, the frame time players read: the bounds it gives
  against the bounds the shipped DLL's benchmark holds the DLL to
  (bench/shipped_dll_win32.cpp, run by bench/run.sh), and the sum for 30
  people.

Numbers compare without their thousands separators. A figure edited by
hand, or a command that prints another, fails with both.
"""
import pathlib
import re
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parents[2]
failures = []
checked = 0


def number(text):
    return float(text.replace(",", ""))


def expect(where, written, printed, command):
    global checked
    checked += 1
    if number(written) != number(printed):
        failures.append(f"{where}: the text says {written}, `{command}` prints {printed}")


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


demo, long_session_test = sys.argv[1], sys.argv[2]
tests_readme = (root / "tests" / "README.md").read_text()

# The demo's long sessions: reuse, counters, registry, then handles, passes,
# armed, rearmed, skipped, max, asked.
demo_rows = {}
for line in run(demo).splitlines():
    match = re.match(r"\s+((?:first|last) in, first out)\s+(kept|reset)\s+"
                     r"(forgets the gone|never forgets)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)"
                     r"\s+(\d+)\s+([\d.]+)$", line)
    if match:
        demo_rows[match.group(1, 2, 3)] = match.groups()[3:]
if not demo_rows:
    failures.append("randomizer_demo printed no long session")

for line in tests_readme.splitlines():
    cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
    if len(cells) != 10 or not cells[0].endswith("first out"):
        continue
    registry = "forgets the gone" if cells[2].startswith("forgets") else "never forgets"
    key = (cells[0], cells[1], registry)
    where = "tests/README.md, " + ", ".join(key)
    if key not in demo_rows:
        failures.append(f"{where}: randomizer_demo prints no such session")
        continue
    _, passes, armed, _, skipped, most, asked = demo_rows[key]
    for written, printed in ((cells[4], passes), (cells[5], armed),
                             (cells[6].split(" ")[0], skipped), (cells[7], most),
                             (cells[8], asked)):
        expect(where, written, printed, "randomizer_demo")

million = re.search(r"a million handles is ([\d,]+) passes", tests_readme)
if million:
    expect("tests/README.md, a million handles", million.group(1),
           demo_rows.get(("first in, first out", "kept", "forgets the gone"), ["0", "0"])[1],
           "randomizer_demo")
else:
    failures.append("tests/README.md names no passes for a million handles")

spacing_command = [long_session_test, "--gtest_filter=*Spacing*"]
printed_loads = {}
for line in run(*spacing_command).splitlines():
    match = re.match(r"\| ([\d,]+ passes) \| ((?:first|last) in, first out) \| (\d+) \| (\d+) \|$",
                     line)
    if match:
        printed_loads[(match.group(1).replace(",", ""), match.group(2))] = match.group(3, 4)
for match in re.finditer(r"^\| ([\d,]+ passes) \| ((?:first|last) in, first out) \| ([\d,]+) \| "
                         r"([\d,]+) \|$", tests_readme, re.MULTILINE):
    key = (match.group(1).replace(",", ""), match.group(2))
    where = "tests/README.md, loads every " + ", ".join(key)
    if key not in printed_loads:
        failures.append(f"{where}: long_session_test prints no such row")
        continue
    for written, printed in zip(match.group(3, 4), printed_loads[key]):
        expect(where, written, printed, "long_session_test --gtest_filter='*Spacing*'")

# The players' frame time: the bounds the shipped DLL's benchmark holds.
bench = (root / "bench" / "shipped_dll_win32.cpp").read_text()
bounds = {name: float(value) / 1000 for name, value in
          re.findall(r"constexpr double (k\w+BoundNs) = ([\d.]+);", bench)}
players = re.sub(r"\s+", " ", (root / "packaging" / "README.txt").read_text())
cost = re.search(r"under ([\d.]+) microseconds a frame for each person near you, and under "
                 r"([\d.]+) microseconds once for each person it rearms.*?With (\d+) people near "
                 r"you that is under ([\d.]+) microseconds", players)
if not cost or set(bounds) != {"kEntryBoundNs", "kRearmBoundNs"}:
    failures.append("packaging/README.txt or bench/shipped_dll_win32.cpp gives no frame-time bounds")
else:
    entry, rearm, people, crowd = cost.groups()
    command = "bench/run.sh"
    expect("packaging/README.txt, a frame for each person", entry, str(bounds["kEntryBoundNs"]),
           command)
    expect("packaging/README.txt, each person rearmed", rearm, str(bounds["kRearmBoundNs"]),
           command)
    expect(f"packaging/README.txt, {people} people", crowd,
           str(int(people) * bounds["kEntryBoundNs"]), command)

for failure in failures:
    print("FAIL:", failure)
if checked == 0:
    print("FAIL: no figure checked")
    sys.exit(1)
if failures:
    sys.exit(1)
print(f"ok: {checked} figures of the texts are what their commands print")
