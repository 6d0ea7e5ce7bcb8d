#!/usr/bin/env python3
"""Seeded mutations of the shipped scenes and prefabs, each loaded through the console of the real
game (headless), stepped and tapped. Fails on a crash, on an answer that takes longer than
HANG_SECONDS, or on the game's peak memory passing MEMORY_LIMIT. A load that the loader refuses with
a message is a pass: refusing is what it is for.

Mutations: a field of the wrong type, a null (a field, an item of a list), a reference to nothing,
a reference cycle (an object's field naming itself, a prefab placing itself), a list made huge or
empty, children nested deep, behaviours duplicated, a behaviour or child removed.

Each case is a folder of altered files put before the game's asset folders (ROOMIE_EXTRA_ASSETS):
scenes/<Scene>.json and prefabs/... shadow the shipped ones. Faults found are kept in
tests/reliability/fixtures/<name>/ (same layout, plus a scene.txt naming the scene to load and, if
the fault needs a key or call, commands.jsonl of console commands sent after the load); every run
replays them first.

usage: mutate_scenes.py PATH/TO/roomie --assets ASSETS [--seed N] [--cases N] [--cpu SECONDS]
       [--keep-faults DIR]
"""
import argparse
import copy
import json
import os
import random
import resource
import selectors
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, 'fixtures')
HANG_SECONDS = 10.0             # one answer may take this long
MEMORY_LIMIT = 1 << 30          # bytes of peak resident memory
SCREEN = (1080, 2340)           # the headless default, pixels
STEPS = 20                      # frames stepped after a load and after the taps
TAPS = 4
HUGE = 3000                     # items in a list made huge
DEEP = 70                       # levels of children made deep (the loader allows 64)
DUPLICATES = 12                 # copies of a duplicated behaviour
START_SCENE = 'MutationStart'   # an empty scene of the case's own, so the start never fails


class Fault(Exception):
    pass


class Game:
    """The game on one case folder; answers time out after HANG_SECONDS."""

    def __init__(self, roomie, case_dir, data_dir, scene):
        env = dict(os.environ, ROOMIE_EXTRA_ASSETS=case_dir)
        self.proc = subprocess.Popen([roomie, '--headless', '--console', '--seed', '1', '--ads', 'simulated',
                                      '--data-dir', data_dir, '--scene', START_SCENE],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     env=env, text=True, bufsize=1)
        self.sel = selectors.DefaultSelector()
        self.sel.register(self.proc.stdout, selectors.EVENT_READ)
        self.scene = scene

    def send(self, **command):
        try:
            self.proc.stdin.write(json.dumps(command) + '\n')
            self.proc.stdin.flush()
        except OSError:
            raise Fault('crashed (status %s) before %s' % (self.proc.wait(), command.get('cmd')))
        if not self.sel.select(HANG_SECONDS):
            raise Fault('no answer to %s within %.0f s' % (json.dumps(command), HANG_SECONDS))
        line = self.proc.stdout.readline()
        if not line:
            raise Fault('crashed (status %s) at %s' % (self.proc.wait(), json.dumps(command)))
        self.check_memory()
        return json.loads(line)

    def check_memory(self):
        try:
            with open('/proc/%d/status' % self.proc.pid) as f:
                for line in f:
                    if line.startswith('VmHWM:') and int(line.split()[1]) * 1024 > MEMORY_LIMIT:
                        raise Fault('peak memory %s passed %d MB' % (line.split()[1] + ' kB', MEMORY_LIMIT >> 20))
        except FileNotFoundError:
            pass

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def play(roomie, case_dir, scene, rng, commands=()):
    """Loads `scene` with the case's files in front, steps and taps, and sends `commands` (a fixture's
    own, such as the key that sets its fault off). Returns the CPU seconds used."""
    before = children_cpu()
    data_dir = tempfile.mkdtemp(prefix='roomie-mutate-data-')
    os.makedirs(os.path.join(case_dir, 'scenes'), exist_ok=True)
    start = os.path.join(case_dir, 'scenes', START_SCENE + '.json')
    if not os.path.exists(start):
        with open(start, 'w') as f:
            f.write('{"objects": []}\n')
    game = Game(roomie, case_dir, data_dir, scene)
    try:
        game.send(cmd='step', frames=1)
        loaded = game.send(cmd='load', scene=scene).get('ok')   # refused or loaded: both are answers
        game.send(cmd='step', frames=STEPS)
        for command in commands:
            game.send(**command)
        for _ in range(TAPS):
            game.send(cmd='tap', x=rng.randrange(SCREEN[0]), y=rng.randrange(SCREEN[1]))
        game.send(cmd='step', frames=STEPS)
        game.send(cmd='quit')
        if game.proc.wait(timeout=HANG_SECONDS) not in (0, None):
            raise Fault('ended with status %s' % game.proc.returncode)
        return children_cpu() - before, loaded
    except subprocess.TimeoutExpired:
        raise Fault('did not end within %.0f s of quit' % HANG_SECONDS)
    finally:
        game.close()
        shutil.rmtree(data_dir, ignore_errors=True)


# ---- mutations -----------------------------------------------------------------------------------

def objects_in(node):
    """Every scene object in a scene or prefab document (templates and children included)."""
    out = []

    def walk(o):
        if isinstance(o, dict):
            out.append(o)
            for c in o.get('children', []) if isinstance(o.get('children'), list) else []:
                walk(c)
    for key in ('objects', 'templates'):
        for o in node.get(key, []) if isinstance(node.get(key), list) else []:
            walk(o)
    return out


def behaviours_in(doc):
    return [(o, b) for o in objects_in(doc) for b in o.get('behaviours', []) if isinstance(b, dict)]


def field_slots(doc):
    """(behaviour, key) of every field set in the document."""
    return [(b, k) for _, b in behaviours_in(doc) for k in b if k not in ('type', 'enabled')]


OTHER_TYPES = [0, -1, 1e9, 'text', True, [], {}, [1, 2, 3], {'path': 'x'}, [None]]


def wrong_type(doc, rng, name):
    slots = field_slots(doc)
    if not slots:
        return False
    b, k = rng.choice(slots)
    b[k] = rng.choice([v for v in OTHER_TYPES if type(v) is not type(b[k])])
    return True


def null(doc, rng, name):
    slots = field_slots(doc)
    if not slots:
        return False
    b, k = rng.choice(slots)
    if isinstance(b[k], list) and b[k] and rng.random() < 0.7:
        b[k][rng.randrange(len(b[k]))] = None
    else:
        b[k] = None
    return True


def is_reference(v):
    return isinstance(v, str) and ('/' in v or v[:1].isupper()) or isinstance(v, dict) and len(v) == 1


def missing_reference(doc, rng, name):
    slots = [(b, k) for b, k in field_slots(doc) if is_reference(b[k])]
    if not slots:
        return False
    b, k = rng.choice(slots)
    b[k] = {'template': 'NoSuchTemplate'} if isinstance(b[k], dict) else 'No/Such/Object'
    return True


def cyclic_reference(doc, rng, name):
    objs = [o for o in objects_in(doc) if isinstance(o.get('name'), str)]
    if rng.random() < 0.4 and objs:   # the prefab or scene placing itself
        o = rng.choice(objs)
        o.setdefault('children', []).append({'prefab': name})
        return True
    slots = [(b, k) for b, k in field_slots(doc) if is_reference(b[k])]
    tops = [o['name'] for o in doc.get('objects', []) if isinstance(o, dict) and isinstance(o.get('name'), str)]
    if not slots or not tops:
        return False
    b, k = rng.choice(slots)
    b[k] = rng.choice(tops)
    return True


def huge_or_empty(doc, rng, name):
    lists = [(b, k) for b, k in field_slots(doc) if isinstance(b[k], list)]
    objs = objects_in(doc)
    if rng.random() < 0.5 and lists:
        b, k = rng.choice(lists)
        b[k] = [] if rng.random() < 0.5 or not b[k] else (b[k] * (HUGE // len(b[k]) + 1))[:HUGE]
        return True
    if not objs:
        return False
    o = rng.choice(objs)
    kids = o.get('children') if isinstance(o.get('children'), list) else []
    if rng.random() < 0.5 or not kids:
        o['children'] = []
    else:
        o['children'] = [copy.deepcopy(rng.choice(kids)) for _ in range(min(HUGE // 10, 200))]
    return True


def deep_children(doc, rng, name):
    objs = objects_in(doc)
    if not objs:
        return False
    o = rng.choice(objs)
    inner = {'name': 'Deep', 'children': o.get('children', [])}
    for i in range(rng.choice([DEEP // 2, DEEP])):
        inner = {'name': 'Deep%d' % i, 'children': [inner]}
    o['children'] = [inner]
    return True


def duplicated_behaviours(doc, rng, name):
    pairs = behaviours_in(doc)
    if not pairs:
        return False
    o, b = rng.choice(pairs)
    o['behaviours'].extend(copy.deepcopy(b) for _ in range(rng.randrange(1, DUPLICATES)))
    return True


def removed(doc, rng, name):
    pairs = behaviours_in(doc)
    if not pairs:
        return False
    o, b = rng.choice(pairs)
    if rng.random() < 0.5 and len(b) > 1:
        del b[rng.choice([k for k in b if k != 'type'])]
    else:
        o['behaviours'].remove(b)
    return True


MUTATIONS = [wrong_type, null, missing_reference, cyclic_reference, huge_or_empty, deep_children,
             duplicated_behaviours, removed]


# ---- cases ---------------------------------------------------------------------------------------

def shipped(assets):
    scenes = sorted(f[:-5] for f in os.listdir(os.path.join(assets, 'scenes')) if f.endswith('.json'))
    prefabs = []
    for base, _, files in os.walk(os.path.join(assets, 'prefabs')):
        prefabs += [os.path.relpath(os.path.join(base, f), assets) for f in sorted(files) if f.endswith('.json')]
    return scenes, sorted(prefabs)


def users_of(assets, scenes, prefab):
    """The scenes whose files (or their parts) name `prefab`; the first scene when none does."""
    ref = prefab[:-5]
    found = []
    for s in scenes:
        text = ''
        for base in ('scenes', os.path.join('scenes', 'parts')):
            folder = os.path.join(assets, base)
            for f in os.listdir(folder):
                if f.endswith('.json') and (base.endswith('parts') or f == s + '.json'):
                    with open(os.path.join(folder, f)) as fh:
                        text += fh.read()
        if ref in text:
            found.append(s)
    return found or scenes[:1]


def make_case(assets, scenes, prefabs, rng, case_dir):
    """Writes one altered file into case_dir; returns (scene to load, what was done)."""
    if rng.random() < 0.5:
        scene = rng.choice(scenes)
        rel = os.path.join('scenes', scene + '.json')
    else:
        rel = rng.choice(prefabs)
        scene = None
    with open(os.path.join(assets, rel)) as f:
        doc = json.load(f)
    done = []
    for _ in range(rng.randrange(1, 4)):
        m = rng.choice(MUTATIONS)
        if m(doc, rng, rel[:-5]):
            done.append(m.__name__)
    if scene is None:
        scene = rng.choice(users_of(assets, scenes, rel))
    os.makedirs(os.path.dirname(os.path.join(case_dir, rel)), exist_ok=True)
    with open(os.path.join(case_dir, rel), 'w') as f:
        json.dump(doc, f)
    return scene, '%s: %s' % (rel, ', '.join(done) or 'unchanged')


def fixtures():
    if not os.path.isdir(FIXTURES):
        return []
    out = []
    for name in sorted(os.listdir(FIXTURES)):
        folder = os.path.join(FIXTURES, name)
        with open(os.path.join(folder, 'scene.txt')) as f:
            scene = f.read().strip()
        commands = []
        if os.path.exists(os.path.join(folder, 'commands.jsonl')):
            with open(os.path.join(folder, 'commands.jsonl')) as f:
                commands = [json.loads(line) for line in f if line.strip()]
        out.append((name, folder, scene, commands))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('roomie')
    ap.add_argument('--assets', required=True)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--cases', type=int, default=1500)
    ap.add_argument('--cpu', type=float, default=60.0, help='stop when the games have used this much CPU')
    ap.add_argument('--keep-faults', help='copy each faulty case into this folder')
    args = ap.parse_args()
    rng = random.Random(args.seed)
    scenes, prefabs = shipped(args.assets)
    faults = []
    refused = 0
    cpu = 0.0
    started = time.time()
    for name, folder, scene, commands in fixtures():
        case_dir = tempfile.mkdtemp(prefix='roomie-fixture-')
        shutil.copytree(folder, case_dir, dirs_exist_ok=True)
        try:
            used, loaded = play(args.roomie, case_dir, scene, rng, commands)
            cpu += used
            print('ok    fixture %s (%s%s)' % (name, scene, '' if loaded else ', refused'))
        except Fault as e:
            faults.append('fixture %s: %s' % (name, e))
            print('FAULT fixture %s (%s): %s' % (name, scene, e))
        finally:
            shutil.rmtree(case_dir, ignore_errors=True)
    n = 0
    while n < args.cases and cpu < args.cpu:
        case_dir = tempfile.mkdtemp(prefix='roomie-mutate-')
        try:
            scene, what = make_case(args.assets, scenes, prefabs, rng, case_dir)
            try:
                used, loaded = play(args.roomie, case_dir, scene, rng)
                cpu += used
                refused += 0 if loaded else 1
                print('ok    case %d (%s%s) %s' % (n, scene, '' if loaded else ', refused', what))
            except Fault as e:
                faults.append('case %d (%s) %s: %s' % (n, scene, what, e))
                print('FAULT case %d (%s) %s: %s' % (n, scene, what, e))
                if args.keep_faults:
                    kept = os.path.join(args.keep_faults, 'seed%d-case%d' % (args.seed, n))
                    shutil.copytree(case_dir, kept)
                    with open(os.path.join(kept, 'scene.txt'), 'w') as f:
                        f.write(scene + '\n')
        finally:
            shutil.rmtree(case_dir, ignore_errors=True)
        n += 1
    print('%d case(s) (%d refused by the loader) and %d fixture(s), %.0f s of CPU in the games, %.0f s in all; '
          '%d fault(s)' % (n, refused, len(fixtures()), cpu, time.time() - started, len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
