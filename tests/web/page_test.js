// The web page in headless Chromium against the normal build's
// mapgen-render: the first picture from the time of day and the next ones
// after keys, pixel for pixel in the canvas and in screenshots at two
// device-pixel ratios; Pause, the end keys, Alt+Enter, a link and a
// malformed one. Served with the isolation headers, or without them and
// isolated by the page's service worker.
//   node page_test.js SITE_DIR MAPGEN_RENDER headers|no-headers
'use strict';
const assert = require('assert/strict');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serveSite} = require('./site_server');
const {launchBrowser, renderPictures, comparePixels, canvasShows, shownPlace, waitForPicture,
       sleep} = require('./browser');

const [site, render, mode] = process.argv.slice(2);
if (!site || !render || !['headers', 'no-headers'].includes(mode)) {
    console.error('usage: node page_test.js SITE_DIR MAPGEN_RENDER headers|no-headers');
    process.exit(2);
}

const MS_PER_DAY = 86400000;

function msOfDay(date) {
    return ((date.getHours() * 60 + date.getMinutes()) * 60 + date.getSeconds()) * 1000 +
        date.getMilliseconds();
}

// As mapgen-render --time takes it.
function timeText(ms) {
    const two = n => String(n).padStart(2, '0');
    const s = Math.floor(ms / 1000);
    return two(Math.floor(s / 3600)) + ':' + two(Math.floor(s / 60) % 60) + ':' + two(s % 60) +
        '.' + String(ms % 1000).padStart(3, '0');
}

async function expectShows(page, png, what) {
    const result = await canvasShows(page, png);
    assert.equal(result.differ, 0, what + ': ' + JSON.stringify(result));
}

// Screenshot of the canvas, device pixels, against the picture.
async function expectScreenshotShows(page, png, what) {
    const box = await (await page.$('#canvas')).boundingBox();
    const shot = Buffer.from(await page.screenshot({clip: box, captureBeyondViewport: false}));
    const result = await comparePixels(page, png, shot);
    assert.equal(result.differ, 0, what + ' (screenshot): ' + JSON.stringify(result));
    return shot;
}

// What mapgen-render --find says of a screenshot.
function findInScreenshot(render, shot) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mapgen-web-find-'));
    try {
        const file = path.join(folder, 'screenshot.png');
        fs.writeFileSync(file, shot);
        return childProcess.execFileSync(render, ['--find', file], {encoding: 'utf8'});
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

async function openPage(browser, url,
                        {deviceScaleFactor = 1, width = 800, height = 700, hasTouch = false} = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width, height, deviceScaleFactor, hasTouch});
    const errors = [];
    page.on('pageerror', error => errors.push(error.message));
    await page.goto(url);
    return {page, context, errors};
}

// The page and its workers with their clock set so that the time of day
// reads `hours:minutes:seconds` at the moment the page is opened.
async function openPageAtClock(browser, url, site, hours, minutes, seconds) {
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
        if (!request.url().endsWith('/mapgen.worker.js')) return request.continue();
        return request.respond({
            status: 200, contentType: 'text/javascript',
            headers: {'Cross-Origin-Embedder-Policy': 'require-corp',
                      'Cross-Origin-Opener-Policy': 'same-origin'},
            body: shiftClock + fs.readFileSync(path.join(site, 'mapgen.worker.js'), 'utf8'),
        });
    });
    await page.goto(url);
    return {page, context};
}

async function pressAltEnter(page) {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
}

const cases = {
    // A page opened at 11:59:59 by its clock waits for the second to change
    // and draws the run of 12:00:00, as a desktop run does.
    async pageClockSeedsTheRun(browser, url) {
        // Without the headers the service worker fetches the worker's
        // script, out of the test's reach.
        if (mode !== 'headers') return 'the service worker fetches the worker script';
        const {page, context} = await openPageAtClock(browser, url, site, 11, 59, 59);
        const place = await waitForPicture(page, 1);
        assert.equal(place.startMs, 12 * 3600 * 1000, 'started at ' + timeText(place.startMs));
        const pictures = renderPictures(render, ['--time', '12:00:00'], 1, 2);
        await expectShows(page, pictures[0], 'picture 1 of 12:00:00');
        await page.keyboard.press('a');
        await waitForPicture(page, 2);
        await expectShows(page, pictures[1], 'picture 2 of 12:00:00');
        await context.close();
    },

    // Seeded from the time of day as a desktop run is; keys go on.
    async timeOfDayAndKeys(browser, url) {
        const before = msOfDay(new Date());
        const {page, context, errors} = await openPage(browser, url);
        const place = await waitForPicture(page, 1);
        const after = msOfDay(new Date());
        // The run names a time between loading and its picture, within a
        // tick of the clock and the wait for its second.
        const since = (place.startMs - before + MS_PER_DAY) % MS_PER_DAY;
        assert.ok(since <= (after - before + MS_PER_DAY) % MS_PER_DAY + 100,
                  `start ${timeText(place.startMs)} not between ${timeText(before)} and ` +
                  timeText(after));
        assert.equal(await page.title(), 'Untitled');
        const pictures = renderPictures(render, ['--time', timeText(place.startMs)], 1, 3);
        const byState = renderPictures(render, ['--state', String(place.run)], 1, 1);
        assert.ok(byState[0].equals(pictures[0]), 'the run named is not the one the time starts');
        await expectShows(page, pictures[0], 'picture 1');
        const shot = await expectScreenshotShows(page, pictures[0], 'picture 1');
        // --find names the page's run from its screenshot.
        const found = findInScreenshot(render, shot);
        assert.match(found, new RegExp(`^--state ${place.run} --first 1 draws it`), found);
        await page.keyboard.press('a');
        assert.equal((await waitForPicture(page, 2)).run, place.run);
        await expectShows(page, pictures[1], 'picture 2 after a');
        await page.keyboard.press('Space');
        await waitForPicture(page, 3);
        await expectShows(page, pictures[2], 'picture 3 after Space');
        assert.match(await page.$eval('#link', a => a.getAttribute('href')),
                     new RegExp(`^#state=${place.run}&first=3$`));
        assert.deepEqual(errors, []);
        await context.close();
    },

    // At a device-pixel ratio of 2 the canvas is still one device pixel
    // to a picture pixel.
    async sharpAtDeviceRatioTwo(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=4321&first=1',
                                               {deviceScaleFactor: 2});
        await waitForPicture(page, 1);
        const [picture] = renderPictures(render, ['--state', '4321'], 1, 1);
        await expectShows(page, picture, 'canvas');
        await expectScreenshotShows(page, picture, 'at ratio 2');
        await context.close();
    },

    // A link draws its run from its picture on, and keys go on from there.
    async linkOpensItsPicture(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=63208&first=5');
        const place = await waitForPicture(page, 5);
        assert.equal(place.run, 63208);
        const pictures = renderPictures(render, ['--state', '63208'], 5, 2);
        await expectShows(page, pictures[0], 'picture 5 of the link');
        await page.keyboard.press('Enter');
        await waitForPicture(page, 6);
        await expectShows(page, pictures[1], 'picture 6 after Enter');
        assert.equal(await page.$eval('#notice', p => p.hidden), true);
        // Another link in the same page opens its own picture.
        await page.evaluate(() => { location.hash = '#state=4321&first=2'; });
        await page.waitForFunction(() => document.getElementById('place').dataset.run === '4321',
                                   {timeout: 10000});
        await waitForPicture(page, 2);
        const [other] = renderPictures(render, ['--state', '4321'], 2, 1);
        await expectShows(page, other, 'picture 2 of the second link');
        await context.close();
    },

    // A malformed link says so and starts from the time of day.
    async malformedLinkSaysSo(browser, url) {
        const {page, context} = await openPage(browser, url + '#state=70000&first=2');
        const place = await waitForPicture(page, 1);
        const notice = await page.$eval('#notice', p => (p.hidden ? '' : p.textContent));
        assert.match(notice, /names no picture: its state is not a whole number/);
        const [picture] = renderPictures(render, ['--time', timeText(place.startMs)], 1, 1);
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
    // as closing the window does; the page offers a new start.
    async endKeysEnd(browser, url) {
        for (const key of ['Cancel', 'ScrollLock']) {
            const {page, context} = await openPage(browser, url + '#state=7&first=1');
            await waitForPicture(page, 1);
            await page.keyboard.down('Control');
            await page.keyboard.press(key);
            await page.keyboard.up('Control');
            await page.waitForFunction(() => document.body.dataset.ended === 'yes',
                                       {timeout: 5000});
            assert.equal(await page.$eval('#ended', p => p.hidden), false, key);
            assert.equal(await page.$eval('body', body => body.dataset.status), '0', key);
            await page.click('#again');
            await page.waitForFunction(() => document.body.dataset.ended !== 'yes' &&
                                       document.getElementById('place').dataset.picture === '1',
                                       {timeout: 10000});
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

    // Alt+Enter: the browser's full screen, the picture enlarged and sharp
    // with black at the sides; Alt+Enter again leaves it.
    async altEnterFullScreen(browser, url) {
        // Wider than the picture: black at the left and right.
        const {page, context} = await openPage(browser, url + '#state=4321&first=1',
                                               {width: 1000, height: 600});
        await waitForPicture(page, 1);
        await pressAltEnter(page);
        await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                   {timeout: 5000});
        const full = await page.$eval('#canvas', c => {
            const style = getComputedStyle(c);
            return {width: c.getBoundingClientRect().width, fit: style.objectFit,
                    rendering: style.imageRendering,
                    back: getComputedStyle(c.parentElement).backgroundColor};
        });
        assert.equal(full.fit, 'contain');
        assert.equal(full.rendering, 'pixelated');
        assert.equal(full.back, 'rgb(0, 0, 0)');
        assert.equal(full.width, 1000, 'not the whole screen');
        // Alt alone was a key press, as on the desktop; the picture it drew
        // shows full screen as in the window, with black at the sides.
        await waitForPicture(page, 2);
        const [, second] = renderPictures(render, ['--state', '4321'], 1, 2);
        await expectShows(page, second, 'picture 2 full screen');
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
        await pressAltEnter(page);
        await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});
        assert.equal(await page.$eval('#canvas', c => c.getBoundingClientRect().width), 640);
        // Leaving as the browser does on Escape (headless Chromium keeps
        // that key for the page) counts: the next Alt+Enter enters again.
        await pressAltEnter(page);
        await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                   {timeout: 5000});
        await page.evaluate(() => document.exitFullscreen());
        await pressAltEnter(page);
        await page.waitForFunction(() => document.fullscreenElement?.id === 'screen',
                                   {timeout: 5000});
        await context.close();
    },
};

(async () => {
    const server = await serveSite(site, {isolationHeaders: mode === 'headers'});
    const browser = await launchBrowser();
    let failed = 0;
    try {
        for (const [name, run] of Object.entries(cases)) {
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
