// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Time to the first result after opening a link with the inputs in its
// fragment, in headless chromium, beside a blank page that loads the same
// core.js and only instantiates the wasm. Medians of interleaved runs, each in
// a fresh browser context, timed from the navigation's start.
//   node bench/web_first_result.js [runs]        (needs tests/web's npm ci)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const lib = require('../tests/web/lib');

const runs = Number(process.argv[2] || 15);
const hash = '#born=1975&sex=f&made=40&salary=30&indexation=8&yield=7&year=2026';

// The blank page: the same module, nothing else.
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pension-blank-'));
fs.copyFileSync(path.join(lib.site, 'core.js'), path.join(dir, 'core.js'));
fs.writeFileSync(path.join(dir, 'blank.js'),
  "PensionCore().then(() => { document.documentElement.dataset.ready = String(performance.now()); });\n");
fs.writeFileSync(path.join(dir, 'index.html'),
  '<!DOCTYPE html><meta charset="utf-8"><title>blank</title><script src="core.js"></script><script src="blank.js"></script>\n');
const blankUrl = pathToFileURL(path.join(dir, 'index.html')).href;

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

async function once(browser, url, ready) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(ready);
  const ms = await page.evaluate(() => {
    const mark = performance.getEntriesByName('result')[0];  // the page marks each calculation
    return mark ? mark.startTime : Number(document.documentElement.dataset.ready);
  });
  await context.close();
  return ms;
}

(async () => {
  const browser = await lib.launch();
  const page = [], blank = [];
  for (let i = 0; i < runs + 1; ++i) {
    const p = await once(browser, lib.siteUrl + hash, () => performance.getEntriesByName('result').length > 0);
    const b = await once(browser, blankUrl, () => document.documentElement.dataset.ready);
    if (i > 0) { page.push(p); blank.push(b); }  // the first pair warms the browser up
  }
  await browser.close();
  fs.rmSync(dir, { recursive: true });
  console.log(`first result after opening a fragment link: median ${median(page).toFixed(1)} ms (${runs} runs)`);
  console.log(`blank page, the same wasm instantiated:     median ${median(blank).toFixed(1)} ms`);
  console.log(`the page's own cost beyond the wasm:          ${(median(page) - median(blank)).toFixed(1)} ms`);
})();
