// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds a transcript to the driver as a client that waits for each answer before it writes the
// next command, and compares the answers with the transcript's, as run_transcript.cmake does.
// Run as: node run_interactive.mjs x.in x.out DRIVER [DRIVER_ARG...]
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';

// Far above a slow machine's start-up and any answer, yet a hang fails within seconds.
const timeoutMs = 10000;
const [input, expectedFile, ...driverCommand] = process.argv.slice(2);

const newline = 0x0a;
const lines = [];
const source = readFileSync(input);
for (let start = 0; start < source.length;) {
  const end = source.indexOf(newline, start);
  const stop = end < 0 ? source.length : end;
  lines.push(source.subarray(start, stop));
  start = stop + 1;
}
const expected = readFileSync(expectedFile, 'latin1');

const shown = (text) => JSON.stringify(text.length > 60 ? `${text.slice(0, 60)}...` : text);
const driver = spawn(driverCommand[0], driverCommand.slice(1), { stdio: ['pipe', 'pipe', 'pipe'] });
const fail = (message) => {
  console.error(`${input}: ${message}`);
  driver.kill();
  process.exit(1);
};
let output = '';
let errors = '';
let ended = null;
let wake = () => {};
driver.stdout.setEncoding('latin1');
driver.stdout.on('data', (chunk) => {
  output += chunk;
  wake();
});
driver.stderr.on('data', (chunk) => {
  errors += chunk;
});
driver.on('close', (status, signal) => {
  ended = { status, signal };
  wake();
});
// A write after the driver ended fails with EPIPE; the missing answer or the exit reports it.
driver.stdin.on('error', () => {});

function until(ready, what) {
  return new Promise((resolve) => {
    const timer = setTimeout(() => fail(`${what} within ${timeoutMs} ms; answers so far:\n${output}`),
      timeoutMs);
    wake = () => {
      if (ready()) {
        clearTimeout(timer);
        resolve();
      }
    };
    wake();
  });
}

const answers = () => output.split('\n').slice(0, -1);
const answeredLines = [];
let leaves = false;
for (const [index, line] of lines.entries()) {
  if (ended)
    fail(`the driver ended before line ${index + 1}`);
  driver.stdin.write(Buffer.concat([line, Buffer.from([newline])]));
  // What the protocol answers: nothing for blank and comment lines, nothing for quit.
  const command = line.toString('latin1').replace(/^[ \t\r]+|[ \t\r]+$/g, '');
  if (command === 'quit') {
    leaves = true;
    break;
  }
  if (command === '' || command.startsWith('#'))
    continue;
  answeredLines.push(index + 1);
  const count = answeredLines.length;
  await until(() => answers().length >= count || ended !== null,
    `no answer to line ${index + 1} ${shown(command)}`);
  if (answers().length < count)
    fail(`the driver ended without answering line ${index + 1} ${shown(command)}: ${errors}`);
  if (answers()[count - 1] === 'exited') {
    leaves = true;
    break;
  }
}
// After quit or a leave the driver must end with its input still open; otherwise at its end.
if (!leaves)
  driver.stdin.end();
await until(() => ended !== null, leaves ? 'the driver did not end after leaving'
  : 'the driver did not end at the end of its input');
if (ended.status !== 0)
  fail(`the driver exited with ${ended.status ?? ended.signal}: ${errors}`);

if (output !== expected) {
  // Split with the unfinished tail kept, so that any difference falls on some line.
  const actual = output.split('\n');
  const wanted = expected.split('\n');
  const first = actual.findIndex((answer, i) => answer !== wanted[i]);
  const at = first < 0 ? actual.length : first;
  const where = answeredLines[at] ? `to line ${answeredLines[at]}` : 'after the last command';
  fail(`answer ${at + 1} (${where}) differs from ${expectedFile}\n`
    + `expected: ${shown(wanted[at] ?? '(none)')}\nactual:   ${shown(actual[at] ?? '(none)')}`);
}
