// The page around the program: its module, the picture exact on the
// device's pixels or fitted to a small screen, the keys the browser keeps,
// what the program tells the page, and what the page says when the program
// cannot run.
'use strict';
(function () {
    const script = document.currentScript;
    const canvas = document.getElementById('canvas');
    const screen = document.getElementById('screen');
    const main = document.querySelector('main');
    const keys = document.getElementById('keys');
    const place = document.getElementById('place');
    const notice = document.getElementById('notice');
    const WIDTH = canvas.width;
    const HEIGHT = canvas.height;

    // Parts of a line: text, or {code: text} shown as a command.
    function say(...parts) {
        if (!notice.hidden) notice.append(' ');
        for (const part of parts) {
            if (typeof part === 'string') {
                notice.append(part);
            } else {
                const code = document.createElement('code');
                code.textContent = part.code;
                notice.append(code);
            }
        }
        notice.hidden = false;
    }

    // Device pixels per picture pixel: one, unless the picture would not
    // fit the width, or a small screen would show it at less than two
    // thirds of the size that fits.
    const FILL_AT_LEAST = 2 / 3;
    function pictureScale(ratio) {
        const margin = parseFloat(getComputedStyle(main).marginLeft) || 0;
        const across = (document.documentElement.clientWidth - 2 * margin) * ratio / WIDTH;
        const fits = Math.min(across, (window.innerHeight - 2 * margin) * ratio / HEIGHT);
        const small = window.innerWidth < WIDTH || window.innerHeight < HEIGHT;
        if (small && fits * FILL_AT_LEAST > 1) return fits;
        return Math.min(1, across);
    }

    // The canvas lies over its place from the page's corner, moved and
    // scaled by a transform: layout rounds lengths (to 1/64 CSS pixel under
    // device emulation), a transform does not, so 640 CSS pixels times
    // 1/ratio cover 640 device pixels from a whole device pixel.
    function fitPixels() {
        const ratio = window.devicePixelRatio || 1;
        const scale = pictureScale(ratio);
        screen.style.width = WIDTH * scale / ratio + 'px';
        screen.style.height = HEIGHT * scale / ratio + 'px';
        screen.toggleAttribute('data-fit', scale !== 1);
        const box = screen.getBoundingClientRect();
        const x = Math.round((box.left + window.scrollX) * ratio);
        const y = Math.round((box.top + window.scrollY) * ratio);
        canvas.style.transform = `translate(${x / ratio}px, ${y / ratio}px) scale(${scale / ratio})`;
    }
    function watchRatio() {
        const ratio = window.devicePixelRatio || 1;
        window.matchMedia('(resolution: ' + ratio + 'dppx)').addEventListener('change', () => {
            fitPixels();
            watchRatio();
        }, {once: true});
    }
    fitPixels();
    watchRatio();
    window.addEventListener('resize', fitPixels);
    new ResizeObserver(fitPixels).observe(document.documentElement);

    const touch = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
    if (touch) {
        document.body.dataset.touch = '';
        keys.textContent = keys.dataset.touch;
        document.getElementById('touch-controls').hidden = false;
    }

    function toggleFullScreen() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else {
            screen.requestFullscreen().catch(error => say('Full screen refused: ' + error.message));
        }
    }
    // In full screen every key is the program's, as far as the browser
    // lets the page have them.
    document.addEventListener('fullscreenchange', () => {
        if (!navigator.keyboard || !navigator.keyboard.lock) return;
        if (document.fullscreenElement) {
            navigator.keyboard.lock().catch(() => {});
        } else {
            navigator.keyboard.unlock();
        }
    });
    document.getElementById('full-screen').addEventListener('click', toggleFullScreen);
    document.getElementById('leave-full-screen').addEventListener('click', toggleFullScreen);

    // A key event as the program's keyboard handler reads it.
    function sendKey(type, key, code, keyCode, ctrlKey) {
        const event = new KeyboardEvent(type, {key, code, ctrlKey, bubbles: true, cancelable: true});
        Object.defineProperty(event, 'keyCode', {get: () => keyCode});
        Object.defineProperty(event, 'which', {get: () => keyCode});
        window.dispatchEvent(event);
    }

    const ALT_KEY_CODE = 18;
    const ENTER_KEY_CODE = 13;
    const PAUSE_KEY_CODE = 19;
    const CANCEL_KEY_CODE = 3;
    const PROGRAM_KEYS_WITH_CTRL = ['NumLock', 'ScrollLock', 'Pause', 'Cancel'];
    // Outside full screen the browser keeps its shortcuts: reload, zoom,
    // developer tools, its own full screen, copying a selection.
    function browserKeeps(event) {
        if (document.fullscreenElement) return false;
        if (/^F([1-9]|1[0-2])$/.test(event.key)) return true;
        if (['Control', 'Alt', 'Meta', 'Shift', 'AltGraph'].includes(event.key)) return false;
        return (event.ctrlKey && !PROGRAM_KEYS_WITH_CTRL.includes(event.key)) || event.metaKey ||
            event.altKey;
    }
    let altReleasedForProgram = false;
    window.addEventListener('keydown', event => {
        if (document.activeElement === document.body) canvas.focus();
        if (event.altKey && event.key === 'Enter') {
            // The browser's full screen, which only a key press may ask
            // for; the program takes the Enter as a key, not as a switch of
            // its own, which a page cannot make.
            event.preventDefault();
            event.stopImmediatePropagation();
            if (event.repeat) return;
            toggleFullScreen();
            if (!altReleasedForProgram) sendKey('keyup', 'Alt', 'AltLeft', ALT_KEY_CODE, false);
            altReleasedForProgram = true;
            sendKey('keydown', 'Enter', 'Enter', ENTER_KEY_CODE, false);
        } else if (browserKeeps(event)) {
            // The program still takes the key; its handler cannot cancel it.
            event.preventDefault = () => {};
        }
    }, {capture: true});
    window.addEventListener('keyup', event => {
        if (event.key === 'Alt') altReleasedForProgram = false;
        if (event.key === 'Enter' && altReleasedForProgram && event.isTrusted) {
            event.stopImmediatePropagation();
            sendKey('keyup', 'Enter', 'Enter', ENTER_KEY_CODE, false);
        }
    }, {capture: true});
    // Ctrl+Break reaches a page as "Cancel": it is Ctrl+Pause to the program.
    for (const type of ['keydown', 'keyup']) {
        window.addEventListener(type, event => {
            if (event.keyCode !== CANCEL_KEY_CODE) return;
            event.stopImmediatePropagation();
            sendKey(type, 'Pause', 'Pause', PAUSE_KEY_CODE, true);
        }, {capture: true});
    }
    // A touch screen has no keys: a tap is one, a double tap two, and a
    // long press no menu.
    canvas.addEventListener('touchstart', event => {
        event.preventDefault();
        canvas.focus();
        sendKey('keydown', ' ', 'Space', 32, false);
        sendKey('keyup', ' ', 'Space', 32, false);
    }, {passive: false});
    canvas.addEventListener('contextmenu', event => event.preventDefault());

    // The address names the picture shown; another address, typed or
    // reached by Back or Forward, starts the run it names.
    let shownLink = null;
    function followAddress() {
        if (shownLink !== null && location.hash !== shownLink) location.reload();
    }
    window.addEventListener('hashchange', followAddress);
    window.addEventListener('popstate', followAddress);
    // After the end, a new run from the time of day.
    document.getElementById('again').addEventListener('click', () => {
        location.replace(location.pathname + location.search);
    });

    // While the tab is hidden the display loop rests; shown again, its
    // next pass draws the picture of the moment.
    // (It runs once the first picture is shown, until the end.)
    let resting = false;
    document.addEventListener('visibilitychange', () => {
        if (document.hidden && place.dataset.picture !== undefined &&
            document.body.dataset.ended === undefined) {
            window.Module.pauseMainLoop();
            resting = true;
        } else if (!document.hidden && resting) {
            window.Module.resumeMainLoop();
            resting = false;
        }
    });

    const files = {'mapgen.wasm': script.dataset.wasm, 'mapgen.worker.js': script.dataset.worker};
    window.Module = {
        canvas,
        arguments: [location.hash],
        locateFile: (name, folder) => folder + (files[name] || name),
        mapgenShows(run, picture, startMs, startTime) {
            shownLink = '#state=' + run + '&first=' + picture;
            history.replaceState(history.state, '', shownLink);
            place.textContent = '';
            place.append('Run --state ' + run + ', picture ' + picture + ': this run starts at ' +
                         startTime + '. ');
            const anchor = document.createElement('a');
            anchor.href = shownLink;
            anchor.id = 'link';
            anchor.textContent = 'Link to this picture';
            place.append(anchor);
            Object.assign(place.dataset, {run, picture, startMs, startTime});
        },
        mapgenBadLink: say,
        mapgenFailed: say,
        mapgenEnded(status) {
            if (document.fullscreenElement) document.exitFullscreen();
            document.body.dataset.ended = '';
            document.body.dataset.status = status;
            place.textContent = '';
            document.getElementById('ended').hidden = false;
        },
    };

    function startModule() {
        const module = document.createElement('script');
        module.src = script.dataset.module;
        module.onerror = () => say('The program (' + script.dataset.module + ') did not load ' +
                                   'from this host. Reload the page; if it stays, put the ' +
                                   'whole site on the host again.');
        document.body.append(module);
    }

    // The path of this page's folder, from a file:// address.
    function folderOfFile() {
        const path = decodeURIComponent(location.pathname).replace(/^\/([A-Za-z]:\/)/, '$1');
        return path.slice(0, path.lastIndexOf('/') + 1) || '.';
    }
    function shellWord(text) {
        return /^[\w.\/:-]+$/.test(text) ? text : "'" + text.replace(/'/g, "'\\''") + "'";
    }

    const HEADERS = 'Cross-Origin-Opener-Policy and Cross-Origin-Embedder-Policy headers';
    const NEEDS = 'The program runs in threads, which a browser gives only a cross-origin ' +
        'isolated page: ';
    // How long the service worker may take to make the page isolated.
    const ISOLATION_WAIT_MS = 4000;
    const RELOADS = 'mapgenIsolationReloads';

    // Threads need shared memory, which only a cross-origin isolated page
    // has. Without the host's headers coi-serviceworker makes the page so,
    // reloading it once its worker runs; a page that came without the worker
    // (a reload that bypassed it, Back or Forward) is loaded again through it.
    function startIsolated() {
        if (location.protocol === 'file:') {
            place.textContent = '';
            say('This page is a file: the program needs it served by a web server. ' +
                'Serve its folder with ',
                {code: 'python3 -m http.server --bind 127.0.0.1 --directory ' +
                       shellWord(folderOfFile()) + ' 8000'},
                ' and open http://localhost:8000/.');
            return;
        }
        if (window.crossOriginIsolated) {
            sessionStorage.removeItem(RELOADS);
            startModule();
            return;
        }
        place.textContent = '';
        if (!window.isSecureContext || !('serviceWorker' in navigator)) {
            say(NEEDS + 'this browser makes it so only at a secure address (https, or ' +
                'localhost). Open the page at its https address.');
            return;
        }
        if (!window.mapgenIsolator) {
            say(NEEDS + 'this host sends no ' + HEADERS + ', and coi-serviceworker.js, which ' +
                'makes the page so without them, did not load beside index.html. Put it back, ' +
                'or have the host send the headers.');
            return;
        }
        const reloads = Number(sessionStorage.getItem(RELOADS) || 0);
        const stuck = () => {
            sessionStorage.removeItem(RELOADS);
            say(NEEDS + 'this host sends no ' + HEADERS + ', and the page\'s service worker ' +
                '(coi-serviceworker.js) did not make it so. Have the host send the headers, ' +
                'or allow this site\'s service worker (a private window or a setting may ' +
                'block it).');
        };
        if (reloads >= 2) return stuck();
        const reload = () => {
            sessionStorage.setItem(RELOADS, reloads + 1);
            location.reload();
        };
        if (navigator.serviceWorker.controller) return reload();
        place.textContent = 'Starting the program…';
        navigator.serviceWorker.register(document.querySelector('script[src$="coi-serviceworker.js"]').src)
            .then(() => navigator.serviceWorker.ready)
            .then(() => setTimeout(reload, 500),
                  error => {
                      place.textContent = '';
                      say(NEEDS + 'this host sends no ' + HEADERS + ', and the page\'s ' +
                          'service worker could not register: ' + error.message + ' Have ' +
                          'the host send the headers.');
                  });
        setTimeout(() => {
            if (notice.hidden) {
                place.textContent = '';
                stuck();
            }
        }, ISOLATION_WAIT_MS);
    }
    startIsolated();
})();
