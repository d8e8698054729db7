// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs latihan-geografi-export and reads what it wrote with independent readers: gift-pegjs
// for GIFT, xmllint for Moodle XML, poppler's tools for the PDF. The expectations come from the
// bank's own JSON files, not from the tool.
"use strict";

const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { parse } = require("gift-pegjs");

const kTitles = { geo: "UN Paket 01", geo2: "UN Paket 02", geo13: "USBN 2013", geo06: "USBN 2006" };
const kLetters = "abcde";

function slug(title) {
  return title.toLowerCase().replaceAll(" ", "-");
}

function itemName(title, number) {
  return `${title} no. ${String(number).padStart(2, "0")}`;
}

function readBank(file) {
  const bank = JSON.parse(fs.readFileSync(file, "utf8"));
  return { questions: bank.questions, essays: bank.essays ?? [] };
}

// The question text as the tool places a picture: after the first paragraph.
function withPicture(text, source, number) {
  const img = `<p><img src="${source}" alt="Gambar soal ${number}"></p>`;
  const end = text.indexOf("</p>");
  if (!text.startsWith("<p>") || end < 0 || text.slice(end + 4).trim() === "")
    return text + img;
  return text.slice(0, end + 4) + img + text.slice(end + 4);
}

function pictureName(question) {
  return question.picture ? path.basename(question.picture) : null;
}

// Runs the tool; returns its stdout, which must name every file it was expected to write.
function runTool(tool, args, files) {
  const stdout = execFileSync(tool, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  for (const file of files) {
    assert.ok(stdout.includes(`wrote ${file}`), `stdout names ${file}:\n${stdout}`);
    assert.ok(fs.existsSync(file), `${file} exists`);
  }
  return stdout;
}

// GIFT's line breaks inside a text become spaces; everything else comes back as it was.
function asGift(html) {
  return html.replace(/\r?\n/g, " ");
}

// Every item stands in the category of its topic below its package: one category per topic.
function checkCategories(categories, bank, title) {
  const items = [...bank.questions, ...bank.essays];
  assert.equal(categories.length, items.length, "a category for every item");
  const byTopic = new Map();
  items.forEach((item, i) => {
    const prefix = `$course$/Latihan Geografi/${title}/`;
    assert.ok(categories[i].startsWith(prefix) && categories[i].length > prefix.length,
      `item ${item.number} is in a topic of ${title}: ${categories[i]}`);
    if (!byTopic.has(item.topic)) byTopic.set(item.topic, categories[i]);
    assert.equal(categories[i], byTopic.get(item.topic), `item ${item.number}: ${item.topic}`);
  });
  const names = [...byTopic.values()];
  assert.equal(new Set(names).size, names.length, "each topic its own category");
}

function checkGift(giftFile, bank, title, pictureFolder, contentDir) {
  const parsed = parse(fs.readFileSync(giftFile, "utf8"));
  const items = parsed.filter((q) => q.type !== "Category");
  assert.equal(items.length, bank.questions.length + bank.essays.length, "one question per item");
  let category = null;
  const categories = [];
  for (const question of parsed) {
    if (question.type === "Category") category = question.title;
    else categories.push(category);
  }
  checkCategories(categories, bank, title);

  bank.questions.forEach((question, i) => {
    const got = items[i];
    const where = `${title} question ${question.number}`;
    assert.equal(got.type, "MC", where);
    assert.equal(got.title, itemName(title, question.number), where);
    const name = pictureName(question);
    const stem = name ? withPicture(question.text, `${pictureFolder}/${name}`, question.number)
                      : question.text;
    assert.equal(got.stem.format, "html", where);
    assert.equal(got.stem.text, asGift(stem), `${where}: stem`);
    assert.deepEqual(got.choices.map((c) => c.text.text), question.options.map(asGift),
      `${where}: options in order`);
    const marked = got.choices.flatMap((c, k) => (c.isCorrect ? [k] : []));
    assert.deepEqual(marked, [kLetters.indexOf(question.key)], `${where}: the key`);
    assert.equal(got.globalFeedback?.text, asGift(question.solution), `${where}: solution`);
    if (name && contentDir) {
      const beside = path.join(path.dirname(giftFile), pictureFolder, name);
      assert.ok(fs.readFileSync(beside).equals(fs.readFileSync(path.join(contentDir, question.picture))),
        `${where}: ${beside} holds the picture`);
    }
  });
  bank.essays.forEach((essay, i) => {
    const got = items[bank.questions.length + i];
    const where = `${title} essay ${essay.number}`;
    assert.equal(got.type, "Essay", where);
    assert.equal(got.title, itemName(title, essay.number), where);
    assert.equal(got.stem.text, asGift(essay.question), where);
    assert.ok(got.globalFeedback.text.startsWith(asGift(essay.answer)), `${where}: model answer`);
    assert.ok(got.globalFeedback.text.includes(`(skor maksimal ${essay.total})`), `${where}: total`);
    for (const point of essay.points)
      assert.ok(got.globalFeedback.text.includes(`<li>${asGift(markedPoint(point))}</li>`),
        `${where}: ${point.text}`);
  });
}

// A point of an essay's guide as the tool writes it: its text, then its marks.
function markedPoint(point) {
  return `${point.text} (skor ${point.marks})`;
}

// xmllint ends what it prints with a line break of its own.
function xpath(file, expression) {
  return execFileSync("xmllint", ["--xpath", expression, file], { encoding: "utf8" })
    .replace(/\n$/, "");
}

// An XPath string literal for any text.
function literal(text) {
  if (!text.includes('"')) return `"${text}"`;
  return `concat(${text.split('"').map((part) => `"${part}"`).join(", '\"', ")})`;
}

function checkMoodleXml(xmlFile, bank, title, contentDir) {
  const lint = spawnSync("xmllint", ["--noout", xmlFile], { encoding: "utf8" });
  assert.equal(lint.status, 0, `xmllint: ${lint.stderr}`);
  assert.equal(Number(xpath(xmlFile, "count(/quiz/question[@type='multichoice'])")),
    bank.questions.length, "one multichoice question per question");
  assert.equal(Number(xpath(xmlFile, "count(/quiz/question[@type='essay'])")),
    bank.essays.length, "one essay question per essay");
  const categories = [...Array(bank.questions.length + bank.essays.length).keys()].map((i) =>
    xpath(xmlFile, `string(/quiz/question[@type!='category'][${i + 1}]`
      + "/preceding-sibling::question[@type='category'][1]/category/text)"));
  checkCategories(categories, bank, title);

  bank.questions.forEach((question, i) => {
    const where = `${title} question ${question.number}`;
    const q = `/quiz/question[@type='multichoice'][${i + 1}]`;
    assert.equal(xpath(xmlFile, `string(${q}/name/text)`), itemName(title, question.number), where);
    const name = pictureName(question);
    const stem = name ? withPicture(question.text, `@@PLUGINFILE@@/${name}`, question.number)
                      : question.text;
    assert.equal(xpath(xmlFile, `string(${q}/questiontext/text)`), stem, `${where}: stem`);
    const key = question.options[kLetters.indexOf(question.key)];
    assert.equal(xpath(xmlFile, `string(${q}/answer[@fraction='100']/text)`), key, `${where}: key`);
    assert.equal(Number(xpath(xmlFile, `count(${q}/answer)`)), 5, `${where}: five options`);
    assert.equal(xpath(xmlFile, `string(${q}/generalfeedback/text)`), question.solution, where);
    if (name) {
      const file = `${q}/questiontext/file[@name=${literal(name)}]`;
      assert.equal(xpath(xmlFile, `string(${file}/@encoding)`), "base64", `${where}: picture`);
      const bytes = Buffer.from(xpath(xmlFile, `string(${file})`), "base64");
      if (contentDir)
        assert.ok(bytes.equals(fs.readFileSync(path.join(contentDir, question.picture))),
          `${where}: the embedded picture is the bank's`);
    } else {
      assert.equal(Number(xpath(xmlFile, `count(${q}/questiontext/file)`)), 0, where);
    }
  });
  bank.essays.forEach((essay, i) => {
    const where = `${title} essay ${essay.number}`;
    const q = `/quiz/question[@type='essay'][${i + 1}]`;
    assert.equal(xpath(xmlFile, `string(${q}/questiontext/text)`), essay.question, where);
    assert.ok(xpath(xmlFile, `string(${q}/graderinfo/text)`).startsWith(essay.answer),
      `${where}: the model answer as grader information`);
    const guide = xpath(xmlFile, `string(${q}/graderinfo/text)`);
    for (const point of essay.points)
      assert.ok(guide.includes(`<li>${markedPoint(point)}</li>`), `${where}: ${point.text}`);
    assert.equal(Number(xpath(xmlFile, `string(${q}/defaultgrade)`)), essay.total,
      `${where}: the essay's total marks as its grade`);
  });
}

// A text without white space or hyphens: pdftotext joins a word broken after a hyphen.
function flat(text) {
  return text.replace(/[\s-]+/g, "");
}

function plain(html) {
  return html
    .replace(/<[^>]*>/g, "")
    .replaceAll("&lt;", "<").replaceAll("&gt;", ">").replaceAll("&nbsp;", " ")
    .replaceAll("&amp;", "&");
}

// What of an HTML fragment must stand in the PDF's text, without white space, since the PDF's
// line breaks fall where they fall: each paragraph or list item whole, and each word of a table,
// whose cells' lines the text extraction interleaves.
function fragments(html) {
  const tables = [...html.matchAll(/<table>.*?<\/table>/gs)].map((m) => m[0]);
  const words = tables.flatMap((table) =>
    plain(table.replace(/<\/?(tr|td|th)>/g, " ")).split(/\s+/));
  const blocks = tables.reduce((text, table) => text.replace(table, "\n"), html)
    .replace(/<\/?(p|br|li|ul|ol)>/g, "\n")
    .split("\n")
    .map(plain);
  return [...blocks, ...words].map(flat).filter((text) => text !== "");
}

// The text of each page, form feeds between them.
function pdfText(file) {
  return execFileSync("pdftotext", ["-enc", "UTF-8", file, "-"], { encoding: "utf8" });
}

// The text of a PDF as one run, without the page footers that break it.
function bodyText(file) {
  return pdfText(file)
    .split("\n")
    .filter((line) => !/^(Latihan Geografi · .*|Halaman \d+ dari \d+)$/.test(line.trim()))
    .join("\n");
}

function checkPages(file) {
  const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
  assert.match(info, /Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\)/, `${file} is A4`);
  const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
  const texts = pdfText(file).split("\f").slice(0, pages);
  texts.forEach((text, i) =>
    assert.ok(text.replace(/\s+/g, " ").includes(`Halaman ${i + 1} dari ${pages}`),
      `${file}: page ${i + 1} is numbered`));
  const images = execFileSync("pdfimages", ["-list", file], { encoding: "utf8" });
  assert.equal(images.trim().split("\n").length, 2, `${file}: pictures are vectors, no images`);
  return pages;
}

function assertHolds(text, html, where) {
  const all = flat(text);
  for (const fragment of fragments(html))
    assert.ok(all.includes(fragment), `${where}: "${fragment}" is in the PDF`);
}

// The share of dark pixels of the first page rendered in grey: a page of print, not a blank one.
function checkFirstPage(file, outDir) {
  const stem = path.join(outDir, `${path.basename(file, ".pdf")}-page`);
  execFileSync("pdftoppm", ["-gray", "-r", "30", "-f", "1", "-l", "1", "-singlefile", file, stem]);
  const pgm = fs.readFileSync(`${stem}.pgm`);
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.toString("latin1", 0, 40));
  assert.ok(header, "a binary PGM");
  const [width, height] = [Number(header[1]), Number(header[2])];
  const pixels = pgm.subarray(header[0].length);
  assert.equal(pixels.length, width * height);
  const dark = pixels.reduce((count, value) => count + (value < 128 ? 1 : 0), 0) / pixels.length;
  assert.ok(dark > 0.01 && dark < 0.3, `first page has print on it (${dark})`);
}

function checkPdf(bookletFile, keyFile, bank, title, outDir) {
  checkPages(bookletFile);
  checkPages(keyFile);
  checkFirstPage(bookletFile, outDir);
  const booklet = bodyText(bookletFile);
  assert.ok(booklet.includes(title.toUpperCase()), "the package's title");
  assert.ok(booklet.includes("PETUNJUK UMUM"), "the instructions");
  for (const question of bank.questions) {
    const where = `${title} question ${question.number}`;
    assertHolds(booklet, question.text, where);
    question.options.forEach((option, k) =>
      assertHolds(booklet, `${"ABCDE"[k]}.${option}`, `${where} option ${"ABCDE"[k]}`));
  }
  for (const essay of bank.essays) assertHolds(booklet, essay.question, `${title} essay ${essay.number}`);

  const key = bodyText(keyFile);
  const keys = [...key.replace(/\s+/g, "").matchAll(/Kunci:([A-E])\./g)].map((m) => m[1]);
  assert.deepEqual(keys, bank.questions.map((q) => q.key.toUpperCase()), "the key of every question");
  for (const question of bank.questions)
    assertHolds(key, question.solution, `${title} solution ${question.number}`);
  for (const essay of bank.essays) {
    assertHolds(key, essay.answer, `${title} essay ${essay.number}: answer`);
    for (const point of essay.points)
      assertHolds(key, markedPoint(point), `${title} essay ${essay.number}`);
  }
}

function fresh(dir) {
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

const [mode, ...args] = process.argv.slice(2);
if (mode === "gift" || mode === "moodle-xml" || mode === "pdf") {
  // check.js FORMAT TOOL SUFFIX CONTENT_DIR OUT_DIR
  const [tool, suffix, contentDir, outDir] = args;
  const title = kTitles[suffix];
  const bank = readBank(path.join(contentDir, `${suffix}.json`));
  const dir = fresh(outDir);
  const base = path.join(dir, slug(title));
  if (mode === "gift") {
    runTool(tool, ["gift", suffix, dir], [`${base}.gift`]);
    checkGift(`${base}.gift`, bank, title, `${slug(title)}-gambar`, contentDir);
  } else if (mode === "moodle-xml") {
    runTool(tool, ["moodle-xml", suffix, dir], [`${base}.xml`]);
    checkMoodleXml(`${base}.xml`, bank, title, contentDir);
  } else {
    runTool(tool, ["pdf", suffix, dir], [`${base}-soal.pdf`, `${base}-kunci.pdf`]);
    checkPdf(`${base}-soal.pdf`, `${base}-kunci.pdf`, bank, title, dir);
  }
} else if (mode === "fixture") {
  // check.js fixture FIXTURE_TOOL FIXTURE_JSON OUT_DIR: texts full of the formats' specials.
  const [tool, fixture, outDir] = args;
  const dir = fresh(outDir);
  execFileSync(tool, [fixture, dir]);
  const bank = readBank(fixture);
  checkGift(path.join(dir, "t.gift"), bank, "USBN 2013", "t-gambar", null);
  checkMoodleXml(path.join(dir, "t.xml"), bank, "USBN 2013", null);
} else if (mode === "arguments") {
  // check.js arguments TOOL OUT_DIR: a bad argument gets the usage line and status 2.
  const [tool, outDir] = args;
  const dir = fresh(outDir);
  const aFile = path.join(dir, "a-file");
  fs.writeFileSync(aFile, "");
  const bad = [[], ["gift"], ["gift", "geo"], ["docx", "geo", dir], ["gift", "geo7", dir],
    ["gift", "GEO", dir], ["pdf", "all", ""], ["gift", "geo", "--out"], ["gift", "geo", aFile],
    ["gift", "geo", dir, "extra"]];
  for (const argv of bad) {
    const run = spawnSync(tool, argv, { encoding: "utf8" });
    assert.equal(run.status, 2, `status for ${JSON.stringify(argv)}`);
    assert.match(run.stderr, /^usage: latihan-geografi-export /, `usage for ${JSON.stringify(argv)}`);
    assert.equal(run.stdout, "", `nothing written for ${JSON.stringify(argv)}`);
  }
  assert.deepEqual(fs.readdirSync(dir), ["a-file"], "no file written by a bad call");
  const help = spawnSync(tool, ["--help"], { encoding: "utf8" });
  assert.equal(help.status, 0);
  assert.match(help.stdout, /^usage: /);
  // "all" writes the four packages into a folder it creates.
  const nested = path.join(dir, "kelas 12", "ekspor");
  const stdout = runTool(tool, ["moodle-xml", "all", nested],
    Object.values(kTitles).map((title) => path.join(nested, `${slug(title)}.xml`)));
  assert.equal(stdout.trim().split("\n").length, 4, "one line per file");
} else {
  console.error("usage: check.js gift|moodle-xml|pdf|fixture|arguments ...");
  process.exit(2);
}
