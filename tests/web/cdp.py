"""Headless Chromium driven over its remote debugging pipe (the DevTools protocol as
NUL-separated JSON on file descriptors 3 and 4), so no WebSocket client is needed, and a static
file server on 127.0.0.1 for the pages it loads.
"""
import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time


def find_chromium():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        path = shutil.which(name)
        if path:
            return path
    return None


# The site is served as scripts/web/serve.sh serves it: pre-compressed files and cache headers.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'web'))
from serve import Server as StaticServer  # noqa: E402,F401


class ProtocolError(Exception):
    pass


class Browser:
    """One headless Chromium with a fresh profile and one page target."""

    def __init__(self, width=360, height=780, scale=1.5, log_path=os.devnull, extra_args=(), mobile=True):
        exe = find_chromium()
        if not exe:
            raise FileNotFoundError('chromium')
        self.profile = tempfile.mkdtemp(prefix='roomie-chromium-')
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # The child's ends go above 4 first: a pipe end that already is 3 or 4 would be clobbered,
        # or kept close-on-exec, by the dup2 onto 3 and 4 below.
        to_browser_r, from_browser_w = (_above(fd, 4) for fd in (to_browser_r, from_browser_w))
        args = [exe, '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--remote-debugging-pipe', '--user-data-dir=' + self.profile, '--no-first-run',
                '--no-default-browser-check', '--disable-extensions', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--mute-audio',
                '--window-size=%d,%d' % (width, height)]
        if os.geteuid() == 0:
            args.append('--no-sandbox')  # Chromium refuses to start sandboxed as root
        args += list(extra_args)

        def give_pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        with open(log_path, 'wb') as log:  # Chromium's own chatter, kept out of the test's output
            # close_fds would close 3 and 4 after give_pipes; every other descriptor of this
            # process is non-inheritable anyway.
            self.proc = subprocess.Popen(args + ['about:blank'], preexec_fn=give_pipes, close_fds=False,
                                         stdout=log, stderr=subprocess.STDOUT)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b''
        self._next_id = 0
        self.events = []
        self.width, self.height, self.scale, self.mobile = width, height, scale, mobile
        self.session = None
        self.session = self.open_tab()

    def open_tab(self):
        """A new tab of the same profile (so the same origin's storage); its session, which
        becomes the one the page helpers drive (switch back with `use`)."""
        target = self.call('Target.createTarget', url='about:blank')['targetId']
        session = self.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
        self.targets = getattr(self, 'targets', {})
        self.targets[session] = target
        self.session = session
        for domain in ('Page', 'Runtime', 'Log'):
            self.page(domain + '.enable')
        self.page('Emulation.setDeviceMetricsOverride', width=self.width, height=self.height,
                  deviceScaleFactor=self.scale, mobile=self.mobile)
        if self.mobile:
            self.page('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        return session

    def use(self, session):
        self.session = session
        self.call('Target.activateTarget', targetId=self.targets[session])

    def close_tab(self, session):
        self.call('Target.closeTarget', targetId=self.targets.pop(session))

    # The protocol ---------------------------------------------------------------------------

    def call(self, method, session=None, timeout=60, **params):
        self._next_id += 1
        message = {'id': self._next_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        os.write(self._to_browser, json.dumps(message).encode() + b'\0')
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read(deadline - time.monotonic())
            if reply is None:
                raise ProtocolError('%s: no answer in %d s' % (method, timeout))
            if reply.get('id') == self._next_id:
                if 'error' in reply:
                    raise ProtocolError('%s: %s' % (method, reply['error']))
                return reply.get('result', {})
            if 'method' in reply:
                self.events.append(reply)

    def page(self, method, timeout=60, **params):
        return self.call(method, session=self.session, timeout=timeout, **params)

    def pump(self, seconds):
        """Collects events for a while (the page runs meanwhile in any case)."""
        deadline = time.monotonic() + seconds
        while True:
            reply = self._read(deadline - time.monotonic())
            if reply is None:
                return
            if 'method' in reply:
                self.events.append(reply)

    def _read(self, timeout):
        while b'\0' not in self._buffer:
            if timeout <= 0:
                return None
            ready, _, _ = select.select([self._from_browser], [], [], timeout)
            if not ready:
                return None
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise ProtocolError('chromium closed its pipe (status %s)' % self.proc.poll())
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b'\0', 1)
        return json.loads(message)

    # Page helpers ---------------------------------------------------------------------------

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression (a promise is awaited)."""
        result = self.page('Runtime.evaluate', timeout=timeout, expression=expression,
                           awaitPromise=True, returnByValue=True)
        if 'exceptionDetails' in result:
            raise ProtocolError('%s: %s' % (expression, _describe(result['exceptionDetails'])))
        return result['result'].get('value')

    def navigate(self, url):
        self.page('Page.navigate', url=url)

    def reload(self):
        self.page('Page.reload', ignoreCache=False)

    def wait_for(self, expression, timeout, give_up=lambda: False):
        """Polls an expression until it is truthy; its value, or None when time ran out or
        give_up() turned true."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and not give_up():
            try:
                value = self.evaluate(expression)
            except ProtocolError:
                value = None  # the page is between documents
            if value:
                return value
            self.pump(0.1)
        return None

    def frames(self, count, timeout=120):
        """Waits for that many animation frames: the game runs one frame on each."""
        self.evaluate('new Promise(done => { let n = 0; const f = () => ++n >= %d ? done(n) :'
                      ' requestAnimationFrame(f); requestAnimationFrame(f); })' % count, timeout=timeout)

    def screenshot(self, path):
        data = self.page('Page.captureScreenshot', format='png')['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))
        return path

    def tap(self, x, y, hold_frames=2):
        """A one-finger touch at CSS pixel (x, y) from the page's top-left, held over a few
        animation frames as a finger is, however slowly the page draws."""
        point = [{'x': x, 'y': y, 'id': 1, 'radiusX': 4, 'radiusY': 4, 'force': 1}]
        self.page('Input.dispatchTouchEvent', type='touchStart', touchPoints=point)
        self.frames(hold_frames)
        self.page('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def click(self, x, y, hold_frames=2):
        """A left mouse click at CSS pixel (x, y), the button held over a few animation frames."""
        self.page('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y)
        self.page('Input.dispatchMouseEvent', type='mousePressed', x=x, y=y, button='left', clickCount=1)
        self.frames(hold_frames)
        self.page('Input.dispatchMouseEvent', type='mouseReleased', x=x, y=y, button='left', clickCount=1)

    def errors(self):
        """Every error the pages reported: uncaught exceptions, console.error, error log entries."""
        found = []
        for event in self.events:
            method, params = event['method'], event.get('params', {})
            if method == 'Runtime.exceptionThrown':
                found.append('exception: ' + _describe(params['exceptionDetails']))
            elif method == 'Runtime.consoleAPICalled' and params.get('type') in ('error', 'assert'):
                found.append('console.%s: %s' % (params['type'], ' '.join(
                    str(a.get('value', a.get('description', ''))) for a in params.get('args', []))))
            elif method == 'Log.entryAdded' and params['entry'].get('level') == 'error':
                entry = params['entry']
                found.append('log (%s): %s %s' % (entry.get('source'), entry.get('text'), entry.get('url', '')))
        return found

    def console_lines(self):
        """Everything the page printed with console.*, in order."""
        lines = []
        for event in self.events:
            if event['method'] == 'Runtime.consoleAPICalled':
                params = event['params']
                lines.append('%s: %s' % (params['type'], ' '.join(
                    str(a.get('value', a.get('description', ''))) for a in params.get('args', []))))
        return lines

    def close(self):
        try:
            self.call('Browser.close', timeout=10)
        except (ProtocolError, OSError):
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)


def _above(fd, floor):
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, floor + 1)
    os.close(fd)
    return moved


def _describe(details):
    exception = details.get('exception', {})
    return exception.get('description') or details.get('text', 'unknown error')
