#!/usr/bin/env python3
"""The natives' hashes are written once, in game_data/natives.tsv.

check_native_hashes.py  (from anywhere: it finds the project from its own
place). Fails when a C++ source of the project holds a native's hash as a
literal (the generated headers hold them; no other file may), and when the
generator of the plug-in's constants does not stop on a native the plug-in
calls that the data lacks, or on one listed twice, naming it.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

root = pathlib.Path(__file__).resolve().parents[2]
data = root / "game_data"
generator = data / "gen_plugin_data.py"
listing = data / "plugin-natives.txt"
failures = []

# No hash of the data as a literal in any source.
rows = (data / "natives.tsv").read_text().splitlines()[1:]
hashes = {row.split("\t")[0].lower(): row.split("\t")[1] for row in rows if row}
folders = ["config", "host", "module", "randomizer", "variants", "sim", "tests", "bench"]
sources = [path for folder in folders for path in (root / folder).rglob("*")
           if path.suffix in (".cpp", ".h")]
if not sources or not hashes:
    failures.append("no C++ source or no native found to check")
for path in sources:
    for number, line in enumerate(path.read_text().splitlines(), 1):
        for literal in re.findall(r"0x[0-9a-fA-F]{16}", line):
            if literal.lower() in hashes:
                failures.append(f"{path.relative_to(root)}:{number}: {hashes[literal.lower()]}'s "
                                f"hash written by hand")


def generate(table, names):
    """The generator run on a copy of the data with these two files."""
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        for name in ("weapons.tsv", "weapon-ammo.tsv", "relationship-groups.tsv"):
            (folder / name).write_text((data / name).read_text())
        (folder / "natives.tsv").write_text(table)
        (folder / "plugin-natives.txt").write_text(names)
        return subprocess.run([sys.executable, str(generator), str(folder),
                               str(folder / "native_hashes.h"), str(folder / "game_names.h")],
                              capture_output=True, text=True)


table = (data / "natives.tsv").read_text()
names = listing.read_text()
made = generate(table, names)
if made.returncode != 0:
    failures.append(f"the generator fails on the project's own data: {made.stderr.strip()}")

# Each native the plug-in calls, taken out of the data in turn, stops it.
called = [line for line in names.splitlines() if line and not line.startswith("#")]
for name in called:
    without = "".join(row + "\n" for row in table.splitlines() if f"\t{name}\t" not in row)
    made = generate(without, names)
    if made.returncode == 0 or name not in made.stderr:
        failures.append(f"{name} taken out of natives.tsv: the generator exits "
                        f"{made.returncode} and says {made.stderr.strip()!r}")
made = generate(table, names + called[0] + "\n")
if made.returncode == 0 or called[0] not in made.stderr:
    failures.append(f"{called[0]} listed twice: the generator exits {made.returncode}")

for failure in failures:
    print(f"FAIL: {failure}")
if failures:
    sys.exit(1)
print(f"ok: no native hash in {len(sources)} sources; each of the {len(called)} natives "
      f"the plug-in calls, missing from the data, stops the generator naming it")
