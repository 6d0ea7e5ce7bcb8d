#!/usr/bin/env python3
"""Runs one console scenario against the real executable and checks every answer.

Usage: run_scenario.py PATH/TO/roomie SCENARIO.jsonl [--keep] [--verbose]

The game starts as
    roomie --headless --console --seed 1 --data-dir <a fresh temporary folder> [header flags]
and each command line of the scenario is sent in turn; its answer is compared with the line's
"expect". The temporary folder is removed afterwards (kept with --keep).

Scenario file, one JSON object a line:
  - Blank lines and lines starting with '#' or '//' are comments.
  - The first object may be a header, an object without "cmd":
        {"flags": ["--seed", "3", "--scene", "Shop"]}
    Its flags come after the defaults, so they win (a later flag overrides an earlier one).
    "${here}" in a flag stands for the scenario file's folder: {"flags": ["--mic", "${here}/fixtures/a.wav"]}.
  - Every other line is a console command, sent as written without the keys below:
        "expect"  a pattern the answer must match (default {"ok": true})
        "save"    {"name": "dotted.path"}: keeps a value of the answer; "${name}" as a whole
                  string in a later command or pattern stands for that value, and inside a
                  longer string for its text ("${cam}:Camera")
        "raw"     a line sent as it stands instead of the object, for malformed input:
                  {"raw": "not json", "expect": {"ok": false, "kind": "parse"}}
        "note"    free text shown when the line fails

Patterns (a subset match):
  - an object: every key in it must match the answer's value for that key; keys the pattern
    leaves out are ignored
  - a list: the answer's list has the same length and each item matches
  - a number: equal within 1e-9; a string, true/false, null: equal
  - an operator object, whose keys all come from this set:
        {"approx": 0.5, "tol": 0.01}   a number within tol (default 0.001) of approx
        {"min": 28, "max": 32}         a number within the bounds (either may be left out)
        {"contains": P}                a list with an item matching P, or a string holding P
        {"len": 3}                     a list, string or object of that length (len may be a
                                       pattern itself: {"len": {"min": 1}})
        {"type": "number"}             number, string, boolean, array, object or null
        {"exists": false}              the key is absent (only as the value of a key)
        {"not": P}                     does not match P
    Several operators in one object must all hold.

On a failure it prints the line number, the command and where the answer differs. The last
line is "N passed, M failed"; the exit status is 1 when anything failed. The program's exit
status at the end of input counts as one more check (it must be 0).
"""
import json
import os
import re
import selectors
import shutil
import subprocess
import sys
import tempfile

ANSWER_TIMEOUT = 120.0   # seconds one answer may take (a long step on a slow machine)
EXIT_TIMEOUT = 30.0      # seconds the program may take to end after its input closes
DEFAULT_TOL = 1e-3
EXACT_TOL = 1e-9
OPERATORS = {"approx", "tol", "min", "max", "contains", "len", "type", "exists", "not"}
MISSING = object()
TYPES = {"number": (int, float), "string": (str,), "boolean": (bool,), "array": (list,),
         "object": (dict,), "null": (type(None),)}


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def is_operator(p):
    return isinstance(p, dict) and p and set(p) <= OPERATORS


def show(v):
    text = json.dumps(v, ensure_ascii=False) if v is not MISSING else "nothing"
    return text if len(text) <= 200 else text[:197] + "..."


def match(pattern, actual, where):
    """None when `actual` matches, else a sentence naming where it differs."""
    if is_operator(pattern):
        return match_operators(pattern, actual, where)
    if actual is MISSING:
        return f"{where}: expected {show(pattern)}, got nothing"
    if isinstance(pattern, dict):
        if not isinstance(actual, dict):
            return f"{where}: expected an object, got {show(actual)}"
        for key, sub in pattern.items():
            diff = match(sub, actual.get(key, MISSING), f"{where}.{key}")
            if diff:
                return diff
        return None
    if isinstance(pattern, list):
        if not isinstance(actual, list) or len(actual) != len(pattern):
            return f"{where}: expected a list of {len(pattern)}, got {show(actual)}"
        for i, (sub, item) in enumerate(zip(pattern, actual)):
            diff = match(sub, item, f"{where}[{i}]")
            if diff:
                return diff
        return None
    if is_number(pattern):
        if is_number(actual) and abs(actual - pattern) <= EXACT_TOL * max(1.0, abs(pattern)):
            return None
        return f"{where}: expected {show(pattern)}, got {show(actual)}"
    if pattern == actual and type(pattern) is type(actual):
        return None
    return f"{where}: expected {show(pattern)}, got {show(actual)}"


def match_operators(p, actual, where):
    if "exists" in p:
        if (actual is not MISSING) != bool(p["exists"]):
            return f"{where}: expected it {'present' if p['exists'] else 'absent'}, got {show(actual)}"
        if actual is MISSING:
            return None
    if actual is MISSING:
        return f"{where}: expected {show(p)}, got nothing"
    if "not" in p and match(p["not"], actual, where) is None:
        return f"{where}: expected anything but {show(p['not'])}, got {show(actual)}"
    if "type" in p:
        kind = p["type"]
        if not isinstance(actual, TYPES.get(kind, ())) or (kind == "number" and isinstance(actual, bool)):
            return f"{where}: expected a {kind}, got {show(actual)}"
    if any(k in p for k in ("approx", "min", "max")):
        if not is_number(actual):
            return f"{where}: expected a number, got {show(actual)}"
        if "approx" in p and abs(actual - p["approx"]) > p.get("tol", DEFAULT_TOL):
            return f"{where}: expected {p['approx']} ± {p.get('tol', DEFAULT_TOL)}, got {show(actual)}"
        if "min" in p and actual < p["min"] or "max" in p and actual > p["max"]:
            return f"{where}: expected within [{p.get('min', '-inf')}, {p.get('max', 'inf')}], got {show(actual)}"
    if "len" in p:
        if not isinstance(actual, (list, str, dict)):
            return f"{where}: expected something with a length, got {show(actual)}"
        diff = match(p["len"], len(actual), f"len({where})")
        if diff:
            return diff
    if "contains" in p:
        if isinstance(actual, str) and isinstance(p["contains"], str):
            if p["contains"] not in actual:
                return f"{where}: expected text holding {show(p['contains'])}, got {show(actual)}"
        elif not isinstance(actual, list) or all(match(p["contains"], a, where) for a in actual):
            return f"{where}: expected a list holding {show(p['contains'])}, got {show(actual)}"
    return None


SAVED = re.compile(r"\$\{([A-Za-z0-9_]+)\}")


def saved_value(name, saved):
    if name not in saved:
        raise KeyError(f"nothing was saved as '{name}'")
    return saved[name]


def substitute(value, saved):
    if isinstance(value, str):
        whole = SAVED.fullmatch(value)
        if whole:
            return saved_value(whole.group(1), saved)
        return SAVED.sub(lambda m: str(saved_value(m.group(1), saved)), value)
    if isinstance(value, list):
        return [substitute(v, saved) for v in value]
    if isinstance(value, dict):
        return {k: substitute(v, saved) for k, v in value.items()}
    return value


def dig(answer, path):
    value = answer
    for part in path.split("."):
        if isinstance(value, list) and part.isdigit() and int(part) < len(value):
            value = value[int(part)]
        elif isinstance(value, dict) and part in value:
            value = value[part]
        else:
            raise KeyError(f"the answer has no '{path}'")
    return value


def read_scenario(path):
    """(header flags, [(line number, command, expect, save, note)])."""
    flags, steps = [], []
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            text = text.strip()
            if not text or text.startswith("#") or text.startswith("//"):
                continue
            try:
                obj = json.loads(text)
            except json.JSONDecodeError as e:
                raise SystemExit(f"{path}:{number}: not JSON: {e}")
            if not isinstance(obj, dict):
                raise SystemExit(f"{path}:{number}: expected an object")
            if "cmd" not in obj and "raw" not in obj and not steps and not flags and "flags" in obj:
                here = os.path.dirname(os.path.abspath(path))
                flags = [str(a).replace("${here}", here) for a in obj["flags"]]
                continue
            expect = obj.pop("expect", {"ok": True})
            save = obj.pop("save", {})
            note = obj.pop("note", "")
            steps.append((number, obj, expect, save, note))
    return flags, steps


class Game:
    def __init__(self, exe, flags, data_dir):
        self.stderr = tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace")
        cmd = [exe, "--headless", "--console", "--seed", "1", "--data-dir", data_dir] + flags
        self.p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
                                  text=True, encoding="utf-8", bufsize=1)
        self.sel = selectors.DefaultSelector()
        self.sel.register(self.p.stdout, selectors.EVENT_READ)

    def ask(self, line):
        """The answer as an object, or a string saying why there is none."""
        try:
            self.p.stdin.write(line + "\n")
            self.p.stdin.flush()
        except (BrokenPipeError, OSError):
            return f"the program has ended (status {self.p.poll()})"
        if not self.sel.select(ANSWER_TIMEOUT):
            return f"no answer within {ANSWER_TIMEOUT:.0f} s"
        out = self.p.stdout.readline()
        if not out:
            return f"the program ended (status {self.p.wait()}) without answering"
        try:
            answer = json.loads(out)
        except json.JSONDecodeError:
            return f"the answer is not JSON: {out.strip()[:200]}"
        return answer if isinstance(answer, dict) else f"the answer is not an object: {out.strip()[:200]}"

    def finish(self):
        try:
            self.p.stdin.close()
        except OSError:
            pass
        try:
            return self.p.wait(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.p.kill()
            return f"still running {EXIT_TIMEOUT:.0f} s after its input ended"

    def stderr_tail(self, lines=20):
        self.stderr.seek(0)
        return self.stderr.read().splitlines()[-lines:]


def run(exe, scenario, keep, verbose):
    flags, steps = read_scenario(scenario)
    data_dir = tempfile.mkdtemp(prefix="roomie-scenario-")
    game = Game(exe, flags, data_dir)
    saved, passed, failed = {}, 0, 0
    name = os.path.basename(scenario)
    for number, command, expect, save, note in steps:
        try:
            raw = command.get("raw")
            sent = raw if isinstance(raw, str) else json.dumps(substitute(command, saved), ensure_ascii=False)
            answer = game.ask(sent)
            diff = answer if isinstance(answer, str) else match(substitute(expect, saved), answer, "answer")
            if diff is None:
                for key, path in save.items():
                    saved[key] = dig(answer, path)
        except KeyError as e:
            sent, answer, diff = json.dumps(command), None, str(e.args[0])
        if diff is None:
            passed += 1
            if verbose:
                print(f"ok   {name}:{number}: {sent}")
            continue
        failed += 1
        print(f"FAIL {name}:{number}: {sent}" + (f"  ({note})" if note else ""))
        print(f"     {diff}")
        if isinstance(answer, dict):
            print(f"     answer: {show(answer)}")
    status = game.finish()
    if status == 0:
        passed += 1
    else:
        failed += 1
        print(f"FAIL {name}: the program's exit status: {status}, expected 0")
    if failed:
        print("     last lines of standard error:")
        for line in game.stderr_tail():
            print(f"       {line}")
    if keep:
        print(f"data folder kept: {data_dir}")
    else:
        shutil.rmtree(data_dir, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        print(__doc__.splitlines()[2], file=sys.stderr)
        return 2
    return run(args[0], args[1], "--keep" in argv, "--verbose" in argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
