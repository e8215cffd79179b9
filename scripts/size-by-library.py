#!/usr/bin/python3
"""Bytes of a program's loaded sections by the library (or object) that they
came from, read from a GNU ld link map: what remains in a program and why."""
import collections
import re
import sys

INPUT = re.compile(r"^ (\.[^\s$]+)\S*\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ONLY = re.compile(r"^ (\.[^\s$]+)\S*$")
CONTINUED = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")


def origin(path):
    """libstdc++.a(eh_alloc.o) -> libstdc++.a; objects without archive as they are."""
    name = path.rsplit("/", 1)[-1]
    return name.split("(", 1)[0]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: size-by-library.py LINK.map")
    sizes = collections.Counter()
    members = collections.defaultdict(collections.Counter)
    pending = None
    in_map = False
    with open(sys.argv[1], encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("Linker script and memory map"):
                in_map = True
                continue
            if not in_map:
                continue
            match = INPUT.match(line)
            if match:
                section, address, size, path = match.groups()
            else:
                name = NAME_ONLY.match(line)
                follow = CONTINUED.match(line) if pending else None
                if name:
                    pending = name.group(1)
                    continue
                if not follow:
                    pending = None
                    continue
                section, (address, size, path) = pending, follow.groups()
                pending = None
            if int(address, 16) == 0 or section.startswith((".debug", ".bss")) or "(size before relaxing)" in path:
                continue
            sizes[origin(path)] += int(size, 16)
            members[origin(path)][path.rsplit("/", 1)[-1]] += int(size, 16)
    for library, size in sizes.most_common():
        largest = ", ".join(f"{member.split('(')[-1].rstrip(')')} {bytes_}"
                            for member, bytes_ in members[library].most_common(3))
        print(f"{size}\t{library}\t{largest}")


if __name__ == "__main__":
    main()
