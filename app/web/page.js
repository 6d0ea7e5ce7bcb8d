// roomie's page around the game (inlined into index.html by scripts/web/package.py): the loading
// screen over every byte downloaded, a readable page for whatever stops the game from starting,
// one tab at a time on the save, the notices the game needs (microphone, two tabs), sound that
// comes back after an interruption, the turn-your-phone screen, fullscreen on a phone's first
// touch, links opened inside the touch that asked, and the service worker for offline play.
'use strict';
(function () {
  const build = window.roomieBuild;  // {files: {js, wasm, data: {name, size}}, version}
  const $ = function (id) { return document.getElementById(id); };
  const page = window.roomiePage = {failure: null, loading: {loaded: 0, total: 0}, microphone: 'unknown'};

  // What went wrong and what the player can do --------------------------------------------------
  const reload = {label: 'Reload', run: function () { location.reload(); }};
  const PROBLEMS = {
    nowebgl: ['This browser cannot draw roomie',
              'WebGL, which the game draws with, is turned off or not available here. Turn on ' +
              'hardware acceleration in the browser\'s settings, or try another browser.', [reload]],
    nowebgl2: ['This browser is too old for roomie',
               'The game needs WebGL 2, which this browser does not offer. Update it or try another ' +
               'browser (a recent Chrome, Firefox, Safari or Edge).', [reload]],
    download: ['roomie could not be downloaded',
               'Part of the game did not arrive. Check the connection and reload the page.', [reload]],
    address: ['This link does not open roomie',
              'The page address asks for something the game does not know. Open the game without it.',
              [{label: 'Open roomie', run: function () { location.href = location.pathname; }}]],
    start: ['roomie could not start', 'Reload the page; if it happens again, try another browser.', [reload]],
    crash: ['roomie stopped', 'Something went wrong in the game. Reload the page to play on; your coins ' +
            'and purchases are kept up to the last moment.', [reload]],
    moved: ['roomie is playing in another tab', 'Only one tab at a time keeps your coins and purchases. ' +
            'Reload to play here again.', [reload]],
  };

  page.fail = function (kind, detail) {
    if (page.failure && kind !== 'moved') return;  // the first failure says the most
    const problem = PROBLEMS[kind] || PROBLEMS.start;
    page.failure = {kind: kind, detail: detail || ''};
    const box = $('problem');
    box.querySelector('h1').textContent = problem[0];
    box.querySelector('p').textContent = problem[1] + (detail ? ' (' + detail + ')' : '');
    const actions = box.querySelector('.actions');
    actions.textContent = '';
    problem[2].forEach(function (a) {
      const button = document.createElement('button');
      button.textContent = a.label;
      button.onclick = a.run;
      actions.appendChild(button);
    });
    $('loading').hidden = true;
    $('turn').hidden = true;
    box.hidden = false;
    if (detail) console.warn('roomie: ' + kind + ': ' + detail);
  };

  function webglProblem() {
    const probe = document.createElement('canvas');
    try {
      if (probe.getContext('webgl2')) return null;
      return probe.getContext('webgl') ? 'nowebgl2' : 'nowebgl';
    } catch (e) {
      return 'nowebgl';
    }
  }

  // The loading screen --------------------------------------------------------------------------
  function showProgress(text) {
    const l = page.loading;
    $('bar').firstElementChild.style.width = (l.total ? Math.min(100, 100 * l.loaded / l.total) : 0) + '%';
    $('progress').textContent = text || (l.total ? (l.loaded / 1e6).toFixed(1) + ' of ' +
                                         (l.total / 1e6).toFixed(1) + ' MB' : 'Loading…');
  }

  // Every file counts its own bytes, so the bar moves over the sum of them all.
  function download(file) {
    return fetch(file.name).then(function (response) {
      if (!response.ok) throw new Error(file.name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { page.loading.loaded += file.size; showProgress(); return b; });
      }
      const reader = response.body.getReader();
      const parts = [];
      let got = 0;
      const pump = function () {
        return reader.read().then(function (step) {
          if (step.done) return;
          parts.push(step.value);
          got += step.value.length;
          page.loading.loaded += step.value.length;
          showProgress();
          return pump();
        });
      };
      return pump().then(function () {
        const out = new Uint8Array(got);
        let at = 0;
        parts.forEach(function (p) { out.set(p, at); at += p.length; });
        return out.buffer;
      });
    });
  }

  // The wasm compiles while it arrives (as a plain <script> page would), its bytes still counted
  // on the bar as they pass through; a browser without streaming compiles it once it is whole.
  function compileWasm(file) {
    if (!WebAssembly.compileStreaming || typeof TransformStream !== 'function') {
      return download(file).then(function (bytes) { return WebAssembly.compile(bytes); });
    }
    return fetch(file.name).then(function (response) {
      if (!response.ok) throw new Error(file.name + ': HTTP ' + response.status);
      const counted = response.body.pipeThrough(new TransformStream({
        transform: function (chunk, out) {
          page.loading.loaded += chunk.length;
          showProgress();
          out.enqueue(chunk);
        },
      }));
      return WebAssembly.compileStreaming(new Response(counted, {headers: {'Content-Type': 'application/wasm'}}));
    });
  }

  function runScript(text) {
    return new Promise(function (resolve, reject) {
      const script = document.createElement('script');
      script.src = URL.createObjectURL(new Blob([text], {type: 'text/javascript'}));
      script.onload = resolve;
      script.onerror = function () { reject(new Error('the game\'s script did not run')); };
      document.body.appendChild(script);
    });
  }

  // One tab at a time on the save ------------------------------------------------------------------
  // The data folder is read from IndexedDB at the start and written back whole, so two tabs would
  // overwrite each other's purchases. The tab holding the lock "roomie-save" plays; another waits
  // (saying so) until it closes or the player asks to play there, and only then reads the save.
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('roomie-save') : null;
  let releaseSave = null;

  page.holdSave = function (start) {
    if (!navigator.locks) { start(); return; }
    const hold = function () { return new Promise(function (done) { releaseSave = done; }); };
    navigator.locks.request('roomie-save', {ifAvailable: true}, function (lock) {
      if (lock) { start(); return hold(); }
      showWaiting();
      navigator.locks.request('roomie-save', function () {
        $('problem').hidden = true;
        page.failure = null;
        $('loading').hidden = false;
        start();
        return hold();
      });
      return null;
    });
  };

  function showWaiting() {
    page.waiting = true;
    const box = $('problem');
    box.querySelector('h1').textContent = 'roomie is open in another tab';
    box.querySelector('p').textContent = 'Only one tab at a time keeps your coins and purchases. Close the ' +
        'other tab, or play here and that tab stops.';
    const actions = box.querySelector('.actions');
    actions.textContent = '';
    const button = document.createElement('button');
    button.textContent = 'Play here';
    button.onclick = function () { if (channel) channel.postMessage('take-over'); };
    actions.appendChild(button);
    $('loading').hidden = true;
    box.hidden = false;
  }

  // Another tab asked for the save: write it, stop, and let go of the lock once it is on disk. A
  // tab still starting keeps it (it is about to play; the player can ask again), and a tab that
  // failed lets go at once (it plays nothing and has nothing more to write).
  if (channel) {
    channel.onmessage = function (e) {
      if (e.data !== 'take-over' || !releaseSave) return;
      const running = !page.failure && typeof Module !== 'undefined' && Module.roomieFirstFrame && Module._roomie_web_leave;
      if (!running && !page.failure) return;
      if (running) {
        Module._roomie_web_leave();
        audioContexts().forEach(function (ctx) { ctx.suspend().catch(function () {}); });
      }
      const waitSaved = function () {
        const s = typeof Module !== 'undefined' && Module.roomieSaving;
        if (s && (s.busy || s.again)) { setTimeout(waitSaved, 20); return; }
        const done = releaseSave;
        releaseSave = null;
        if (running) page.fail('moved');
        done();
      };
      waitSaved();
    };
  }

  // Sound after interruptions -------------------------------------------------------------------
  // Browsers start audio suspended and suspend it again for calls, other apps or a hidden page:
  // every touch, click or key and every return to the page resumes whatever is not running.
  function audioContexts() {
    const out = [];
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (const id in AL.contexts) {
        const c = AL.contexts[id];
        if (c && c.audioCtx) out.push(c.audioCtx);
      }
    }
    return out;
  }
  page.resumeAudio = function () {
    if (document.hidden || page.failure) return;  // a stopped game stays silent
    audioContexts().forEach(function (ctx) {
      if (ctx.state !== 'running' && ctx.state !== 'closed') ctx.resume().catch(function () {});
    });
  };
  ['pointerup', 'touchend', 'mouseup', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, page.resumeAudio, true);
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      audioContexts().forEach(function (ctx) { if (ctx.state === 'running') ctx.suspend().catch(function () {}); });
    } else {
      page.resumeAudio();
    }
  });

  // The player's touch ends: the game runs its frame at once, inside the event, so what it opens
  // (a link) counts as opened by the touch for the browser's popup blocker.
  ['touchend', 'mouseup'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (typeof Module !== 'undefined' && Module._roomie_web_input_frame && Module.roomieFirstFrame) {
        Module._roomie_web_input_frame();
      }
    });
  });

  // Fullscreen on a phone's first touch (a desktop window is never taken over unasked).
  const phone = navigator.maxTouchPoints > 0 && Math.min(screen.width, screen.height) < 700;
  if (phone) {
    const full = function () {
      window.removeEventListener('touchend', full, true);
      const root = document.documentElement;
      if (!document.fullscreenElement && root.requestFullscreen) root.requestFullscreen().catch(function () {});
    };
    window.addEventListener('touchend', full, true);
  }

  // A phone held sideways: the game is laid out upright, so it asks to turn the phone.
  function fitOrientation() {
    $('turn').hidden = !(phone && window.innerWidth > window.innerHeight) || !!page.failure;
  }
  window.addEventListener('resize', fitOrientation);
  fitOrientation();

  // The microphone --------------------------------------------------------------------------------
  // The game opens the microphone only once the player allowed it; until then a tap on the record
  // control asks, and the page says what is going on.
  const MIC_TEXT = {
    asking: 'Allow the microphone so roomie can hear you, then tap the microphone again.',
    denied: 'The microphone is blocked for this page. To talk to roomie, allow it in the browser\'s site settings.',
    granted: 'The microphone is on: tap the microphone to talk to roomie.',
    missing: 'No microphone could be opened.',
  };
  let noticeTimer = 0;
  page.notice = function (text, seconds) {
    const box = $('notice');
    box.textContent = text;
    box.hidden = !text;
    clearTimeout(noticeTimer);
    if (text && seconds) noticeTimer = setTimeout(function () { box.hidden = true; }, seconds * 1000);
  };
  function setMicrophone(state) {
    page.microphone = state;
  }
  if (navigator.permissions && navigator.permissions.query) {
    navigator.permissions.query({name: 'microphone'}).then(function (status) {
      setMicrophone(status.state);
      status.onchange = function () { setMicrophone(status.state); };
    }).catch(function () {});
  }
  // Called by the game when the record control wants the microphone: true when it may open it.
  page.microphoneAllowed = function () {
    if (page.microphone === 'granted') return true;
    if (page.microphone === 'denied') { page.notice(MIC_TEXT.denied, 8); return false; }
    if (page.microphone === 'asking') return false;
    const media = navigator.mediaDevices;
    if (!media || !media.getUserMedia) { page.notice(MIC_TEXT.missing, 6); return false; }
    setMicrophone('asking');
    page.notice(MIC_TEXT.asking);
    media.getUserMedia({audio: true}).then(function (stream) {
      stream.getTracks().forEach(function (t) { t.stop(); });
      setMicrophone('granted');
      page.notice(MIC_TEXT.granted, 6);
    }).catch(function (e) {
      setMicrophone(e && e.name === 'NotAllowedError' ? 'denied' : 'prompt');
      page.notice(e && e.name === 'NotAllowedError' ? MIC_TEXT.denied : MIC_TEXT.missing, 8);
    });
    return false;
  };

  // Start-up ----------------------------------------------------------------------------------------
  window.addEventListener('roomie-first-frame', function () {
    $('loading').hidden = true;
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (kept) { page.persisted = kept; }).catch(function () {});
    }
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('roomie: no offline copy: ' + e); });
    }
  });

  window.addEventListener('error', function (e) {
    if (!page.failure) page.fail('crash', e.message);
  });

  function start() {
    const files = build.files;
    page.loading.total = files.js.size + files.wasm.size + files.data.size;
    showProgress();
    // The downloads start before the WebGL check: making a context can take a few hundred
    // milliseconds (software rendering), time the network can use.
    const got = Promise.all([download(files.js), compileWasm(files.wasm), download(files.data)]);
    const problem = webglProblem();
    if (problem) { page.fail(problem); got.catch(function () {}); return; }
    got.then(function (got) {
      showProgress('Starting…');
      window.Module = {
        canvas: $('canvas'),
        // The runtime's imports meet the module compiled above.
        instantiateWasm: function (imports, ready) {
          WebAssembly.instantiate(got[1], imports).then(function (instance) { ready(instance, got[1]); })
            .catch(function (e) { page.fail('start', e && e.message); });
          return {};
        },
        getPreloadedPackage: function () { return got[2]; },
        locateFile: function (name) { return name.endsWith('.data') ? files.data.name : name; },
        print: function (text) { console.log(text); },
        // The engine's log reaches standard error with its level in front.
        printErr: function (text) { if (/^\[error\]/.test(text)) console.error(text); else console.warn(text); },
        setStatus: function () {},
        onAbort: function (what) { page.fail('crash', String(what)); },
      };
      return runScript(new TextDecoder().decode(got[0]));
    }).catch(function (e) {
      page.fail('download', e && e.message);
    });
  }
  start();
})();
