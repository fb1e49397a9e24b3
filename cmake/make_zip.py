#!/usr/bin/env python3
"""Writes a zip that depends only on the files' names and bytes and on one
given date: no owners, no permissions of the build machine, no build time.

Usage: make_zip.py <output.zip> <"YYYY-MM-DD HH:MM:SS"> <folder> <file>...
The files, named relative to the folder, go in in the order given.
"""
import sys
import zipfile


def main():
    output, date, folder, names = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    day, time = date.split(" ")
    stamp = tuple(int(part) for part in day.split("-") + time.split(":"))
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0  # MS-DOS: no Unix owner or mode
            entry.external_attr = 0
            with open(f"{folder}/{name}", "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
