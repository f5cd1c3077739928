// Preloaded into a web test or benchmark that drives the page in a browser
// (node -r), with the site built with SDL2_TABLE_LOG: adds each SDL 2
// function a page called, one a line, to the file SDL2_CALLS_FILE.
//   SDL2_CALLS_FILE=calls.txt NODE_PATH=build-web/npm/node_modules \
//     node -r ./deps/web/sdl2_table/log_calls.js tests/web/page_test.js ...
'use strict';
const fs = require('fs');
const puppeteer = require('puppeteer-core');

const file = process.env.SDL2_CALLS_FILE;
const launch = puppeteer.launch.bind(puppeteer);
puppeteer.launch = async options => {
    const browser = await launch(options);
    browser.on('targetcreated', async target => {
        const page = await target.page();
        if (!page) return;
        page.on('console', message => {
            const found = /^sdl2_table called (SDL_\w+)/.exec(message.text());
            if (found) fs.appendFileSync(file, found[1] + '\n');
        });
    });
    return browser;
};
