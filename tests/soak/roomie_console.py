"""A running roomie driven through its console: one JSON command a line in, one answer a line out.

Shared by the soak, the kill test and tools/screenshots.py.
"""
import json
import os
import signal
import subprocess

ANSWER_TIMEOUT = 120.0   # seconds one answer may take on a busy machine


class ConsoleError(Exception):
    pass


class Game:
    def __init__(self, roomie, data_dir, scene=None, seed=1, headless=True, extra=(), stderr=None):
        args = [roomie, '--console', '--seed', str(seed), '--data-dir', data_dir, '--ads', 'simulated']
        if headless:
            args.append('--headless')
        if scene:
            args += ['--scene', scene]
        args += list(extra)
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=stderr if stderr is not None else subprocess.DEVNULL,
                                     text=True, bufsize=1)

    def send(self, **command):
        """The answer to one command, as a dict; ConsoleError when the game has gone."""
        try:
            self.proc.stdin.write(json.dumps(command) + '\n')
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise ConsoleError('the game has gone (status %s) before %s' % (self.proc.poll(), command))
        line = self.proc.stdout.readline()
        if not line:
            raise ConsoleError('the game ended (status %s) at %s' % (self.proc.wait(), command))
        return json.loads(line)

    def ok(self, **command):
        answer = self.send(**command)
        if not answer.get('ok'):
            raise ConsoleError('%s answered %s' % (command, answer))
        return answer

    def quit(self, timeout=30):
        try:
            self.send(cmd='quit')
        except ConsoleError:
            pass
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        return self.proc.wait(timeout=timeout)

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()


def stored_prefs(roomie, data_dir, scene):
    """What a fresh start reads from the store in data_dir, before its first frame runs."""
    game = Game(roomie, data_dir, scene=scene)
    try:
        return game.ok(cmd='prefs')['values']
    finally:
        game.quit()


def shipped_scenes(assets):
    """Every scene in assets/scenes (parts/ holds pieces of scenes, not scenes)."""
    folder = os.path.join(assets, 'scenes')
    return sorted(f[:-5] for f in os.listdir(folder) if f.endswith('.json'))
