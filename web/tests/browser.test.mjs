// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web app in headless Chromium, served from 127.0.0.1: an attempt played by taps on the
// controls' accessible names, the dialogs, the answer key, the retry, the corner menu, the back
// gesture, leaving, and a reload with the network off.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { startServer } from '../serve.mjs';
import { launchChromium } from '../chromium.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.LATIHAN_SITE || join(repo, 'build-web', 'site');
const singleFile = pathToFileURL(resolve(site, '..', 'latihan-geografi.html')).href;
const bank = (suffix) => JSON.parse(readFileSync(join(repo, 'content', `${suffix}.json`), 'utf8')).questions;
const bankKeys = (suffix) => bank(suffix).map((question) => 'abcde'.indexOf(question.key));
// A bank text as a screen reader says it: markup dropped, spaces run together.
const plain = (html) => html.replace(/<[^>]*>/g, ' ').replace(/&nbsp;/g, ' ').replace(/&amp;/g, '&')
  .replace(/\s+/g, ' ').trim();

let server;
let url;
let browser;

before(async () => {
  ({ server, url } = await startServer(site));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openPhone() {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
  await page.goto(url);
  return { page, errors };
}

// The button with exactly this accessible name, once it is there.
const button = (page, name) => page.waitForSelector(`::-p-aria([name="${name}"][role="button"])`, { timeout: 5000 });
const tap = async (page, name) => (await button(page, name)).click();
// A cell of the sheet's strip, swiped into the strip's view first as a finger would.
async function tapCell(page, name) {
  const cell = await button(page, name);
  await cell.evaluate((element) => element.scrollIntoView({ block: 'nearest' }));
  await cell.click();
}
const gone = (page, name) => page.waitForSelector(`::-p-aria([name="${name}"][role="button"])`, { hidden: true, timeout: 5000 });
const shows = (page, text) => page.waitForFunction((t) => document.body.innerText.includes(t), { timeout: 5000 }, text);
// The option of the question on screen with this letter, named with its text, scrolled to the
// middle first as a finger would, clear of the scroll cue over the body's lower edge.
async function tapOption(page, letter) {
  const option = await page.waitForSelector(`.options button[aria-label^="Pilihan ${letter}: "]`, { timeout: 5000 });
  await option.evaluate((element) => element.scrollIntoView({ block: 'center' }));
  await option.click();
}
// From the title to the first question of a UN package.
async function startUN(page, name) {
  await tap(page, 'Mulai');
  await tap(page, 'UN, Ujian Nasional');
  await tap(page, name);
  await tap(page, 'Mulai mengerjakan');
}
// Polls a check the test makes on its own side until it holds.
async function until(check, what) {
  for (const start = Date.now(); !check(); await new Promise((done) => setTimeout(done, 20))) {
    if (Date.now() - start > 5000) throw new Error(`timed out waiting for ${what}`);
  }
}
const names = (page, selector) => page.$$eval(selector, (elements) => elements.map((e) => e.getAttribute('aria-label')));

test('an attempt from the title to the score, the answer key and a retry', async () => {
  const { page, errors } = await openPhone();
  await tap(page, 'Mulai');
  await tap(page, 'UN, Ujian Nasional');
  await tap(page, 'UN Paket 01');
  await shows(page, 'Yang perlu kamu ketahui');
  await tap(page, 'Mulai mengerjakan');

  await shows(page, 'Soal 1 dari 50');
  assert.match(await page.$eval('.clock', (e) => e.textContent), /^0[12]:\d\d:\d\d$/);
  // At rest the clock counts down on screen, and says the time left in words.
  await page.waitForFunction(() => document.querySelector('.clock').textContent === '01:59:58', { timeout: 4000 });
  assert.equal(await page.$eval('.clock', (e) => e.getAttribute('aria-label')), 'Sisa waktu 1 jam 59 menit 58 detik');
  assert.deepEqual(await names(page, '.options button'),
    bank('geo')[0].options.map((text, index) => `Pilihan ${'ABCDE'[index]}: ${plain(text)}`));

  const keys = bankKeys('geo');
  const chosen = [0, 1, 2, 3]; // A, B, C, D on questions 1 to 4
  for (const [index, option] of chosen.entries()) {
    await tapOption(page, 'ABCDE'[option]);
    await shows(page, `Soal ${index + 2} dari 50`);
  }
  const sheet = await names(page, '.sheet li');
  assert.equal(sheet.length, 50);
  assert.deepEqual(sheet.slice(0, 5), ['Soal 1, jawaban A', 'Soal 2, jawaban B', 'Soal 3, jawaban C',
    'Soal 4, jawaban D', 'Soal 5, belum dijawab']);
  assert.equal(await page.$eval('.sheet li[aria-current]', (e) => e.getAttribute('aria-label')), 'Soal 5, belum dijawab');

  // The stop button asks first; going back keeps the attempt.
  await tap(page, 'Berhenti');
  await shows(page, 'Masih ada 46 soal pilihan ganda yang belum dikerjakan.');
  await tap(page, 'Kembali ke soal');
  await gone(page, 'Akhiri tes');
  await shows(page, 'Soal 5 dari 50');

  // Any key opens the same dialog, and the key does nothing else.
  await page.keyboard.press('Enter');
  await tap(page, 'Akhiri tes');
  await shows(page, 'Kamu menjawab 4 dari 50 soal pilihan ganda.');
  await tap(page, 'Lihat skor');

  const right = chosen.filter((option, index) => option === keys[index]).length;
  await page.waitForSelector(`::-p-aria([name="Skor ${right * 2} dari 100"])`, { timeout: 5000 });
  await shows(page, `Benar ${right} dari 50 soal pilihan ganda`);
  assert.match(await page.$eval('.clock', (e) => e.textContent), /^01:5\d:\d\d$|^02:00:00$/);

  await tap(page, 'Kunci jawaban');
  await shows(page, `Kunci jawaban: ${'ABCDE'[keys[0]]}`);
  await shows(page, `Jawabanmu: A — ${keys[0] === 0 ? 'benar' : 'salah'}`);
  await shows(page, '1 / 50');
  await tap(page, 'Selanjutnya');
  await shows(page, 'Soal 2 dari 50');
  await shows(page, `Jawabanmu: B — ${keys[1] === 1 ? 'benar' : 'salah'}`);
  await tap(page, 'Sebelumnya');
  await shows(page, '1 / 50');
  // A cell of the sheet opens its question's page; the pager's buttons turn on from there.
  await tapCell(page, 'Soal 50, belum dijawab');
  await shows(page, '50 / 50');
  await shows(page, 'Soal 50 dari 50');
  assert.equal(await page.$eval('.sheet [aria-current]', (e) => e.getAttribute('aria-label')), 'Soal 50, belum dijawab');
  await tap(page, 'Sebelumnya');
  await shows(page, '49 / 50');
  await tapCell(page, `Soal 2, jawaban B, ${keys[1] === 1 ? 'benar' : 'salah'}`);
  await shows(page, '2 / 50');
  await tap(page, 'Kembali ke skor');

  await tap(page, 'Ulangi');
  await shows(page, 'Mulai lagi dari awal?');
  await tap(page, 'Mulai lagi');
  await shows(page, 'Soal 1 dari 50');
  assert.equal(await page.$eval('.clock', (e) => e.textContent), '02:00:00');
  assert.deepEqual((await names(page, '.sheet li')).slice(0, 2), ['Soal 1, belum dijawab', 'Soal 2, belum dijawab']);
  assert.deepEqual(errors, []);
  await page.close();
});

test('on a phone whose start-up is slower than a frame of the opening, the opening still plays to the title', async () => {
  const page = await browser.newPage();
  // Every turn the app's start-up takes waits 150 ms, well past the opening's next frame.
  await page.evaluateOnNewDocument(() => {
    const later = window.setTimeout;
    window.setTimeout = (run, delay, ...args) => later(run, delay ? delay : 150, ...args);
  });
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
  await page.goto(url);
  // The app's first drawing sets the layout rules on the root; the title's button is the app's.
  await page.waitForFunction(() => document.documentElement.hasAttribute('style'), { timeout: 10000 });
  await tap(page, 'Mulai');
  await tap(page, 'UN, Ujian Nasional');
  await page.close();
});

test('the app\'s code is asked for only after the first screen is painted, and no larger paint follows', async () => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.largestPaints = [];
    new PerformanceObserver((list) => window.largestPaints.push(...list.getEntries().map((paint) => paint.startTime)))
      .observe({ type: 'largest-contentful-paint', buffered: true });
  });
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
  await page.goto(url);
  // The opening has played to the title: every paint it makes is behind.
  await button(page, 'Mulai');
  const { paints, code } = await page.evaluate(() => ({ paints: window.largestPaints,
    code: performance.getEntriesByName(new URL('latihan.js', location.href).href)[0].startTime }));
  assert.ok(paints.length > 0, 'the first screen is painted');
  assert.ok(Math.max(...paints) < code, `largest paints at ${paints} ms, the code asked for at ${code} ms`);
  await page.close();
});

test('a load held back past the first screen\'s paint asks for the app\'s code at once', async () => {
  // A context of its own: no service worker from an earlier visit answers the page.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // A picture that arrives late keeps the load back well after the first paint.
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!request.url().endsWith('/held-back.svg')) return request.continue();
    setTimeout(() => request.respond({ contentType: 'image/svg+xml', body: '<svg xmlns="http://www.w3.org/2000/svg"/>' }), 400);
  });
  await page.evaluateOnNewDocument(() => document.addEventListener('DOMContentLoaded', () => {
    document.body.appendChild(Object.assign(document.createElement('img'), { src: 'held-back.svg' }));
  }));
  await page.goto(url);
  await button(page, 'Mulai');
  const { code, load } = await page.evaluate(() => ({ load: performance.getEntriesByType('navigation')[0].loadEventEnd,
    code: performance.getEntriesByName(new URL('latihan.js', location.href).href)[0].startTime }));
  assert.ok(load > 400, `the load came at ${load} ms`);
  assert.ok(code - load < 500, `loaded at ${load} ms, the code asked for at ${code} ms`);
  await context.close();
});

test('a browser that reports no largest paint still gets the app\'s code after the load', async () => {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(PerformanceObserver, 'supportedEntryTypes', { get: () => [] });
  });
  await page.goto(url);
  await tap(page, 'Mulai');
  await tap(page, 'UN, Ujian Nasional');
  // A frame after the load, well before the second that waits for a paint report.
  const { code, load } = await page.evaluate(() => ({ load: performance.getEntriesByType('navigation')[0].loadEventEnd,
    code: performance.getEntriesByName(new URL('latihan.js', location.href).href)[0].startTime }));
  assert.ok(code - load < 500, `loaded at ${load} ms, the code asked for at ${code} ms`);
  assert.deepEqual(errors, []);
  await page.close();
});

test('each of the four packages plays to the end on a phone, scored from the bank', async () => {
  const { page, errors } = await openPhone();
  const requested = new Set();
  page.on('request', (request) => requested.add(new URL(request.url()).pathname.slice(1)));
  const packages = [
    { exam: 'UN, Ujian Nasional', name: 'UN Paket 01', suffix: 'geo', essays: 0 },
    { exam: 'UN, Ujian Nasional', name: 'UN Paket 02', suffix: 'geo2', essays: 0 },
    { exam: 'USBN, Ujian Sekolah Berstandar Nasional', name: 'USBN 2013', suffix: 'geo13', essays: 5 },
    { exam: 'USBN, Ujian Sekolah Berstandar Nasional', name: 'USBN 2006', suffix: 'geo06', essays: 5 },
  ];
  for (const { exam, name, suffix, essays } of packages) {
    await page.goto(url);
    await tap(page, 'Mulai');
    await tap(page, exam);
    // A package's file is fetched once the package is chosen, not with the app.
    assert.ok(!requested.has(`content/${suffix}.json`), suffix);
    await tap(page, name);
    await tap(page, 'Mulai mengerjakan');
    // The key option on even questions, the one after it on odd ones.
    const keys = bankKeys(suffix);
    const chosen = keys.map((key, index) => (index % 2 ? (key + 1) % 5 : key));
    const pictures = bank(suffix).map((question) => question.picture);
    for (const [index, option] of chosen.entries()) {
      // The next question's picture is on its way before the tap that brings it.
      const next = pictures[index + 1];
      if (next) await until(() => requested.has(next), `a request of ${next}`);
      await tapOption(page, 'ABCDE'[option]);
      if (index + 1 < chosen.length) await shows(page, `Soal ${index + 2} dari ${chosen.length}`);
    }
    for (let essay = 1; essay <= essays; ++essay) {
      await shows(page, `Uraian ${essay} dari ${essays}`);
      await tap(page, essay < essays ? 'Lanjut' : 'Selesai');
    }
    await shows(page, `Kamu menjawab ${keys.length} dari ${keys.length} soal pilihan ganda`);
    await tap(page, 'Lihat skor');
    const right = Math.ceil(keys.length / 2);
    await page.waitForSelector(`::-p-aria([name="Skor ${right * 100 / keys.length} dari 100"])`, { timeout: 5000 });
    await shows(page, `Benar ${right} dari ${keys.length} soal pilihan ganda`);
    assert.ok(requested.has(`content/${suffix}.json`), suffix);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('a tap on an option changes only what it changed: the rest of the page stands as the same nodes, untouched', async () => {
  const { page, errors } = await openPhone();
  await startUN(page, 'UN Paket 01');
  await tapOption(page, 'A');
  await shows(page, 'Soal 2 dari 50');
  await page.evaluate(() => {
    const app = document.getElementById('app');
    window.outsideBody = [...app.querySelectorAll('*')].filter((element) => !element.closest('main'));
    window.touched = new Set();
    window.watch = new MutationObserver((records) => {
      for (const record of records) window.touched.add(record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement);
    });
    window.watch.observe(app, { subtree: true, childList: true, attributes: true, characterData: true });
  });
  await tapOption(page, 'B');
  await shows(page, 'Soal 3 dari 50');
  const { touched, dropped } = await page.evaluate(() => {
    for (const record of window.watch.takeRecords()) window.touched.add(record.target.parentElement || record.target);
    window.watch.disconnect();
    // What changed outside the body, said by the sheet cell it lies in; the clock moves on its own.
    const said = [...window.touched].filter((element) => !element.closest('main, .clock'))
      .map((element) => element.closest('li')?.getAttribute('aria-label') || element.className);
    return { touched: [...new Set(said)].sort(), dropped: window.outsideBody.filter((element) => !element.isConnected).length };
  });
  assert.deepEqual(touched, ['Soal 2, jawaban B', 'Soal 3, belum dijawab']);
  assert.equal(dropped, 0);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a picture that a tap brings is already laid out at the size it is shown at: the tap\'s paint lays none of it out', async () => {
  const phone = { width: 360, height: 640, deviceScaleFactor: 2 };
  // UN Paket 01's questions 7 and 8 bring a picture after a question without one and after one
  // with one; UN Paket 02's question 7 brings a picture whose file gives it a size of its own.
  // A phone on its side is where the picture's height bounds it; a laptop stands the question
  // side by side.
  const walks = [
    { screen: phone, name: 'UN Paket 01', suffix: 'geo', to: 8 },
    { screen: { width: 640, height: 360 }, name: 'UN Paket 01', suffix: 'geo', to: 7 },
    { screen: { width: 1280, height: 800 }, name: 'UN Paket 01', suffix: 'geo', to: 7 },
    { screen: phone, name: 'UN Paket 02', suffix: 'geo2', to: 7 },
  ];
  const laidOutInPaint = [];
  for (const { screen, name, suffix, to } of walks) {
    const pictures = bank(suffix).map((question) => question.picture);
    const page = await browser.newPage();
    await page.setViewport({ ...screen, isMobile: screen.width < 960, hasTouch: true });
    await page.goto(url);
    await startUN(page, name);
    for (let number = 2; number <= to; ++number) {
      const picture = pictures[number - 1];
      if (picture) {
        // The picture has arrived and the page has done with it, as a student reads the question.
        await page.waitForFunction((file) => performance.getEntriesByType('resource').some((entry) => entry.name.endsWith(file)), { timeout: 5000 }, picture);
        await page.evaluate(() => new Promise((done) => requestIdleCallback(() => requestIdleCallback(done))));
        await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
      }
      await tapOption(page, 'A');
      await shows(page, `Soal ${number} dari 50`);
      if (!picture) continue;
      await page.waitForFunction(() => document.querySelector('main img.picture')?.complete, { timeout: 5000 });
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const events = JSON.parse(new TextDecoder().decode(await page.tracing.stop())).traceEvents.filter((event) => event.ph === 'X');
      const painted = events.filter((event) => event.name === 'PaintImage');
      const where = `${screen.width}x${screen.height}, ${name} question ${number}`;
      assert.ok(painted.length, `${where}: the picture is painted`);
      if (painted.some((paint) => events.some((event) => event.name === 'Layout' && event.tid === paint.tid
        && event.ts >= paint.ts && event.ts + event.dur <= paint.ts + paint.dur))) laidOutInPaint.push(where);
    }
    await page.close();
  }
  assert.deepEqual(laidOutInPaint, []);
});

test('the page runs only its own scripts: an injected inline script or handler is refused', async () => {
  for (const address of [url, singleFile]) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(address);
    await button(page, 'Mulai');
    const ran = await page.evaluate(() => new Promise((done) => {
      const refused = [];
      document.addEventListener('securitypolicyviolation', (event) => refused.push(event.violatedDirective));
      const script = document.createElement('script');
      script.textContent = 'window.injected = true;';
      document.body.appendChild(script);
      const image = document.createElement('img');
      image.setAttribute('onerror', 'window.injected = true;');
      image.src = 'data:,broken';
      document.body.appendChild(image);
      setTimeout(() => done({ injected: window.injected === true, refused }), 300);
    }));
    assert.equal(ran.injected, false, `${address}: an injected script ran`);
    assert.ok(ran.refused.some((directive) => directive.startsWith('script-src')), `${address}: ${ran.refused}`);
    assert.deepEqual(errors, [], address);
    await page.close();
  }
});

test('the one file plays a whole package from file://, its pictures inside it', async () => {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const requests = [];
  page.on('request', (request) => {
    if (!request.url().startsWith('data:') && !request.url().startsWith('file:')) requests.push(request.url());
  });
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
  await page.goto(singleFile);
  await startUN(page, 'UN Paket 01');
  const keys = bankKeys('geo');
  const pictured = bank('geo').findIndex((question) => question.picture);
  for (const [index, key] of keys.entries()) {
    if (index === pictured) {
      const picture = await page.waitForSelector('img.picture', { timeout: 5000 });
      await page.waitForFunction((image) => image.complete && image.naturalWidth > 0, { timeout: 5000 }, picture);
      assert.match(await picture.evaluate((image) => image.src), /^data:image\/svg\+xml;base64,/);
    }
    await tapOption(page, 'ABCDE'[key]);
    if (index + 1 < keys.length) await shows(page, `Soal ${index + 2} dari ${keys.length}`);
  }
  await tap(page, 'Lihat skor');
  await page.waitForSelector('::-p-aria([name="Skor 100 dari 100"])', { timeout: 5000 });
  assert.deepEqual(errors, []);
  assert.deepEqual(requests, [], 'the one file asks for nothing outside itself');
  await page.close();
});

test('on a question the one file holds no more script heap than the site: its wasm and pictures are not kept as text', async () => {
  const heapOnAQuestion = async (address) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
    await page.goto(address);
    await startUN(page, 'UN Paket 01');
    await shows(page, 'Soal 1 dari 50');
    const client = await page.createCDPSession();
    await client.send('Performance.enable');
    await client.send('HeapProfiler.collectGarbage');
    const { metrics } = await client.send('Performance.getMetrics');
    await page.close();
    return metrics.find((metric) => metric.name === 'JSHeapUsedSize').value;
  };
  const site = await heapOnAQuestion(url);
  const file = await heapOnAQuestion(singleFile);
  // The bank's pictures alone are over 250 KB as text, the wasm over 900 KB.
  assert.ok(file < site + 128 * 1024, `one file ${Math.round(file / 1024)} KB, site ${Math.round(site / 1024)} KB`);
});

test('the corner menu switches package mid-attempt, and the back gesture opens the dialog', async () => {
  const { page, errors } = await openPhone();
  await startUN(page, 'UN Paket 02');
  await shows(page, 'Soal 1 dari 50');

  await tap(page, 'Menu');
  await tap(page, 'UN Paket 02, sedang dikerjakan');
  await gone(page, 'Tutup menu');
  await tap(page, 'Menu');
  await tap(page, 'USBN 2013');
  await shows(page, 'Pindah ke USBN 2013?');
  await tap(page, 'Ya, pindah');
  await shows(page, 'Waktu paket yang tadi kamu kerjakan sudah dihentikan.');
  await tap(page, 'Mulai paket ini');
  await shows(page, 'Soal 1 dari 40');
  assert.equal((await names(page, '.sheet li')).length, 40);

  // The phone's back gesture stays on the page and asks whether to end the attempt.
  const before = page.url();
  await page.evaluate(() => history.back());
  await shows(page, 'Akhiri tes?');
  assert.equal(page.url(), before);
  await tap(page, 'Kembali ke soal');
  await page.evaluate(() => history.back());
  await shows(page, 'Akhiri tes?');
  assert.deepEqual(errors, []);
  await page.close();
});

test('leaving closes the app view and says so; nothing is stored but the cache', async () => {
  const { page, errors } = await openPhone();
  await button(page, 'Mulai');
  await page.keyboard.press('Shift'); // a lone modifier is not a key the app takes
  assert.equal(await page.$('::-p-aria([name="Ya, keluar"])'), null);
  await page.keyboard.press('a');
  await tap(page, 'Tidak, tetap di sini');
  await gone(page, 'Ya, keluar');
  await page.keyboard.press('Escape');
  await tap(page, 'Ya, keluar');
  await shows(page, 'Aplikasi sudah ditutup');
  assert.equal(await page.$('[data-tap]'), null);
  const stored = await page.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    cookie: document.cookie,
    databases: (await indexedDB.databases()).length,
  }));
  assert.deepEqual(stored, { local: 0, session: 0, cookie: '', databases: 0 });
  assert.deepEqual(errors, []);
  await page.close();
});

test('the site is installable, and after the first visit it opens and plays with the network off', async () => {
  const { page, errors } = await openPhone();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 5000 });
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname);
  });
  const siteFiles = readdirSync(site, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => '/' + relative(site, join(entry.parentPath ?? entry.path, entry.name)));
  for (const file of ['/', ...siteFiles.filter((file) => file !== '/sw.js')])
    assert.ok(cached.includes(file), `${file} is cached`);

  // Chromium's own check that the site can be installed to the home screen.
  const client = await page.createCDPSession();
  assert.deepEqual((await client.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  assert.deepEqual((await client.send('Page.getAppManifest')).errors, []);

  await page.setOfflineMode(true);
  await page.reload();
  await tap(page, 'Mulai');
  await tap(page, 'USBN, Ujian Sekolah Berstandar Nasional');
  await tap(page, 'USBN 2006');
  await tap(page, 'Mulai mengerjakan');
  await shows(page, 'Soal 1 dari 40');
  // A question picture comes from the cache too.
  for (let number = 1; number < 4; ++number) {
    await tapOption(page, 'A');
    await shows(page, `Soal ${number + 1} dari 40`);
  }
  await shows(page, 'Soal 4 dari 40');
  await page.waitForFunction(() => {
    const image = document.querySelector('img.picture');
    return image && image.complete && image.naturalWidth > 0;
  }, { timeout: 5000 });
  assert.deepEqual(errors, []);
  await page.close();
});

test('a package whose file cannot be fetched is named in a message, and a tap made meanwhile waits for it', async () => {
  // A context of its own, past any service worker, so the file comes only from the network.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setBypassServiceWorker(true);
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
  await page.setRequestInterception(true);
  let held = null;
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/content/geo2.json') held = request;
    else request.continue();
  });
  await page.goto(url);
  await tap(page, 'Mulai');
  await tap(page, 'UN, Ujian Nasional');
  await tap(page, 'UN Paket 02');
  await until(() => held, 'the request of the package\'s file');
  await tap(page, 'Mulai mengerjakan');
  await held.abort('internetdisconnected');
  await shows(page, 'content/geo2.json tidak dapat diambil');
  assert.ok(!(await page.evaluate(() => document.body.innerText.includes('Soal 1 dari 50'))));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the local server serves only the site and answers a malformed address', async () => {
  const cases = [
    ['index.html', 200],
    ['..%2f..%2fetc%2fpasswd', 403],
    ['%E0%A4%A', 400],
    ['no-such-file.js', 404],
  ];
  for (const [path, status] of cases)
    assert.equal((await fetch(url + path)).status, status, path);
});
