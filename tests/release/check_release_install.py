#!/usr/bin/env python3
"""Checks the release zip as players and mod managers meet it.

install <zip> <variants/deliverables.tsv>
    The zip's layout: nothing that loads sits at its root, each .asi is in
    its variant's folder. The FOMOD installer is well formed XML in the order
    of its schema, offers exactly one of the variants, in the list's order,
    and recommends the ones the list recommends. For each choice, the
    files the installer names are copied from the zip into an empty game
    folder, as a manager does: exactly one .asi and the configuration file
    must land at the game's root, and every source it names must be in the
    zip.

checksums <zip> <SHA256SUMS.txt beside the zip>
    SHA256SUMS.txt in the zip covers every other file of the zip, and the
    one beside the zip covers the zip; every hash is right.
"""
import hashlib
import pathlib
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

SCHEMA = "http://qconsulting.ca/fo3/ModConfig5.0.xsd"
XSI = "{http://www.w3.org/2001/XMLSchema-instance}"
CONFIG = "Randomizer_Config.ini"

failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)


def children(element):
    return [child.tag for child in element]


def read_deliverables(path):
    """The list's rows: deliverable, variant, pieces, description, option name,
    option type, option description."""
    rows = [line.split("\t") for line in pathlib.Path(path).read_text().splitlines()
            if line and not line.startswith("#")]
    expect(rows and all(len(row) == 7 for row in rows), f"{path}: rows of 7 fields")
    return rows


def check_layout(archive, deliverables):
    names = archive.namelist()
    expect(not any(name.endswith(".asi") and "/" not in name for name in names),
           "an .asi at the zip's root: a plain deployment would load it")
    placed = sorted(f"{row[1]}/{row[0]}.asi" for row in deliverables)
    expect(sorted(name for name in names if name.endswith(".asi")) == placed,
           f"the .asi files are not each in its variant's folder: {placed}")


def installer(archive):
    ElementTree.fromstring(archive.read("fomod/info.xml"))  # raises when not well formed
    config = ElementTree.fromstring(archive.read("fomod/ModuleConfig.xml"))
    expect(config.tag == "config", "ModuleConfig.xml's root is not <config>")
    expect(config.get(XSI + "noNamespaceSchemaLocation") == SCHEMA, "schema location")
    expect(children(config) == ["moduleName", "requiredInstallFiles", "installSteps"],
           f"<config> children out of the schema's order: {children(config)}")
    return config


def file_pairs(element):
    """The (source, destination) pairs of a <files> or <requiredInstallFiles>."""
    pairs = []
    for entry in element:
        expect(entry.tag == "file", f"<{entry.tag}> where a <file> was expected")
        expect(entry.get("destination") is not None, f"{entry.get('source')} has no destination")
        pairs.append((entry.get("source"), entry.get("destination") or ""))
    return pairs


def check_install(archive, list_path):
    deliverables = read_deliverables(list_path)
    check_layout(archive, deliverables)
    config = installer(archive)
    required = file_pairs(config.find("requiredInstallFiles"))
    steps = config.find("installSteps")
    expect(steps.get("order") == "Explicit", "install steps in a fixed order")
    expect(len(steps) == 1, "one install step")
    groups = steps.find("installStep/optionalFileGroups")
    expect(groups is not None and len(groups) == 1, "one group of options")
    group = groups[0]
    expect(group.get("type") == "SelectExactlyOne", "the player picks exactly one variant")
    plugins = group.find("plugins")
    expect(plugins.get("order") == "Explicit", "variants in a fixed order")
    expect(len(plugins) == len(deliverables), "one option per variant")
    names = set(archive.namelist())
    for plugin, row in zip(plugins, deliverables):
        deliverable = row[0]
        expect(plugin.get("name") == row[4], f"{plugin.get('name')}: the list names it {row[4]}")
        tags = children(plugin)
        expect(tags in (["description", "files", "typeDescriptor"],
                        ["description", "image", "files", "typeDescriptor"]),
               f"{plugin.get('name')}: children out of the schema's order: {tags}")
        expect(bool((plugin.findtext("description") or "").strip()), "a description")
        kind = plugin.find("typeDescriptor/type").get("name")
        expect(kind == row[5], f"{plugin.get('name')} is {kind}; the list says {row[5]}")

        with tempfile.TemporaryDirectory() as game:
            root = pathlib.Path(game)
            for source, destination in required + file_pairs(plugin.find("files")):
                expect(source in names, f"{source} is named by the installer but not in the zip")
                if source in names:
                    target = root / destination
                    target.parent.mkdir(parents=True, exist_ok=True)
                    target.write_bytes(archive.read(source))
            installed = sorted(str(path.relative_to(root)) for path in root.rglob("*"))
            expect(installed == sorted([CONFIG, f"{deliverable}.asi"]),
                   f"choosing {plugin.get('name')} installs {installed}")


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def parse_sums(text):
    sums = {}
    for line in text.splitlines():
        digest, name = line.split("  ", 1)
        expect(name not in sums, f"{name} listed twice")
        sums[name] = digest
    return sums


def check_checksums(zip_path, outer_sums):
    with zipfile.ZipFile(zip_path) as archive:
        inner = parse_sums(archive.read("SHA256SUMS.txt").decode("ascii"))
        others = [name for name in archive.namelist() if name != "SHA256SUMS.txt"]
        expect(sorted(inner) == sorted(others), f"SHA256SUMS.txt lists {sorted(inner)}")
        for name in others:
            expect(inner.get(name) == sha256(archive.read(name)), f"wrong checksum for {name}")
    outer = parse_sums(pathlib.Path(outer_sums).read_text(encoding="ascii"))
    zip_file = pathlib.Path(zip_path)
    expect(outer == {zip_file.name: sha256(zip_file.read_bytes())}, f"the zip's checksum: {outer}")


def main():
    command, zip_path = sys.argv[1], sys.argv[2]
    if command == "install":
        with zipfile.ZipFile(zip_path) as archive:
            check_install(archive, sys.argv[3])
    elif command == "checksums":
        check_checksums(zip_path, sys.argv[3])
    else:
        sys.exit(f"unknown command {command}")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"ok: {command} {zip_path}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
