// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs latihan-geografi-export and reads what it wrote with independent readers: gift-pegjs
// for GIFT, xmllint and a reader that drops white space as Moodle's does for Moodle XML,
// poppler's tools for the PDF. The expectations come from the bank's own JSON files, not from
// the tool. It also runs the tool where it cannot write: a full disk, a read-only folder, a file.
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

// The environment of a terminal without a desktop session: no runtime folder, no Qt platform.
function bareEnvironment() {
  const env = { ...process.env };
  delete env.XDG_RUNTIME_DIR;
  delete env.QT_QPA_PLATFORM;
  return env;
}

// Runs the tool; returns its stdout, which must name every file it was expected to write. A
// successful run says nothing on standard error.
function runTool(tool, args, files) {
  const run = spawnSync(tool, args, { encoding: "utf8", env: bareEnvironment() });
  assert.equal(run.status, 0, `${args.join(" ")}: ${run.stderr}`);
  assert.equal(run.stderr, "", `nothing on standard error for ${args.join(" ")}`);
  for (const file of files) {
    assert.ok(run.stdout.includes(`wrote ${file}`), `stdout names ${file}:\n${run.stdout}`);
    assert.ok(fs.existsSync(file), `${file} exists`);
  }
  return run.stdout;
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
    // General feedback is shown to students after the attempt: no model answer there.
    assert.ok(!got.globalFeedback?.text, `${where}: no general feedback`);
  });
  const text = fs.readFileSync(giftFile, "utf8");
  for (const essay of bank.essays) {
    assert.ok(!text.includes(asGift(essay.answer).replace(/[~=#{}:\\]/g, "\\$&")),
      `${title} essay ${essay.number}: its model answer is nowhere in the GIFT file`);
  }
}

// A point of an essay's guide as the tool writes it: its text, then its marks.
function markedPoint(point) {
  return `${point.text} (skor ${point.marks})`;
}

// The file as Moodle's importer reads it: an element tree whose character data lost every piece
// that was only white space. Moodle trims each text it takes from it.
function readAsMoodle(reader, xmlFile) {
  const lint = spawnSync("xmllint", ["--noout", xmlFile], { encoding: "utf8" });
  assert.equal(lint.status, 0, `xmllint: ${lint.stderr}`);
  return JSON.parse(execFileSync(reader, [xmlFile], { encoding: "utf8", maxBuffer: 1 << 28 }));
}

function child(element, tag) {
  const found = element.children.filter((c) => c.tag === tag);
  assert.equal(found.length, 1, `one <${tag}> in <${element.tag}>`);
  return found[0];
}

function textOf(element, tag) {
  return child(child(element, tag), "text").text.trim();
}

// What an XML reader makes of a text's line ends, and Moodle of its ends.
function asMoodle(text) {
  return text.replace(/\r\n?/g, "\n").trim();
}

function checkMoodleXml(reader, xmlFile, bank, title, contentDir) {
  const quiz = readAsMoodle(reader, xmlFile);
  assert.equal(quiz.tag, "quiz");
  const items = [];
  const categories = [];
  let category = null;
  for (const question of quiz.children) {
    if (question.attributes.type === "category") {
      category = textOf(question, "category");
    } else {
      items.push(question);
      categories.push(category);
    }
  }
  assert.equal(items.length, bank.questions.length + bank.essays.length, "one question per item");
  checkCategories(categories, bank, title);

  bank.questions.forEach((question, i) => {
    const where = `${title} question ${question.number}`;
    const got = items[i];
    assert.equal(got.attributes.type, "multichoice", where);
    assert.equal(textOf(got, "name"), itemName(title, question.number), where);
    const name = pictureName(question);
    const stem = name ? withPicture(question.text, `@@PLUGINFILE@@/${name}`, question.number)
                      : question.text;
    assert.equal(textOf(got, "questiontext"), asMoodle(stem), `${where}: stem`);
    assert.equal(textOf(got, "generalfeedback"), asMoodle(question.solution), `${where}: solution`);
    const answers = got.children.filter((c) => c.tag === "answer");
    assert.deepEqual(answers.map((a) => child(a, "text").text.trim()),
      question.options.map(asMoodle), `${where}: options in order`);
    assert.deepEqual(answers.map((a) => a.attributes.fraction),
      question.options.map((_, k) => (k === kLetters.indexOf(question.key) ? "100" : "0")),
      `${where}: the key`);
    const files = child(got, "questiontext").children.filter((c) => c.tag === "file");
    assert.deepEqual(files.map((f) => f.attributes.name), name ? [name] : [], `${where}: picture`);
    if (name) {
      assert.equal(files[0].attributes.encoding, "base64", `${where}: picture`);
      if (contentDir)
        assert.ok(Buffer.from(files[0].text, "base64")
          .equals(fs.readFileSync(path.join(contentDir, question.picture))),
          `${where}: the embedded picture is the bank's`);
    }
  });
  bank.essays.forEach((essay, i) => {
    const where = `${title} essay ${essay.number}`;
    const got = items[bank.questions.length + i];
    assert.equal(got.attributes.type, "essay", where);
    assert.equal(textOf(got, "questiontext"), asMoodle(essay.question), where);
    assert.equal(textOf(got, "generalfeedback"), "", `${where}: nothing for students to see`);
    const guide = textOf(got, "graderinfo");
    assert.ok(guide.startsWith(asMoodle(essay.answer)), `${where}: the model answer for the grader`);
    for (const point of essay.points)
      assert.ok(guide.includes(`<li>${asMoodle(markedPoint(point))}</li>`), `${where}: ${point.text}`);
    assert.equal(Number(child(got, "defaultgrade").text.trim()), essay.total,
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

// The document catalog of a PDF, read from its last cross-reference section back through the
// earlier ones, as a reader finds it.
function pdfCatalog(file) {
  const pdf = fs.readFileSync(file).toString("latin1");
  const objects = new Map();
  let root = null;
  for (let at = Number(/startxref\s+(\d+)\s+%%EOF\s*$/.exec(pdf)[1]); at !== null;) {
    const section = pdf.slice(at, pdf.indexOf(">>", pdf.indexOf("trailer", at)) + 2);
    assert.ok(section.startsWith("xref"), `${file}: a cross-reference table at ${at}`);
    const lines = section.slice(4, section.indexOf("trailer")).trim().split(/\r?\n/);
    for (let i = 0; i < lines.length;) {
      const [first, count] = lines[i++].trim().split(/\s+/).map(Number);
      for (let k = 0; k < count; ++k, ++i) {
        const [offset, , type] = lines[i].trim().split(/\s+/);
        if (type === "n" && !objects.has(first + k)) objects.set(first + k, Number(offset));
      }
    }
    const trailer = section.slice(section.indexOf("trailer"));
    root ??= Number(/\/Root\s+(\d+)\s+\d+\s+R/.exec(trailer)[1]);
    const prev = /\/Prev\s+(\d+)/.exec(trailer);
    at = prev ? Number(prev[1]) : null;
  }
  const offset = objects.get(root);
  return pdf.slice(offset, pdf.indexOf("endobj", offset));
}

// The outline as poppler reads it: [{ title, page, children }].
function pdfOutline(file) {
  const xml = execFileSync("pdftohtml", ["-xml", "-i", "-q", "-stdout", file],
    { encoding: "utf8", maxBuffer: 1 << 26 });
  const start = xml.indexOf("<outline>");
  assert.ok(start >= 0, `${file} has an outline`);
  const top = [];
  const levels = [];
  let last = null;
  for (const m of xml.slice(start).matchAll(/<outline>|<\/outline>|<item page="(\d+)">([^<]*)<\/item>/g)) {
    if (m[0] === "<outline>") {
      levels.push(levels.length === 0 ? top : last.children);
    } else if (m[0] === "</outline>") {
      levels.pop();
      if (levels.length === 0) break;
    } else {
      last = { title: m[2], page: Number(m[1]), children: [] };
      levels[levels.length - 1].push(last);
    }
  }
  return top;
}

// Each part has its bookmark, each item one below it, pointing at the page where it starts.
function checkOutline(file, parts) {
  const pages = pdfText(file).split("\f").map(flat);
  const outline = pdfOutline(file);
  assert.deepEqual(outline.map((part) => part.title), parts.map((part) => part.title),
    `${file}: a bookmark for each part`);
  parts.forEach((part, i) => {
    assert.deepEqual(outline[i].children.map((item) => item.title),
      part.items.map((item) => `Soal ${item.number}`), `${file}: ${part.title}, item by item`);
    outline[i].children.forEach((item, k) =>
      assert.ok(pages[item.page - 1].includes(flat(part.items[k].start)),
        `${file}: ${item.title} points at page ${item.page}, where it starts`));
  });
}

// The labels of a bank picture, as the SVG spells them.
function pictureLabels(svg) {
  const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
  return [...svg.matchAll(/<text\b[^>]*>([^<]*)<\/text>/g)]
    .map((m) => m[1].replace(/&(\w+);/g, (_, name) => entities[name])
      .replace(/&#(\d+);/g, (_, code) => String.fromCodePoint(Number(code))).trim())
    .filter((label) => label !== "");
}

// The words pdftotext finds, each as it stands on the page.
function pdfWords(file) {
  const html = execFileSync("pdftotext", ["-bbox", "-enc", "UTF-8", file, "-"],
    { encoding: "utf8", maxBuffer: 1 << 26 });
  return new Set([...html.matchAll(/<word [^>]*>([^<]*)<\/word>/g)].map((m) => plain(m[1])));
}

// A table header of one word is printed as one word, not split across two lines.
function checkHeaders(words, html, where) {
  for (const m of html.matchAll(/<th>([^<\s]+)<\/th>/g))
    assert.ok(words.has(plain(m[1])), `${where}: the header "${m[1]}" is one word`);
}

function checkPdf(bookletFile, keyFile, bank, title, outDir, contentDir) {
  checkPages(bookletFile);
  checkPages(keyFile);
  checkFirstPage(bookletFile, outDir);
  for (const file of [bookletFile, keyFile])
    assert.match(pdfCatalog(file), /\/Lang\s*\(id\)/, `${file}: the document's language`);
  const number = (item) => `${item.number}.`;
  const essays = bank.essays.map((e) => ({ number: e.number, start: number(e) + fragments(e.question)[0] }));
  checkOutline(bookletFile, [
    { title: "I. Pilihan ganda",
      items: bank.questions.map((q) => ({ number: q.number, start: number(q) + fragments(q.text)[0] })) },
    ...(essays.length ? [{ title: "II. Uraian", items: essays }] : [])]);
  checkOutline(keyFile, [
    { title: "A. Kunci pilihan ganda", items: [] },
    { title: "B. Pembahasan pilihan ganda",
      items: bank.questions.map((q) => ({ number: q.number, start: `${number(q)}Kunci:` })) },
    ...(essays.length ? [{ title: "C. Jawaban uraian", items: essays }] : [])]);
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
  for (const question of bank.questions.filter((q) => q.picture)) {
    const svg = fs.readFileSync(path.join(contentDir, question.picture), "utf8");
    for (const label of pictureLabels(svg))
      assert.ok(flat(booklet).includes(flat(label)),
        `${title} question ${question.number}: the picture's label "${label}" is text`);
  }
  const bookletWords = pdfWords(bookletFile);
  for (const item of [...bank.questions.map((q) => q.text), ...bank.essays.map((e) => e.question)])
    checkHeaders(bookletWords, item, `${title} booklet`);
  const keyWords = pdfWords(keyFile);
  for (const item of [...bank.questions.map((q) => q.solution), ...bank.essays.map((e) => e.question)])
    checkHeaders(keyWords, item, `${title} answer key`);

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

// Every file below a folder with its bytes: what a failed run must leave as it found it.
function snapshot(dir) {
  const files = {};
  for (const name of fs.readdirSync(dir, { recursive: true }).sort()) {
    const file = path.join(dir, name);
    files[name] = fs.statSync(file).isDirectory() ? "folder" : fs.readFileSync(file, "latin1");
  }
  return files;
}

// A run that fails: status 1, nothing claimed written, a message naming the path and the
// system's reason, and the folder as it was.
function assertFails(run, dir, before, message, where) {
  assert.equal(run.status, 1, `${where}: status (${run.stderr})`);
  assert.equal(run.stdout, "", `${where}: no file is reported as written`);
  assert.match(run.stderr, message, `${where}: the message`);
  assert.deepEqual(snapshot(dir), before, `${where}: no new or changed file, no temporary file`);
}

// The files a run of FORMAT for every package writes at the top of its folder.
function targets(format) {
  return Object.values(kTitles).flatMap((title) => ({
    gift: [`${slug(title)}.gift`],
    "moodle-xml": [`${slug(title)}.xml`],
    pdf: [`${slug(title)}-soal.pdf`, `${slug(title)}-kunci.pdf`],
  })[format]);
}

const [mode, ...args] = process.argv.slice(2);
if (mode === "gift" || mode === "moodle-xml" || mode === "pdf") {
  // check.js FORMAT TOOL READER SUFFIX CONTENT_DIR OUT_DIR
  const [tool, reader, suffix, contentDir, outDir] = args;
  const title = kTitles[suffix];
  const bank = readBank(path.join(contentDir, `${suffix}.json`));
  const dir = fresh(outDir);
  const base = path.join(dir, slug(title));
  if (mode === "gift") {
    runTool(tool, ["gift", suffix, dir], [`${base}.gift`]);
    checkGift(`${base}.gift`, bank, title, `${slug(title)}-gambar`, contentDir);
  } else if (mode === "moodle-xml") {
    runTool(tool, ["moodle-xml", suffix, dir], [`${base}.xml`]);
    checkMoodleXml(reader, `${base}.xml`, bank, title, contentDir);
  } else {
    runTool(tool, ["pdf", suffix, dir], [`${base}-soal.pdf`, `${base}-kunci.pdf`]);
    checkPdf(`${base}-soal.pdf`, `${base}-kunci.pdf`, bank, title, dir, contentDir);
  }
} else if (mode === "fixture") {
  // check.js fixture FIXTURE_TOOL READER FIXTURE_JSON OUT_DIR: texts full of the formats' specials.
  const [tool, reader, fixture, outDir] = args;
  const dir = fresh(outDir);
  execFileSync(tool, [fixture, dir]);
  const bank = readBank(fixture);
  checkGift(path.join(dir, "t.gift"), bank, "USBN 2013", "t-gambar", null);
  checkMoodleXml(reader, path.join(dir, "t.xml"), bank, "USBN 2013", null);
} else if (mode === "arguments") {
  // check.js arguments TOOL OUT_DIR: a bad argument gets the usage line and status 2; a folder
  // that is a file gets a message saying so.
  const [tool, outDir] = args;
  const dir = fresh(outDir);
  const aFile = path.join(dir, "a-file");
  fs.writeFileSync(aFile, "");
  const bad = [[], ["gift"], ["gift", "geo"], ["docx", "geo", dir], ["gift", "geo7", dir],
    ["gift", "GEO", dir], ["pdf", "all", ""], ["gift", "geo", "--out"],
    ["gift", "geo", dir, "extra"]];
  for (const argv of bad) {
    const run = spawnSync(tool, argv, { encoding: "utf8" });
    assert.equal(run.status, 2, `status for ${JSON.stringify(argv)}`);
    assert.match(run.stderr, /^usage: latihan-geografi-export /, `usage for ${JSON.stringify(argv)}`);
    assert.equal(run.stdout, "", `nothing written for ${JSON.stringify(argv)}`);
  }
  const before = snapshot(dir);
  const asFolder = [
    [aFile, new RegExp(`^latihan-geografi-export: ${aFile} is a file, not a folder\n$`)],
    [path.join(aFile, "ekspor"),
      new RegExp(`^latihan-geografi-export: cannot make folder ${aFile}/ekspor: Not a directory\n$`)],
  ];
  for (const format of ["gift", "moodle-xml", "pdf"]) {
    for (const [folder, message] of asFolder) {
      assertFails(spawnSync(tool, [format, "geo", folder], { encoding: "utf8", env: bareEnvironment() }),
        dir, before, message, `${format} into ${folder}`);
    }
  }
  const help = spawnSync(tool, ["--help"], { encoding: "utf8" });
  assert.equal(help.status, 0);
  assert.match(help.stdout, /^usage: /);
  // "all" writes the four packages into a folder it creates.
  const nested = path.join(dir, "kelas 12", "ekspor");
  const stdout = runTool(tool, ["moodle-xml", "all", nested],
    Object.values(kTitles).map((title) => path.join(nested, `${slug(title)}.xml`)));
  assert.equal(stdout.trim().split("\n").length, 4, "one line per file");
} else if (mode === "full-disk") {
  // check.js full-disk TOOL OUT_DIR: every format run for all packages where the largest file
  // cannot be written whole. The kernel's file size limit stands in for a full disk: the write
  // fails part way with the system's reason, as on a full disk, without a file system to fill.
  const [tool, outDir] = args;
  for (const format of ["gift", "moodle-xml", "pdf"]) {
    const whole = fresh(path.join(outDir, `${format}-whole`));
    runTool(tool, [format, "all", whole], []);
    const sizes = targets(format).map((name) => fs.statSync(path.join(whole, name)).size);
    const limit = Math.max(...sizes) - 1;
    assert.ok(sizes.indexOf(Math.max(...sizes)) > 0, `${format}: a file is staged before the one that fails`);
    const dir = fresh(path.join(outDir, format));
    for (const name of targets(format)) fs.writeFileSync(path.join(dir, name), `earlier ${name}\n`);
    const before = snapshot(dir);
    // An ignored SIGXFSZ stays ignored across exec, so the write fails with EFBIG instead.
    const run = spawnSync("sh", ["-c", 'trap "" XFSZ; exec prlimit --fsize="$0" -- "$@"',
      String(limit), tool, format, "all", dir], { encoding: "utf8", env: bareEnvironment() });
    assertFails(run, dir, before,
      new RegExp(`^latihan-geografi-export: cannot write ${dir}/[a-z0-9-]+\\.(gift|xml|pdf): File too large\n$`),
      `${format} all on a full disk`);
  }
} else if (mode === "read-only") {
  // check.js read-only TOOL OUT_DIR: a folder the user may not write in. Permission bits do not
  // stop root, so as root the tool runs as the unprivileged user "nobody".
  const [tool, outDir] = args;
  const dir = fresh(path.join(outDir, "read-only"));
  fs.writeFileSync(path.join(dir, "un-paket-01.xml"), "earlier\n");
  const asRoot = process.getuid() === 0;
  const options = { encoding: "utf8", env: bareEnvironment(), ...(asRoot ? { uid: 65534, gid: 65534 } : {}) };
  if (asRoot) {
    const probe = spawnSync(tool, ["--help"], options);
    if (probe.status !== 0) {
      console.log(`skipped: the user nobody cannot run ${tool}`);
      process.exit(77);
    }
  } else {
    fs.chmodSync(dir, 0o555);
  }
  const before = snapshot(dir);
  const cases = [
    [["moodle-xml", "geo", dir], `cannot write ${dir}/un-paket-01.xml: Permission denied`],
    [["gift", "all", path.join(dir, "baru", "ekspor")],
      `cannot make folder ${dir}/baru: Permission denied`],
  ];
  for (const [argv, message] of cases)
    assertFails(spawnSync(tool, argv, options), dir, before,
      new RegExp(`^latihan-geografi-export: ${message}\n$`), argv.join(" "));
  if (!asRoot) fs.chmodSync(dir, 0o755);
} else {
  console.error("usage: check.js gift|moodle-xml|pdf|fixture|arguments|full-disk|read-only ...");
  process.exit(2);
}
