#!/usr/bin/env python3
"""The render demo in a real window under Xvfb, driven by the console: lit primitives, a textured
quad with an offset, a sprite, Cyrillic text, a slider and a button. Screenshots are checked at a
few pixels with a tolerance; a click on the button changes a label; a drag moves the slider. Later
starts draw the same picture from the linked programs kept in the data folder, or from damaged
ones, which are compiled again.

usage: render_demo.py PATH/TO/roomie OUT_DIR
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

WINDOW = (540, 1170)   # the window's default size, pixels
TOLERANCE = 40         # per channel, 0..255


def read_png(path):
    """Width, height and rows (top first) of RGB(A) pixels of an 8-bit PNG."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, width, height, channels = 8, b'', 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, color = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and color in (2, 6), 'only 8-bit RGB or RGBA'
            channels = 3 if color == 2 else 4
        elif kind == b'IDAT':
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        filt = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


class Shot:
    def __init__(self, path):
        self.width, self.height, self.channels, self.rows = read_png(path)

    def pixel(self, x, y):
        """RGB at engine pixel (x, y): origin bottom-left."""
        row = self.rows[self.height - 1 - int(y)]
        i = int(x) * self.channels
        return tuple(row[i:i + 3])

    def near(self, x, y, rgb, tolerance=TOLERANCE):
        p = self.pixel(x, y)
        return all(abs(a - b) <= tolerance for a, b in zip(p, rgb)), p

    def count(self, rect, test):
        x0, y0, w, h = (int(v) for v in rect)
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if test(self.pixel(x, y)))


class Game:
    def __init__(self, roomie, data_dir, scene='RenderDemo', seed=1):
        cmd = [roomie, '--console', '--scene', scene, '--seed', str(seed), '--data-dir', data_dir]
        if not os.environ.get('DISPLAY'):
            cmd = ['xvfb-run', '-a', '-s', '-screen 0 1280x1280x24'] + cmd
        env = dict(os.environ, ALSOFT_DRIVERS='null')
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)

    def send(self, **command):
        self.proc.stdin.write(json.dumps(command, ensure_ascii=False) + '\n')
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise SystemExit('roomie ended early (status %s)' % self.proc.wait())
        return json.loads(line)

    def ok(self, **command):
        answer = self.send(**command)
        if not answer.get('ok'):
            raise SystemExit('%s failed: %s' % (command, answer))
        return answer

    def close(self):
        try:
            self.send(cmd='quit')
        except SystemExit:
            pass
        self.proc.stdin.close()
        return self.proc.wait(timeout=30)


failures = []


def check(condition, message):
    print(('ok   ' if condition else 'FAIL ') + message)
    if not condition:
        failures.append(message)


def main():
    roomie, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    data_dir = os.path.join(out, 'render_demo_data')
    shutil.rmtree(data_dir, ignore_errors=True)
    game = Game(roomie, data_dir)
    try:
        run(game, out)
    finally:
        status = game.close()
    check(status == 0, 'roomie exits with status 0 (got %s)' % status)
    program_cache(roomie, out)
    if failures:
        raise SystemExit('%d check(s) failed' % len(failures))


def point(game, target):
    a = game.ok(cmd='screenPoint', target=target)
    return a['x'], a['y']


def run(game, out):
    game.ok(cmd='step', frames=3)
    first = os.path.join(out, 'render_demo_start.png')
    game.ok(cmd='screenshot', path=first)
    shot = Shot(first)
    check((shot.width, shot.height) == WINDOW, 'the screenshot is the window, %dx%d' % (shot.width, shot.height))

    # A relative path lands under the data folder; ".." is refused in either form.
    relative = game.send(cmd='screenshot', path='shots/relative.png')
    check(relative.get('ok') and relative.get('path', '').endswith(os.path.join('render_demo_data', 'shots', 'relative.png'))
          and os.path.exists(relative.get('path', '')), 'a relative screenshot lands under the data folder: %s' % relative)
    for wandering in ['../escaped.png', os.path.join(out, 'render_demo_data', '..', 'escaped.png')]:
        refused = game.send(cmd='screenshot', path=wandering)
        check(refused.get('kind') == 'argument' and not os.path.exists(os.path.join(out, 'escaped.png')),
              'a path through ".." is refused: %s' % refused)

    # Lit primitives: each shows its own colour at its centre, shaded but clearly itself.
    for target, rgb in [('Sphere', (229, 72, 77)), ('Box', (75, 163, 245)), ('Capsule', (127, 216, 176))]:
        x, y = point(game, target)
        p = shot.pixel(x, y)
        hue_ok = max(p) == p[[i for i, v in enumerate(rgb) if v == max(rgb)][0]]
        check(hue_ok and max(p) > 60, '%s at (%d, %d) reads as its colour: %s' % (target, x, y, p))
    # The textured back wall fills the top corner in warm pastels, lit, not black and not clipped.
    p = shot.pixel(8, shot.height - 8)
    check(min(p) > 170 and p[0] >= p[2], 'the striped wall shows in the top-left corner: %s' % (p,))

    # The eye quad shows its atlas row through the offset: dark pupils on white, not a white patch.
    ex, ey = point(game, 'Eyes')
    dark = shot.count((ex - 80, ey - 30, 160, 60), lambda p: max(p) < 90)
    white = shot.count((ex - 80, ey - 30, 160, 60), lambda p: min(p) > 200)
    check(dark > 150 and white > 150, 'the eye quad shows pupils and whites (%d dark, %d white pixels)' % (dark, white))

    # The sprite: the star's gold centre.
    sx, sy = point(game, 'Star')
    gold = shot.count((sx - 10, sy - 10, 20, 20), lambda p: p[0] > 200 and p[1] > 150 and p[2] < 120)
    check(gold > 100, 'the star sprite shows gold at its centre (%d pixels)' % gold)

    # Cyrillic title: white glyph pixels and navy outline pixels over the blue panel.
    title = game.ok(cmd='get', target='Canvas/Title Panel/Title:RectTransform', field='screenRect')['value']
    rect = (title['x'], title['y'], title['width'], title['height'])
    whites = shot.count(rect, lambda p: min(p) > 235)
    navy = shot.count(rect, lambda p: p[2] < 110 and p[0] < 70)
    check(whites > 800 and navy > 400, 'the Cyrillic title draws white glyphs with an outline (%d, %d)' % (whites, navy))

    # The button is green; the slider's fill is gold up to 0.3.
    bx, by = point(game, 'Canvas/Button')
    ok, p = shot.near(bx - 100, by + 30, (61, 190, 107), 60)
    check(ok, 'the button face is green: %s' % (p,))
    fill = game.ok(cmd='get', target='Canvas/Volume/Fill Area/Fill:RectTransform', field='screenRect')['value']
    ok, p = shot.near(fill['x'] + 5, fill['y'] + fill['height'] / 2, (255, 200, 61), 50)
    check(ok, 'the slider fill is gold: %s' % (p,))

    # A click on the button changes the label, in the data and on the screen.
    status = game.ok(cmd='get', target='Canvas/Status:RectTransform', field='screenRect')['value']
    label = (status['x'], status['y'], status['width'], status['height'])

    game.ok(cmd='tapObject', target='Canvas/Button')
    game.ok(cmd='step', frames=1)
    text = game.ok(cmd='get', target='Canvas/Status:Text', field='text')['value']
    check(text == 'Кнопка нажата!', 'the click changed the label to %r' % text)
    second = os.path.join(out, 'render_demo_clicked.png')
    game.ok(cmd='screenshot', path=second)
    clicked = Shot(second)
    changed = sum(1 for y in range(int(label[1]), int(label[1] + label[3])) for x in range(int(label[0]), int(label[0] + label[2]))
                  if max(abs(a - b) for a, b in zip(shot.pixel(x, y), clicked.pixel(x, y))) > 60)
    check(changed > 300, 'the label looks different after the click (%d pixels changed)' % changed)

    # Dragging the handle to the right end fills the slider.
    track = game.ok(cmd='get', target='Canvas/Volume:RectTransform', field='screenRect')['value']
    y = track['y'] + track['height'] / 2
    game.ok(cmd='swipe', **{'from': [track['x'] + 0.3 * track['width'], y], 'to': [track['x'] + track['width'] + 40, y]},
            seconds=0.2)
    value = game.ok(cmd='get', target='Canvas/Volume:Slider', field='value')['value']
    check(value > 0.99, 'dragging to the end sets the slider to 1 (%s)' % value)
    third = os.path.join(out, 'render_demo_dragged.png')
    game.ok(cmd='screenshot', path=third)
    ok, p = Shot(third).near(track['x'] + track['width'] * 0.8, y, (255, 200, 61), 50)
    check(ok, 'the fill reaches the right after the drag: %s' % (p,))

    spot_light(game, out)


def spot_light(game, out):
    """The lamp turned into a spot above the sphere: it lights the sphere while aimed down at it,
    not when aimed up, and never the box outside its cone."""
    game.ok(cmd='set', target='Sun:Light', field='intensity', value=0)
    game.ok(cmd='set', target='Lamp:Light', field='type', value='Spot')
    game.ok(cmd='set', target='Lamp', field='position', value=[-0.95, 2.6, 0.6])
    sx, sy = point(game, 'Sphere')
    bx, by = point(game, 'Box')
    seen = []
    for rotation in ([90, 0, 0], [-90, 0, 0]):
        game.ok(cmd='set', target='Lamp', field='rotation', value=rotation)
        game.ok(cmd='step', frames=1)
        path = os.path.join(out, 'render_demo_spot.png')
        game.ok(cmd='screenshot', path=path)
        shot = Shot(path)
        seen.append((shot.pixel(sx, sy + 20), shot.pixel(bx, by)))
    (down_sphere, down_box), (up_sphere, up_box) = seen
    check(down_sphere[0] > up_sphere[0] + 25, 'the spot lights the sphere only while aimed at it: %s, %s' % (down_sphere, up_sphere))
    check(max(abs(a - b) for a, b in zip(down_box, up_box)) <= 3, 'the box outside the cone stays as it was: %s, %s' % (down_box, up_box))


def first_picture(roomie, data_dir, path):
    game = Game(roomie, data_dir)
    try:
        game.ok(cmd='step', frames=3)
        game.ok(cmd='screenshot', path=path)
    finally:
        game.close()
    return Shot(path).rows


def program_cache(roomie, out):
    fresh = os.path.join(out, 'programs_fresh')
    shutil.rmtree(fresh, ignore_errors=True)
    reference = first_picture(roomie, fresh, os.path.join(out, 'programs_fresh.png'))
    kept = os.path.join(fresh, 'programs')
    names = sorted(os.listdir(kept)) if os.path.isdir(kept) else []
    meshes = [n for n in names if n.startswith('mesh-') and n.endswith('.program')]
    check('quad.program' in names and meshes and len(meshes) + 1 == len(names),
          'the linked programs (the quad one and each mesh kind drawn) are kept in the data folder: %s' % names)
    sizes = {n: os.path.getsize(os.path.join(kept, n)) for n in names}

    def damage(folder):
        for mesh in meshes:
            with open(os.path.join(folder, mesh), 'r+b') as f:
                f.truncate(sizes[mesh] // 2)
        with open(os.path.join(folder, 'quad.program'), 'r+b') as f:
            f.seek(sizes['quad.program'] - 16)
            f.write(b'\xff' * 8)

    for label, harm in [('kept', None), ('damaged', damage)]:
        data_dir = os.path.join(out, 'programs_' + label)
        shutil.rmtree(data_dir, ignore_errors=True)
        shutil.copytree(kept, os.path.join(data_dir, 'programs'))
        if harm:
            harm(os.path.join(data_dir, 'programs'))
        rows = first_picture(roomie, data_dir, os.path.join(out, 'programs_%s.png' % label))
        check(rows == reference, 'a start with %s programs draws the same picture as a fresh one' % label)
        now = {n: os.path.getsize(os.path.join(data_dir, 'programs', n)) for n in names}
        check(now == sizes, 'the %s programs are whole afterwards: %s' % (label, now))


if __name__ == '__main__':
    main()
