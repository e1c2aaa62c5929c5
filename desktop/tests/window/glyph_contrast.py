#!/usr/bin/env python3
"""The ink of a figure text's minus sign against that of its digits, in a screenshot of the window.

Finds the first minus sign of a line of text in the ink colour within the region (a short bar about
the middle of the line, with a digit right after it) and prints the peak ink of the minus and the
median of the peaks of the four digits after it, each as the share of the way from the background
colour to the ink colour (1: full ink), and their ratio. Exits 0 when a minus is found whose ratio is
at least `least` (when given), else 1.
    glyph_contrast.py <image> <region WxH+X+Y> <background hex> <ink hex> [least]"""
import statistics
import subprocess
import sys

THRESHOLD = 0.15  # the share from which a pixel counts as ink


def read_ppm(path, region):
    data = subprocess.run(["convert", path, "-crop", region, "+repage", "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    return int(fields[1]), int(fields[2]), data[at + 1:]


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def ink_shares(path, region, background, ink):
    """Per pixel, how far its colour lies from the background towards the ink; 0 where the colour is
    off the line between them (another ink, or a blend with one)."""
    width, height, pixels = read_ppm(path, region)
    direction = [i - b for i, b in zip(ink, background)]
    norm2 = sum(d * d for d in direction)

    def share(colour):
        p = [c - b for c, b in zip(colour, background)]
        t = sum(a * b for a, b in zip(p, direction)) / norm2
        if t <= 0:
            return 0.0
        off = sum((a - t * b) ** 2 for a, b in zip(p, direction)) ** 0.5
        return min(t, 1.0) if off <= 0.12 * t * norm2 ** 0.5 + 6 else 0.0

    known = {}  # a screenshot has few colours
    shares = []
    for y in range(height):
        row = []
        for at in range(y * width * 3, (y + 1) * width * 3, 3):
            colour = pixels[at:at + 3]
            if colour not in known:
                known[colour] = share(colour)
            row.append(known[colour])
        shares.append(row)
    return width, height, shares


def runs(flags):
    """The [start, end) spans of the true entries."""
    out, start = [], None
    for i, flag in enumerate(list(flags) + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            out.append((start, i))
            start = None
    return out


def measure(path, region, background, ink):
    width, _, s = ink_shares(path, region, background, ink)
    for top, bottom in runs(any(v > THRESHOLD for v in row) for row in s):
        height = bottom - top
        if height < 6:
            continue
        glyphs = []  # (left, right, rows of ink, peak)
        for left, right in runs(any(s[y][x] > THRESHOLD for y in range(top, bottom)) for x in range(width)):
            rows = runs(max(s[y][left:right]) > THRESHOLD for y in range(top, bottom))
            glyphs.append((left, right, rows, max(max(s[y][left:right]) for y in range(top, bottom))))

        def tall(glyph):
            return len(glyph[2]) == 1 and glyph[2][0][1] - glyph[2][0][0] > 0.6 * height

        for i in range(len(glyphs) - 1):
            minus = glyphs[i]
            if len(minus[2]) != 1 or not tall(glyphs[i + 1]):
                continue
            bar_top, bar_bottom = minus[2][0]
            if bar_bottom - bar_top > 0.3 * height or not 0.35 <= (bar_top + bar_bottom) / 2 / height <= 0.8:
                continue
            digits = [g[3] for g in glyphs[i + 1:] if tall(g)][:4]
            return minus[3], statistics.median(digits), (minus[0], top)
    return None


def main():
    if len(sys.argv) not in (5, 6):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    found = measure(sys.argv[1], sys.argv[2], hex_rgb(sys.argv[3]), hex_rgb(sys.argv[4]))
    if found is None:
        print("no minus sign followed by digits")
        return 1
    minus, digits, (x, y) = found
    ratio = minus / digits
    print(f"minus {minus:.3f}, digits {digits:.3f}, ratio {ratio:.3f} (at {x},{y} in the region)")
    return 0 if len(sys.argv) == 5 or ratio >= float(sys.argv[5]) else 1


if __name__ == "__main__":
    sys.exit(main())
