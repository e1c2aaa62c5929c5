#!/usr/bin/env python3
"""Makes the Windows icon file from the one PNG image of the program's icon: the image itself and
copies scaled down to the sizes Windows shows in the title bar, the taskbar and Explorer, each
stored as PNG (as Windows reads since Vista):
    png_to_ico.py <in.png> <out.ico> [size...]      (sizes default to 16 24 32 48 256)
The copies are averaged over the area each of their pixels covers, in premultiplied alpha, so that
transparent pixels lend no colour to the edges. Only 8-bit RGBA or RGB images without interlacing
are read: the icon is one."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit('png_to_ico: not a PNG file: ' + path)
    at, idat, header = 8, b'', None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        sys.exit('png_to_ico: only 8-bit RGB or RGBA images without interlacing are read: ' + path)
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    pixels = []
    for line in rows:
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            pixels.append(tuple(px) if channels == 4 else tuple(px) + (255,))
    return width, height, pixels


def weights(source, target):
    """For each target index, the source indices it covers and the share of each."""
    scale = source / target
    out = []
    for t in range(target):
        lo, hi = t * scale, (t + 1) * scale
        row, s = [], int(lo)
        while s < hi and s < source:
            share = min(hi, s + 1) - max(lo, s)
            if share > 0:
                row.append((s, share / scale))
            s += 1
        out.append(row)
    return out


def scaled(width, height, pixels, size):
    if size == width and size == height:
        return pixels
    # Premultiplied, then averaged across, then down.
    pre = [(r * a / 255, g * a / 255, b * a / 255, a) for r, g, b, a in pixels]
    across = weights(width, size)
    rows = []
    for y in range(height):
        line = pre[y * width:(y + 1) * width]
        rows.append([tuple(sum(line[s][k] * w for s, w in across[x]) for k in range(4)) for x in range(size)])
    down = weights(height, size)
    out = []
    for y in range(size):
        for x in range(size):
            r, g, b, a = (sum(rows[s][x][k] * w for s, w in down[y]) for k in range(4))
            if a <= 0:
                out.append((0, 0, 0, 0))
                continue
            straight = [min(255, round(v * 255 / a)) for v in (r, g, b)]
            out.append(tuple(straight) + (min(255, round(a)),))
    return out


def png_bytes(size, pixels):
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for r, g, b, a in pixels[y * size:(y + 1) * size]:
            raw += bytes((r, g, b, a))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def main():
    source, target = sys.argv[1], sys.argv[2]
    sizes = [int(s) for s in sys.argv[3:]] or [16, 24, 32, 48, 256]
    width, height, pixels = read_png(source)
    if width != height or max(sizes) > width:
        sys.exit('png_to_ico: the icon must be square and at least as large as the largest size')
    images = []
    for size in sizes:
        # The source image itself is stored unchanged.
        images.append(open(source, 'rb').read() if size == width else png_bytes(size, scaled(width, height, pixels, size)))
    offset = 6 + 16 * len(images)
    directory = b''
    for size, image in zip(sizes, images):
        # The directory entry says 0 for a side of 256 pixels.
        directory += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(target, 'wb') as out:
        out.write(struct.pack('<HHH', 0, 1, len(images)) + directory + b''.join(images))


main()
