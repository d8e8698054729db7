// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the whole site as one HTML file that opens from a file manager (file://) with no
// server and no network: the wasm, its glue, the packages' files, the pictures, the globe's land
// and the icons go inside it. A teacher can pass it on by a messaging app, Bluetooth or a USB stick.
// Run as: node web/single_file.mjs SITE_FOLDER OUTPUT_FILE
import { readFileSync, readdirSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { createHash } from 'node:crypto';

const [site, output] = process.argv.slice(2);
const read = (path) => readFileSync(join(site, path));
const dataUri = (path, type) => `data:${type};base64,${read(path).toString('base64')}`;
// Text put inside a <script> element must not end it early.
const scriptText = (text) => text.replace(/<\/(script)/gi, '<\\/$1');

// Data the page reads rather than runs: a script element of no script type is never run, and
// its text stays out of the script heap until it is read.
const dataBlock = (attribute, text) => `<script type="text/plain" ${attribute}>${text}</script>\n`;

// The packages' files, the bank's pictures and the globe's land, by the paths the app names
// them by; each is read from its block when it is needed, so no copy of them is held by the script.
let fileBlocks = '';
for (const [folder, ending, type] of [['content', '.json', 'application/json'],
  ['pictures', '.svg', 'image/svg+xml'], ['art', '.svg', 'image/svg+xml']]) {
  if (!existsSync(join(site, folder))) continue;
  for (const name of readdirSync(join(site, folder)).sort()) {
    if (name.endsWith(ending)) fileBlocks += dataBlock(`data-file="${folder}/${name}"`, dataUri(`${folder}/${name}`, type));
  }
}

function filesInBlocks() {
  const files = {};
  for (const block of document.querySelectorAll('script[data-file]')) {
    Object.defineProperty(files, block.getAttribute('data-file'), { get: () => block.text });
  }
  return files;
}

// The wasm goes in as base64: it is decoded a piece a turn, so that no turn keeps the page from
// answering for long, and compiled off the page's thread as the site's is. Its block leaves the
// page once read, so the text is dropped when decoded.
function instantiateInPieces(block) {
  return (imports, receive) => {
    const text = block.text;
    block.remove();
    const piece = 1 << 16; // base64 characters a turn, whole groups of four
    const padding = text.endsWith('==') ? 2 : text.endsWith('=') ? 1 : 0;
    const bytes = new Uint8Array((text.length / 4) * 3 - padding);
    let at = 0;
    const step = () => {
      const part = atob(text.slice(at, at + piece));
      const offset = (at / 4) * 3;
      for (let i = 0; i < part.length; ++i) bytes[offset + i] = part.charCodeAt(i);
      at += piece;
      if (at < text.length) setTimeout(step, 0);
      else WebAssembly.instantiate(bytes, imports).then(({ instance, module }) => receive(instance, module));
    };
    setTimeout(step, 0);
    return {};
  };
}

let page = read('index.html').toString();
const replaceOnce = (from, to) => {
  if (!page.includes(from)) throw new Error(`index.html no longer holds ${from}`);
  page = page.replace(from, () => to);
};
// No manifest or service worker from a file: the page installs nothing and stores nothing.
replaceOnce('<link rel="manifest" href="manifest.webmanifest">\n', '');
replaceOnce('href="icon.svg"', `href="${dataUri('icon.svg', 'image/svg+xml')}"`);
replaceOnce('href="icon-180.png"', `href="${dataUri('icon-180.png', 'image/png')}"`);
replaceOnce('</body>',
  fileBlocks
  + dataBlock('id="latihan-wasm"', read('latihan.wasm').toString('base64'))
  + '<script>\n'
  + `window.latihanFiles = (${filesInBlocks})();\n`
  + `Module.instantiateWasm = (${instantiateInPieces})(document.getElementById('latihan-wasm'));\n`
  + '</script>\n'
  + `<script>\n${scriptText(read('latihan.js').toString())}</script>\n</body>`);
// The policy names each inline script by its hash: the one file's scripts are inline, so its
// own hashes replace the site's.
const hashes = [...page.matchAll(/<script>([\s\S]*?)<\/script>/g)]
  .map(([, text]) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`);
page = page.replace(/script-src [^;]*;/, `script-src ${hashes.join(' ')} 'wasm-unsafe-eval';`);
writeFileSync(output, page);
console.log(`wrote ${output}: ${page.length} bytes`);
