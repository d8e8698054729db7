// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small static file server for the built site, on 127.0.0.1 only: `make serve-web` uses it,
// and so do the browser tests and the benchmark. It compresses with gzip when the browser
// asks, as a school's web server would, once for each version of a file. It serves only files
// whose real path, links followed, lies in the site; only GET and HEAD; and it closes a client
// that is slow to send its request or one past the bound on connections.
import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const compress = promisify(gzip);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Bounds a local server needs: a lab of browsers keeps a few connections each.
const defaults = { maxConnections: 1000, headersTimeoutMs: 5000, requestTimeoutMs: 30000 };

// The file's bytes and their gzip, kept while its size and time stay the same. The gzip is made
// the first time a browser asks for it, off the request loop, and shared by every later answer.
function fileCache() {
  const files = new Map();
  return async (path, info) => {
    const known = files.get(path);
    if (known && known.mtimeMs === info.mtimeMs && known.size === info.size) return known;
    const body = await readFile(path);
    let gzipped;
    const entry = { mtimeMs: info.mtimeMs, size: info.size, body, gzipped: () => (gzipped ??= compress(body, { level: 9 })) };
    files.set(path, entry);
    return entry;
  };
}

const inside = (base, path) => path === base || path.startsWith(base + sep);

// The real path of an asked-for file and its stat, or the status that answers it: 403 for a
// path, or a link, that leads out of the site, 404 for anything but a file in it.
async function locate(base, asked) {
  if (!inside(base, asked)) return { status: 403 };
  try {
    // A link inside the site may point anywhere: what counts is where it leads.
    const file = await realpath(asked);
    if (!inside(base, file)) return { status: 403 };
    const info = await stat(file);
    return info.isFile() ? { file, info } : { status: 404 };
  } catch {
    return { status: 404 };
  }
}

// Serves `root`; port 0 takes a free one. Resolves to { server, url }.
export async function startServer(root, port = 0, options = {}) {
  const { maxConnections, headersTimeoutMs, requestTimeoutMs } = { ...defaults, ...options };
  const base = await realpath(root);
  const cached = fileCache();
  const server = createServer({
    headersTimeout: headersTimeoutMs,
    requestTimeout: requestTimeoutMs,
    connectionsCheckingInterval: Math.min(1000, headersTimeoutMs),
  }, async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { allow: 'GET, HEAD', 'content-type': 'text/plain' }).end('only GET and HEAD');
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400, { 'content-type': 'text/plain' }).end('bad address');
      return;
    }
    const asked = normalize(join(base, path.endsWith('/') ? path + 'index.html' : path));
    const found = await locate(base, asked);
    const entry = found.file && await cached(found.file, found.info).catch(() => undefined);
    if (!entry) {
      const status = found.status ?? 404;
      response.writeHead(status, { 'content-type': 'text/plain' }).end(status === 403 ? 'outside the site' : 'not found');
      return;
    }
    const file = found.file;
    const headers = { 'content-type': types[extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache', vary: 'accept-encoding' };
    // A picture opened on its own is a document of the site: it may draw, never run script.
    if (extname(file) === '.svg') headers['content-security-policy'] = "default-src 'none'; style-src 'unsafe-inline'";
    let body = entry.body;
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = await entry.gzipped();
      headers['content-encoding'] = 'gzip';
    }
    headers['content-length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.maxConnections = maxConnections;
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root = 'build-web/site', port = '8080'] = process.argv.slice(2);
  const { url } = await startServer(root, Number(port));
  console.log(`Serving ${root} at ${url} (Ctrl+C stops)`);
}
