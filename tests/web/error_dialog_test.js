// The run-time error dialog in a page is the browser's modal yes/no
// question, asked from the program's worker thread: its text, and Yes going
// on, No ending the program.
//   node error_dialog_test.js PROBE_DIR
'use strict';
const assert = require('assert/strict');
const {serveSite} = require('./site_server');
const {launchBrowser} = require('./browser');

const [folder] = process.argv.slice(2);

(async () => {
    const server = await serveSite(folder, {isolationHeaders: true});
    const browser = await launchBrowser();
    let failed = 0;
    try {
        for (const [answer, outcome] of [[true, 'the program goes on'], [false, 'the program ends']]) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const asked = new Promise(resolve => page.once('dialog', dialog => {
                resolve({type: dialog.type(), message: dialog.message()});
                return answer ? dialog.accept() : dialog.dismiss();
            }));
            await page.goto(server.url + 'error_dialog_probe.html');
            try {
                const dialog = await asked;
                assert.equal(dialog.type, 'confirm');
                assert.equal(dialog.message,
                             'Unhandled Error #9\n\nLine:57\nSubscript out of range\nContinue?');
                await page.waitForFunction(o => document.title === o, {timeout: 5000}, outcome);
                console.log('ok   answered ' + (answer ? 'Yes' : 'No') + ': ' + outcome);
            } catch (error) {
                ++failed;
                console.log('FAIL answered ' + (answer ? 'Yes' : 'No') + ': ' + (error.stack || error));
            }
            await context.close();
        }
    } finally {
        await browser.close();
        await server.close();
    }
    process.exit(failed === 0 ? 0 : 1);
})();
