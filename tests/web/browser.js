// Debian's Chromium, headless, driven by puppeteer-core, and the page's
// pictures compared pixel for pixel with mapgen-render's PNG files.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = '/usr/bin/chromium';
const FIREFOX = '/usr/bin/firefox-esr';

// Chromium, or Firefox over WebDriver BiDi; `args` and `defaultViewport`
// as puppeteer takes them (a screen's own scale is a Chromium argument).
// Firefox's `prefs` are its settings.
function launchBrowser({browser = 'chromium', args = [], defaultViewport, prefs} = {}) {
    if (browser === 'firefox') {
        return puppeteer.launch({browser: 'firefox', executablePath: FIREFOX, headless: true,
                                 args, defaultViewport, extraPrefsFirefox: prefs});
    }
    // Chromium's sandbox refuses to run as root.
    const sandbox = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    return puppeteer.launch({executablePath: CHROMIUM, headless: true, args: [...sandbox, ...args],
                             defaultViewport});
}

// mapgen-render's pictures of a run, as PNG files in order.
function renderPictures(render, startArgs, first, count) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mapgen-web-'));
    try {
        childProcess.execFileSync(render, [...startArgs, '--first', String(first), '--count',
                                           String(count), '--out', folder]);
        return fs.readdirSync(folder).filter(name => name.endsWith('.png')).sort()
            .map(name => fs.readFileSync(path.join(folder, name)));
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

// In the page: the pixels of a PNG (base64) and of the canvas, or of a
// second PNG, compared in RGB; the count that differ and the first.
async function comparePixels(page, expectedPng, actualPng) {
    return page.evaluate(async (expected, actual) => {
        async function pngPixels(base64) {
            const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
            const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none',
                                                          premultiplyAlpha: 'none'});
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            return context.getImageData(0, 0, bitmap.width, bitmap.height);
        }
        const want = await pngPixels(expected);
        let have;
        if (actual) {
            have = await pngPixels(actual);
        } else {
            const canvas = document.getElementById('canvas');
            have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        }
        if (have.width !== want.width || have.height !== want.height) {
            return {size: have.width + 'x' + have.height, differ: -1};
        }
        let differ = 0;
        let first = null;
        for (let i = 0; i < want.data.length; i += 4) {
            for (let c = 0; c < 3; ++c) {
                if (want.data[i + c] !== have.data[i + c]) {
                    if (first === null) {
                        const pixel = i / 4;
                        first = {x: pixel % want.width, y: Math.floor(pixel / want.width),
                                 want: Array.from(want.data.slice(i, i + 3)),
                                 have: Array.from(have.data.slice(i, i + 3))};
                    }
                    ++differ;
                    break;
                }
            }
        }
        return {differ, first};
    }, expectedPng.toString('base64'), actualPng ? actualPng.toString('base64') : null);
}

// A screenshot of the picture's place in device pixels, as a PNG: the
// page's top left corner to past the place, cut at the device pixels that
// the place's box, rounded, names. Exact pictures fill it exactly.
async function pictureShot(page) {
    const {x, y, width, height, ratio} = await page.evaluate(() => {
        const box = document.getElementById('screen').getBoundingClientRect();
        const r = window.devicePixelRatio;
        return {x: (box.left + window.scrollX) * r, y: (box.top + window.scrollY) * r,
                width: box.width * r, height: box.height * r, ratio: r};
    });
    const clip = {x: 0, y: 0, width: Math.ceil((x + width) / ratio) + 2,
                  height: Math.ceil((y + height) / ratio) + 2};
    const shot = Buffer.from(await page.screenshot({clip, captureBeyondViewport: false}));
    const cut = await page.evaluate(async (base64, left, top, w, h) => {
        const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
        const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none',
                                                      premultiplyAlpha: 'none'});
        const canvas = new OffscreenCanvas(w, h);
        canvas.getContext('2d').drawImage(bitmap, -left, -top);
        const bytes = new Uint8Array(await (await canvas.convertToBlob()).arrayBuffer());
        let text = '';
        for (const byte of bytes) text += String.fromCharCode(byte);
        return btoa(text);
    }, shot.toString('base64'), Math.round(x), Math.round(y), Math.round(width), Math.round(height));
    return Buffer.from(cut, 'base64');
}

function sleep(ms) {
    return new Promise(resolve => setTimeout(resolve, ms));
}

// Waits, up to `ms`, for the canvas to show the picture; the last
// comparison either way.
async function canvasShows(page, png, ms = 3000) {
    const until = Date.now() + ms;
    for (;;) {
        const result = await comparePixels(page, png);
        if (result.differ === 0 || Date.now() > until) return result;
        await sleep(50);
    }
}

// What the page says it shows: run, picture and the time that starts it.
async function shownPlace(page) {
    return page.evaluate(() => {
        const data = document.getElementById('place').dataset;
        return data.picture ? {run: Number(data.run), picture: Number(data.picture),
                               startMs: Number(data.startMs), startTime: data.startTime} : null;
    });
}

// On a timeout, says what the page showed and whether it was isolated.
async function waitForPicture(page, picture, timeout = 20000) {
    try {
        await page.waitForFunction(
            k => Number(document.getElementById('place')?.dataset.picture) === k, {timeout}, picture);
    } catch (error) {
        const state = await page.evaluate(() => ({
            isolated: window.crossOriginIsolated,
            controlled: Boolean(navigator.serviceWorker && navigator.serviceWorker.controller),
            address: location.href,
            place: document.getElementById('place')?.textContent,
            notice: document.getElementById('notice')?.textContent,
        }));
        throw new Error('picture ' + picture + ' not shown: ' + JSON.stringify(state));
    }
    return shownPlace(page);
}

module.exports = {launchBrowser, renderPictures, comparePixels, canvasShows, shownPlace,
                  waitForPicture, pictureShot, sleep};
