// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the web app, as a site and as its one file, side by side with the reference quiz
// page in one headless Chromium: transfer size (compressed), navigation to the first screen
// painted, JS heap plus wasm memory, main-thread CPU over a rest on a question with the clock
// running, and each tap on a question to the next painted frame. A benchmark, not a test.
// Loads alternate between the pages, and so do the rests and the taps; each figure is the
// median, the taps' also the 99th percentile, as they come and with the CPU slowed down as
// Lighthouse's mobile audit slows it. Taps are a finger's, as on a phone: no mouse pointer
// stays over the page to be hit-tested after each frame.
// Run as: node web/bench.mjs [seconds of rest, default 60] [loads per page, default 5]
//   [rests per page, default 3]; LATIHAN_SITE names another copy of the built site, and
//   LATIHAN_LIGHTHOUSE_RUNS=0 leaves Lighthouse out (e.g. `node web/bench.mjs 1 1 1` for taps).
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { startServer } from './serve.mjs';
import { launchChromium } from './chromium.mjs';
import { lighthouseRun } from './lighthouse/run.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..');
const site = process.env.LATIHAN_SITE || join(repo, 'build-web', 'site');
const peer = join(repo, '..', 'shared', 'peer');
const restSeconds = Number(process.argv[2] || 60);
const loads = Number(process.argv[3] || 5);
const rests = Number(process.argv[4] || 3);
const audits = Number(process.env.LATIHAN_LIGHTHOUSE_RUNS || 3);
// The CPU as it is, and four times slower, as a low-end phone's.
const tapSlowdowns = [1, 4];

// Time of the second animation frame after the first screen is in the document, as the
// reference page reports it: performance.now(), so from the start of navigation.
function firstScreenProbe(selector) {
  return `(() => {
    const done = () => requestAnimationFrame(() => requestAnimationFrame(() => { window.__firstScreen = performance.now(); }));
    const check = () => { if (document.querySelector(${JSON.stringify(selector)})) { observer.disconnect(); done(); return true; } return false; };
    const observer = new MutationObserver(check);
    document.addEventListener('DOMContentLoaded', () => { if (!check()) observer.observe(document.body, { childList: true, subtree: true }); });
  })();`;
}

// The app's four packages, by the paths of the buttons that start them.
const packagePaths = [['paketun_btn', 'paket01_btn'], ['paketun_btn', 'paket02_btn'],
  ['paketusbn_btn', 'paket2006_btn'], ['paketusbn_btn', 'paket2013_btn']];
// A question of the app: an option, or an essay's button on to the next.
const appQuestion = '.options [data-tap], [data-tap="tombollanjut"]';

const theApp = { firstScreen: '.app', reachQuestion: true, rounds: packagePaths, question: appQuestion };
const subjects = [
  { ...theApp, name: 'web app', root: site, path: '' },
  { ...theApp, name: 'one file', root: join(site, '..'), path: 'latihan-geografi.html' },
  { name: 'reference quiz.html', root: peer, path: 'quiz.html', firstScreen: '#options button', reachQuestion: false,
    rounds: packagePaths.map(() => null), question: '#options button' },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.ceil(values.length * share) - 1];

// Each tap's time from its input to the frame painted after it: the click's own timestamp, then
// a message posted from the next animation frame, which runs once that frame is painted.
const tapProbe = `addEventListener('click', (event) => {
  const start = event.timeStamp;
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => window.__taps.push(performance.now() - start);
    channel.port2.postMessage(0);
  });
}, true);
window.__taps = [];`;

function siteFilesGzip(root) {
  let total = 0;
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else total += gzipSync(readFileSync(path), { level: 9 }).length;
    }
  };
  walk(root);
  return total;
}

async function oneLoad(browser, url, subject) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 640, hasTouch: true });
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.setCacheDisabled', { cacheDisabled: true });
  let bytes = 0;
  client.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.evaluateOnNewDocument(firstScreenProbe(subject.firstScreen));
  await page.evaluateOnNewDocument(tapProbe);
  await page.goto(url + subject.path, { waitUntil: 'load' });
  await page.waitForFunction(() => window.__firstScreen !== undefined, { timeout: 10000 });
  const firstScreen = await page.evaluate(() => window.__firstScreen);
  // The app asks for its code once its first screen is painted: the transfer is counted once
  // the network has gone quiet, not at that paint.
  await page.waitForNetworkIdle({ idleTime: 500, timeout: 10000 });
  return { page, context, client, bytes, firstScreen };
}

// Where a finger taps the element, scrolled to the middle of the view: null where something
// lies over it. Runs in the page.
function tapPoint(target) {
  target.scrollIntoView({ block: 'center' });
  const box = target.getBoundingClientRect();
  const x = box.left + box.width / 2;
  const y = box.top + Math.min(box.height / 2, 12);
  return target.contains(document.elementFromPoint(x, y)) ? { x, y } : null;
}

async function tapAt(page, point) {
  if (!point) throw new Error('the element to tap is covered');
  await page.touchscreen.tap(point.x, point.y);
}

// A finger's tap on the element.
const tap = async (page, element) => tapAt(page, await element.evaluate(tapPoint));

// On the way to the question whose memory is read, the page's own script finds each button:
// puppeteer's selector queries and element handles load its library into the page, which would
// count in the app's memory and not in the reference page's, measured untouched.
const shown = (page, selector) => page.waitForFunction(
  (s) => document.querySelector(s)?.checkVisibility({ visibilityProperty: true }), { timeout: 10000 }, selector);

async function tapPath(page, path) {
  const selector = `[data-tap="${path}"]`;
  await shown(page, selector);
  await tapAt(page, await page.evaluate(`(${tapPoint})(document.querySelector(${JSON.stringify(selector)}))`));
}

// From the first screen to the first question of a package, by taps on its buttons' paths.
async function toQuestion(page, [exam, choice] = packagePaths[0]) {
  const paths = ['btn_hit', exam, choice, 'mulai'];
  for (const path of paths) await tapPath(page, path);
  await shown(page, appQuestion);
  await page.waitForFunction((taps) => window.__taps.length >= taps, { timeout: 10000 }, paths.length);
}

// Every question of a round, one tap each on its first answer, each tap timed to its frame.
async function tapEveryQuestion(page, selector) {
  for (let count = 1; ; ++count) {
    const question = await page.$(selector);
    if (!question) break;
    await tap(page, question);
    await page.waitForFunction((taps) => window.__taps.length >= taps, { timeout: 10000 }, count);
  }
  return page.evaluate(() => window.__taps);
}

async function memory(page, client) {
  await client.send('HeapProfiler.enable');
  await client.send('HeapProfiler.collectGarbage');
  const metrics = Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const wasm = await page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.buffer.byteLength : 0));
  return { jsHeap: metrics.JSHeapUsedSize, wasm };
}

async function cpuAtRest(page, client) {
  const read = async () => Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await read();
  const clockBefore = await page.evaluate(() => document.querySelector('.clock, #clock')?.textContent);
  await new Promise((done) => setTimeout(done, restSeconds * 1000));
  const after = await read();
  const clockAfter = await page.evaluate(() => document.querySelector('.clock, #clock')?.textContent);
  return {
    taskMs: (after.TaskDuration - before.TaskDuration) * 1000,
    scriptMs: (after.ScriptDuration - before.ScriptDuration) * 1000,
    layoutMs: (after.LayoutDuration - before.LayoutDuration) * 1000,
    styleMs: (after.RecalcStyleDuration - before.RecalcStyleDuration) * 1000,
    clock: `${clockBefore} -> ${clockAfter}`,
  };
}

const browser = await launchChromium();
const servers = [];
const results = [];
try {
  const urls = [];
  for (const subject of subjects) {
    const { server, url } = await startServer(subject.root);
    servers.push(server);
    urls.push(url);
  }
  const samples = subjects.map(() => ({ loads: [], memory: [], cpu: [], taps: tapSlowdowns.map(() => []) }));
  for (let i = 0; i < loads; ++i) {
    for (const [index, subject] of subjects.entries()) {
      const load = await oneLoad(browser, urls[index], subject);
      samples[index].loads.push(load);
      await load.context.close();
    }
  }
  for (let i = 0; i < rests; ++i) {
    for (const [index, subject] of subjects.entries()) {
      const load = await oneLoad(browser, urls[index], subject);
      if (subject.reachQuestion) await toQuestion(load.page);
      await load.client.send('Performance.enable');
      await new Promise((done) => setTimeout(done, 2000));
      samples[index].memory.push(await memory(load.page, load.client));
      samples[index].cpu.push(await cpuAtRest(load.page, load.client));
      await load.context.close();
    }
  }
  for (const [slowdown, rate] of tapSlowdowns.entries()) {
    for (const round of packagePaths.keys()) {
      for (const [index, subject] of subjects.entries()) {
        const load = await oneLoad(browser, urls[index], subject);
        if (subject.reachQuestion) await toQuestion(load.page, subject.rounds[round]);
        await load.page.evaluate(() => { window.__taps = []; });
        await load.client.send('Emulation.setCPUThrottlingRate', { rate });
        samples[index].taps[slowdown].push(...await tapEveryQuestion(load.page, subject.question));
        await load.context.close();
      }
    }
  }
  for (const [index, subject] of subjects.entries()) {
    const { loads: loaded, memory: memories, cpu, taps } = samples[index];
    const of = (list, pick) => median(list.map(pick));
    results.push({
      subject: subject.name,
      transferKB: +(of(loaded, (s) => s.bytes) / 1024).toFixed(1),
      firstScreenMs: +of(loaded, (s) => s.firstScreen).toFixed(1),
      jsHeapKB: +(of(memories, (m) => m.jsHeap) / 1024).toFixed(0),
      wasmKB: +(of(memories, (m) => m.wasm) / 1024).toFixed(0),
      memoryKB: +(of(memories, (m) => m.jsHeap + m.wasm) / 1024).toFixed(0),
      cpuTaskMs: +of(cpu, (c) => c.taskMs).toFixed(1),
      cpuScriptMs: +of(cpu, (c) => c.scriptMs).toFixed(1),
      cpuLayoutStyleMs: +of(cpu, (c) => c.layoutMs + c.styleMs).toFixed(1),
      clock: cpu[cpu.length - 1].clock,
      taps: taps[0].length,
    });
    for (const [slowdown, rate] of tapSlowdowns.entries()) {
      const suffix = rate === 1 ? '' : `_cpu${rate}x`;
      Object.assign(results[index], { [`tapP50Ms${suffix}`]: +median(taps[slowdown]).toFixed(1),
        [`tapP99Ms${suffix}`]: +percentile(taps[slowdown], 0.99).toFixed(1) });
    }
  }
  // Lighthouse's mobile audit, taking turns between the pages; none when no run is asked for.
  const audited = urls.map((url, index) => ({ name: subjects[index].name, url: url + subjects[index].path }));
  const runs = audited.map(() => []);
  for (let i = 0; i < audits; ++i) {
    for (const [index, page] of audited.entries()) runs[index].push(await lighthouseRun(page.url));
  }
  for (const [index, page] of audits ? audited.entries() : []) {
    const of = (pick) => +median(runs[index].map(pick)).toFixed(0);
    const row = results.find((r) => r.subject === page.name) || results[results.push({ subject: page.name }) - 1];
    Object.assign(row, { lighthouse: of((r) => r.score), fcpMs: of((r) => r.fcp), lcpMs: of((r) => r.lcp),
      tbtMs: of((r) => r.tbt), lighthouseKB: +(median(runs[index].map((r) => r.bytes)) / 1024).toFixed(1) });
  }
} finally {
  await browser.close();
  for (const server of servers) server.close();
}
console.log(`viewport 360x640; medians of ${loads} loads and of ${rests} rests of ${restSeconds} s per page; Lighthouse (mobile, simulated throttling) medians of ${audits} runs`);
console.table(results);
const reference = results[results.length - 1];
for (const row of results.slice(0, -1)) {
  const ratio = (key) => (row[key] / reference[key]).toFixed(2);
  console.log(`${row.subject} / reference: first screen ${ratio('firstScreenMs')}, memory ${ratio('memoryKB')}, `
    + `CPU task ${ratio('cpuTaskMs')}, CPU script ${ratio('cpuScriptMs')}, tap p50 ${ratio('tapP50Ms')}, tap p99 ${ratio('tapP99Ms')}, `
    + `at 4x CPU tap p50 ${ratio('tapP50Ms_cpu4x')}, tap p99 ${ratio('tapP99Ms_cpu4x')}`);
}
console.log(`whole site gzip -9 (what the service worker caches): ${(siteFilesGzip(site) / 1024).toFixed(1)} KB in ${relative(repo, site)}`);
