// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the web app looks and reads in headless Chromium: the main scenes against reference
// renders kept in the repository at a phone's, a laptop's and a desktop's size, axe-core on
// them, type that follows the window, every option of the bank in view on a laptop, no page
// that slides sideways on a phone, the scroll cue, the full-window picture and a resize.
// LATIHAN_UPDATE_RENDERS=1 writes the references afresh, LATIHAN_RENDER_FULL_SIZE=folder every
// render at full size for a look; on a mismatch expected, actual and difference images go to
// LATIHAN_RENDER_OUTPUT.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { crc32, deflateSync } from 'node:zlib';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { startServer } from '../serve.mjs';
import { launchChromium } from '../chromium.mjs';
import { answer, scenes, tapPath } from './scenes.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..');
const site = process.env.LATIHAN_SITE || join(repo, 'build-web', 'site');
const references = join(here, 'renders');
const output = process.env.LATIHAN_RENDER_OUTPUT || join(repo, 'build-web', 'render-output');
const fullSize = process.env.LATIHAN_RENDER_FULL_SIZE;
const updating = process.env.LATIHAN_UPDATE_RENDERS === '1';

// The sizes, each with the body type the app's layout rules give it.
const sizes = [
  { width: 360, height: 640, bodyPx: 15, axe: true },
  { width: 1280, height: 800, bodyPx: 16, axe: true },
  { width: 1920, height: 1080, bodyPx: 22, axe: false },
];
// As the window's renders: stored at most this wide; a pixel differs when a channel is this far
// off, a render when more than this share of its pixels do.
const storedWidth = 480;
const channelTolerance = 40;
const pixelShareTolerance = 0.004;

let server;
let url;
let chromium;

// A browser of its own, with a blank page (the lab) that scales and compares pictures; the
// page in front of it is the one a test looks at, so its timers run unthrottled. It reports a
// mouse, as a desktop does (headless it would report no pointer); a page with touch reports a
// touch screen.
const mouse = '--blink-settings=primaryHoverType=2,availableHoverTypes=2,primaryPointerType=4,availablePointerTypes=4';
async function launch() {
  const browser = await launchChromium([mouse]);
  return { browser, lab: await browser.newPage() };
}

before(async () => {
  ({ server, url } = await startServer(site));
  chromium = await launch();
  mkdirSync(output, { recursive: true });
});

after(async () => {
  await chromium?.browser.close();
  server?.close();
});

// A page at this size, as a phone where it is narrow unless `desktop`; `beforeLoad` runs in
// the page before any of its scripts.
async function open({ width, height }, { desktop = false, within = chromium, beforeLoad } = {}) {
  const page = await within.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  const phone = width < 600 && !desktop;
  await page.setViewport({ width, height, isMobile: phone, hasTouch: phone });
  await page.goto(url);
  return { page, errors };
}

// The page once it stands still: fonts and pictures in, a frame drawn, the caret and the
// running clock's digits hidden (its box stays).
async function still(page) {
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.images].map((image) => image.decode().catch(() => {})));
    if (!document.getElementById('still')) {
      const style = document.createElement('style');
      style.id = 'still';
      style.textContent = '.clock { color: transparent !important; } * { caret-color: transparent !important; }';
      document.head.appendChild(style);
    }
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  });
}

// The render scaled to the stored width, and its difference from the reference, in the lab.
// The colours a stored render keeps: six levels of red and blue and seven of green, as few as
// show a layout change and small in the repository.
const levels = [6, 7, 6];
const palette = Buffer.from(Array.from({ length: levels[0] * levels[1] * levels[2] }, (_, index) => [
  Math.floor(index / (levels[1] * levels[2])), Math.floor(index / levels[2]) % levels[1], index % levels[2],
].map((level, channel) => Math.round((level * 255) / (levels[channel] - 1)))).flat());

// A PNG of 8-bit palette indices, one byte a pixel, rows from the top.
function palettePng(width, height, indices) {
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 3, 0, 0, 0], 8); // 8 bits, palette, deflate, no filter choice, no interlace
  const rows = Buffer.alloc(height * (width + 1));
  for (let y = 0; y < height; ++y) rows.set(indices.subarray(y * width, (y + 1) * width), y * (width + 1) + 1);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('PLTE', palette), chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// The render as it is stored: scaled to the stored width, each pixel to its nearest palette
// colour.
async function storedPng(lab, png) {
  const { width, height, indices } = await lab.evaluate(async (png, storedWidth, levels) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const scale = Math.min(1, storedWidth / image.width);
    const canvas = Object.assign(document.createElement('canvas'),
      { width: Math.round(image.width * scale), height: Math.round(image.height * scale) });
    const context = canvas.getContext('2d');
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const indices = new Uint8Array(canvas.width * canvas.height);
    const level = (value, count) => Math.round((value * (count - 1)) / 255);
    for (let i = 0; i < indices.length; ++i) {
      indices[i] = (level(data[4 * i], levels[0]) * levels[1] + level(data[4 * i + 1], levels[1])) * levels[2]
        + level(data[4 * i + 2], levels[2]);
    }
    let text = '';
    for (let i = 0; i < indices.length; i += 0x8000) text += String.fromCharCode(...indices.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, indices: btoa(text) };
  }, png, storedWidth, levels);
  return palettePng(width, height, Buffer.from(indices, 'base64')).toString('base64');
}

const difference = (lab, expected, actual) => lab.evaluate(async (expected, actual, tolerance) => {
  const pixels = async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = Object.assign(document.createElement('canvas'), { width: image.width, height: image.height });
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return { canvas, context, data: context.getImageData(0, 0, image.width, image.height).data };
  };
  const a = await pixels(expected);
  const b = await pixels(actual);
  if (a.canvas.width !== b.canvas.width || a.canvas.height !== b.canvas.height) return { share: 1, diff: null };
  const diff = b.context.createImageData(b.canvas.width, b.canvas.height);
  let differing = 0;
  for (let i = 0; i < b.data.length; i += 4) {
    const off = [0, 1, 2].some((c) => Math.abs(a.data[i + c] - b.data[i + c]) > tolerance);
    differing += off;
    const grey = 192 + (b.data[i] + b.data[i + 1] + b.data[i + 2]) / 12;
    diff.data.set(off ? [255, 0, 0, 255] : [grey, grey, grey, 255], i);
  }
  b.context.putImageData(diff, 0, 0);
  return { share: differing / (b.data.length / 4), diff: b.canvas.toDataURL('image/png').split(',')[1] };
}, expected, actual, channelTolerance);

// Compares the page with the reference of `scene` at `size`; a mismatch leaves its pictures.
async function looksAsItsReference(page, scene, { width, height }, { lab } = chromium) {
  await still(page);
  const name = `${scene.replaceAll(' ', '-')}-${width}x${height}`;
  const png = Buffer.from(await page.screenshot()).toString('base64');
  if (fullSize) writeFileSync(join(fullSize, `${name}.png`), Buffer.from(png, 'base64'));
  const actual = await storedPng(lab, png);
  const reference = join(references, `${name}.png`);
  if (updating) {
    writeFileSync(reference, Buffer.from(actual, 'base64'));
    return;
  }
  for (const kind of ['expected', 'actual', 'diff']) rmSync(join(output, `${name}-${kind}.png`), { force: true });
  assert.ok(existsSync(reference), `no reference ${name}.png`);
  const expected = readFileSync(reference).toString('base64');
  const { share, diff } = await difference(lab, expected, actual);
  if (share > pixelShareTolerance) {
    writeFileSync(join(output, `${name}-expected.png`), Buffer.from(expected, 'base64'));
    writeFileSync(join(output, `${name}-actual.png`), Buffer.from(actual, 'base64'));
    if (diff) writeFileSync(join(output, `${name}-diff.png`), Buffer.from(diff, 'base64'));
    assert.fail(`${name}: ${(share * 100).toFixed(2)} % of the pixels differ; see ${join(output, `${name}-diff.png`)}`);
  }
}

async function noAxeViolation(page, where) {
  const { violations } = await new AxePuppeteer(page).analyze();
  assert.deepEqual(violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`),
    [], `axe on ${where}`);
}

// The three sizes at once, each in a browser of its own.
describe('the main scenes', { concurrency: sizes.length }, () => {
  for (const size of sizes) {
    test(`the main scenes at ${size.width}x${size.height} look as their references${size.axe ? ', and axe finds nothing' : ''}`, async () => {
      const failures = [];
      const within = await launch();
      for (const [scene, reach] of Object.entries(scenes)) {
        const { page, errors } = await open(size, { within });
        try {
          await reach(page);
          assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).fontSize), `${size.bodyPx}px`);
          await looksAsItsReference(page, scene, size, within);
          if (size.axe) await noAxeViolation(page, scene);
          assert.deepEqual(errors, []);
        } catch (error) {
          failures.push(`${scene}: ${error.message}`);
        }
        await page.close();
      }
      await within.browser.close();
      assert.deepEqual(failures, []);
    });
  }
});

test('a window resized from a phone\'s size to a laptop\'s lays the question out as a laptop does', async () => {
  // A desktop window: a phone's emulation would reload the page when it ends.
  const { page, errors } = await open(sizes[0], { desktop: true });
  await scenes['question with a picture'](page);
  assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).fontSize), '15px');
  await page.setViewport({ width: 1280, height: 800 });
  await page.waitForFunction(() => getComputedStyle(document.documentElement).fontSize === '16px');
  await looksAsItsReference(page, 'question with a picture', sizes[1]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the picture opens over the whole window and a tap, Escape or the back gesture closes it, with nothing else', async () => {
  const { page, errors } = await open(sizes[1]);
  await scenes['question with a picture'](page);
  const full = '.full-picture:not([hidden])';
  await page.click('[data-picture="open"]');
  const cover = await (await page.waitForSelector(full)).boundingBox();
  assert.deepEqual(cover, { x: 0, y: 0, width: 1280, height: 800 });
  await noAxeViolation(page, 'the full-window picture');
  await page.mouse.click(640, 400);
  await page.waitForSelector(full, { hidden: true });
  const question = await page.$eval('h2', (heading) => heading.textContent);

  await page.click('[data-picture="open"]');
  await page.waitForSelector(full);
  await page.keyboard.press('Escape');
  await page.waitForSelector(full, { hidden: true });
  assert.equal(await page.$('[role="alertdialog"]'), null, 'Escape closing the picture opens no dialog');
  // The phone's back gesture closes it too, and asks nothing.
  await page.click('[data-picture="open"]');
  await page.waitForSelector(full);
  await page.evaluate(() => history.back());
  await page.waitForSelector(full, { hidden: true });
  assert.equal(await page.$('[role="alertdialog"]'), null, 'the back gesture closing the picture opens no dialog');
  assert.equal(await page.$eval('h2', (heading) => heading.textContent), question);
  // Any other key goes to the app, as always.
  await page.keyboard.press('a');
  await page.waitForSelector('[role="alertdialog"]');
  assert.deepEqual(errors, []);
  await page.close();
});

test('on a phone the scroll cue brings the options into view and answers nothing', async () => {
  const { page, errors } = await open(sizes[0]);
  await scenes['question'](page);
  const cue = await page.waitForSelector('[data-cue]', { visible: true });
  // The body scrolled until the first option lies under the cue, more still below it.
  await page.evaluate(() => {
    const cueBox = document.querySelector('[data-cue]').getBoundingClientRect();
    const first = document.querySelector('.options button').getBoundingClientRect();
    document.querySelector('main').scrollTop += first.top - (cueBox.top + cueBox.height / 2 - 10);
  });
  await page.waitForSelector('[data-cue]', { visible: true });
  const box = await cue.boundingBox();
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  // An option lies beneath the cue: a tap passed through would answer it.
  assert.ok(await page.evaluate((x, y) => document.elementsFromPoint(x, y).some((e) => e.closest('.options')), x, y));
  await page.touchscreen.tap(x, y);
  await page.waitForSelector('[data-cue]', { hidden: true });
  assert.equal(await page.$eval('h2', (heading) => heading.textContent), 'Soal 2 dari 50');
  const shown = await page.evaluate(() => {
    const body = document.querySelector('main').getBoundingClientRect();
    const first = document.querySelector('.options button').getBoundingClientRect();
    return first.top >= body.top && first.bottom <= body.bottom;
  });
  assert.ok(shown, 'the first option is in view');
  // The next question starts at its top, its cue shown again for the options below.
  const option = await page.$('.options button');
  await option.evaluate((button) => button.scrollIntoView({ block: 'center' }));
  const target = await option.boundingBox();
  await page.touchscreen.tap(target.x + target.width / 2, target.y + Math.min(target.height / 2, 12));
  await page.waitForFunction(() => document.querySelector('h2').textContent === 'Soal 3 dari 50');
  assert.equal(await page.$eval('main', (main) => main.scrollTop), 0, 'the next question starts at its top');
  await page.waitForSelector('[data-cue]', { visible: true });
  assert.deepEqual(errors, []);
  await page.close();
});

test('the retry prompt opens with the score in view, and its button in reach', async () => {
  for (const size of sizes) {
    const { page, errors } = await open(size);
    await scenes['score'](page);
    // Scrolled to the retry button first, as a student reaches it.
    const retry = await page.waitForSelector('[data-tap="ulangi"]', { visible: true });
    await retry.evaluate((element) => element.scrollIntoView({ block: 'end' }));
    await retry.click();
    await page.waitForSelector('[data-tap="mulaiulangi"]', { visible: true });
    const inView = await page.evaluate(() => {
      const within = (inner, outer) => inner.top >= outer.top && inner.bottom <= outer.bottom
        && inner.left >= outer.left && inner.right <= outer.right;
      const window = { top: 0, left: 0, bottom: innerHeight, right: innerWidth };
      const score = document.querySelector('.score').getBoundingClientRect();
      const body = document.querySelector('main').getBoundingClientRect();
      const start = document.querySelector('[data-tap="mulaiulangi"]');
      const box = start.getBoundingClientRect();
      const under = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return { score: within(score, body) && within(score, window), start: within(box, window) && start.contains(under) };
    });
    assert.deepEqual(inView, { score: true, start: true }, `at ${size.width}x${size.height}`);
    await page.click('[data-tap="mulaiulangi"]');
    await page.waitForFunction(() => document.body.innerText.includes('Soal 1 dari 40'), { timeout: 5000 });
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('an option under the pointer takes a light tint, not the edge of a chosen one', async () => {
  const { page, errors } = await open(sizes[1]);
  await scenes['question'](page);
  const option = await page.$('.options button');
  const look = () => option.evaluate((element) => {
    const style = getComputedStyle(element);
    return { edge: style.borderTopColor, fill: style.backgroundColor };
  });
  await page.mouse.move(1, 1);
  const rest = await look();
  const box = await option.boundingBox();
  await page.mouse.move(box.x + box.width - 8, box.y + box.height / 2);
  const hover = await look();
  await page.mouse.down();
  const pressed = await look();
  assert.equal(hover.edge, rest.edge);
  assert.notEqual(hover.fill, rest.fill);
  assert.notEqual(hover.fill, pressed.fill);
  assert.deepEqual(errors, []);
  await page.close();
});

// A tap on a touch screen sends the mouse's events too, which leave whatever lies under the
// finger hovered until the next tap; a screen that cannot hover shows that as nothing.
test('an option hovered on a touch screen takes no tint', async () => {
  const { page, errors } = await open(sizes[0]);
  assert.ok(await page.evaluate(() => matchMedia('(hover: none)').matches));
  await scenes['question'](page);
  const option = await page.$('.options button');
  await option.evaluate((button) => button.scrollIntoView({ block: 'start' }));
  const fill = () => option.evaluate((button) => getComputedStyle(button).backgroundColor);
  const rest = await fill();
  // The page may still settle after the scroll: the pointer is moved until the option is under it.
  const hovered = () => option.evaluate((button) => new Promise((done) =>
    requestAnimationFrame(() => requestAnimationFrame(() => done(button.matches(':hover'))))));
  for (let tries = 0; tries < 20 && !await hovered(); ++tries) {
    const box = await option.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2 + (tries % 2));
  }
  assert.ok(await hovered());
  assert.equal(await fill(), rest);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the time warning at ten minutes left moves no option', async () => {
  for (const size of sizes.slice(0, 2)) {
    // The page's clock can be put forward, as the hours of a test would pass.
    const { page, errors } = await open(size, {
      beforeLoad: () => {
        const now = performance.now.bind(performance);
        let ahead = 0;
        performance.now = () => now() + ahead;
        window.putClockForward = (ms) => { ahead += ms; };
      },
    });
    await scenes['question'](page);
    const places = () => page.$$eval('.options button', (options) => options.map((option) => {
      const box = option.getBoundingClientRect();
      return [box.x, box.y, box.width, box.height];
    }));
    const before = await places();
    assert.equal(await page.$('.time-warning'), null);
    await page.evaluate(() => window.putClockForward((7200 - 600) * 1000));
    await page.waitForSelector('.time-warning');
    assert.match(await page.$eval('.time-warning', (warning) => warning.textContent), /10 menit/);
    assert.deepEqual(await places(), before, `${size.width}x${size.height}`);
    await noAxeViolation(page, `the time warning at ${size.width}x${size.height}`);
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('on an answer key page every option\'s text starts at the same place, tagged or not', async () => {
  for (const size of [sizes[0], sizes[1]]) {
    const { page, errors } = await open(size);
    await scenes['answer key page'](page);
    const lines = await page.$$eval('.key-option', (options) => options.map((option) => ({
      tagged: option.querySelector('.tags') !== null,
      left: option.querySelector('.option-text').getBoundingClientRect().left,
    })));
    assert.ok(lines.some((line) => line.tagged) && lines.some((line) => !line.tagged));
    assert.deepEqual(lines.map((line) => line.left), lines.map(() => lines[0].left), `at ${size.width}x${size.height}`);
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('every label in the top bar and the corner button stands on one line, at every size', async () => {
  // A label's lines: the line boxes its text runs over, one per height at which a piece stands.
  const wrapped = (page) => page.$$eval('.bar .btn, .bar .clock, .btn.corner-button', (labels) => labels.flatMap((label) => {
    const middles = [];
    const texts = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
    while (texts.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(texts.currentNode);
      for (const piece of range.getClientRects()) if (piece.width > 0) middles.push(piece.top + piece.height / 2);
    }
    middles.sort((a, b) => a - b);
    const lines = middles.filter((middle, index) => index === 0 || middle - middles[index - 1] > 4).length;
    return lines > 1 ? [`${label.textContent} on ${lines} lines`] : [];
  }));
  for (const size of sizes) {
    for (const scene of ['question', 'answer key page']) {
      const { page, errors } = await open(size);
      await scenes[scene](page);
      await still(page);
      assert.ok(await page.$('.bar .btn, .bar .clock'), `${scene} has nothing in its bar`);
      assert.deepEqual(await wrapped(page), [], `${scene} at ${size.width}x${size.height}`);
      assert.deepEqual(errors, []);
      await page.close();
    }
  }
});

test('on a phone an answer key page leaves the question the room: one-line title, slim pager, a strip of cells that keeps the page\'s cell in view', async () => {
  const { page, errors } = await open(sizes[0]);
  await scenes['answer key page'](page);
  await still(page);
  const frame = await page.evaluate(() => {
    const bar = document.querySelector('.bar');
    const title = bar.querySelector('.bar-title');
    return {
      room: document.querySelector('.footer').getBoundingClientRect().top - bar.getBoundingClientRect().bottom,
      below: innerHeight - document.querySelector('.footer').getBoundingClientRect().top,
      titleLines: title.getBoundingClientRect().height / parseFloat(getComputedStyle(title).lineHeight),
    };
  });
  assert.ok(frame.room >= 400, `the question has ${frame.room} px`);
  assert.ok(frame.below <= 180, `the pager and the sheet take ${frame.below} px`);
  assert.ok(frame.titleLines < 1.5, `the title takes ${frame.titleLines} lines`);

  // Each cell's text keeps room inside its border.
  const cramped = await page.$$eval('.cell:not(.current)', (cells) => cells.flatMap((cell) => {
    const style = getComputedStyle(cell);
    const box = cell.getBoundingClientRect();
    const parts = [...cell.querySelectorAll('.cell-number, .cell-letter, .cell-mark')].map((part) => part.getBoundingClientRect());
    const left = Math.min(...parts.map((part) => part.left)) - box.left - parseFloat(style.borderLeftWidth);
    const right = box.right - parseFloat(style.borderRightWidth) - Math.max(...parts.map((part) => part.right));
    return left >= 2 && right >= 2 ? [] : [`${cell.getAttribute('aria-label') || cell.firstChild.getAttribute('aria-label')}: ${left}, ${right}`];
  }));
  assert.deepEqual(cramped, []);

  // Opened from the strip's end, the strip scrolled back, then paged back: the page's cell shows.
  await page.$eval('[data-page="40"]', (cell) => cell.click());
  await page.waitForFunction(() => document.querySelector('.indicator').textContent.startsWith('40 /'));
  await page.$eval('.cells', (cells) => { cells.scrollTop = 0; });
  await page.evaluate(() => [...document.querySelectorAll('.footer .btn')].find((button) => button.textContent === 'Sebelumnya').click());
  await page.waitForFunction(() => document.querySelector('.indicator').textContent.startsWith('39 /'));
  // The strip follows its cell in the frame after the drawing.
  const shown = await page.evaluate(async () => {
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const strip = document.querySelector('.cells').getBoundingClientRect();
    const cell = document.querySelector('.cell.current').getBoundingClientRect();
    return cell.top >= strip.top - 0.5 && cell.bottom <= strip.bottom + 0.5;
  });
  assert.ok(shown, 'the page\'s cell lies outside the strip');
  assert.deepEqual(errors, []);
  await page.close();
});

test('beside the options the paragraph that asks stands in view, the passage scrolling in its pane', async () => {
  for (const size of sizes.slice(1)) {
    const { page, errors } = await open(size);
    await scenes['question with a pane'](page);
    const asked = await page.evaluate(() => {
      const body = document.querySelector('main').getBoundingClientRect();
      const pane = document.querySelector('.pane').getBoundingClientRect();
      const option = document.querySelector('.options button').getBoundingClientRect();
      const paragraph = [...document.querySelectorAll('main p')].find((p) =>
        p.textContent.startsWith('Pernyataan yang benar ditunjukkan oleh nomor') && !p.closest('.pane'));
      if (!paragraph) return null;
      const box = paragraph.getBoundingClientRect();
      return { inView: box.top >= body.top && box.bottom <= body.bottom, beside: box.left >= pane.right,
        overTheOptions: box.bottom <= option.top };
    });
    assert.deepEqual(asked, { inView: true, beside: true, overTheOptions: true }, `${size.width}x${size.height}`);
    assert.deepEqual(errors, []);
    await page.close();
  }
});

// Every option of every bank question, answered in turn from the first.
async function walkPackage(page, exam, choice, each) {
  await page.goto(url);
  await tapPath(page, 'btn_hit');
  await tapPath(page, exam);
  await tapPath(page, choice);
  await tapPath(page, 'mulai');
  while (await page.$('.heading-row')) {
    await page.waitForFunction(() => [...document.images].every((image) => image.complete));
    const number = await page.$eval('.heading-row h2', (heading) => heading.textContent);
    await each(number);
    if (await page.$('[data-tap="tombollanjut"]')) await tapPath(page, 'tombollanjut');
    else await answer(page, 1, 'a');
  }
}

const packages = [
  ['paketun_btn', 'paket01_btn'], ['paketun_btn', 'paket02_btn'],
  ['paketusbn_btn', 'paket2013_btn'], ['paketusbn_btn', 'paket2006_btn'],
];

test('at 1280x800 every option of every bank question shows without scrolling', async () => {
  const { page, errors } = await open(sizes[1]);
  const hidden = [];
  for (const [exam, choice] of packages) {
    await walkPackage(page, exam, choice, async (number) => {
      const out = await page.evaluate(() => {
        const body = document.querySelector('main').getBoundingClientRect();
        return [...document.querySelectorAll('.options button')].filter((option) => {
          const box = option.getBoundingClientRect();
          return box.top < body.top || box.bottom > body.bottom || box.left < body.left || box.right > body.right;
        }).length;
      });
      if (out) hidden.push(`${choice} ${number}: ${out}`);
    });
  }
  assert.deepEqual(hidden, []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('on a 360 px phone no question, essay or answer key page slides sideways; a wide table scrolls in its box', async () => {
  const { page, errors } = await open(sizes[0]);
  const wide = [];
  const boxes = [];
  const check = async (where) => {
    // The boxes are measured as the frame is laid out, so the state is read once it is painted.
    const found = await page.evaluate(async () => {
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      const main = document.querySelector('main');
      const tables = [...document.querySelectorAll('.table-box')].filter((box) => box.scrollWidth > box.clientWidth + 1)
        .map((box) => ({ region: box.getAttribute('role') === 'region' && box.tabIndex === 0 && !!box.getAttribute('aria-label'),
          cue: !box.nextElementSibling.hidden }));
      return { page: document.documentElement.scrollWidth > innerWidth, main: main.scrollWidth > main.clientWidth, tables };
    });
    if (found.page || found.main) wide.push(where);
    for (const table of found.tables) {
      boxes.push(where);
      assert.ok(table.region && table.cue, `${where}: a wide table's box is named, takes the focus and shows its cue`);
    }
  };
  for (const [exam, choice] of packages) await walkPackage(page, exam, choice, check);
  // The answer key of the last package, with its essays' tables.
  await tapPath(page, 'lihatskorebutton');
  await tapPath(page, 'kunci');
  for (let item = 1; item <= 45; ++item) {
    await check(`answer key page ${item}`);
    if (item < 45) await tapPath(page, 'reviewjawabangeo06/selanjutnya');
  }
  assert.deepEqual(wide, []);
  assert.ok(boxes.length > 0, 'some table of the bank is wider than a phone');
  assert.deepEqual(errors, []);
  await page.close();
});
