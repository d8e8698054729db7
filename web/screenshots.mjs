// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the web app's screens at a phone's, a laptop's and a desktop's size, for a
// look by eye: the title, a question, the stop dialog, the score, the answer key, the menu,
// an essay and a start panel. Writes PNGs to build-web/screenshots/.
// Run as: node web/screenshots.mjs
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from './serve.mjs';
import { launchChromium } from './chromium.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..');
const out = join(repo, 'build-web', 'screenshots');
mkdirSync(out, { recursive: true });
const sizes = [[360, 640], [1280, 800], [1920, 1080]];

const tap = async (page, name) =>
  (await page.waitForSelector(`::-p-aria([name="${name}"][role="button"])`, { timeout: 5000 })).click();
const settle = (page) => page.evaluate(() => new Promise((done) => setTimeout(done, 600)));

const { server, url } = await startServer(join(repo, 'build-web', 'site'));
const browser = await launchChromium();
try {
  for (const [width, height] of sizes) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, isMobile: width < 600, hasTouch: width < 600 });
    const shot = async (name) => {
      await settle(page);
      await page.screenshot({ path: join(out, `${name}-${width}x${height}.png`) });
    };
    await page.goto(url);
    await page.waitForSelector('::-p-aria([name="Mulai"][role="button"])');
    await shot('title');
    await tap(page, 'Mulai');
    await tap(page, 'UN, Ujian Nasional');
    await tap(page, 'UN Paket 01');
    await tap(page, 'Mulai mengerjakan');
    for (const letter of 'ABCD') await tap(page, `Soal ${'ABCD'.indexOf(letter) + 1}, jawaban ${letter}`);
    await shot('question');
    await tap(page, 'Berhenti');
    await shot('stop-dialog');
    await tap(page, 'Akhiri tes');
    await tap(page, 'Lihat skor');
    await shot('score');
    await tap(page, 'Kunci jawaban');
    await shot('answer-key');
    await tap(page, 'Kembali ke skor');
    await tap(page, 'Menu');
    await shot('menu');
    await tap(page, 'USBN 2013');
    // The package's own menu asks first.
    if (await page.$('::-p-aria([name="Ya, pindah"][role="button"])')) {
      await shot('menu-confirm');
      await tap(page, 'Ya, pindah');
    }
    await shot('start-panel');
    await tap(page, 'Mulai paket ini');
    for (let number = 1; number <= 40; ++number) await tap(page, `Soal ${number}, jawaban A`);
    await shot('essay');
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`screenshots in ${out}`);
