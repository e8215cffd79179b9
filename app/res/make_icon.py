#!/usr/bin/python3
"""Draws the program's icon, QuorbixTest.ico: a named operator, a plus
between two angle brackets on a blue tile, at 48, 32 and 16 pixels in 16
colours, 256 colours and 24-bit colour. Standard library only; run it again
after changing the picture:  app/res/make_icon.py
"""
import os
import struct
import sys

SIZES = (48, 32, 16)
DEPTHS = (4, 8, 24)
SUBSAMPLES = 8  # per pixel and axis

# What each image must come to, in bytes (header, colour table, image, mask).
EXPECTED_BYTES = {(48, 4): 1640, (32, 4): 744, (16, 4): 296,
                  (48, 8): 3752, (32, 8): 2216, (16, 8): 1384,
                  (48, 24): 7336, (32, 24): 3240, (16, 24): 872}

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]

# The parts of the picture, back to front: colour in true colour, and the
# colour of the 16-colour table that stands for it.
BORDER, TILE, BRACKETS, OPERATOR = range(4)
TRUE_COLOUR = {BORDER: (23, 52, 140), TILE: (37, 99, 235), BRACKETS: (255, 255, 255), OPERATOR: (255, 176, 32)}
VGA_INDEX = {BORDER: 4, TILE: 12, BRACKETS: 15, OPERATOR: 11}


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def inside_rounded_square(px, py, low, high, radius):
    cx = min(max(px, low + radius), high - radius)
    cy = min(max(py, low + radius), high - radius)
    return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2


def part_at(x, y, size):
    """The front-most part at (x, y), in units of a 48-unit square; None outside."""
    # Small images get thicker strokes, so that they stay readable.
    stroke = max(5.0, 1.9 * 48 / size)
    cross = max(4.0, 1.6 * 48 / size)
    if not inside_rounded_square(x, y, 1.0, 47.0, 9.0):
        return None
    part = BORDER
    if inside_rounded_square(x, y, 1.0 + 48 / size, 47.0 - 48 / size, 8.0):
        part = TILE
    for (ax, ay), (bx, by), (cx, cy) in (((19, 12), (8, 24), (19, 36)), ((29, 12), (40, 24), (29, 36))):
        if min(segment_distance(x, y, ax, ay, bx, by), segment_distance(x, y, bx, by, cx, cy)) <= stroke / 2:
            part = BRACKETS
    if abs(x - 24) <= cross / 2 and abs(y - 24) <= 6.5 or abs(y - 24) <= cross / 2 and abs(x - 24) <= 6.5:
        part = OPERATOR
    return part


def render(size):
    """Rows top to bottom of (parts seen, by count) for each pixel."""
    scale = 48.0 / size
    rows = []
    for row in range(size):
        pixels = []
        for column in range(size):
            counts = {}
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    part = part_at((column + (sx + 0.5) / SUBSAMPLES) * scale,
                                   (row + (sy + 0.5) / SUBSAMPLES) * scale, size)
                    counts[part] = counts.get(part, 0) + 1
            pixels.append(counts)
        rows.append(pixels)
    return rows


def opaque(counts):
    return counts.get(None, 0) * 2 < SUBSAMPLES * SUBSAMPLES


def mean_colour(counts):
    """The colour of the covered part of the pixel, not blended with what lies behind the icon."""
    covered = [(part, n) for part, n in counts.items() if part is not None]
    total = sum(n for _, n in covered)
    return tuple(round(sum(TRUE_COLOUR[part][i] * n for part, n in covered) / total) for i in range(3))


def palette_256():
    cube = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    greys = [(v, v, v) for v in (8 + 10 * i for i in range(24))]
    return VGA + cube + greys


def nearest(palette, colour):
    return min(range(len(palette)), key=lambda i: sum((palette[i][c] - colour[c]) ** 2 for c in range(3)))


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def image(size, depth):
    """One icon image: BITMAPINFOHEADER, colour table, colour image, mask; rows bottom-up."""
    rows = render(size)
    palette = {4: VGA, 8: palette_256(), 24: []}[depth]
    colour_rows, mask_rows = [], []
    for pixels in reversed(rows):
        indexes = []
        for counts in pixels:
            if not opaque(counts):
                indexes.append(0 if depth != 24 else (0, 0, 0))
            elif depth == 4:
                covered = {part: n for part, n in counts.items() if part is not None}
                indexes.append(VGA_INDEX[max(covered, key=covered.get)])
            elif depth == 8:
                indexes.append(nearest(palette, mean_colour(counts)))
            else:
                indexes.append(mean_colour(counts))
        if depth == 4:
            data = bytes((indexes[i] << 4) | indexes[i + 1] for i in range(0, size, 2))
        elif depth == 8:
            data = bytes(indexes)
        else:
            data = b"".join(bytes((b, g, r)) for r, g, b in indexes)
        colour_rows.append(padded(data))
        mask = bytearray((size + 7) // 8)
        for column, counts in enumerate(pixels):
            if not opaque(counts):
                mask[column // 8] |= 0x80 >> (column % 8)
        mask_rows.append(padded(bytes(mask)))
    body = b"".join(colour_rows) + b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, depth, 0, len(body), 0, 0, 0, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + table + body


def icon_file():
    images = [(size, depth, image(size, depth)) for depth in DEPTHS for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, depth, data in images:
        if len(data) != EXPECTED_BYTES[(size, depth)]:
            sys.exit(f"make_icon: the {size} by {size} image at {depth} bits came to {len(data)} bytes")
        directory += struct.pack("<BBBBHHII", size, size, 16 if depth == 4 else 0, 0, 1, depth, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, _, data in images)


def main():
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "QuorbixTest.ico")
    with open(target, "wb") as out:
        out.write(icon_file())
    print(f"wrote {target}")


if __name__ == "__main__":
    main()
