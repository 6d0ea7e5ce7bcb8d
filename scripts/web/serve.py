#!/usr/bin/env python3
"""Serves the web build's site folder on 127.0.0.1 as a real host would: the pre-compressed
copies the packager wrote next to each file (NAME.br, NAME.gz) when the browser accepts them, and
cache headers that let a browser keep the content-hashed files for good while it asks again for
the page, the service worker and the manifest, whose names never change.

usage: serve.py SITE_DIR [PORT]     (default 8080; 0 picks a free port)
The test and the measuring tools use Server from here, so they load the site as a player would.
"""
import functools
import http.server
import os
import re
import sys
import threading

TYPES = {'.wasm': 'application/wasm', '.data': 'application/octet-stream', '.js': 'text/javascript',
         '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.html': 'text/html; charset=utf-8'}
# roomie.0123456789ab.wasm and the like: the name changes whenever the content does.
HASHED = re.compile(r'\.[0-9a-f]{12}\.[a-z]+$')
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

    def send_head(self):
        path = self.translate_path(self.path.split('?', 1)[0].split('#', 1)[0])
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            return super().send_head()
        accepted = {part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        body, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                body, encoding = path + suffix, name
                break
        try:
            f = open(body, 'rb')
        except OSError:
            self.send_error(404)
            return None
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
        self.send_header('Vary', 'Accept-Encoding')
        if encoding:
            self.send_header('Content-Encoding', encoding)
        immutable = HASHED.search(os.path.basename(path))
        self.send_header('Cache-Control', 'public, max-age=31536000, immutable' if immutable else 'no-cache')
        self.end_headers()
        return f

    def log_message(self, *args):
        pass


class Server:
    """The site over HTTP on 127.0.0.1, in a thread of this process. Port 0 picks a free one; a
    server started again on the port of a closed one keeps the origin (and so the saves)."""

    def __init__(self, folder, port=0):
        handler = functools.partial(Handler, directory=folder)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=''):
        return 'http://127.0.0.1:%d/%s' % (self.port, path)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as httpd:
        print('serve: http://127.0.0.1:%d/ (Ctrl-C stops)' % httpd.server_address[1], flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
