// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local server on a small site of its own, over 127.0.0.1 only: what it serves and refuses,
// a short load of many clients at once, a client that never finishes its request, and the
// bound on connections.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { Agent, request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { startServer } from '../serve.mjs';

let folder; // holds the site and a file beside it
let site;
let server;
let url;
let wasm;

// 2 MB of words in a fixed pseudo-random order: it compresses, and takes gzip real work.
function wasmLike() {
  const words = ['soal', 'peta', 'skala', 'kontur', 'lempeng', 'iklim', 'penduduk', 'kota', 'desa', 'lahan'];
  let seed = 7;
  const parts = [];
  for (let size = 0; size < 2 << 20;) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const word = words[seed % words.length] + (seed % 97);
    parts.push(word);
    size += word.length + 1;
  }
  return Buffer.from(parts.join(' '));
}

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'latihan-serve-'));
  site = join(folder, 'site');
  mkdirSync(site);
  writeFileSync(join(folder, 'beside.txt'), 'root:x:0:0 beside the site');
  wasm = wasmLike();
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>Latihan</title>');
  writeFileSync(join(site, 'app.wasm'), wasm);
  mkdirSync(join(site, 'pictures'));
  writeFileSync(join(site, 'pictures', 'p.svg'), '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>');
  symlinkSync('/etc', join(site, 'etclink'));
  symlinkSync('/etc/passwd', join(site, 'passwd'));
  symlinkSync('..', join(site, 'up'));
  symlinkSync('index.html', join(site, 'same.html'));
  ({ server, url } = await startServer(site));
});

after(() => {
  server?.close();
  server?.closeAllConnections();
  rmSync(folder, { recursive: true, force: true });
});

test('the local server answers GET and HEAD only, only with files whose real path is in the site, and a picture runs no script', async () => {
  const cases = [
    ['GET', '', 200],
    ['HEAD', '', 200],
    ['GET', 'pictures/p.svg', 200],
    ['GET', 'same.html', 200],
    ['GET', 'etclink/passwd', 403],
    ['GET', 'passwd', 403],
    ['GET', 'up/beside.txt', 403],
    ['GET', 'up/site/index.html', 200],
    ['GET', '..%2f..%2fetc%2fpasswd', 403],
    ['GET', 'pictures', 404],
    ['GET', 'no-such-file.js', 404],
    ['GET', '%E0%A4%A', 400],
    ['POST', '', 405],
    ['PUT', 'index.html', 405],
    ['DELETE', 'index.html', 405],
    ['OPTIONS', '', 405],
  ];
  for (const [method, path, status] of cases) {
    const response = await fetch(url + path, { method });
    assert.equal(response.status, status, `${method} /${path}`);
    const body = await response.text();
    if (method === 'HEAD') assert.equal(body, '');
    if (status === 405) assert.equal(response.headers.get('allow'), 'GET, HEAD');
    if (status !== 200) assert.doesNotMatch(body, /root:/, `${method} /${path}`);
  }
  const picture = await fetch(url + 'pictures/p.svg');
  assert.equal(picture.headers.get('content-security-policy'), "default-src 'none'; style-src 'unsafe-inline'");
});

// One GET on a keep-alive agent: its status, body and how long it took.
function get(path, agent) {
  return new Promise((done, fail) => {
    const started = performance.now();
    request(url + path, { agent, headers: { 'accept-encoding': 'gzip' } }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, body: Buffer.concat(chunks), ms: performance.now() - started }));
      response.on('error', fail);
    }).on('error', fail).end();
  });
}

test('under 40 clients fetching the wasm at once every answer arrives whole and the page stays quick', async () => {
  const agent = new Agent({ keepAlive: true, maxSockets: 40 });
  const started = performance.now();
  const clients = Array.from({ length: 40 }, async () => {
    const answers = [];
    for (let i = 0; i < 3; ++i) answers.push(await get('app.wasm', agent));
    return answers;
  });
  const pageAgent = new Agent({ keepAlive: true });
  const page = [];
  for (let i = 0; i < 5; ++i) page.push(await get('', pageAgent));
  const answers = (await Promise.all(clients)).flat();
  const seconds = (performance.now() - started) / 1000;
  agent.destroy();
  pageAgent.destroy();

  assert.equal(answers.length, 120);
  assert.ok(answers.every((answer) => answer.status === 200 && answer.body.length === answers[0].body.length));
  assert.ok(gunzipSync(answers[0].body).equals(wasm));
  assert.ok(seconds < 20, `the 120 answers took ${seconds.toFixed(1)} s`);
  const slowestPage = Math.max(...page.map((answer) => answer.ms));
  assert.ok(slowestPage < 1500, `GET / took ${slowestPage.toFixed(0)} ms under load`);
});

test('a client that never finishes sending its request is closed', async () => {
  const socket = connect(server.address().port, '127.0.0.1');
  socket.on('error', () => {});
  socket.resume(); // reads the server's answer, so that its close is seen
  socket.write('GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ');
  const closed = await new Promise((done) => {
    const timer = setTimeout(() => done(false), 10000);
    socket.on('close', () => { clearTimeout(timer); done(true); });
  });
  socket.destroy();
  assert.ok(closed, 'the slow client was still connected after 10 s');
});

test('connections past the bound are closed at once and the others kept', async () => {
  const small = await startServer(site, 0, { maxConnections: 8 });
  const port = small.server.address().port;
  const sockets = [];
  const closed = new Set();
  for (let i = 0; i < 12; ++i) {
    const socket = connect(port, '127.0.0.1');
    socket.on('error', () => {});
    socket.resume();
    socket.on('close', () => closed.add(i));
    await new Promise((done) => socket.once('connect', done).once('close', done));
    sockets.push(socket);
  }
  await new Promise((done) => setTimeout(done, 500));
  for (const socket of sockets) socket.destroy();
  small.server.close();
  assert.deepEqual([...closed].sort((a, b) => a - b), [8, 9, 10, 11]);
});
