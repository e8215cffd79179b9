#!/usr/bin/python3
"""Compares the resources of two builds of QuorbixTest.exe byte for byte:
every resource (type, name, language) of either must be in the other with the
same bytes. Usage: compare_resources.py QuorbixTest.exe REFERENCE.exe
"""
import sys

import pefile


def resources(path):
    """{(type, name, language): bytes} of every resource of the program."""
    pe = pefile.PE(path)
    found = {}
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name_entry in type_entry.directory.entries:
            name = name_entry.id if name_entry.id is not None else str(name_entry.name)
            for language_entry in name_entry.directory.entries:
                data = language_entry.data.struct
                found[(type_entry.id, name, language_entry.id)] = pe.get_data(data.OffsetToData, data.Size)
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, reference = sys.argv[1:]
    try:
        ours, theirs = resources(program), resources(reference)
    except (OSError, pefile.PEFormatError) as error:
        print(f"FAILED: {error} (the reference is the build of the windows preset)")
        return 1
    failures = [f"resource {key} only in {program}" for key in sorted(set(ours) - set(theirs), key=str)]
    failures += [f"resource {key} only in {reference}" for key in sorted(set(theirs) - set(ours), key=str)]
    failures += [f"resource {key}: other bytes" for key in sorted(set(ours) & set(theirs), key=str)
                 if ours[key] != theirs[key]]
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print(f"{len(ours)} resources, byte for byte those of {reference}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
