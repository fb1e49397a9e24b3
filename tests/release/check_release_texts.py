#!/usr/bin/env python3
"""Checks what the release's texts tell players against what the release is.

check_release_texts.py <zip> <wine64> <facts program> <steam-launch-option.txt>
                       <game-folder.txt> <deliverable>...

The facts program is the full deliverable's end-to-end program: run under
Wine with --facts, it names the weapons of the full profile's pool.

- The installer files carry no XML comments: FOMOD libraries warn about them
  and drop them.
- Every count of weapons a player reads (README.txt, the installer, the
  changelog in the zip) is the number of different weapons in the pool, and
  the readme and the installer give one.
- The readme warns against unpacking into the game's "scripts" and
  "plugins" folders.
- The readme and the installer have a "Steam Deck and Linux (Proton)" part
  that quotes the Steam launch option the Steam Deck test runs with, byte for
  byte; the readme has a "Questions" part and names every file of the game
  folder that the test lays out.
- The readme names every deliverable's .asi.
"""
import pathlib
import re
import subprocess
import sys
import zipfile

failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)


def lines_of(path):
    return [line for line in pathlib.Path(path).read_text().splitlines()
            if line.strip() and not line.startswith("#")]


def pool_weapons(wine, facts_program):
    runner = pathlib.Path(__file__).parent / "run_under_wine.sh"
    facts = subprocess.run([runner, wine, facts_program, "--facts"], check=True,
                           capture_output=True, text=True).stdout.split("\n")
    return {fields[1] for fields in (line.split() for line in facts)
            if len(fields) == 2 and fields[0] == "profile" and fields[1].startswith("WEAPON_")}


def main(zip_path, wine, facts_program, option_path, folder_path, *deliverables):
    pool = pool_weapons(wine, facts_program)
    expect(len(pool) > 0, f"{facts_program} names no weapon of the pool")

    with zipfile.ZipFile(zip_path) as archive:
        texts = {name: archive.read(name).decode("utf-8")
                 for name in ("README.txt", "CHANGELOG.txt", "fomod/ModuleConfig.xml",
                              "fomod/info.xml")}

    for name in ("fomod/ModuleConfig.xml", "fomod/info.xml"):
        expect("<!--" not in texts[name], f"{name} holds an XML comment")

    for name, text in texts.items():
        counts = [int(count) for count in re.findall(r"(\d+)\s+weapons", text)]
        for count in counts:
            expect(count == len(pool), f"{name} says {count} weapons; the pool has {len(pool)}")
        if name in ("README.txt", "fomod/ModuleConfig.xml"):
            expect(counts, f"{name} gives no count of weapons")

    for folder in ("scripts", "plugins"):
        expect(re.search(rf'["`]{folder}["`]', texts["README.txt"]),
               f'README.txt does not name the "{folder}" folder')

    launch_option = lines_of(option_path)
    expect(len(launch_option) == 1, f"{option_path} holds one launch option")
    game_folder = [line.split()[0].replace("<variant>", "") for line in lines_of(folder_path)]
    expect(len(game_folder) > 0, f"{folder_path} lists no file")
    for name in ("README.txt", "fomod/info.xml"):
        text = texts[name]
        expect(re.search(r"steam deck and linux \(proton\)", text, re.IGNORECASE),
               f'{name} has no "Steam Deck and Linux (Proton)" part')
        for option in launch_option:
            expect(option in text, f"{name} does not quote the launch option {option}")
    readme = texts["README.txt"]
    expect(re.search(r"^(#+ )?questions\r?$", readme, re.IGNORECASE | re.MULTILINE),
           'README.txt has no "Questions" part')
    for file in game_folder:
        expect(file in readme, f"README.txt does not name {file} of the game folder")
    for deliverable in deliverables:
        expect(f"{deliverable}.asi" in readme, f"README.txt does not name {deliverable}.asi")
    expect(deliverables, "no deliverable named")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"ok: the texts agree with the release ({len(pool)} weapons)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
