#!/usr/bin/env python3
"""Checks what the release's texts tell players against what the release is.

check_release_texts.py <zip> <README.md> <pool source> <steam-launch-option.txt>
                       <game-folder.txt> <deliverable>...

- The installer files carry no XML comments: FOMOD libraries warn about them
  and drop them.
- Every count of weapons a player reads (README.txt, the installer, the
  changelog in the zip; the players' part of README.md) is the number of
  different weapons in the pool, and the readmes and the installer give one.
- Both readmes warn against unpacking into the game's "scripts" and
  "plugins" folders.
- Both readmes and the installer have a "Steam Deck and Linux (Proton)"
  part that quotes the Steam launch option the Steam Deck test runs with,
  byte for byte; both readmes have a "Questions" part and name every file of
  the game folder that the test lays out.
- Both readmes name every deliverable's .asi.
"""
import pathlib
import re
import sys
import zipfile

failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)


def lines_of(path):
    return [line for line in pathlib.Path(path).read_text().splitlines()
            if line.strip() and not line.startswith("#")]


def main(zip_path, readme_path, pool_path, option_path, folder_path, *deliverables):
    pool = set(re.findall(r'"(WEAPON_[A-Z0-9_]+)"', pathlib.Path(pool_path).read_text()))
    expect(len(pool) > 0, f"no weapon names in {pool_path}")

    with zipfile.ZipFile(zip_path) as archive:
        texts = {name: archive.read(name).decode("utf-8")
                 for name in ("README.txt", "CHANGELOG.txt", "fomod/ModuleConfig.xml",
                              "fomod/info.xml")}
    readme = pathlib.Path(readme_path).read_text()
    texts["README.md, for players"] = readme.split("## For developers")[0]

    for name in ("fomod/ModuleConfig.xml", "fomod/info.xml"):
        expect("<!--" not in texts[name], f"{name} holds an XML comment")

    for name, text in texts.items():
        counts = [int(count) for count in re.findall(r"(\d+)\s+weapons", text)]
        for count in counts:
            expect(count == len(pool), f"{name} says {count} weapons; the pool has {len(pool)}")
        if name in ("README.txt", "fomod/ModuleConfig.xml", "README.md, for players"):
            expect(counts, f"{name} gives no count of weapons")

    for name in ("README.txt", "README.md, for players"):
        for folder in ("scripts", "plugins"):
            expect(re.search(rf'["`]{folder}["`]', texts[name]),
                   f'{name} does not name the "{folder}" folder')

    launch_option = lines_of(option_path)
    expect(len(launch_option) == 1, f"{option_path} holds one launch option")
    game_folder = [line.split()[0].replace("<variant>", "") for line in lines_of(folder_path)]
    expect(len(game_folder) > 0, f"{folder_path} lists no file")
    for name in ("README.txt", "README.md, for players", "fomod/info.xml"):
        text = texts[name]
        expect(re.search(r"steam deck and linux \(proton\)", text, re.IGNORECASE),
               f'{name} has no "Steam Deck and Linux (Proton)" part')
        for option in launch_option:
            expect(option in text, f"{name} does not quote the launch option {option}")
    for name in ("README.txt", "README.md, for players"):
        expect(re.search(r"^(#+ )?questions\r?$", texts[name], re.IGNORECASE | re.MULTILINE),
               f'{name} has no "Questions" part')
        for file in game_folder:
            expect(file in texts[name], f"{name} does not name {file} of the game folder")
        for deliverable in deliverables:
            expect(f"{deliverable}.asi" in texts[name], f"{name} does not name {deliverable}.asi")
    expect(deliverables, "no deliverable named")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"ok: the texts agree with the release ({len(pool)} weapons)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
