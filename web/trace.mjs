// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the first load's main-thread time goes: loads the site (or the one file) in headless
// Chromium at 360x640 with the CPU slowed 4x, as Lighthouse's mobile audit assumes, records a
// performance trace and prints each task over 50 ms with the events that took its time; with
// "chosen", it then goes on to UN Paket 01's first screen, where that package is read.
// Run as: node web/trace.mjs [site|file] [seconds to record, default 4] [chosen]
import { readFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { tmpdir } from 'node:os';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { startServer } from './serve.mjs';
import { launchChromium } from './chromium.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..');
const site = process.env.LATIHAN_SITE || join(repo, 'build-web', 'site');
const oneFile = process.argv[2] === 'file';
const seconds = Number(process.argv[3] || 4);
const toPackage = process.argv[4] === 'chosen';
const longTaskMs = 50;

const browser = await launchChromium();
const { server, url } = await startServer(site);
const traceFile = join(tmpdir(), `latihan-trace-${process.pid}.json`);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 640 });
  const client = await page.createCDPSession();
  await client.send('Network.setCacheDisabled', { cacheDisabled: true });
  await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.tracing.start({ path: traceFile, categories: ['devtools.timeline', 'v8', 'v8.wasm', 'disabled-by-default-devtools.timeline'] });
  await page.goto(oneFile ? pathToFileURL(join(site, '..', 'latihan-geografi.html')).href : url);
  await new Promise((done) => setTimeout(done, seconds * 1000));
  if (toPackage) {
    for (const name of ['Mulai', 'UN, Ujian Nasional', 'UN Paket 01']) {
      await (await page.waitForSelector(`::-p-aria([name="${name}"][role="button"])`)).click();
    }
    await page.waitForSelector('::-p-aria([name="Mulai mengerjakan"][role="button"])');
    await new Promise((done) => setTimeout(done, 2000));
  }
  await page.tracing.stop();
} finally {
  await browser.close();
  server.close();
}

const events = JSON.parse(readFileSync(traceFile, 'utf8')).traceEvents;
rmSync(traceFile);
const mainThread = events.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain'
  && events.some((t) => t.pid === e.pid && t.name === 'ParseHTML'));
const onMain = events.filter((e) => e.pid === mainThread.pid && e.tid === mainThread.tid && e.ph === 'X' && e.dur);
const navigation = Math.min(...onMain.filter((e) => e.name === 'ParseHTML').map((e) => e.ts));
const tasks = onMain.filter((e) => e.name === 'RunTask' && e.dur / 1000 > longTaskMs);
for (const task of tasks) {
  const end = task.ts + task.dur;
  const inside = onMain.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= end);
  // Self time per event name: its duration less that of the events directly within it.
  const self = new Map();
  for (const event of inside) {
    const eventEnd = event.ts + event.dur;
    const children = inside.filter((c) => c !== event && c.ts >= event.ts && c.ts + c.dur <= eventEnd);
    const direct = children.filter((c) => !children.some((p) => p !== c && p.ts <= c.ts && p.ts + p.dur >= c.ts + c.dur && p.dur > c.dur));
    const own = event.dur - direct.reduce((sum, c) => sum + c.dur, 0);
    self.set(event.name, (self.get(event.name) || 0) + own);
  }
  const top = [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 8)
    .map(([name, us]) => `${name} ${(us / 1000).toFixed(1)}`).join(', ');
  console.log(`task at ${((task.ts - navigation) / 1000).toFixed(0)} ms: ${(task.dur / 1000).toFixed(1)} ms; self ms: ${top}`);
}
if (!tasks.length) console.log(`no task over ${longTaskMs} ms`);
