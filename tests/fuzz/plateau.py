#!/usr/bin/env python3
"""Runs one built fuzz target until its coverage stops growing, and says when it last grew.

usage: tests/fuzz/plateau.py TARGET [--quiet-seconds Q] [--max-seconds M]
       (after scripts/fuzz.sh has built build-fuzz/; default: plateau after 300 s without new
       coverage, at most 1800 s)

The corpus grows in build-fuzz/corpus/TARGET/ as with scripts/fuzz.sh, so a later run starts
where this one stopped. Prints "TARGET: coverage C reached after S s, nothing new for Q s".
"""
import argparse
import os
import re
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COV = re.compile(r'cov: (\d+)')


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('target')
    p.add_argument('--quiet-seconds', type=float, default=300)
    p.add_argument('--max-seconds', type=float, default=1800)
    args = p.parse_args()
    exe = os.path.join(ROOT, 'build-fuzz', 'tests', 'fuzz', 'fuzz_' + args.target)
    work = os.path.join(ROOT, 'build-fuzz', 'corpus', args.target)
    crashes = os.path.join(ROOT, 'build-fuzz', 'crashes', args.target)
    os.makedirs(work, exist_ok=True)
    os.makedirs(crashes, exist_ok=True)
    cmd = [exe, '-timeout=10', '-rss_limit_mb=2048', '-max_len=16384', '-max_total_time=%d' % args.max_seconds,
           '-artifact_prefix=' + crashes + '/', work, os.path.join(ROOT, 'tests', 'fuzz', 'corpus', args.target)]
    d = os.path.join(ROOT, 'tests', 'fuzz', args.target + '.dict')
    if os.path.exists(d):
        cmd.insert(1, '-dict=' + d)
    env = dict(os.environ)
    env.setdefault('ASAN_OPTIONS', 'detect_leaks=1:allocator_may_return_null=1')
    env.setdefault('LSAN_OPTIONS', 'suppressions=' + os.path.join(ROOT, 'tests', 'fuzz', 'lsan.supp'))
    start = time.time()
    proc = subprocess.Popen(cmd, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True, env=env,
                            errors='replace')
    state = {'best': 0, 'grew': start}

    def watch():
        for line in proc.stderr:
            m = COV.search(line)
            if m and int(m.group(1)) > state['best']:
                state['best'], state['grew'] = int(m.group(1)), time.time()
    threading.Thread(target=watch, daemon=True).start()
    while proc.poll() is None:
        time.sleep(1)
        if time.time() - state['grew'] > args.quiet_seconds:
            proc.terminate()
            proc.wait()
    best, grew = state['best'], state['grew']
    status = proc.returncode
    crashed = status not in (0, -15, 72)   # 72: libFuzzer's exit when interrupted
    print('%s: coverage %d reached after %.0f s, nothing new for %.0f s%s'
          % (args.target, best, grew - start, time.time() - grew, ' (STOPPED: status %s, see %s)' % (status, crashes)
             if crashed else ''))
    sys.exit(1 if crashed else 0)


if __name__ == '__main__':
    main()
