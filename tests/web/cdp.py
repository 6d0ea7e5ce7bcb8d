"""Headless Chromium driven over its remote debugging pipe (the DevTools protocol as
NUL-separated JSON on file descriptors 3 and 4), so no WebSocket client is needed, and a static
file server on 127.0.0.1 for the pages it loads.
"""
import base64
import functools
import http.server
import json
import os
import select
import shutil
import subprocess
import tempfile
import threading
import time


def find_chromium():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        path = shutil.which(name)
        if path:
            return path
    return None


class StaticServer:
    """The site folder over HTTP on 127.0.0.1 at a free port, in a thread of this process."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=''):
        return 'http://127.0.0.1:%d/%s' % (self.port, path)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.data': 'application/octet-stream'})

    def log_message(self, *args):
        pass


class ProtocolError(Exception):
    pass


class Browser:
    """One headless Chromium with a fresh profile and one page target."""

    def __init__(self, width=360, height=780, scale=1.5, log_path=os.devnull, extra_args=()):
        exe = find_chromium()
        if not exe:
            raise FileNotFoundError('chromium')
        self.profile = tempfile.mkdtemp(prefix='roomie-chromium-')
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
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
        target = self.call('Target.createTarget', url='about:blank')['targetId']
        self.session = self.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
        for domain in ('Page', 'Runtime', 'Log'):
            self.page(domain + '.enable')
        self.page('Emulation.setDeviceMetricsOverride', width=width, height=height,
                  deviceScaleFactor=scale, mobile=True)
        self.page('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        self.width, self.height, self.scale = width, height, scale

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

    def screenshot(self, path):
        data = self.page('Page.captureScreenshot', format='png')['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))
        return path

    def tap(self, x, y, hold=0.08):
        """A one-finger touch at CSS pixel (x, y) from the page's top-left."""
        point = [{'x': x, 'y': y, 'id': 1, 'radiusX': 4, 'radiusY': 4, 'force': 1}]
        self.page('Input.dispatchTouchEvent', type='touchStart', touchPoints=point)
        self.pump(hold)
        self.page('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def click(self, x, y):
        """A left mouse click at CSS pixel (x, y)."""
        for kind in ('mousePressed', 'mouseReleased'):
            self.page('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)

    def errors(self):
        """Every error the page reported: uncaught exceptions, console.error, error log entries."""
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


def _describe(details):
    exception = details.get('exception', {})
    return exception.get('description') or details.get('text', 'unknown error')
