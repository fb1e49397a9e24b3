#!/usr/bin/env python3
"""check_figures.py must fail on a figure that drifts: in each table it
holds, a figure nudged in each column it compares, and one figure of each
text beside the tables, each alone in a copy of the texts. The check must
then fail and name the nudged figure; the untouched copy must pass.

check_figures_test.py <what check_figures.py printed, kept by --save-printed>
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

root = pathlib.Path(__file__).resolve().parents[2]
check = pathlib.Path(__file__).with_name("check_figures.py")
printed = pathlib.Path(sys.argv[1])
TEXTS = ("README.md", "sim/README.md", "tests/README.md", "bench/README.md",
         "packaging/README.txt")

SESSIONS = ("| free slots reused | counters at a load | registry | taken and given back within a "
            "pass | passes | armed humans who came near | skipped | registry at most | asked a "
            "pass | gone record asked by pass (limit) |")
LOADS = "| loads every | free slots reused | armed humans who came near | skipped |"
BENCH = "| figure | value | judged by | ratio | target | |"
SHIPPED = ("| figure | shipped DLL, Wine | per fresh std::mt19937 draw | Linux build | per fresh "
           "draw |")
NUMBER = r"(\d[\d,.]*)"

# (text, table header, row, column, the figure in the cell): every column the check compares.
CELLS = [("tests/README.md", SESSIONS, 0, column, NUMBER) for column in range(4, 10)] + [
    ("tests/README.md", SESSIONS, 1, 6, r"\((\d+) in the first fifth"),
    ("tests/README.md", SESSIONS, 1, 6, r"([\d,]+) in the last"),
    ("tests/README.md", SESSIONS, 0, 9, r"\((\d+)\)"),
    ("tests/README.md", LOADS, 0, 2, NUMBER),
    ("tests/README.md", LOADS, 0, 3, NUMBER),
    ("bench/README.md", BENCH, 0, 0, NUMBER),
    ("bench/README.md", BENCH, 5, 1, r"\((\d+) calls\)"),
    ("bench/README.md", BENCH, 0, 2, NUMBER),
    ("bench/README.md", BENCH, 0, 4, NUMBER),
    ("bench/README.md", SHIPPED, 1, 3, NUMBER),
    ("bench/README.md", SHIPPED, 1, 4, NUMBER),
]
# (text, a pattern whose group is a figure of the text outside its tables).
INLINE = [
    ("README.md", r"reinforced to (\d+) health"),
    ("sim/README.md", r"going over (\d+) ticks"),
    ("tests/README.md", r"a crowd of (\d+) near the player"),
    ("bench/README.md", r"under ([\d.]+) microseconds a frame"),
    ("packaging/README.txt", r"with \d+ health and (\d+) armour"),
]


def nudged(figure):
    """The figure with its last digit moved by one."""
    last = max(i for i, c in enumerate(figure) if c.isdigit())
    digit = int(figure[last])
    return figure[:last] + str(digit - 1 if digit == 9 else digit + 1) + figure[last + 1:]


def nudge_in(text, start, end, pattern):
    """`text` with the figure `pattern` finds between start and end nudged, and the figure."""
    found = re.search(pattern, text[start:end])
    if not found:
        raise SystemExit(f"FAIL: nothing matches {pattern!r} in {text[start:end]!r}")
    a, b = start + found.start(1), start + found.end(1)
    return text[:a] + nudged(text[a:b]) + text[b:], nudged(text[a:b])


def run_check(copy):
    result = subprocess.run([sys.executable, str(check), "--printed", str(printed), "--texts",
                             str(copy)], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


failures = []
with tempfile.TemporaryDirectory() as folder:
    copy = pathlib.Path(folder)
    for name in TEXTS:
        (copy / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(root / name, copy / name)
    status, out = run_check(copy)
    if status != 0:
        raise SystemExit("FAIL: the untouched texts do not pass:\n" + out)

    cases = []
    for name, header, row, column, pattern in CELLS:
        text = (root / name).read_text()
        line_start = text.index(header + "\n")
        line_start = text.index("\n", text.index("\n", line_start) + 1) + 1  # past the rule
        for _ in range(row):
            line_start = text.index("\n", line_start) + 1
        bars = [i for i, c in enumerate(text[line_start:text.index("\n", line_start)])
                if c == "|"]
        start, end = line_start + bars[column] + 1, line_start + bars[column + 1]
        cases.append((f"{name}, table {header[:30]!r}..., row {row + 1}, column {column + 1}",
                      name, *nudge_in(text, start, end, pattern)))
    for name, pattern in INLINE:
        text = (root / name).read_text()
        found = re.search(pattern.replace(" ", r"\s+"), text)
        if not found:
            raise SystemExit(f"FAIL: {name} has no {pattern!r}")
        cases.append((f"{name}, {pattern!r}", name,
                      *nudge_in(text, found.start(), found.end(), pattern.replace(" ", r"\s+"))))

    for where, name, text, figure in cases:
        (copy / name).write_text(text)
        status, out = run_check(copy)
        shutil.copyfile(root / name, copy / name)
        alone = re.compile(rf"(?<![\d,.]){re.escape(figure)}(?!\d|[,.]\d)")
        named = any(alone.search(line) for line in out.splitlines() if line.startswith("FAIL:"))
        if status == 0 or not named:
            failures.append(f"{where}: {figure} written there " +
                            ("passes" if status == 0 else "fails without naming it:\n" + out))
        else:
            print(f"ok: {where}: {figure} fails, named")

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print(f"ok: each of {len(cases)} nudged figures fails the check, named")
