// A static server of one folder on a free loopback port, sending the
// headers that make a page cross-origin isolated only when asked: a plain
// host sends none, and the page must then isolate itself. As a plain host
// it can also answer as most do, with each file's Last-Modified and no
// Cache-Control (which lets a browser keep a file as long as it guesses),
// and be given another folder, as a host is given a new build.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.txt': 'text/plain; charset=utf-8',
    '.ico': 'image/x-icon',
};

// Resolves to {url, close(), serveFolder(folder)} once listening. `files`
// answers some names with other bodies (null: not found).
function serveSite(folder, {isolationHeaders, lastModified = false, files = {}}) {
    let root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
        if (!file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        const headers = {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'};
        if (isolationHeaders) {
            headers['Cross-Origin-Opener-Policy'] = 'same-origin';
            headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
        }
        const given = files[path.relative(root, file)];
        if (given !== undefined) {
            response.writeHead(given === null ? 404 : 200, headers).end(given === null ? '' : given);
            return;
        }
        fs.stat(file, (error, stat) => {
            if (error || !stat.isFile()) {
                response.writeHead(404).end();
                return;
            }
            if (lastModified) {
                const since = Date.parse(request.headers['if-modified-since'] || '');
                headers['Last-Modified'] = stat.mtime.toUTCString();
                if (since >= Math.floor(stat.mtimeMs / 1000) * 1000) {
                    response.writeHead(304, headers).end();
                    return;
                }
            }
            fs.readFile(file, (readError, body) => {
                if (readError) {
                    response.writeHead(404).end();
                    return;
                }
                response.writeHead(200, headers).end(body);
            });
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: 'http://127.0.0.1:' + server.address().port + '/',
                serveFolder: other => { root = path.resolve(other); },
                close: () => new Promise(done => {
                    server.closeAllConnections();
                    server.close(done);
                }),
            });
        });
    });
}

module.exports = {serveSite};
