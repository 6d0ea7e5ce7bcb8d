#!/usr/bin/env python3
"""The web build in headless Chromium, as a player on a phone meets it: the page loads behind a
progress bar over every byte and draws the main room; a tap on the dance button (a real touch
event) switches the room, as the page's pixels show; a purchase made with real taps through the
menu and the clothes shop survives a reload, a second tab and a reload with the server gone (the
service worker); and the browser reports no error on the way. Around that, what a shipped web
game does: installable (manifest, icons), sound back after an interruption, links opened inside
the touch, a refused microphone said so, no multisampling unless asked, the pixel ratio capped,
the safe area, a phone held sideways, a wide desktop window, and a readable page for every
start-up failure. Screenshots are kept in OUT_DIR.

usage: browser_test.py SITE_DIR OUT_DIR
Exits 77 (a skip for CTest) when chromium, emscripten or the built site is missing.
"""
import json
import os
import shutil
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, '..', 'window'))
import cdp  # noqa: E402
from render_demo import Shot  # noqa: E402  (the PNG reader and pixel helpers)

SKIP = 77
# The page's hooks (docs/web.md): the console bridge, on with ?console=1, and the first-frame flag.
PAGE_QUERY = 'index.html?console=1'
FIRST_FRAME = "typeof Module !== 'undefined' && Module.roomieFirstFrame === true"
BRIDGE = 'Module.roomieConsole'

failures = []


def check(condition, message):
    print(('ok   ' if condition else 'FAIL ') + message)
    if not condition:
        failures.append(message)
    return condition


def missing_parts(site):
    if not cdp.find_chromium():
        return 'chromium is not installed (scripts/setup.sh installs it)'
    if not shutil.which('emcc'):
        return 'emscripten is not installed (scripts/setup.sh installs it)'
    table = os.path.join(site, 'files.json')
    if not os.path.isfile(table):
        return 'no built site: %s is missing (scripts/web/build.sh builds it)' % table
    with open(table) as f:
        names = ['index.html', 'sw.js', 'manifest.webmanifest'] + [v['name'] for v in json.load(f)['files'].values()]
    for name in names:
        if not os.path.isfile(os.path.join(site, name)):
            return 'no built site: %s is missing (scripts/web/build.sh builds it)' % os.path.join(site, name)
    return None


# Watches the page from its first line: what window.open was called inside, the multisample
# counts the game's render targets asked for, whether saves were asked to persist, and the loading
# screen's byte counts as they moved.
SPIES = """
window.roomieSpy = {opened: [], samples: [], persist: 0, progress: []};
window.open = function(url) { roomieSpy.opened.push({url: String(url), event: window.event ? window.event.type : null});
                              return {closed: false, opener: null}; };
const storage = WebGL2RenderingContext.prototype.renderbufferStorageMultisample;
WebGL2RenderingContext.prototype.renderbufferStorageMultisample = function(t, samples, f, w, h) {
  roomieSpy.samples.push(samples); return storage.call(this, t, samples, f, w, h); };
if (navigator.storage) { const persist = navigator.storage.persist.bind(navigator.storage);
  navigator.storage.persist = function() { roomieSpy.persist += 1; return persist(); }; }
(function sample() { if (window.roomiePage) { const l = roomiePage.loading;
  if (!roomieSpy.progress.length || roomieSpy.progress[roomieSpy.progress.length - 1] !== l.loaded) roomieSpy.progress.push(l.loaded); }
  if (!(window.Module && Module.roomieFirstFrame)) setTimeout(sample, 5); })();
"""


class Page:
    """The game's page in the browser: its console bridge and its canvas in page coordinates."""

    def __init__(self, browser):
        self.browser = browser

    def send(self, **command):
        line = json.dumps(command)
        reply = self.browser.evaluate('Promise.resolve(%s(%s))' % (BRIDGE, json.dumps(line)))
        return json.loads(reply)

    def ok(self, **command):
        answer = self.send(**command)
        if not answer.get('ok'):
            raise SystemExit('%s failed: %s' % (command, answer))
        return answer

    def get(self, target, field):
        return self.ok(cmd='get', target=target, field=field)['value']

    def prefs(self):
        return {k: next(iter(v.values())) for k, v in self.ok(cmd='prefs')['values'].items()}

    def wait_until(self, test, timeout=60):
        """Whether test() came true within timeout seconds, looked at every animation frame.
        Waits are for states, not for times: the page may draw a few frames a second."""
        deadline = time.monotonic() + timeout
        while not test():
            if time.monotonic() > deadline:
                return False
            self.browser.frames(1)
        return True

    def canvas(self):
        return self.browser.evaluate(
            "(() => { const c = Module.canvas || document.querySelector('canvas');"
            " const r = c.getBoundingClientRect();"
            " return {left: r.left, top: r.top, width: r.width, height: r.height, w: c.width, h: c.height}; })()")

    def tap_object(self, target, mouse=False):
        """A real touch (or mouse click) where the player sees the object, once it stands still
        (a window may still be opening); the console only says where that is."""
        last = [None]

        def still():
            point = self.ok(cmd='screenPoint', target=target)
            here = (round(point['x']), round(point['y']))
            steady, last[0] = here == last[0], here
            return steady
        if not self.wait_until(still):
            raise SystemExit('%s never stood still on screen' % target)
        c = self.canvas()
        x = c['left'] + last[0][0] * c['width'] / c['w']
        y = c['top'] + (c['h'] - last[0][1]) * c['height'] / c['h']
        if mouse:
            self.browser.click(x, y)
        else:
            self.browser.tap(x, y)

    def shot(self, path):
        return Shot(self.browser.screenshot(path))


def changed(a, b, rect, threshold=48, step=3):
    """Share of the sampled pixels in rect (x, y, w, h; origin bottom-left) that differ clearly."""
    x0, y0, w, h = (int(v) for v in rect)
    total = hits = 0
    for y in range(y0, y0 + h, step):
        for x in range(x0, x0 + w, step):
            total += 1
            if max(abs(p - q) for p, q in zip(a.pixel(x, y), b.pixel(x, y))) > threshold:
                hits += 1
    return hits / max(total, 1)


def red_on_head(shot):
    """Strongly red pixels where the character's head and a cap on it are."""
    rect = (shot.width * 0.28, shot.height * 0.60, shot.width * 0.44, shot.height * 0.12)
    return shot.count(rect, lambda p: p[0] > 170 and p[1] < 90 and p[2] < 90)


def load(browser, page, url, what, scene='MainScene'):
    # A mark on the old document tells its first-frame flag from the new one's.
    browser.evaluate('window.roomieOldPage = true')
    start = time.monotonic()
    browser.navigate(url) if url else browser.reload()
    seen = len(browser.errors())
    # An error before the first frame ends the wait: the page will not draw.
    drawn = browser.wait_for('!window.roomieOldPage && ' + FIRST_FRAME, 180,
                             give_up=lambda: len(browser.errors()) > seen)
    if not drawn:
        for line in browser.console_lines()[-20:] + browser.errors():
            print('  ' + line)
        raise SystemExit('%s: no first frame (%.0f s)' % (what, time.monotonic() - start))
    print('%s: first frame after %.1f s' % (what, time.monotonic() - start))
    browser.frames(30)  # the scene's start-up tweens
    check(page.ok(cmd='scene')['name'] == scene, '%s: %s is the active scene' % (what, scene))


def switch_mode(page, out):
    """A real touch on the dance button and a mouse click back on the main one, judged from the
    page's pixels. Returns the first screenshot of the main room (no cap yet)."""
    browser = page.browser
    before = page.shot(os.path.join(out, 'web-main.png'))
    browser.frames(20)
    idle = page.shot(os.path.join(out, 'web-main-idle.png'))
    hand_free = lambda: page.get('@GrabController', 'isBusy') is False  # noqa: E731
    page.tap_object('Mode Buttons/Dance Button')
    check(page.wait_until(lambda: page.get('@MainController', 'modes.2.isActive') is True),
          'the dance mode is active')
    page.wait_until(hand_free)
    browser.frames(10)
    after = page.shot(os.path.join(out, 'web-dance.png'))
    room = (0, before.height * 0.25, before.width, before.height * 0.65)
    noise, change = changed(before, idle, room), changed(before, after, room)
    print('room pixels changed: %.1f%% idle, %.1f%% after the tap' % (100 * noise, 100 * change))
    check(change > 0.3 and change > 3 * noise, 'a tap on the dance button changes the room on screen')
    page.tap_object('Mode Buttons/Main Button', mouse=True)
    page.wait_until(lambda: page.get('@MainController', 'modes.1.isActive') is True)
    page.wait_until(hand_free)
    browser.frames(10)
    back = page.shot(os.path.join(out, 'web-main-again.png'))
    check(changed(before, back, room) < max(0.15, 3 * noise), 'a click on the main button brings the room back')
    return before


def buy_cap(page):
    coins = page.prefs().get('coinsCount')
    check(coins == 100, 'a new game starts with 100 coins (%s)' % coins)
    shown = lambda target: lambda: page.get(target, 'activeInHierarchy') is True  # noqa: E731
    page.tap_object('Canvas/Safe Area/UI Panel/Menu Button')
    check(page.wait_until(shown('@WindowGameplay')), 'the menu opens')
    page.tap_object('Windows Canvas/Gameplay Menu/Panel/Clothes Button')
    check(page.wait_until(shown('@WindowShopClothes')), 'the clothes shop opens')
    page.tap_object('Shop Canvas/Clothes Shop/Panel/Bottom/Tabs/Head')
    name = lambda: page.get('Shop Canvas/Clothes Shop/Panel/Bottom/Product Panel/Name:Text', 'text')  # noqa: E731
    check(page.wait_until(lambda: name() == 'Red Cap'), 'the head tab shows the red cap (%s)' % name())
    page.tap_object('Shop Canvas/Clothes Shop/Panel/Bottom/Product Panel/Buy')
    page.wait_until(lambda: page.prefs().get('coinsCount') != 100)
    prefs = page.prefs()
    check(prefs.get('coinsCount') == 40 and prefs.get('isProductBought_head.cap') == 1,
          'the cap is bought for 60 of the 100 coins (%s coins)' % prefs.get('coinsCount'))


def find_path(page, name):
    objects = page.ok(cmd='find', name=name)['objects']
    if not objects:
        raise SystemExit('no object named %s' % name)
    return objects[0]['path']


def problem_shown(browser):
    """The failure page's kind and title once it is on screen, else None."""
    return browser.evaluate("(() => { const f = window.roomiePage && roomiePage.failure;"
                            " const box = document.getElementById('problem');"
                            " return f && !box.hidden && box.querySelector('h1').textContent ?"
                            " {kind: f.kind, title: box.querySelector('h1').textContent,"
                            "  loading: !document.getElementById('loading').hidden,"
                            "  actions: box.querySelectorAll('button').length} : null; })()")


def first_visit_checks(browser, page, site):
    """The loading screen counted every downloaded byte, the wasm's too, and moved on the way;
    no multisampling was asked for; the saves were asked to persist; the worker is installed."""
    with open(os.path.join(site, 'files.json')) as f:
        files = json.load(f)['files']
    total = sum(v['size'] for v in files.values())
    loading = browser.evaluate('roomiePage.loading')
    progress = browser.evaluate('roomieSpy.progress')
    check(loading['total'] == total and loading['loaded'] == total,
          'the loading bar runs over every byte of the js, wasm and data (%s of %d)' % (loading, total))
    check(len([p for p in progress if 0 < p < total]) >= 3, 'the loading bar moved on the way (%d steps)' % len(progress))
    check(browser.evaluate("document.getElementById('loading').hidden"), 'the loading screen is gone at the first frame')
    check(browser.evaluate("getComputedStyle(document.getElementById('canvas')).backgroundColor") == 'rgb(30, 42, 68)',
          'the canvas has the loading screen\'s navy behind it, no black gap')
    samples = browser.evaluate('roomieSpy.samples')
    stored = page.prefs().get('msaaSamples')
    check(all(s == 0 for s in samples) and stored is None,
          'no multisampling by default on the web, and no pick stored (%s, stored %s)' % (samples, stored))
    check(browser.evaluate('roomieSpy.persist') >= 1, 'the saves are asked to persist (navigator.storage.persist)')
    check(browser.wait_for("navigator.serviceWorker.getRegistration().then(r => !!(r && r.active))", 60),
          'the service worker is installed and active')


def settings_checks(page, out):
    """Multisampling stays the player's setting; the pixel-ratio cap is one, 2x by default."""
    browser = page.browser
    page.ok(cmd='prefs', set={'msaaSamples': {'int': 2}})
    browser.frames(5)
    check(2 in browser.evaluate('roomieSpy.samples'), 'a stored msaaSamples of 2 applies on the web')
    page.ok(cmd='prefs', set={'msaaSamples': {'int': 0}})
    ratio = lambda: browser.evaluate('Module.canvas.width / Module.canvas.getBoundingClientRect().width')  # noqa: E731
    browser.page('Emulation.setDeviceMetricsOverride', width=browser.width, height=browser.height,
                 deviceScaleFactor=3, mobile=True)
    check(page.wait_until(lambda: abs(ratio() - 2) < 0.02, 20), 'a 3x phone draws at the 2x cap (%.2f)' % ratio())
    page.ok(cmd='prefs', set={'webPixelRatioCap': {'float': 0}})
    check(page.wait_until(lambda: abs(ratio() - 3) < 0.02, 20), 'with the cap off it draws at 3x (%.2f)' % ratio())
    page.ok(cmd='prefs', set={'webPixelRatioCap': {'float': 1.5}})
    check(page.wait_until(lambda: abs(ratio() - 1.5) < 0.02, 20), 'a cap of 1.5 draws at 1.5x (%.2f)' % ratio())
    browser.page('Emulation.setDeviceMetricsOverride', width=browser.width, height=browser.height,
                 deviceScaleFactor=browser.scale, mobile=True)
    page.ok(cmd='prefs', set={'webPixelRatioCap': {'float': 2}})


def safe_area_and_orientation(page, out):
    """The page's safe-area insets reach the game's safe area: the coin counter moves down out
    of the notch. A phone held sideways is asked to turn; upright it plays again."""
    browser = page.browser
    coins = 'Canvas/Safe Area/UI Panel/Coins'
    before = page.ok(cmd='screenPoint', target=coins)['y']
    inset = 48  # CSS pixels, a notch
    browser.page('Emulation.setSafeAreaInsetsOverride', insets={'top': inset, 'bottom': 20})
    browser.frames(10)
    after = page.ok(cmd='screenPoint', target=coins)['y']
    drop = (before - after) / (page.canvas()['h'] / page.canvas()['height'])
    check(abs(drop - inset) < 6, 'the coin counter moves down by the top inset (%.1f of %d CSS px)' % (drop, inset))
    page.shot(os.path.join(out, 'web-safe-area.png'))
    browser.page('Emulation.setSafeAreaInsetsOverride', insets={})
    turn = "!document.getElementById('turn').hidden"
    browser.page('Emulation.setDeviceMetricsOverride', width=browser.height, height=browser.width,
                 deviceScaleFactor=browser.scale, mobile=True, screenOrientation={'type': 'landscapePrimary', 'angle': 90})
    check(browser.wait_for(turn, 10), 'a phone held sideways shows the turn-your-phone screen')
    page.shot(os.path.join(out, 'web-landscape.png'))
    browser.page('Emulation.setDeviceMetricsOverride', width=browser.width, height=browser.height,
                 deviceScaleFactor=browser.scale, mobile=True, screenOrientation={'type': 'portraitPrimary', 'angle': 0})
    check(browser.wait_for('!(%s)' % turn, 10), 'upright again, the game shows')
    browser.frames(10)


def sound_comes_back(page):
    """An audio context suspended later (a call, the background) runs again on the next touch,
    every time, and when the page is shown again."""
    browser = page.browser
    state = "(() => { const s = []; for (const id in AL.contexts) s.push(AL.contexts[id].audioCtx.state); return s.join(); })()"
    suspend = ("Promise.all(Object.values(AL.contexts).map(c => c.audioCtx.suspend()))"
               ".then(() => Object.values(AL.contexts).map(c => c.audioCtx.state).join())")
    c = page.canvas()
    for attempt in (1, 2):
        check(browser.evaluate(suspend) == 'suspended', 'the sound is suspended (%d)' % attempt)
        browser.tap(c['left'] + c['width'] * 0.5, c['top'] + c['height'] * 0.45)
        check(page.wait_until(lambda: browser.evaluate(state) == 'running', 10),
              'a touch brings the sound back, interruption %d (%s)' % (attempt, browser.evaluate(state)))
    browser.evaluate(suspend)
    browser.evaluate("document.dispatchEvent(new Event('visibilitychange'))")
    check(page.wait_until(lambda: browser.evaluate(state) == 'running', 10), 'showing the page again brings the sound back')


def links_inside_the_touch(page):
    """Rate us, Our games and TikTok open their page from inside the touch that asked, so a strict
    popup blocker lets them through."""
    shown = lambda target: lambda: page.get(target, 'activeInHierarchy') is True  # noqa: E731
    page.tap_object('Canvas/Safe Area/UI Panel/Menu Button')
    page.wait_until(shown('@WindowGameplay'))
    page.tap_object(find_path(page, 'Settings Button'))
    check(page.wait_until(shown('@WindowSettings')), 'the settings window opens')
    for name in ('Rate Button', 'Other Games Button', 'TikTok Button'):
        page.browser.evaluate('roomieSpy.opened = []')
        page.tap_object(find_path(page, name))
        page.wait_until(lambda: page.browser.evaluate('roomieSpy.opened.length') > 0, 10)
        opened = page.browser.evaluate('roomieSpy.opened')
        check(len(opened) == 1 and opened[0]['event'] == 'touchend',
              '%s opens its link inside the touch (%s)' % (name, opened))
    page.ok(cmd='load', scene='MainScene')  # back to the room as it starts


def microphone(page, origin):
    """A refused microphone: the record control records nothing (no timer, no replay) and the page
    says why; once allowed, it records."""
    browser = page.browser
    recording = lambda: page.get('@AudioRecorder', 'isRecording')  # noqa: E731
    notice = "(() => { const n = document.getElementById('notice'); return n.hidden ? '' : n.textContent; })()"
    browser.call('Browser.setPermission', permission={'name': 'microphone'}, setting='denied', origin=origin)
    browser.frames(5)
    record = find_path(page, 'Record Button')
    page.tap_object(record)
    check(page.wait_until(lambda: 'blocked' in browser.evaluate(notice), 30),
          'the page says the microphone is blocked (%s)' % browser.evaluate(notice))
    browser.frames(30)
    check(recording() is False, 'a refused microphone records nothing')
    browser.call('Browser.setPermission', permission={'name': 'microphone'}, setting='granted', origin=origin)
    browser.frames(5)
    page.tap_object(record)
    check(page.wait_until(recording, 30), 'an allowed microphone records')
    page.tap_object(record)
    page.wait_until(lambda: recording() is False, 30)
    page.ok(cmd='load', scene='MainScene')


def manifest(browser, site):
    """Installable: a manifest the browser reads without errors, its icons served as the PNGs of
    the sizes it names, the theme colour; and no installability error."""
    got = browser.page('Page.getAppManifest')
    check(got.get('url', '').endswith('manifest.webmanifest') and not got.get('errors'),
          'the page links a manifest without errors (%s)' % got.get('errors'))
    data = json.loads(got.get('data') or '{}')
    check(data.get('name') == 'roomie' and data.get('theme_color') == '#1E2A44' and data.get('display'),
          'the manifest names the game, its theme colour and display')
    for icon in data.get('icons', []):
        with open(os.path.join(site, icon['src']), 'rb') as f:
            head = f.read(24)
        size = int.from_bytes(head[16:20], 'big')
        check(head[:4] == b'\x89PNG' and '%dx%d' % (size, size) == icon['sizes'], 'icon %s is a %s PNG' % (icon['src'], icon['sizes']))
    errors = browser.page('Page.getInstallabilityErrors').get('installabilityErrors')
    check(errors == [], 'the browser finds nothing against installing it (%s)' % errors)


def two_tabs(browser, page, url, out):
    """A second tab on the same save says so and waits; asked to, it takes over (the first tab
    writes its save and stops), reads the save with the first tab's purchase, and what it changes
    afterwards keeps that purchase across a reload."""
    first = browser.session
    second = browser.open_tab()
    browser.navigate(url)
    waiting = browser.wait_for("window.roomiePage && roomiePage.waiting && !document.getElementById('problem').hidden"
                               " && document.getElementById('problem').textContent", 60)
    check(waiting and 'another tab' in waiting, 'a second tab says the game is open in another tab')
    browser.pump(2)
    check(not browser.evaluate('!!(window.Module && Module.roomieFirstFrame)'), 'the second tab does not start the game')
    browser.screenshot(os.path.join(out, 'web-second-tab.png'))
    browser.evaluate("document.querySelector('#problem button').click()")
    drawn = browser.wait_for(FIRST_FRAME, 120)
    check(drawn, 'asked to, the second tab takes over and plays')
    browser.use(first)
    moved = problem_shown(browser)
    check(moved and moved['kind'] == 'moved', 'the first tab stops and says the game moved (%s)' % moved)
    browser.use(second)
    if not drawn:
        return
    prefs = page.prefs()
    check(prefs.get('coinsCount') == 40 and prefs.get('isProductBought_head.cap') == 1,
          'the second tab has the first tab\'s purchase (%s coins)' % prefs.get('coinsCount'))
    page.ok(cmd='prefs', set={'musicVolume': {'float': 0.25}})
    browser.wait_for('Module.roomieSaving && !Module.roomieSaving.busy', 10)
    browser.close_tab(first)
    load(browser, page, None, 'the second tab reloaded')
    prefs = page.prefs()
    check(prefs.get('coinsCount') == 40 and prefs.get('isProductBought_head.cap') == 1 and
          abs(prefs.get('musicVolume', 0) - 0.25) < 1e-6,
          'after a reload: the purchase, the coins and the volume change all kept (%s coins)' % prefs.get('coinsCount'))


def offline(browser, page, server, site):
    """With the server gone, a reload still plays, from the service worker's copy."""
    port = server.port
    server.close()
    load(browser, page, None, 'offline reload')
    check(page.prefs().get('coinsCount') == 40, 'offline, the save is there')
    return cdp.StaticServer(site, port)


def fault_pages(site, out):
    """Every start-up failure ends on a readable page, never a hang or a black page."""
    server = cdp.StaticServer(site)
    cases = [  # (what, chromium flags, address, blocked files, kind)
        ('a bad seed', (), 'index.html?seed=abc', (), 'address'),
        ('a scene name that cannot be one', (), 'index.html?scene=../x', (), 'address'),
        ('an unknown scene', (), 'index.html?scene=Nowhere', (), 'address'),
        ('a failed download', (), 'index.html', ('*.wasm',), 'download'),
        ('no WebGL 2', ('--disable-webgl2',), 'index.html', (), 'nowebgl2'),
        ('WebGL off', ('--disable-3d-apis',), 'index.html', (), 'nowebgl'),
    ]
    try:
        for what, flags, address, blocked, kind in cases:
            browser = cdp.Browser(log_path=os.path.join(out, 'chromium-faults.log'), extra_args=flags)
            try:
                if blocked:
                    browser.page('Network.enable')
                    browser.page('Network.setBlockedURLs', urls=list(blocked))
                browser.navigate(server.url(address))
                shown = browser.wait_for("(() => { const f = window.roomiePage && roomiePage.failure;"
                                         " const b = document.getElementById('problem');"
                                         " return f && !b.hidden ? {kind: f.kind, title: b.querySelector('h1').textContent,"
                                         " buttons: b.querySelectorAll('button').length,"
                                         " loading: !document.getElementById('loading').hidden} : null; })()", 120)
                browser.screenshot(os.path.join(out, 'web-fault-%s.png' % kind))
                check(shown and shown['kind'] == kind and shown['title'] and shown['buttons'] and not shown['loading'],
                      '%s: a page says what went wrong and offers what to do (%s)' % (what, shown))
            finally:
                browser.close()
    finally:
        server.close()


def desktop(site, out):
    """A wide desktop window plays, in a portrait column, with no fullscreen taken unasked."""
    server = cdp.StaticServer(site)
    browser = cdp.Browser(width=1280, height=720, scale=1, mobile=False, log_path=os.path.join(out, 'chromium-desktop.log'))
    page = Page(browser)
    try:
        load(browser, page, server.url(PAGE_QUERY), 'desktop')
        c = page.canvas()
        check(abs(c['width'] / c['height'] - 0.5625) < 0.01 and not browser.evaluate("!document.getElementById('turn').hidden"),
              'a wide window plays in a portrait column (%dx%d)' % (c['width'], c['height']))
        page.tap_object('Mode Buttons/Dance Button', mouse=True)
        check(page.wait_until(lambda: page.get('@MainController', 'modes.2.isActive') is True), 'a click plays on desktop')
        check(browser.evaluate('document.fullscreenElement') is None, 'a desktop click does not go fullscreen')
        page.shot(os.path.join(out, 'web-desktop.png'))
    finally:
        browser.close()
        server.close()


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    site, out = (os.path.abspath(a) for a in sys.argv[1:3])
    reason = missing_parts(site)
    if reason:
        print('SKIP: ' + reason)
        return SKIP
    os.makedirs(out, exist_ok=True)
    server = cdp.StaticServer(site)
    # A fake microphone, so the browser lists one and the permission decides.
    browser = cdp.Browser(log_path=os.path.join(out, 'chromium.log'), extra_args=('--use-fake-device-for-media-stream',))
    browser.page('Page.addScriptToEvaluateOnNewDocument', source=SPIES)
    page = Page(browser)
    origin = server.url('').rstrip('/')
    try:
        load(browser, page, server.url(PAGE_QUERY), 'first visit')
        first_visit_checks(browser, page, site)
        bare = switch_mode(page, out)
        check(browser.evaluate('!!document.fullscreenElement'), 'a phone goes fullscreen on the first touch')
        buy_cap(page)
        page.shot(os.path.join(out, 'web-bought.png'))
        check(browser.wait_for('Module.roomieSaving && !Module.roomieSaving.busy', 10),
              'the purchase is written to IndexedDB')
        load(browser, page, None, 'reload')
        prefs = page.prefs()
        check(prefs.get('coinsCount') == 40, 'the coins survive a reload (%s)' % prefs.get('coinsCount'))
        check(prefs.get('isProductBought_head.cap') == 1 and prefs.get('isProductApplied_head.cap') == 1,
              'the cap is still bought and worn after a reload')
        shown = page.get('MainController:MainController', 'coinsText.text')
        check(shown == '40', 'the room shows 40 coins after a reload (%s)' % shown)
        worn = page.shot(os.path.join(out, 'web-reloaded.png'))
        print('red pixels on the head: %d bare, %d after the reload' % (red_on_head(bare), red_on_head(worn)))
        check(red_on_head(worn) > max(1000, 4 * red_on_head(bare)), 'the red cap is on the head after a reload')
        sound_comes_back(page)
        links_inside_the_touch(page)
        microphone(page, origin)
        settings_checks(page, out)
        safe_area_and_orientation(page, out)
        manifest(browser, site)
        two_tabs(browser, page, server.url(PAGE_QUERY), out)
        server = offline(browser, page, server, site)
        # Headless Chromium's emulated phone, once fullscreen, reports the game's touchstart near
        # the bottom as not cancelable (nothing scrolls: the page has touch-action none); that
        # intervention is the emulation's, every other entry counts.
        errors = [e for e in browser.errors() if 'Ignored attempt to cancel a touchstart event' not in e]
        for e in errors:
            print('  ' + e)
        check(not errors, 'no error in the browser console (%d)' % len(errors))
    finally:
        with open(os.path.join(out, 'console.log'), 'w') as f:
            f.write('\n'.join(browser.console_lines()) + '\n')
        browser.close()
        server.close()
    fault_pages(site, out)
    desktop(site, out)
    print('screenshots and the page console in ' + out)
    print('%d failed' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
