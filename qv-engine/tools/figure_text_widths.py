#!/usr/bin/env python3
"""Writes qv-engine/src/figures/text_widths.cpp, the advance widths of the three DejaVu faces the
figure documents are drawn in (sans, bold and mono), read from the same font files the desktop
compiles in. The figure maker measures its texts with them so that every text it writes fits the
canvas; widths are in font units (2048 to the em), unhinted and without kerning, as the desktop's
rasteriser sets figure text.

Every character the face maps is listed as runs of consecutive code points of one advance; a
character a face does not map is drawn as its missing glyph, whose advance is kept beside the runs.
Usage: figure_text_widths.py [--fonts DIR] [--check]  (--check fails when the file is not current).
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "..", "src", "figures", "text_widths.cpp")
FACES = [("sans", "DejaVuSans.ttf"), ("bold", "DejaVuSans-Bold.ttf"), ("mono", "DejaVuSansMono.ttf")]


def tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        out[tag.decode("ascii")] = data[offset:offset + length]
    return out


def character_map(cmap):
    """Code point -> glyph index from the best Unicode subtable (format 12, else format 4)."""
    count = struct.unpack(">H", cmap[2:4])[0]
    best = None
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        fmt = struct.unpack(">H", cmap[offset:offset + 2])[0]
        unicode = platform == 0 or (platform == 3 and encoding in (1, 10))
        if unicode and fmt in (4, 12) and (best is None or fmt > best[0]):
            best = (fmt, offset)
    fmt, offset = best
    table = cmap[offset:]
    glyphs = {}
    if fmt == 12:
        groups = struct.unpack(">I", table[12:16])[0]
        for g in range(groups):
            first, last, glyph = struct.unpack(">III", table[16 + 12 * g:28 + 12 * g])
            for c in range(first, last + 1):
                glyphs[c] = glyph + c - first
        return glyphs
    segments = struct.unpack(">H", table[6:8])[0] // 2
    ends = struct.unpack(">%dH" % segments, table[14:14 + 2 * segments])
    at = 16 + 2 * segments
    starts = struct.unpack(">%dH" % segments, table[at:at + 2 * segments])
    deltas = struct.unpack(">%dh" % segments, table[at + 2 * segments:at + 4 * segments])
    range_at = at + 4 * segments
    offsets = struct.unpack(">%dH" % segments, table[range_at:range_at + 2 * segments])
    for s in range(segments):
        for c in range(starts[s], ends[s] + 1):
            if c == 0xFFFF:
                continue
            if offsets[s] == 0:
                glyph = (c + deltas[s]) & 0xFFFF
            else:
                where = range_at + 2 * s + offsets[s] + 2 * (c - starts[s])
                glyph = struct.unpack(">H", table[where:where + 2])[0]
                if glyph:
                    glyph = (glyph + deltas[s]) & 0xFFFF
            if glyph:
                glyphs[c] = glyph
    return glyphs


def advances(path):
    with open(path, "rb") as f:
        data = f.read()
    t = tables(data)
    units = struct.unpack(">H", t["head"][18:20])[0]
    metrics = struct.unpack(">H", t["hhea"][34:36])[0]
    hmtx = t["hmtx"]
    widths = [struct.unpack(">H", hmtx[4 * i:4 * i + 2])[0] for i in range(metrics)]

    def advance(glyph):
        return widths[min(glyph, metrics - 1)]

    glyphs = character_map(t["cmap"])
    runs = []
    for c in sorted(glyphs):
        w = advance(glyphs[c])
        if runs and runs[-1][1] == c - 1 and runs[-1][2] == w:
            runs[-1][1] = c
        else:
            runs.append([c, c, w])
    return units, advance(0), runs


def source(fonts):
    lines = [
        "// Written by qv-engine/tools/figure_text_widths.py from the DejaVu font files the desktop compiles",
        "// in; do not edit. Advance widths in font units of the three faces figure texts are set in.",
        '#include "figures/text_widths_internal.hpp"',
        "",
        "namespace qv::figures {",
        "",
    ]
    names = []
    for name, file in FACES:
        units, missing, runs = advances(os.path.join(fonts, file))
        if units != 2048:
            raise SystemExit("%s: %d units to the em, the table assumes 2048" % (file, units))
        names.append((name, missing, len(runs)))
        lines.append("static constexpr AdvanceRun k_%s_runs[] = {" % name)
        row = []
        for first, last, width in runs:
            row.append("{0x%X, 0x%X, %d}," % (first, last, width))
            if len(row) == 6:
                lines.append("    " + " ".join(row))
                row = []
        if row:
            lines.append("    " + " ".join(row))
        lines.append("};")
        lines.append("")
    lines.append("const FaceAdvances& face_advances(TextFace face) {")
    for name, missing, _ in names:
        lines.append("  static constexpr FaceAdvances k_%s{k_%s_runs, %d};" % (name, name, missing))
    lines.append("  switch (face) {")
    for name, _, _ in names:
        lines.append("    case TextFace::%s: return k_%s;" % (name, name))
    lines.append("  }")
    lines.append("  return k_sans;")
    lines.append("}")
    lines.append("")
    lines.append("}  // namespace qv::figures")
    return "\n".join(lines) + "\n"


def main(argv):
    fonts = "/usr/share/fonts/truetype/dejavu"
    check = "--check" in argv
    if "--fonts" in argv:
        fonts = argv[argv.index("--fonts") + 1]
    text = source(fonts)
    if check:
        with open(OUTPUT, encoding="utf-8") as f:
            if f.read() != text:
                print("text_widths.cpp is not what figure_text_widths.py writes", file=sys.stderr)
                return 1
        return 0
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
