#!/usr/bin/env python3
"""Every number in the project's texts, held to the command that prints it.

check_figures.py <build folder of the linux preset> [--save-printed FILE]
check_figures.py --printed FILE --texts FOLDER

The first form runs the commands, and can keep what they printed in FILE;
the second checks the texts of another copy of the project's tree (FOLDER)
against what was kept, without running anything (check_figures_test.py
nudges figures in such a copy).

The texts are README.md, sim/README.md, tests/README.md, bench/README.md and
packaging/README.txt. A number in them is digits outside code spans, code
blocks, a list's numbering, versions and names (Red Dead Redemption 2), and
each one is one of:

- a figure that does not move, compared with what its command prints
  (figures_printed.py runs them); a figure edited by hand, or a command that
  prints another, fails with both;
- a time or a ratio of times in bench/README.md's tables, which the machine
  moves: not compared, but the rest of each row is, the Linux columns of the
  shipped DLL's table must be the first table's, and the bounds players read
  are the ones the shipped DLL's benchmark enforces;
- not a figure a command prints: a cited fact, a width of the protocol, a
  premise the text states (60 frames a second), each said below.

A number no rule accounts for fails, and so does a rule that matches
nothing: a new figure needs its command here.
"""
import argparse
import pathlib
import pickle
import re
import sys

from figures_printed import Printed, flat

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", type=pathlib.Path)
parser.add_argument("--save-printed", type=pathlib.Path)
parser.add_argument("--printed", type=pathlib.Path)
parser.add_argument("--texts", type=pathlib.Path)
arguments = parser.parse_args()
if (arguments.build is None) == (arguments.printed is None):
    parser.error("give the build folder, or --printed with --texts")

root = pathlib.Path(__file__).resolve().parents[2]
failures = []
if arguments.printed:
    printed = pickle.loads(arguments.printed.read_bytes())
    failures += printed.failures
else:
    printed = Printed(root, arguments.build, failures)
    if arguments.save_printed:
        arguments.save_printed.write_bytes(pickle.dumps(printed))
root = arguments.texts or root  # where the texts are read
figures = printed.figures
checked = 0


NAMES = ("Red Dead Redemption 2", "Mod Organizer 2", "Debian 12")  # a number in a name


def prepared(text):
    """The text without what holds no figure: code blocks (commands), a list's numbering,
    versions and names."""
    text = re.sub(r"^```.*?^```", " ", text, flags=re.M | re.S)
    text = re.sub(r"^(\s*)\d+\. ", r"\1#. ", text, flags=re.M)
    for name in NAMES:  # as the text wraps it
        words = name.split()
        text = re.sub(r"\s+".join(map(re.escape, words)), " ".join(words[:-1]) + " #", text)
    return re.sub(r"\b\d+\.\d+\.\d+\b", "#.#.#", text)


texts = {name: flat(prepared((root / name).read_text()))
         for name in ("README.md", "sim/README.md", "tests/README.md", "bench/README.md",
                      "packaging/README.txt")}
covered = {name: [] for name in texts}  # spans of the flattened text a rule accounts for


def number(text):
    return float(text.replace(",", ""))


def expect(where, written, value, command, about=False):
    global checked
    checked += 1
    wrote, got = number(written), number(value)
    if (abs(wrote - got) > 0.01 * abs(got)) if about else wrote != got:
        failures.append(f"{where}: the text says {written}, `{command}` prints {value}")


def matches(text, pattern):
    found = list(re.finditer(pattern, texts[text]))
    if not found:
        failures.append(f"{text}: nothing matches {pattern!r}")
    return found


def figure(text, pattern, *names, about=False):
    """Each group of `pattern` is the figure of the same place in `names`: a name of what the
    commands print, or a (value, command) pair. `about`: within 1%, for the text says about."""
    for match in matches(text, pattern):
        for group, name in enumerate(names, 1):
            value, command = figures.get(name, ("nothing", name)) if isinstance(name, str) else name
            covered[text].append(match.span(group))
            expect(f"{text}, {match.group(0)[:60]!r}", match.group(group), value, command, about)


def not_printed(text, pattern, what):
    """The numbers `pattern` matches (its group, or all of it) are `what`, not a figure."""
    assert what
    for match in matches(text, pattern):
        covered[text].append(match.span(1 if match.re.groups else 0))


def table(text, header):
    """The rows under `header` in `text`, as cells, with their numbers accounted for here."""
    lines = prepared((root / text).read_text()).splitlines()
    rows = []
    for line in lines[lines.index(header) + 2:] if header in lines else []:
        if not line.startswith("|"):
            break
        rows.append(line)
    start = texts[text].find(flat(" ".join(rows)))
    if not rows or start < 0:
        failures.append(f"{text} has no table {header!r}")
        return []
    covered[text].append((start, start + len(flat(" ".join(rows)))))
    return [[cell.strip() for cell in row.strip("|").split("|")] for row in rows]


# README.md
figure("README.md", r"reinforced to (\d+) health and (\d+) armour", "health", "armour")
figure("README.md", r"`randomizer_full` \((\d+) weapons", "weapons")
figure("README.md", r"a report of at most (\d+) columns", "columns")

# sim/README.md
figure("sim/README.md", r"pool \((\d+) by default\) in the high bits and a (\d+)-bit reuse counter",
       "slots", "counter bits")
figure("sim/README.md", r"taken (\d+) more times", "counter max")
figure("sim/README.md", r"slots × (\d+) takings", "counter max")
figure("sim/README.md", r"\((\d+) × (\d+) = ([\d,]+)\)", "slots", "counter max", "wrap first in")
figure("sim/README.md", r"going over (\d+) ticks", "scene ticks")
not_printed("sim/README.md", r"a (32)-bit argument", "the width of an argument of the protocol")
not_printed("sim/README.md", r"\(fact (\d+)\)", "the number of a cited fact")
not_printed("sim/README.md", r"\bfacts? \d+(?: and \d+ to \d+)?(?=,? [a-z(])",
            "the numbers of cited facts")

# tests/README.md, the suites
figure("tests/README.md", r"at most (\d+) columns, the width", "columns")
figure("tests/README.md", r"the game's (\d+) slots", "slots")
figure("tests/README.md", r"(\d+) MiB of random bytes", "random MiB")
figure("tests/README.md", r"a (\d+) MiB line", "line MiB")
figure("tests/README.md", r"a (\d+) MiB number", "number MiB")
figure("tests/README.md", r"(\d+) load and unload cycles", "load cycles")
figure("tests/README.md", r"run for (\d+) seconds each", "fuzz seconds")

# tests/README.md, the long sessions
figure("tests/README.md", r"a crowd of (\d+) near the player, each staying about (\d+) passes, then "
       r"cleaned up or walking on to be deleted about (\d+) passes later; (\d+) other entities "
       r"\(horses, wagons, props\) living about (\d+) passes each; a load that clears the world "
       r"every ([\d,]+) passes", "crowd", "near", "away", "others", "others live", "load every")
figure("tests/README.md", r"\(its loads every ([\d,]+) passes\)", "load every")
first = printed.demo_sessions.get(("first in, first out", "kept", "forgets the gone"), ["0"] * 7)
figure("tests/README.md", r"about ([\d.]+) handles taken a pass",
       (str(int(first[0]) / max(int(first[1]), 1)), "randomizer_demo, handles over passes"),
       about=True)
figure("tests/README.md", r"a million handles is ([\d,]+) passes", (first[1], "randomizer_demo"))
not_printed("tests/README.md", r"three hours at (30) a second", "the rate the text assumes")
figure("tests/README.md", r"ceil\(R / (\d+)\)", (first[6], "randomizer_demo"))
figure("tests/README.md", r"\((\d+): the existence questions a pass", (first[6], "randomizer_demo"))
each_row = "long_session_test --gtest_filter='*EachRow*'"
for cells in table("tests/README.md", "| free slots reused | counters at a load | registry | taken "
                   "and given back within a pass | passes | armed humans who came near | skipped | "
                   "registry at most | asked a pass | gone record asked by pass (limit) |"):
    registry = "forgets the gone" if cells[2] == "forgets the gone" else "never forgets"
    key = (cells[0], cells[1], registry)
    model = f"{cells[0]}, counters {cells[1]}, registry " + (
        "forgets" if registry == "forgets the gone" else registry)
    where = "tests/README.md, " + ", ".join(key)
    if key not in printed.demo_sessions or model not in printed.table_sessions:
        failures.append(f"{where}: randomizer_demo or long_session_test prints no such session")
        continue
    _, passes, armed, _, skipped, most, asked = printed.demo_sessions[key]
    stretches = printed.table_sessions[model]
    skipped_cell = re.fullmatch(r"([\d,]+)(?: \((\d+) in the first fifth of the handles, ([\d,]+) in "
                                r"the last\))?", cells[6])
    for written, value in ((cells[4], passes), (cells[5], armed), (skipped_cell[1], skipped),
                           (cells[7], most), (cells[8], asked)):
        expect(where, written, value, "randomizer_demo")
    if skipped_cell[2]:
        expect(where + ", the first fifth", skipped_cell[2], stretches["1"][5], each_row)
        expect(where + ", the last fifth", skipped_cell[3], stretches[str(len(stretches) - 1)][5],
               each_row)
    gone = re.fullmatch(r"(\d+) \((\d+)\)", cells[9])
    if gone:
        expect(where + ", gone record asked", gone[1], stretches["all"][9], each_row)
        expect(where + ", its limit", gone[2], stretches["all"][10].strip("()"), each_row)
    elif cells[9] != stretches["all"][9]:
        failures.append(f"{where}: the text says {cells[9]}, `{each_row}` prints "
                        f"{stretches['all'][9]}")
for spacing, reuse, armed, skipped in table("tests/README.md", "| loads every | free slots reused "
                                            "| armed humans who came near | skipped |"):
    where = f"tests/README.md, loads every {spacing}, {reuse}"
    key = (int(number(spacing.removesuffix(" passes"))), reuse)
    if key not in printed.loads:
        failures.append(f"{where}: long_session_test prints no such row")
        continue
    for written, value in zip((armed, skipped), printed.loads[key]):
        expect(where, written, value, "long_session_test --gtest_filter='*Spacing*'")
figure("tests/README.md", r"counter starts again at (\d+)", "counter start")
figure("tests/README.md", r"most records hold counter (\d+)", "counter start")
not_printed("tests/README.md", r"\((0) to 2c of them a pass\)", "the churn's range in the model")
figure("tests/README.md", r"while 2c < (\d+), one less than the counter's",
       (str(int(figures.get("counter max", ("0",))[0]) - 1), "randomizer_demo --rules, less one"))
figure("tests/README.md", r"skipped at c = (\d+) \((\d+) of ([\d,]+)", "first skipping churn",
       "churn skipped", "churn armed")
figure("tests/README.md", r"in about ([\d,]+) passes\)", "churn passes", about=True)
figure("tests/README.md", r"took that slot (\d+) times", "counter max")
figure("tests/README.md", r"the counter's (\d+)\.", "counter max")


# bench/README.md: each row as the benchmark program prints it, its times and ratios apart.
def unmoved(cell):
    return re.sub(r"(?<![\w(])\d[\d.]*(?= (?:ns|us|MB/s)\b)", "#", cell)


linux = {}
written_rows = table("bench/README.md", "| figure | value | judged by | ratio | target | |")
if len(written_rows) != len(printed.bench_rows):
    failures.append(f"bench/README.md: the table has {len(written_rows)} rows, randomizer_bench "
                    f"and count_instructions.sh print {len(printed.bench_rows)}")
for cells, got in zip(written_rows, printed.bench_rows):
    linux[cells[0]] = cells
    checked += 1
    command = "bench/count_instructions.sh" if "callgrind" in got[0] else "randomizer_bench"
    if len(cells) != 6 or len(got) != 6 or any(unmoved(cells[i]) != unmoved(got[i])
                                                for i in (0, 1, 2, 4)):
        failures.append(f"bench/README.md: the row says {' | '.join(cells)!r}, `{command}` "
                        f"prints {' | '.join(got)!r} (times apart)")
    elif cells[4] != "-" and cells[5] != "met":
        failures.append(f"bench/README.md: {cells[0]} does not meet its target")
# The shipped DLL's table repeats, in its Linux columns, the first table's value and ratio.
repeats = {"fresh std::mt19937 draw (reference)": ("std::mt19937 draw (reference)", None),
           "steady-state pass, 499 entries": ("steady-state pass, 499 entries",
                                              "steady-state entry (499), per fresh draw"),
           "rearm of an armed human": ("rearm of an armed human, per fresh draw",
                                       "rearm of an armed human, per fresh draw")}
for row in table("bench/README.md", "| figure | shipped DLL, Wine | per fresh std::mt19937 draw | "
                 "Linux build | per fresh draw |"):
    checked += 1
    if row[0] not in printed.shipped_labels or row[0] not in repeats:
        failures.append(f"bench/README.md: bench/shipped_dll_win32.cpp prints no row {row[0]!r}")
        continue
    value_row, ratio_row = repeats[row[0]]
    repeated = [linux.get(value_row, ["", ""])[1],
                linux.get(ratio_row, ["", "", "", ""])[3] if ratio_row else "1"]
    if row[3:] != repeated:
        failures.append(f"bench/README.md: the shipped DLL's Linux columns {row[3:]} are not the "
                        f"first table's {repeated}")
figure("bench/README.md", r"under ([\d.]+) microseconds a frame for each person near, under (\d+) "
       r"once", "kEntryBoundNs", "kRearmBoundNs")
machine = re.search(r"\"(\d+) cores of", texts["bench/README.md"])
not_printed("bench/README.md", r"\"\d+ cores of [^\"]*\"", "the machine of the run, which "
            "bench/run.sh prints first")
not_printed("bench/README.md", r"one secure (32)-bit value", "the width of the secure read")

# packaging/README.txt
figure("packaging/README.txt", r"\((\d+) health and (\d+) armour\)", "health", "armour")
figure("packaging/README.txt", r"with (\d+) health and (\d+) armour", "health", "armour")
figure("packaging/README.txt", r"randomizer_full\.asi (\d+) weapons", "weapons")
figure("packaging/README.txt", r"The same (\d+) weapons", "weapons")
figure("packaging/README.txt", r"toggleKey = (\d+) for F3", "F3")
not_printed("packaging/README.txt", r"never add more than (\d+) armour",
            "the armour of fact 5, which check_claims.py holds the sentence to")
not_printed("packaging/README.txt", r"WEAPON_[A-Z_]+ = (\d+)",
            "a weight, as a line of the settings file writes it")
figure("packaging/README.txt", r"on a (\d+)-core",
       (machine[1] if machine else "nothing", "bench/run.sh, the machine bench/README.md gives"))
figure("packaging/README.txt", r"under ([\d.]+) microseconds a frame for each person near you, and "
       r"under (\d+) microseconds once", "kEntryBoundNs", "kRearmBoundNs")
crowd = re.search(r"With (\d+) people near you", texts["packaging/README.txt"])
rate = re.search(r"(\d+) frames a second", texts["packaging/README.txt"])
not_printed("packaging/README.txt", r"With (\d+) people near you", "the crowd the sum assumes")
not_printed("packaging/README.txt", r"(\d+) frames a second", "the frame rate the sum assumes")
if crowd and rate:
    entry = float(figures.get("kEntryBoundNs", ("0",))[0])
    figure("packaging/README.txt", r"that is under (\d+) microseconds of a frame that lasts ([\d,]+)",
           (str(int(crowd[1]) * entry), "bench/run.sh's bound a person, times the crowd"),
           (str(round(1e6 / int(rate[1]))), "a second over the frame rate"))

# Every number of every text accounted for.
NUMBER = r"(?<![\w.+\-/])(?:\d{1,3}(?:,\d{3})+|\d+)(?:\.\d+)?(?!\w)"
for name, text in texts.items():
    spans = covered[name] + [match.span() for match in re.finditer(r"`[^`]*`", text)]
    for match in re.finditer(NUMBER, text):
        if not any(start <= match.start() and match.end() <= end for start, end in spans):
            context = text[max(0, match.start() - 40):match.end() + 20]
            failures.append(f"{name}: {match[0]} in {context!r} is printed by no command this "
                            f"check knows")

for failure in failures:
    print("FAIL:", failure)
if checked == 0:
    print("FAIL: no figure checked")
if failures or checked == 0:
    sys.exit(1)
print(f"ok: {checked} figures of the texts are what their commands print, and every other number "
      f"is accounted for")
