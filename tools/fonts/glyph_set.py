#!/usr/bin/env python3
"""Writes the characters the game can show, one per line as U+XXXX, for pyftsubset --unicodes-file.

Every character outside ASCII that the game's texts use (scene, prefab and data files, the game's
and engine's sources), plus what any text may hold: printable ASCII, Latin-1, general punctuation,
and the whole Cyrillic block (the prompts and any name a player types in Russian).
"""
import os
import sys

RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x2030, 0x203A), (0x0400, 0x04FF), (0xFFFD, 0xFFFD)]
TEXT_FILES = ('.json', '.cpp', '.h', '.txt', '.jsonl')


def main():
    out, roots = sys.argv[1], sys.argv[2:]
    chars = set()
    for lo, hi in RANGES:
        chars.update(range(lo, hi + 1))
    for root in roots:
        for folder, _, files in os.walk(root):
            for name in files:
                if not name.endswith(TEXT_FILES):
                    continue
                with open(os.path.join(folder, name), encoding='utf-8', errors='ignore') as f:
                    chars.update(ord(c) for c in f.read() if ord(c) > 0x7E)
    chars.discard(0xFEFF)
    text = ''.join(f'U+{c:04X}\n' for c in sorted(chars))
    # Rewritten only when it changes, so the fonts are subset again only then.
    if not os.path.exists(out) or open(out).read() != text:
        with open(out, 'w') as f:
            f.write(text)


if __name__ == '__main__':
    main()
