// The web page in a headless browser against the normal build's
// mapgen-render: the first picture from the time of day and the next ones
// after keys, pixel for pixel in the canvas and in screenshots at every
// device-pixel ratio from 0.5 to 4 (a screen's own scale and device
// emulation); a phone's screen and taps; the keys the desktop has and the
// browser's own; links and the address; what the page says where it cannot
// run; a new build reaching a returning visitor. Served with the isolation
// headers, or without them and isolated by the page's service worker; in
// Chromium, or the main cases in Firefox.
//   node page_test.js SITE_DIR MAPGEN_RENDER headers|no-headers [chromium|firefox]
//     [SOURCE_DIR MODULE_DIR]
// SOURCE_DIR and MODULE_DIR (the project and the web build's folder of
// mapgen.js) let the test make a second build of the site.
'use strict';
const assert = require('assert/strict');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serveSite} = require('./site_server');
const {launchBrowser, renderPictures, comparePixels, canvasShows, shownPlace, waitForPicture,
       pictureShot, sleep} = require('./browser');

const [site, render, mode, browserName = 'chromium', sourceDir, moduleDir] = process.argv.slice(2);
if (!site || !render || !['headers', 'no-headers'].includes(mode) ||
    !['chromium', 'firefox'].includes(browserName)) {
    console.error('usage: node page_test.js SITE_DIR MAPGEN_RENDER headers|no-headers ' +
                  '[chromium|firefox] [SOURCE_DIR MODULE_DIR]');
    process.exit(2);
}
const firefox = browserName === 'firefox';
// Key names: Firefox over BiDi takes characters.
const SPACE = firefox ? ' ' : 'Space';

const MS_PER_DAY = 86400000;

function msOfDay(date) {
    return ((date.getHours() * 60 + date.getMinutes()) * 60 + date.getSeconds()) * 1000 +
        date.getMilliseconds();
}

async function expectShows(page, png, what) {
    const result = await canvasShows(page, png);
    assert.equal(result.differ, 0, what + ': ' + JSON.stringify(result));
}

// The screenshot of the picture's place, device pixels, against the picture.
async function expectScreenshotShows(page, png, what) {
    const shot = await pictureShot(page);
    const result = await comparePixels(page, png, shot);
    assert.equal(result.differ, 0, what + ' (screenshot): ' + JSON.stringify(result));
    return shot;
}

function temporaryFolder() {
    return fs.mkdtempSync(path.join(os.tmpdir(), 'mapgen-web-'));
}

// What mapgen-render --find says of a screenshot.
function findInScreenshot(shot) {
    const folder = temporaryFolder();
    try {
        const file = path.join(folder, 'screenshot.png');
        fs.writeFileSync(file, shot);
        return childProcess.execFileSync(render, ['--find', file], {encoding: 'utf8'});
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

// `beforeLoad` runs in the page before its scripts, at each load.
async function openPage(browser, url, {deviceScaleFactor = 1, width = 800, height = 700,
                                       hasTouch = false, beforeLoad} = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width, height, deviceScaleFactor, hasTouch});
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    const errors = [];
    page.on('pageerror', error => errors.push(error.message));
    await page.goto(url);
    return {page, context, errors};
}

// The page and its workers with their clock set so that the time of day
// reads `hours:minutes:seconds` at the moment the page is opened.
async function openPageAtClock(browser, url, hours, minutes, seconds) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 800, height: 700});
    const target = new Date();
    target.setHours(hours, minutes, seconds, 0);
    const shiftClock = `(() => {
        const shift = ${target.getTime() - Date.now()};
        const RealDate = Date;
        class ShiftedDate extends RealDate {
            constructor(...given) { if (given.length === 0) super(RealDate.now() + shift); else super(...given); }
            static now() { return RealDate.now() + shift; }
        }
        self.Date = ShiftedDate;
    })();\n`;
    await page.evaluateOnNewDocument(shiftClock);
    // The program thread's worker reads the clock: its script gets the same.
    await page.setRequestInterception(true);
    page.on('request', request => {
        const name = path.basename(new URL(request.url()).pathname);
        if (!/^mapgen\.\w+\.worker\.js$/.test(name)) return request.continue();
        return request.respond({
            status: 200, contentType: 'text/javascript',
            headers: {'Cross-Origin-Embedder-Policy': 'require-corp',
                      'Cross-Origin-Opener-Policy': 'same-origin'},
            body: shiftClock + fs.readFileSync(path.join(site, name), 'utf8'),
        });
    });
    await page.goto(url);
    return {page, context};
}

// Presses that come closer than the program looks for keys make one
// picture, on the desktop too: each waits for its picture.
async function pressKeys(page, keys) {
    let {picture} = await shownPlace(page);
    for (const key of keys.slice(0, -1)) {
        await page.keyboard.down(key);
        await waitForPicture(page, ++picture);
    }
    await page.keyboard.press(keys[keys.length - 1]);
    await waitForPicture(page, ++picture);
    for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
    return picture;
}

async function pressAltEnter(page) {
    return pressKeys(page, ['Alt', 'Enter']);
}

async function notice(page) {
    return page.$eval('#notice', p => (p.hidden ? '' : p.textContent));
}

async function waitForNotice(page, ms) {
    await page.waitForFunction(() => !document.getElementById('notice').hidden, {timeout: ms});
    return notice(page);
}

const RATIOS = [0.5, 0.75, 0.9, 1, 1.1, 1.25, 4 / 3, 1.5, 1.75, 2, 2.25, 2.625, 2.75, 3, 3.5, 4];
// The whole table once in each browser, a few ratios on the other host.
function ratios() {
    return mode === 'headers' || firefox ? RATIOS : [1.1, 2.25, 3];
}
// Room for the picture at 1:1 on a desktop at any of them.
function desktopViewport(ratio) {
    return {width: Math.max(800, Math.ceil(700 / ratio)), height: Math.max(700, Math.ceil(560 / ratio))};
}

// The picture exact at one ratio: canvas, screenshot, and --find's answer.
async function expectExactAt(page, picture, ratio, how) {
    const what = how + ' at ratio ' + ratio.toFixed(3);
    await expectShows(page, picture, what);
    const shot = await expectScreenshotShows(page, picture, what);
    const found = findInScreenshot(shot);
    assert.match(found, /^--state 4321 --first 1 draws it/, what + ': ' + found);
}

// Every case runs in Chromium; the main ones in Firefox too.
const MAIN = new Set(['timeOfDayAndKeys', 'exactAtEveryEmulatedRatio', 'exactAtEveryScreenScale',
                      'linkOpensItsPicture', 'altEnterFullScreen']);

const cases = {
    // A page opened at 11:59:59 by its clock waits for the second to change
    // and draws the run of 12:00:00, as a desktop run does.
    async pageClockSeedsTheRun(browser, url) {
        // Without the headers the service worker fetches the worker's
        // script, out of the test's reach.
        if (mode !== 'headers') return 'the service worker fetches the worker script';
        const {page, context} = await openPageAtClock(browser, url, 11, 59, 59);
        const place = await waitForPicture(page, 1);
        assert.equal(place.startTime, '12:00:00.000');
        const pictures = renderPictures(render, ['--time', '12:00:00'], 1, 2);
        await expectShows(page, pictures[0], 'picture 1 of 12:00:00');
        await page.keyboard.press('a');
        await waitForPicture(page, 2);
        await expectShows(page, pictures[1], 'picture 2 of 12:00:00');
        await context.close();
    },

    // Seeded from the time of day as a desktop run is; keys go on; the
    // address follows the picture.
    async timeOfDayAndKeys(browser, url) {
        const before = msOfDay(new Date());
        const {page, context, errors} = await openPage(browser, url);
        const place = await waitForPicture(page, 1);
        const after = msOfDay(new Date());
        // The run names a time between loading and its picture, within a
        // tick of the clock and the wait for its second.
        const since = (place.startMs - before + MS_PER_DAY) % MS_PER_DAY;
        assert.ok(since <= (after - before + MS_PER_DAY) % MS_PER_DAY + 100,
                  `start ${place.startTime} not between ${before} and ${after} ms of the day`);
        assert.equal(await page.title(), 'Untitled');
        // The window's icon, a Windows .ico of three sizes.
        assert.deepEqual(await page.evaluate(async () => {
            const reply = await fetch(document.querySelector('link[rel=icon]').href);
            return Array.from(new Uint8Array(await reply.arrayBuffer()).slice(0, 6));
        }), [0, 0, 1, 0, 3, 0]);
        assert.match(await page.$eval('#place', p => p.textContent),
                     new RegExp(`^Run --state ${place.run}, picture 1: this run starts at ` +
                                place.startTime.replace(/\./g, '\\.') + '\\. Link to this picture$'));
        const pictures = renderPictures(render, ['--time', place.startTime], 1, 3);
        const byState = renderPictures(render, ['--state', String(place.run)], 1, 1);
        assert.ok(byState[0].equals(pictures[0]), 'the run named is not the one the time starts');
        await expectShows(page, pictures[0], 'picture 1');
        const shot = await expectScreenshotShows(page, pictures[0], 'picture 1');
        // --find names the page's run from its screenshot.
        const found = findInScreenshot(shot);
        assert.match(found, new RegExp(`^--state ${place.run} --first 1 draws it`), found);
        await page.keyboard.press('a');
        assert.equal((await waitForPicture(page, 2)).run, place.run);
        await expectShows(page, pictures[1], 'picture 2 after a');
        await page.keyboard.press(SPACE);
        await waitForPicture(page, 3);
        await expectShows(page, pictures[2], 'picture 3 after Space');
        // The address is the picture's link, with no new history entry.
        const address = await page.evaluate(() => ({hash: location.hash, length: history.length,
                                                    link: document.getElementById('link')
                                                        .getAttribute('href')}));
        assert.equal(address.hash, `#state=${place.run}&first=3`);
        assert.equal(address.link, address.hash);
        assert.deepEqual(errors, []);
        await context.close();
    },

    // Under device emulation (1/64 CSS pixel layout) the picture covers
    // 640x480 device pixels from a whole one at every ratio, and again
    // when the ratio and the size change under it.
    async exactAtEveryEmulatedRatio(browser, url) {
        const [picture] = renderPictures(render, ['--state', '4321'], 1, 1);
        for (const ratio of ratios()) {
            const {page, context} = await openPage(browser, url + '#state=4321&first=1',
                                                   {deviceScaleFactor: ratio, ...desktopViewport(ratio)});
            await waitForPicture(page, 1);
            await expectExactAt(page, picture, ratio, 'emulated');
            await context.close();
        }
        const {page, context} = await openPage(browser, url + '#state=4321&first=1',
                                               {deviceScaleFactor: 1.5, ...desktopViewport(1.5)});
        await waitForPicture(page, 1);
        // As DevTools' devices do, each with its own size too: a ratio alone
        // changed by emulation tells a page nothing.
        for (const [ratio, wider] of [[2.75, 10], [0.9, 20], [4 / 3, 30]]) {
            const {width, height} = desktopViewport(ratio);
            await page.setViewport({deviceScaleFactor: ratio, width: width + wider, height});
            await page.waitForFunction(r => Math.abs(window.devicePixelRatio - r) < 1e-6, {}, ratio);
            await sleep(200);
            await expectExactAt(page, picture, ratio, 'changed to');
        }
        await context.close();
    },

    // With a screen's own scale, the same.
    async exactAtEveryScreenScale(_, url) {
        const [picture] = renderPictures(render, ['--state', '4321'], 1, 1);
        for (const ratio of ratios()) {
            const {width, height} = desktopViewport(ratio);
            const scaled = await launchBrowser(firefox
                ? {browser: 'firefox', args: [`--width=${width}`, `--height=${height}`],
                   defaultViewport: null, prefs: {'layout.css.devPixelsPerPx': String(ratio)}}
                : {args: [`--force-device-scale-factor=${ratio}`, `--window-size=${width},${height}`],
                   defaultViewport: null});
            try {
                const page = await scaled.newPage();
                // A tab behind another has its timers held back (Firefox).
                await page.bringToFront();
                await page.goto(url + '#state=4321&first=1');
                await waitForPicture(page, 1);
                await expectExactAt(page, picture, ratio, 'screen scale');
            } finally {
                await scaled.close();
            }
        }
    },

    // A link draws its run from its picture on, and keys go on from there;
    // a field it does not know is named and ignored.
    async linkOpensItsPicture(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=63208&first=5&x=1');
        const place = await waitForPicture(page, 5);
        assert.equal(place.run, 63208);
        assert.equal(await notice(page), "This link's field 'x' was ignored: the page knows only " +
                     'state and first.');
        const pictures = renderPictures(render, ['--state', '63208'], 5, 2);
        await expectShows(page, pictures[0], 'picture 5 of the link');
        await page.keyboard.press('Enter');
        await waitForPicture(page, 6);
        await expectShows(page, pictures[1], 'picture 6 after Enter');
        // Another link in the same page opens its own picture.
        await page.evaluate(() => { location.hash = '#state=4321&first=2'; });
        await page.waitForFunction(() => document.getElementById('place')?.dataset.run === '4321',
                                   {timeout: 10000});
        await waitForPicture(page, 2);
        const [other] = renderPictures(render, ['--state', '4321'], 2, 1);
        await expectShows(page, other, 'picture 2 of the second link');
        await context.close();
    },

    // Back and Forward between two links draw the run each address names,
    // isolated by whichever means the host allows.
    async backAndForward(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=63208&first=5');
        await waitForPicture(page, 5);
        await page.keyboard.press('a');
        await waitForPicture(page, 6);
        await page.evaluate(() => { location.hash = '#state=4321&first=2'; });
        await page.waitForFunction(() => document.getElementById('place')?.dataset.run === '4321',
                                   {timeout: 10000});
        for (const [go, run] of [['goBack', 63208], ['goForward', 4321]]) {
            await page[go]();
            const shown = await page.waitForFunction(r => {
                const data = document.getElementById('place')?.dataset || {};
                return data.run === String(r) && location.hash === `#state=${r}&first=${data.picture}` &&
                    Number(data.picture);
            }, {timeout: 15000}, run).then(handle => handle.jsonValue());
            const [picture] = renderPictures(render, ['--state', String(run)], shown, 1);
            await expectShows(page, picture, go + ': picture ' + shown + ' of ' + run);
        }
        await context.close();
    },

    // A malformed link says so and starts from the time of day.
    async malformedLinkSaysSo(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=70000&first=2');
        const place = await waitForPicture(page, 1);
        assert.match(await notice(page), /names no picture: its state is not a whole number.* The run starts from the time of day\.$/);
        const [picture] = renderPictures(render, ['--time', place.startTime], 1, 1);
        await expectShows(page, picture, 'picture 1 from the time of day');
        await context.close();
    },

    // Pause and Ctrl+Num Lock are key presses that hold before the next
    // picture until another key.
    async pauseHolds(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=100&first=1');
        await waitForPicture(page, 1);
        const pictures = renderPictures(render, ['--state', '100'], 1, 4);
        await expectShows(page, pictures[0], 'picture 1');
        let shown = 0;
        for (const [modifier, key] of [[null, 'Pause'], ['Control', 'NumLock']]) {
            if (modifier) {
                await page.keyboard.down(modifier);
                ++shown;
                await waitForPicture(page, shown + 1);
                await expectShows(page, pictures[shown], 'after ' + modifier + ' alone');
            }
            await page.keyboard.press(key);
            if (modifier) await page.keyboard.up(modifier);
            await sleep(500);
            assert.equal((await shownPlace(page)).picture, shown + 1, key + ' did not hold');
            assert.equal((await comparePixels(page, pictures[shown])).differ, 0,
                         key + ' changed the picture');
            await page.keyboard.press('a');
            ++shown;
            await waitForPicture(page, shown + 1);
            await expectShows(page, pictures[shown], 'the key after ' + key);
        }
        await context.close();
    },

    // Ctrl+Break (a page's "Cancel") and Ctrl+Scroll Lock end the program
    // as closing the window does; the page then offers no keys, and a new
    // start runs from the time of day, not from the link.
    async endKeysEnd(browser, url) {
        for (const key of ['Cancel', 'ScrollLock']) {
            const {page, context} = await openPage(browser, url + '#state=7&first=1');
            await waitForPicture(page, 1);
            await page.keyboard.down('Control');
            await page.keyboard.press(key);
            await page.keyboard.up('Control');
            await page.waitForFunction(() => document.body.dataset.ended !== undefined,
                                       {timeout: 5000});
            const shown = await page.evaluate(() => ['ended', 'keys', 'screen'].map(
                id => document.getElementById(id).getClientRects().length > 0));
            assert.deepEqual(shown, [true, false, false], key + ': ended, keys, picture shown');
            assert.equal(await page.$eval('body', body => body.dataset.status), '0', key);
            await page.click('#again');
            await page.waitForFunction(() => document.body.dataset.ended === undefined &&
                                       document.getElementById('place')?.dataset.picture === '1',
                                       {timeout: 10000});
            assert.equal(await page.evaluate(() => window.Module.arguments[0]), '',
                         'a new start ran the link again');
            await context.close();
        }
    },

    // A mouse click does nothing, as in the window; a tap is a key press.
    async clickNothingTapKey(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=4321&first=1',
                                               {hasTouch: true});
        await waitForPicture(page, 1);
        const pictures = renderPictures(render, ['--state', '4321'], 1, 2);
        await page.click('#canvas');
        await sleep(500);
        assert.equal((await shownPlace(page)).picture, 1, 'a click drew the next picture');
        await expectShows(page, pictures[0], 'picture 1 after a click');
        await page.tap('#canvas');
        await waitForPicture(page, 2);
        await expectShows(page, pictures[1], 'picture 2 after a tap');
        await context.close();
    },

    // A phone: the picture fills the width, sharp, and --find names it from
    // a screenshot; the line says what a tap does; a double tap is two taps,
    // not a zoom; a long press no menu; a button goes full screen and back.
    async phone(_, url) {
        const phone = await launchBrowser({defaultViewport: {width: 390, height: 844,
            deviceScaleFactor: 3, isMobile: true, hasTouch: true}});
        try {
            const page = await phone.newPage();
            await page.goto(url + '#state=4321&first=1');
            await waitForPicture(page, 1);
            const layout = await page.evaluate(() => ({
                width: document.getElementById('screen').getBoundingClientRect().width,
                room: document.documentElement.clientWidth,
                keys: document.getElementById('keys').textContent,
                button: document.getElementById('full-screen').getClientRects().length > 0,
                rendering: getComputedStyle(document.getElementById('canvas')).imageRendering,
            }));
            assert.ok(layout.width >= layout.room * 0.9, JSON.stringify(layout));
            assert.equal(layout.rendering, 'pixelated');
            assert.match(layout.keys, /^Tap the picture/);
            assert.ok(layout.button, 'no full screen button');
            const found = findInScreenshot(await pictureShot(page));
            assert.match(found, /^--state 4321 --first 1 draws it/, found);
            const pictures = renderPictures(render, ['--state', '4321'], 1, 3);
            await page.tap('#canvas');
            await sleep(80);
            await page.tap('#canvas');
            await waitForPicture(page, 3);
            await expectShows(page, pictures[2], 'picture 3 after a double tap');
            assert.equal(await page.evaluate(() => window.visualViewport.scale), 1, 'zoomed');
            assert.equal(await page.$eval('#canvas', c => !c.dispatchEvent(
                new MouseEvent('contextmenu', {bubbles: true, cancelable: true}))), true,
                'a long press would open a menu');
            await page.tap('#full-screen');
            await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                       {timeout: 5000});
            await page.tap('#leave-full-screen');
            await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});
        } finally {
            await phone.close();
        }
    },

    // Alt+Enter: the browser's full screen, the picture enlarged and sharp
    // with black at the sides and no pointer, the keyboard asked for; as
    // on the desktop, Alt and Enter are two key presses, two pictures.
    async altEnterFullScreen(browser, url) {
        // Wider than the picture: black at the left and right.
        const {page, context} = await openPage(browser, url + '#state=4321&first=1',
                                               {width: 1000, height: 600, beforeLoad: () => {
            window.keyboardLocks = 0;
            if (navigator.keyboard) {
                navigator.keyboard.lock = () => Promise.resolve(++window.keyboardLocks);
            }
        }});
        await waitForPicture(page, 1);
        assert.equal(await pressAltEnter(page), 3);
        await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                   {timeout: 5000});
        const full = await page.$eval('#canvas', c => {
            const style = getComputedStyle(c);
            return {width: c.getBoundingClientRect().width === window.innerWidth, fit: style.objectFit,
                    rendering: style.imageRendering, pointer: style.cursor,
                    back: getComputedStyle(c.parentElement).backgroundColor};
        });
        assert.deepEqual(full, {width: true, fit: 'contain', rendering: 'pixelated',
                                pointer: 'none', back: 'rgb(0, 0, 0)'});
        if (!firefox) assert.equal(await page.evaluate(() => window.keyboardLocks), 1);
        await sleep(300);
        assert.equal((await shownPlace(page)).picture, 3, 'Alt+Enter is more than two key presses');
        const pictures = renderPictures(render, ['--state', '4321'], 1, 5);
        await expectShows(page, pictures[2], 'picture 3 full screen');
        const side = await page.evaluate(async shot => {
            const blob = await (await fetch('data:image/png;base64,' + shot)).blob();
            const bitmap = await createImageBitmap(blob);
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            const pixel = x => Array.from(context.getImageData(x, bitmap.height >> 1, 1, 1).data
                .slice(0, 3));
            return [pixel(50), pixel(bitmap.width - 50)];
        }, Buffer.from(await page.screenshot()).toString('base64'));
        assert.deepEqual(side, [[0, 0, 0], [0, 0, 0]]);
        assert.equal(await pressAltEnter(page), 5);
        await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});
        await expectShows(page, pictures[4], 'picture 5 back in the page');
        assert.equal(await page.$eval('#canvas', c => c.getBoundingClientRect().width), 640);
        // Leaving as the browser does on Escape (headless Chromium keeps
        // that key for the page) counts: the next Alt+Enter enters again.
        await pressAltEnter(page);
        await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                   {timeout: 5000});
        await page.evaluate(() => document.exitFullscreen());
        await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});
        await pressAltEnter(page);
        await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                   {timeout: 5000});
        await context.close();
    },

    // A held Alt+Enter switches once, and the held Enter repeats as any
    // held key does on the desktop.
    async heldAltEnter(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=4321&first=1');
        await waitForPicture(page, 1);
        await page.keyboard.down('Alt');
        await page.keyboard.down('Enter');
        await sleep(1500);
        await page.keyboard.up('Enter');
        await page.keyboard.up('Alt');
        const shown = (await shownPlace(page)).picture;
        assert.ok(shown >= 10, 'a held Enter drew only up to picture ' + shown);
        assert.equal(await page.evaluate(() => document.fullscreenElement?.id), 'screen');
        await context.close();
    },

    // Outside full screen the browser keeps its shortcuts (the page does
    // not cancel them) and the program still takes each as a key; in full
    // screen the program has them all.
    async browserShortcutsStay(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=4321&first=1');
        await waitForPicture(page, 1);
        await page.evaluate(() => {
            window.addEventListener('keydown', event => {
                window.lastCancelled = event.defaultPrevented;
            });
        });
        const press = async (keys, cancelled) => {
            await pressKeys(page, keys);
            assert.equal(await page.evaluate(() => window.lastCancelled), cancelled,
                         keys.join('+'));
        };
        await press(['F12'], false);
        await press(['Control', 'c'], false);
        await press(['Control', 'Shift', 'I'], false);
        await pressAltEnter(page);
        await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                   {timeout: 5000});
        await press(['F12'], true);
        await context.close();
    },

    // Opened from disk: the command that serves its folder, at once.
    async openedFromDisk(browser) {
        if (mode !== 'headers') return 'one host is enough';
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto('file://' + path.resolve(site, 'index.html'));
        const said = await waitForNotice(page, 2000);
        assert.ok(said.includes('python3 -m http.server --bind 127.0.0.1 --directory ' +
                                path.resolve(site) + '/ 8000'), said);
        await context.close();
    },

    // Without the headers and without a working service worker the page
    // says what is wrong: at once when the worker's script is missing,
    // within seconds when the worker does not isolate the page.
    async noWorkerSaysSo(browser) {
        if (mode !== 'no-headers') return 'the headers isolate the page';
        const doesNothing = `if (typeof window === 'undefined') {
            self.addEventListener('install', () => self.skipWaiting());
            self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));
        } else {
            window.coi.shouldRegister();
            navigator.serviceWorker.register(document.currentScript.src);
        }`;
        for (const [worker, ms, expected] of [[null, 2000, /coi-serviceworker\.js.*did not load/],
                                              [doesNothing, 12000, /did not make it so/]]) {
            const server = await serveSite(site, {isolationHeaders: false,
                                                  files: {'coi-serviceworker.js': worker}});
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.goto(server.url);
            assert.match(await waitForNotice(page, ms), expected);
            await context.close();
            await server.close();
        }
    },

    // A visitor returning after a new build, to a host that sends each
    // file's Last-Modified and no Cache-Control, gets the new page and the
    // new module together, in a new tab and on a reload.
    async newBuildReachesAReturningVisitor(browser) {
        if (!sourceDir) return 'no source folder to make a second build from';
        const folder = temporaryFolder();
        try {
            const first = path.join(folder, 'first');
            const second = path.join(folder, 'second');
            fs.cpSync(site, first, {recursive: true});
            // The second build: a page and a module that differ.
            const page = path.join(folder, 'page');
            const module = path.join(folder, 'module');
            fs.cpSync(path.join(sourceDir, 'web', 'page'), page, {recursive: true});
            fs.appendFileSync(path.join(page, 'page.js'), 'window.mapgenSecondBuild = true;\n');
            fs.mkdirSync(module);
            for (const name of ['mapgen.js', 'mapgen.wasm', 'mapgen.worker.js']) {
                fs.copyFileSync(path.join(moduleDir, name), path.join(module, name));
            }
            fs.appendFileSync(path.join(module, 'mapgen.js'), '\n// the second build\n');
            childProcess.execFileSync('cmake', [`-DPAGE_DIR=${page}`, `-DMODULE_DIR=${module}`,
                `-DSERVICE_WORKER=${path.join(site, 'coi-serviceworker.js')}`,
                `-DICON=${path.join(site, 'favicon.ico')}`, `-DSITE=${second}`,
                '-P', path.join(sourceDir, 'web', 'site_files.cmake')]);
            // Old enough that a browser keeps them for hours on a guess.
            const touch = (dir, days) => {
                const when = new Date(Date.now() - days * MS_PER_DAY);
                for (const name of fs.readdirSync(dir)) fs.utimesSync(path.join(dir, name), when, when);
            };
            touch(first, 30);
            touch(second, 20);
            const server = await serveSite(first, {isolationHeaders: mode === 'headers',
                                                   lastModified: true});
            const context = await browser.createBrowserContext();
            const visit = await context.newPage();
            await visit.goto(server.url + '#state=4321&first=1');
            await waitForPicture(visit, 1);
            const loaded = pageOf => pageOf.evaluate(() => ({
                second: window.mapgenSecondBuild === true,
                files: performance.getEntriesByType('resource').map(e => e.name.split('/').pop())
                    .filter(name => /^(page|mapgen)\./.test(name)).sort(),
            }));
            assert.equal((await loaded(visit)).second, false);
            server.serveFolder(second);
            const secondFiles = fs.readdirSync(second).filter(n => /^(page|mapgen)\./.test(n) &&
                !n.endsWith('.css')).sort();
            const again = await context.newPage();
            await again.goto(server.url + '#state=4321&first=1');
            await again.waitForFunction(() => window.mapgenSecondBuild === true &&
                                        document.getElementById('place')?.dataset.picture === '1',
                                        {timeout: 20000});
            const seen = await loaded(again);
            for (const name of secondFiles) {
                assert.ok(seen.files.includes(name), 'new tab: ' + name + ' not in ' + seen.files);
            }
            // A reload is of the tab in front.
            await visit.bringToFront();
            await Promise.all([visit.waitForNavigation(), visit.evaluate(() => location.reload())]);
            await visit.waitForFunction(() => window.mapgenSecondBuild === true &&
                                        document.getElementById('place')?.dataset.picture !== undefined,
                                        {timeout: 20000});
            await context.close();
            await server.close();
        } finally {
            fs.rmSync(folder, {recursive: true, force: true});
        }
    },
};

// MAPGEN_WEB_CASES=name,name runs those alone.
const only = process.env.MAPGEN_WEB_CASES && process.env.MAPGEN_WEB_CASES.split(',');

(async () => {
    const server = await serveSite(site, {isolationHeaders: mode === 'headers'});
    const browser = await launchBrowser({browser: browserName});
    let failed = 0;
    try {
        for (const [name, run] of Object.entries(cases)) {
            if ((firefox && !MAIN.has(name)) || (only && !only.includes(name))) continue;
            try {
                const skipped = await run(browser, server.url);
                console.log((skipped ? 'skip ' : 'ok   ') + name + (skipped ? ': ' + skipped : ''));
            } catch (error) {
                ++failed;
                console.log('FAIL ' + name + ': ' + (error.stack || error));
            }
        }
    } finally {
        await browser.close();
        await server.close();
    }
    process.exit(failed === 0 ? 0 : 1);
})();
