// Debian's Chromium, headless, driven by puppeteer-core, and the page's
// pictures compared pixel for pixel with mapgen-render's PNG files.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = '/usr/bin/chromium';

function launchBrowser() {
    // Chromium's sandbox refuses to run as root.
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    return puppeteer.launch({executablePath: CHROMIUM, headless: true, args});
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
                               startMs: Number(data.startMs)} : null;
    });
}

// On a timeout, says what the page showed and whether it was isolated.
async function waitForPicture(page, picture, timeout = 20000) {
    try {
        await page.waitForFunction(
            k => Number(document.getElementById('place').dataset.picture) === k, {timeout}, picture);
    } catch (error) {
        const state = await page.evaluate(() => ({
            isolated: window.crossOriginIsolated,
            controlled: Boolean(navigator.serviceWorker && navigator.serviceWorker.controller),
            place: document.getElementById('place').textContent,
            notice: document.getElementById('notice').textContent,
        }));
        throw new Error('picture ' + picture + ' not shown: ' + JSON.stringify(state));
    }
    return shownPlace(page);
}

module.exports = {launchBrowser, renderPictures, comparePixels, canvasShows, shownPlace,
                  waitForPicture, sleep};
