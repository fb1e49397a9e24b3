#!/usr/bin/env python3
"""Ties the plug-in's native constants to the game's data, in every build.

Each `inline constexpr uint64_t kName = 0x...;` of the header must have,
in the comment block right above it, a line that opens with the native's
name in the community's database (`// NAMESPACE::NAME ...`), and its hash
must be the one natives.tsv gives that name. On any other constant the
build stops with a line naming the constant, the native and both hashes.

Usage: tie_native_hashes.py <native_hashes.h> <natives.tsv> <stamp>
"""
import os
import re
import sys

CONSTANT = re.compile(r"^inline constexpr uint64_t (k\w+) = (0x[0-9a-fA-F]+);")
NAME = re.compile(r"^// ([A-Z_][A-Z0-9_]*::[A-Z0-9_]+)\b")


def data_hashes(path):
    hashes = {}
    with open(path, encoding="utf-8") as rows:
        next(rows)  # the heading
        for row in rows:
            fields = row.rstrip("\n").split("\t")
            if len(fields) >= 2:
                hashes[fields[1]] = int(fields[0], 16)
    return hashes


def constants(path):
    """(line number, constant, hash, native name or None), in order."""
    with open(path, encoding="utf-8") as header:
        lines = header.read().split("\n")
    found = []
    for number, line in enumerate(lines, 1):
        match = CONSTANT.match(line)
        if not match:
            continue
        name = None
        above = number - 2
        while above >= 0 and lines[above].startswith("//"):
            named = NAME.match(lines[above])
            if named:
                name = named.group(1)
                break
            above -= 1
        found.append((number, match.group(1), int(match.group(2), 16), name))
    return found


def main(header, table, stamp):
    hashes = data_hashes(table)
    tied = constants(header)
    errors = []
    for number, constant, value, name in tied:
        where = f"{header}:{number}: {constant}"
        if name is None:
            errors.append(f"{where}: no '// NAMESPACE::NAME' line above it names its native")
        elif name not in hashes:
            errors.append(f"{where}: {name} is not a native of {table}")
        elif hashes[name] != value:
            errors.append(f"{where} is 0x{value:016x}, but {name} is 0x{hashes[name]:016x} "
                          f"in {table}")
    if not tied:
        errors.append(f"{header}: no native constant found")
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    if errors:
        return 1
    os.makedirs(os.path.dirname(stamp) or ".", exist_ok=True)
    with open(stamp, "w", encoding="utf-8") as out:
        out.write(f"{len(tied)} native constants tied to {table}\n")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
