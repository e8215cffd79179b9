#!/usr/bin/python3
"""Compares the resources of two builds of QuorbixTest.exe byte for byte:
every resource (type, name, language) of either must be in the other with the
same bytes. Usage: compare_resources.py QuorbixTest.exe REFERENCE.exe
"""
import sys

import pefile

from pe_resources import resources


def resources_of(path):
    """{(type, name, language): bytes} of every resource of the program."""
    return {(*key, language): data
            for key, languages in resources(pefile.PE(path)).items() for language, data in languages.items()}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, reference = sys.argv[1:]
    try:
        ours, theirs = resources_of(program), resources_of(reference)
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
