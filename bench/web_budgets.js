// Prints the web page's figures for its budgets, measured in headless
// Chromium: the first picture after loading, the next after a key, the CPU
// the page takes while it waits, shown and in a hidden tab (beside a blank
// tab's), and the site's size gzipped.
//   NODE_PATH=build-web/npm/node_modules node bench/web_budgets.js build-web/site [RUNS]
// Run it under `taskset -c 0,1` for the figures of 2 cores.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serveSite} = require('../tests/web/site_server');
const {launchBrowser, sleep} = require('../tests/web/browser');

const [site, runsText = '5'] = process.argv.slice(2);
const RUNS = Number(runsText);
const IDLE_MS = 10000;
const SETTLE_MS = 2000;

async function pictureShown(page, picture) {
    await page.waitForFunction(
        k => Number(document.getElementById('place')?.dataset.picture) === k,
        {polling: 5, timeout: 20000}, picture);
}

// The browser's processes now: CPU seconds so far by id, and their types.
async function processTimes(browser) {
    const session = await browser.target().createCDPSession();
    const {processInfo} = await session.send('SystemInfo.getProcessInfo');
    await session.detach();
    return new Map(processInfo.map(process => [process.id, process]));
}

// Percent of a core over `ms` by type of process (renderer is the page and
// its workers) and in all, of the processes there at both ends.
async function cpuWhileWaiting(browser, ms) {
    const before = await processTimes(browser);
    await sleep(ms);
    const after = await processTimes(browser);
    const percent = {all: 0};
    for (const [id, process] of after) {
        if (!before.has(id)) continue;
        const share = (process.cpuTime - before.get(id).cpuTime) / (ms / 1000) * 100;
        percent[process.type] = (percent[process.type] || 0) + share;
        percent.all += share;
    }
    return percent;
}

function summary(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return `median ${sorted[sorted.length >> 1].toFixed(2)}, max ${sorted[sorted.length - 1].toFixed(2)}`;
}

(async () => {
    const files = fs.readdirSync(site).filter(name => fs.statSync(path.join(site, name)).isFile());
    let gzipped = 0;
    for (const name of files) {
        gzipped += zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length;
    }
    console.log(`site gzipped: ${(gzipped / 1024).toFixed(0)} KB (${files.join(', ')})`);

    for (const isolationHeaders of [true, false]) {
        const server = await serveSite(site, {isolationHeaders});
        const browser = await launchBrowser();
        const first = [];
        const again = [];
        const next = [];
        const idle = {};
        const hidden = {};
        const blank = {};
        for (let run = 0; run < RUNS; ++run) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const loading = Date.now();
            await page.goto(server.url);
            await pictureShown(page, 1);
            first.push(Date.now() - loading);
            // Opened again in the same browser, as a user's reload: the
            // service worker, where there is one, is installed by now.
            // (DevTools' own reload bypasses it.)
            const reloading = Date.now();
            await Promise.all([page.waitForNavigation(), page.evaluate(() => location.reload())]);
            await pictureShown(page, 1);
            again.push(Date.now() - reloading);
            for (let picture = 2; picture <= 4; ++picture) {
                const pressed = Date.now();
                await page.keyboard.press('a');
                await pictureShown(page, picture);
                next.push(Date.now() - pressed);
            }
            // The last picture presented and the key's release handled.
            await sleep(SETTLE_MS);
            const percent = await cpuWhileWaiting(browser, IDLE_MS);
            for (const [type, value] of Object.entries(percent)) {
                (idle[type] = idle[type] || []).push(value);
            }
            // Another tab in front hides this one; then a blank tab alone.
            const front = await context.newPage();
            await front.bringToFront();
            await page.waitForFunction(() => document.hidden, {timeout: 5000});
            await sleep(SETTLE_MS);
            const hiddenPercent = await cpuWhileWaiting(browser, IDLE_MS);
            await page.bringToFront();
            await page.waitForFunction(() => !document.hidden, {timeout: 5000});
            await page.close();
            await sleep(SETTLE_MS);
            const blankPercent = await cpuWhileWaiting(browser, IDLE_MS);
            for (const [type, value] of Object.entries(hiddenPercent)) {
                (hidden[type] = hidden[type] || []).push(value);
            }
            for (const [type, value] of Object.entries(blankPercent)) {
                (blank[type] = blank[type] || []).push(value);
            }
            await context.close();
        }
        await browser.close();
        await server.close();
        const how = isolationHeaders ? 'with isolation headers' : 'without (service worker)';
        console.log(`${how}: first picture after loading ${summary(first)} ms, ` +
                    `after loading again ${summary(again)} ms; ` +
                    `next picture after a key ${summary(next)} ms`);
        for (const [what, figures] of [['waiting', idle], ['hidden', hidden],
                                       ['a blank tab instead', blank]]) {
            for (const [type, values] of Object.entries(figures)) {
                console.log(`  ${what} ${IDLE_MS / 1000} s, ${type} processes: ${summary(values)} ` +
                            `(${values.map(v => v.toFixed(2)).join(' ')}) % of a core`);
            }
        }
    }
})();
