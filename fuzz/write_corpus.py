#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets, fuzz/corpus/<target>/<seed>,
from what each seed means, in the encoding of the fuzzing engine's input
reader (<fuzzer/FuzzedDataProvider.h>): numbers are taken from the end of the
input, as their offset from the least value of their range, most significant
byte first; texts from the front, each ended by a backslash and another byte,
a backslash doubled. Run it after changing what a target reads."""

import math
import pathlib
import struct

INT_MIN = -(2**31)
INT_MAX = 2**31 - 1
FIBONACCI = [1, 1, 2, 3, 5, 8, 13, 21]


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order that the target takes them

    def number(self, value, low, high, size):
        """A number of a size-byte type, in low..high."""
        assert low <= value <= high
        bits = min(size * 8, max(1, (high - low).bit_length()))
        count = math.ceil(bits / 8)
        self.back += (value - low).to_bytes(count, "big")
        return self

    def byte(self, value):
        return self.number(value, 0, 255, 1)

    def int32(self, value):
        return self.number(value, INT_MIN, INT_MAX, 4)

    def uint32(self, value):
        return self.number(value, 0, 2**32 - 1, 4)

    def double(self, value):
        (bits,) = struct.unpack("<Q", struct.pack("<d", value))
        return self.number(bits, 0, 2**64 - 1, 8)

    def text(self, text, wide=False):
        """Text for ConsumeText: one byte a code unit, or two little-endian."""
        units = text.encode("utf-16-le") if wide else text.encode("latin-1")
        self.front += units.replace(b"\\", b"\\\\") + b"\\;"
        return self

    def rest(self, data):
        """What ConsumeRemainingBytes takes: the bytes as they are."""
        self.front += data
        return self

    def data(self):
        return bytes(self.front) + bytes(reversed(self.back))


def text_find(flags, start, number, text, sought):
    return Seed().byte(flags).number(start, -2, 253, 4).int32(number) \
        .text(text, flags & 4 != 0).text(sought, flags & 4 != 0)


def array_contains(sought, elements):
    seed = Seed().uint32(sought)
    for element in elements:
        seed.uint32(element)
    return seed


def decimal_text(value, capacity):
    return Seed().int32(value).number(capacity, 0, 31, 8)


def format_fixed(value, format_text="%f"):
    return Seed().double(value).rest(format_text.encode("ascii"))


class Model(Seed):
    """Operations on one string, as string_model_fuzzer reads them."""

    def append(self, text, wide=False):
        return self.byte(128 if wide else 0).text(text, wide)

    def append_itself(self):
        return self.byte(2)

    def copy(self):
        return self.byte(3)

    def move(self):
        return self.byte(4)

    def find(self, start, sub, wide=False):
        return self.byte(133 if wide else 5).number(start, -2, 253, 4).text(sub, wide)

    def assign_from_inside(self, offset):
        return self.byte(6).byte(offset)

    def format(self, format_text, value):
        return self.byte(7).double(value).text(format_text)


SEEDS = {
    "text_find_fuzzer": {
        "birth": text_find(0, 0, 21, "Happy 21st Birthday", "Birth"),
        "empty-sought-at-end": text_find(0, 3, 0, "abc", ""),
        "lowest-int": text_find(0, 0, INT_MIN, "min -2147483648", "min"),
        "minus-sign": text_find(0, -1, -5, "a-5b", "-5"),
        "null-sought": text_find(2, 0, 7, "007", "x"),
        "null-text": text_find(1, 0, 1, "", ""),
        "start-inside": text_find(0, 6, 2, "Happy Birthday", "Birth"),
        "wide-units": text_find(4, 1, 20, "gr\u00fc\u00dfe \u20ac20 \U0001F600", "\u20ac"),
    },
    "array_contains_fuzzer": {
        "all-ones": array_contains(2**32 - 1, [2**32 - 1]),
        "empty": array_contains(0, []),
        "found": array_contains(8, FIBONACCI),
        "last-element": array_contains(21, FIBONACCI),
        "not-found": array_contains(9, FIBONACCI),
    },
    "decimal_text_fuzzer": {
        "highest": decimal_text(INT_MAX, 20),
        "lowest-fits": decimal_text(INT_MIN, 12),
        "lowest-too-small": decimal_text(INT_MIN, 11),
        "minus-one": decimal_text(-1, 3),
        "no-room": decimal_text(1234567890, 0),
        "zero": decimal_text(0, 20),
    },
    "format_fixed_fuzzer": {
        "halfway": format_fixed(0.0078125),
        "infinite": format_fixed(-math.inf),
        "long": format_fixed(1e300),
        "longest": format_fixed(-1.7976931348623157e308),
        "negative": format_fixed(-0.5),
        "not-a-number": format_fixed(math.nan),
        "pow": format_fixed(81.0),
        "refused-long-double": format_fixed(2.5, "%lf"),
        "rounded": format_fixed(36.46215932648077),
        "small-precise": format_fixed(1e-7),
    },
    "string_model_fuzzer": {
        "append-find": Model().append("Happy Birthday").find(0, "Birth"),
        "append-self-inside": Model().append("abc").append_itself().assign_from_inside(2).copy().move(),
        "format-fixed": Model().append("Happy Birthday").format("%f", 2.5).append("\r\n"),
        "format-refused": Model().append("Happy").format("%d", 42.0).format("%.*f", 2.5).format("", 1.0),
        "wide-units": Model().append("Bi\u00e9", wide=True).find(1, "\u00e9", wide=True),
    },
}


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    for target, seeds in SEEDS.items():
        folder = corpus / target
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.iterdir():
            if old.name not in seeds:
                old.unlink()
        for name, seed in seeds.items():
            (folder / name).write_bytes(seed.data())


if __name__ == "__main__":
    main()
