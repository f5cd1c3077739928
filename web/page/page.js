// The page around the program: its module, the picture one canvas pixel
// to one device pixel, the keys the browser keeps for itself, and what the
// program tells the page.
'use strict';
(function () {
    const canvas = document.getElementById('canvas');
    const screen = document.getElementById('screen');
    const place = document.getElementById('place');
    const notice = document.getElementById('notice');

    function say(line) {
        notice.textContent = notice.hidden ? line : notice.textContent + ' ' + line;
        notice.hidden = false;
    }

    // One canvas pixel on one device pixel, whatever the zoom or screen.
    function fitPixels() {
        const ratio = window.devicePixelRatio || 1;
        canvas.style.width = canvas.width / ratio + 'px';
        canvas.style.height = canvas.height / ratio + 'px';
        window.matchMedia('(resolution: ' + ratio + 'dppx)')
            .addEventListener('change', fitPixels, {once: true});
    }
    fitPixels();

    function twoDigits(n) {
        return String(n).padStart(2, '0');
    }
    // As mapgen-render --time takes it.
    function timeOfDay(ms) {
        const seconds = Math.floor(ms / 1000);
        const text = twoDigits(Math.floor(seconds / 3600)) + ':' +
            twoDigits(Math.floor(seconds / 60) % 60) + ':' + twoDigits(seconds % 60);
        return ms % 1000 === 0 ? text : text + '.' + String(ms % 1000).padStart(3, '0');
    }

    function toggleFullScreen() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else {
            screen.requestFullscreen().catch(error => say('Full screen refused: ' + error.message));
        }
    }

    // A key event as the program's keyboard handler reads it.
    function sendKey(type, key, code, keyCode, ctrlKey) {
        const event = new KeyboardEvent(type, {key, code, ctrlKey, bubbles: true, cancelable: true});
        Object.defineProperty(event, 'keyCode', {get: () => keyCode});
        Object.defineProperty(event, 'which', {get: () => keyCode});
        window.dispatchEvent(event);
    }

    const PAUSE_KEY_CODE = 19;
    const CANCEL_KEY_CODE = 3;
    window.addEventListener('keydown', event => {
        if (document.activeElement !== canvas) canvas.focus();
        if (event.altKey && event.key === 'Enter') {
            // The browser's full screen, which only a key press may ask for.
            event.preventDefault();
            event.stopImmediatePropagation();
            if (!event.repeat) toggleFullScreen();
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
    // A touch screen has no keys: a tap is one.
    canvas.addEventListener('touchstart', event => {
        event.preventDefault();
        canvas.focus();
        sendKey('keydown', ' ', 'Space', 32, false);
        sendKey('keyup', ' ', 'Space', 32, false);
    }, {passive: false});
    // A new link opens its picture.
    window.addEventListener('hashchange', () => location.reload());
    document.getElementById('again').addEventListener('click', () => location.reload());
    canvas.focus();

    window.Module = {
        canvas,
        arguments: [location.hash],
        mapgenShows(run, picture, startMs) {
            const link = '#state=' + run + '&first=' + picture;
            place.textContent = '';
            place.append('Run --state ' + run + ', picture ' + picture +
                         ', started by the time of day ' + timeOfDay(startMs) + '. ');
            const anchor = document.createElement('a');
            anchor.href = link;
            anchor.id = 'link';
            anchor.textContent = 'Link to this picture';
            place.append(anchor);
            place.dataset.run = run;
            place.dataset.picture = picture;
            place.dataset.startMs = startMs;
        },
        mapgenBadLink(line) {
            say(line + ' The run starts from the time of day.');
        },
        mapgenFailed(line) {
            say(line);
        },
        mapgenEnded(status) {
            document.getElementById('ended').hidden = false;
            document.body.dataset.ended = 'yes';
            document.body.dataset.status = status;
        },
    };

    // Threads need shared memory, which only a cross-origin isolated page
    // has. coi-serviceworker reloads the page to make it so, but may do it
    // before its worker is active, and a reload may come back without the
    // worker (a reload that bypasses it): then the page reloads once the
    // worker is ready, a few times at most, and else says so.
    const RELOADS = 'mapgenIsolationReloads';
    if (!window.crossOriginIsolated) {
        const reloads = Number(sessionStorage.getItem(RELOADS) || 0);
        if (!window.isSecureContext || !('serviceWorker' in navigator)) {
            say('This page needs a secure address (https, or localhost) to run.');
        } else if (reloads < 3) {
            sessionStorage.setItem(RELOADS, reloads + 1);
            navigator.serviceWorker.ready.then(() => location.reload());
        } else {
            sessionStorage.removeItem(RELOADS);
            say('This browser did not isolate the page, which the program needs: ' +
                'reload the page to try again.');
        }
        return;
    }
    sessionStorage.removeItem(RELOADS);
    const module = document.createElement('script');
    module.src = 'mapgen.js';
    document.body.append(module);
})();
