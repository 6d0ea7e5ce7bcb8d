#!/usr/bin/env python3
"""Turns the emscripten build's roomie.js, roomie.wasm and roomie.data into the site a host
serves: every file named after a hash of its content (roomie.0123456789ab.wasm), the page
app/web/index.html with app/web/page.js inlined and the file table filled in, the service worker
that caches exactly those files, the web manifest with icons painted from the texture
generator's own eyes and mouths, and a brotli and a gzip copy of everything that compresses.

usage: package.py APP_DIR TEXTURES_DIR SITE_DIR
"""
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WEB = os.path.join(repo, 'app', 'web')
NAME = 'roomie'
THEME = '#1E2A44'     # the game's deep navy
ACCENT = '#FFC83D'    # coin gold
SKIN = (0xF6, 0xCF, 0xAE)
ICON_SIZES = (192, 512)
COMPRESSED = ('.js', '.wasm', '.data', '.html', '.webmanifest')


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def hashed_copy(data, stem, ext, site):
    name = '%s.%s%s' % (stem, digest(data), ext)
    with open(os.path.join(site, name), 'wb') as f:
        f.write(data)
    return name


# PNG in and out (8-bit RGBA, as the texture generator writes them) ------------------------------

def read_png(path):
    with open(path, 'rb') as f:
        data = f.read()
    width, height, depth, kind = struct.unpack('>IIBB', data[16:26])
    if depth != 8 or kind != 6:
        raise SystemExit('%s: not 8-bit RGBA' % path)
    idat, at = b'', 8
    while at < len(data):
        length, tag = struct.unpack('>I4s', data[at:at + 8])
        if tag == b'IDAT':
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b, c = prev[x], prev[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def png_bytes(size, pixels):
    raw = b''.join(b'\0' + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(tag, body):
        return struct.pack('>I', len(body)) + tag + body + struct.pack('>I', zlib.crc32(tag + body))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


# The icon: the character's face on the game's navy, filling the square so it also works masked.

def paint_icon(size, eyes, mouths):
    pixels = bytearray(bytes.fromhex(THEME[1:]) + b'\xff') * (size * size)

    def blend(x, y, rgb, alpha):
        i = (y * size + x) * 4
        for k in range(3):
            pixels[i + k] = round(pixels[i + k] * (1 - alpha) + rgb[k] * alpha)

    centre, radius = size / 2, size * 0.34
    for y in range(size):
        for x in range(size):
            d = ((x + 0.5 - centre) ** 2 + (y + 0.5 - centre) ** 2) ** 0.5
            if d < radius + 1:
                blend(x, y, SKIN, max(0.0, min(1.0, radius + 0.5 - d)))

    def stamp(image, cell, box):
        """Cell (x, y, w, h) of an atlas drawn into box (x, y, w, h) of the icon, sampled nearest."""
        _, _, rows = image
        cx, cy, cw, ch = cell
        bx, by, bw, bh = (int(round(v)) for v in box)
        for y in range(bh):
            row = rows[cy + min(ch - 1, int(y * ch / bh))]
            for x in range(bw):
                sx = (cx + min(cw - 1, int(x * cw / bw))) * 4
                a = row[sx + 3] / 255
                if a > 0:
                    blend(bx + x, by + y, row[sx:sx + 3], a)

    eye_w, eye_h = size * 0.26, size * 0.13
    for ex in (0.36, 0.64):
        stamp(eyes, (0, 64, 128, 64), (size * ex - eye_w / 2, size * 0.40 - eye_h / 2, eye_w, eye_h))
    mouth = size * 0.26
    stamp(mouths, (128, 0, 128, 128), (size / 2 - mouth / 2, size * 0.60 - mouth / 2, mouth, mouth))
    return png_bytes(size, pixels)


def compress(site):
    brotli = shutil.which('brotli')
    for name in os.listdir(site):
        path = os.path.join(site, name)
        if not name.endswith(COMPRESSED):
            continue
        with open(path, 'rb') as f:
            data = f.read()
        with open(path + '.gz', 'wb') as f:
            f.write(gzip.compress(data, 9, mtime=0))
        if brotli:
            subprocess.run([brotli, '-q', '11', '-f', '-o', path + '.br', path], check=True)


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    app, textures, site = sys.argv[1:4]
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    files = {}
    for key in ('js', 'wasm', 'data'):
        with open(os.path.join(app, NAME + '.' + key), 'rb') as f:
            data = f.read()
        files[key] = {'name': hashed_copy(data, NAME, '.' + key, site), 'size': len(data)}

    eyes, mouths = (read_png(os.path.join(textures, n)) for n in ('eyes.png', 'mouths.png'))
    icons = {s: hashed_copy(paint_icon(s, eyes, mouths), 'icon-%d' % s, '.png', site) for s in ICON_SIZES}
    manifest = {
        'name': NAME, 'short_name': NAME, 'start_url': './', 'scope': './', 'display': 'fullscreen',
        'orientation': 'portrait', 'background_color': THEME, 'theme_color': THEME,
        'icons': [{'src': icons[s], 'sizes': '%dx%d' % (s, s), 'type': 'image/png', 'purpose': 'any maskable'}
                  for s in ICON_SIZES],
    }
    with open(os.path.join(site, 'manifest.webmanifest'), 'w') as f:
        json.dump(manifest, f, indent=1)

    version = digest(json.dumps([files, icons], sort_keys=True).encode())
    build = {'version': version, 'files': files}
    with open(os.path.join(WEB, 'page.js')) as f:
        page_js = f.read()
    with open(os.path.join(WEB, 'index.html')) as f:
        html = f.read()
    for key, value in (('@THEME@', THEME), ('@BACKGROUND@', THEME), ('@ACCENT@', ACCENT), ('@ICON192@', icons[192]),
                       ('@BUILD@', json.dumps(build)), ('@PAGE_JS@', page_js)):
        html = html.replace(key, value)
    with open(os.path.join(site, 'index.html'), 'w') as f:
        f.write(html)

    cached = ['./', './index.html', './manifest.webmanifest'] + ['./' + v['name'] for v in files.values()] + \
             ['./' + n for n in icons.values()]
    with open(os.path.join(WEB, 'sw.js')) as f:
        worker = f.read().replace('@VERSION@', version).replace('@FILES@', json.dumps(cached))
    with open(os.path.join(site, 'sw.js'), 'w') as f:
        f.write(worker)
    compress(site)
    with open(os.path.join(site, 'files.json'), 'w') as f:
        json.dump(build, f, indent=1)


if __name__ == '__main__':
    main()
