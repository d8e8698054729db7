// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main scenes a student can rest on, each reached from a freshly loaded page by taps on
// the controls' paths, as the window's tests reach them; shared by the browser tests.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// The bank's questions of a package, by its files' suffix.
export const bankQuestions = (suffix) =>
  JSON.parse(readFileSync(join(repo, 'content', `${suffix}.json`), 'utf8')).questions;

// The control at `path`, once it is drawn and shown.
export const control = (page, path) =>
  page.waitForSelector(`[data-tap="${path}"]`, { visible: true, timeout: 5000 });

// A tap delivered to the control's element itself, wherever it is scrolled: a scene is set up
// by what it taps, not by where a finger lands.
export async function tapPath(page, path) {
  await (await control(page, path)).evaluate((element) => element.click());
}

// Answers `count` questions from the one on screen, each with `letter`.
export async function answer(page, count, letter) {
  for (let i = 0; i < count; ++i) {
    const option = await page.waitForSelector(`.options [data-tap$="${letter}"]`, { timeout: 5000 });
    await option.evaluate((element) => element.click());
  }
}

async function startPackage(page, exam, choice) {
  await tapPath(page, 'btn_hit');
  await tapPath(page, exam);
  await tapPath(page, choice);
  await tapPath(page, 'mulai');
}

async function finishUsbn13(page) {
  await startPackage(page, 'paketusbn_btn', 'paket2013_btn');
  await answer(page, 40, 'b');
  for (let essay = 0; essay < 5; ++essay) await tapPath(page, 'tombollanjut');
}

const firstPicture = bankQuestions('geo').findIndex((question) => question.picture) + 1;
const firstPane = bankQuestions('geo2').findIndex((question) => question.questionPane) + 1;

// Each scene's steps from a loaded page, ending once the scene stands.
export const scenes = {
  'title': (page) => control(page, 'btn_hit'),
  'exam choice': async (page) => {
    await tapPath(page, 'btn_hit');
    await control(page, 'paketusbn_btn');
  },
  'package choice': async (page) => {
    await tapPath(page, 'btn_hit');
    await tapPath(page, 'paketusbn_btn');
    await control(page, 'paket2006_btn');
  },
  'intro': async (page) => {
    await tapPath(page, 'btn_hit');
    await tapPath(page, 'paketusbn_btn');
    await tapPath(page, 'paket2013_btn');
    await control(page, 'mulai');
  },
  'question': async (page) => {
    await startPackage(page, 'paketun_btn', 'paket01_btn');
    await answer(page, 1, 'a');
  },
  'question with a picture': async (page) => {
    await startPackage(page, 'paketun_btn', 'paket01_btn');
    await answer(page, firstPicture - 1, 'a');
    await page.waitForFunction(() => [...document.images].every((image) => image.complete));
  },
  'question with a pane': async (page) => {
    await startPackage(page, 'paketun_btn', 'paket02_btn');
    await answer(page, firstPane - 1, 'a');
  },
  'stop dialog': async (page) => {
    await startPackage(page, 'paketun_btn', 'paket01_btn');
    await tapPath(page, 'stopdulu');
  },
  'essay': async (page) => {
    await startPackage(page, 'paketusbn_btn', 'paket2006_btn');
    await answer(page, 40, 'c');
    await control(page, 'tombollanjut');
  },
  'finish': async (page) => {
    await finishUsbn13(page);
    await control(page, 'lihatskorebutton');
  },
  'score': async (page) => {
    await finishUsbn13(page);
    await tapPath(page, 'lihatskorebutton');
    await control(page, 'kunci');
  },
  'answer key page': async (page) => {
    await finishUsbn13(page);
    await tapPath(page, 'lihatskorebutton');
    await tapPath(page, 'kunci');
    await control(page, 'reviewjawabangeo13/selanjutnya');
  },
  'answer key essay page': async (page) => {
    await finishUsbn13(page);
    await tapPath(page, 'lihatskorebutton');
    await tapPath(page, 'kunci');
    for (let turn = 1; turn <= 40; ++turn) await tapPath(page, 'reviewjawabangeo13/selanjutnya');
  },
  'menu open': async (page) => {
    await control(page, 'btn_hit');
    await tapPath(page, 'menu/button');
    await control(page, 'menu/usbn_06');
  },
  'menu start panel': async (page) => {
    await control(page, 'btn_hit');
    await tapPath(page, 'menu/button');
    await tapPath(page, 'menu/usbn_06');
    await page.waitForSelector('.menu-panel [data-focus]', { visible: true, timeout: 5000 });
  },
};
