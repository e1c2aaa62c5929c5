#!/usr/bin/env python3
"""Wraps a PNG image in a Windows icon file (one image, stored as PNG, as Windows reads since Vista):
png_to_ico.py <in.png> <out.ico>"""
import struct
import sys


def main():
    png = open(sys.argv[1], 'rb').read()
    if png[:8] != b'\x89PNG\r\n\x1a\n' or png[12:16] != b'IHDR':
        sys.exit('png_to_ico: not a PNG file: ' + sys.argv[1])
    width, height = struct.unpack('>II', png[16:24])
    # The directory entry says 0 for a side of 256 pixels.
    entry = struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(png), 6 + 16)
    with open(sys.argv[2], 'wb') as out:
        out.write(struct.pack('<HHH', 0, 1, 1) + entry + png)


main()
