// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Time to the first result after opening a link with the inputs in its
// fragment, in headless chromium, beside a blank page that loads the same
// core the same way (boot.js: streamed from core.wasm over http, from
// core-wasm.js on file://) and only instantiates it. Over http from a static
// server on 127.0.0.1 and from file://; medians of interleaved runs, each in a
// fresh browser context, timed from the navigation's start.
// Two more pages show how low the page could go: the blank page painting one
// amount once the core is ready (the least a result can cost), and the site's
// own HTML and CSS with every script taken out (what chromium takes to lay
// out and paint the page, with no core and no calculation at all).
// --phone opens every page as a 360 × 740 phone (touch, two device pixels to
// the CSS pixel) whose processor is four times slower (chromium's CPU
// throttling); --cpu N sets another slow-down.
//   node bench/web_first_result.js [runs] [http|file ...] [--phone] [--cpu N]     (needs tests/web's npm ci)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const lib = require('../tests/web/lib');

const args = process.argv.slice(2);
const phone = args.includes('--phone');
const cpuAt = args.indexOf('--cpu');
const cpu = cpuAt >= 0 ? Number(args[cpuAt + 1]) : phone ? 4 : 1;
const plain = args.filter((a, i) => !a.startsWith('--') && (cpuAt < 0 || i !== cpuAt + 1));
const runs = Number(plain[0] || 21);
const ways = plain.length > 1 ? plain.slice(1) : ['http', 'file'];
const profile = phone ? { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } : {};
const hash = '#born=1975&sex=f&made=40&salary=30&indexation=8&yield=7&year=2026';

// The blank page beside the site's files: the same boot.js, nothing else;
// one.html paints an amount once the core is ready; bare.html is the site's
// index.html without its scripts, painting what its HTML and CSS hold.
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pension-blank-'));
for (const f of ['boot.js', 'core.js', 'core.wasm', 'core-wasm.js', 'style.css']) fs.copyFileSync(path.join(lib.site, f), path.join(dir, f));
fs.writeFileSync(path.join(dir, 'blank.js'),
  "Pension.core.ready.then(() => { document.documentElement.dataset.ready = String(performance.now()); });\n");
fs.writeFileSync(path.join(dir, 'index.html'),
  '<!DOCTYPE html><meta charset="utf-8"><title>blank</title><script src="boot.js"></script><script src="blank.js" defer></script>\n');
fs.writeFileSync(path.join(dir, 'one.js'),
  "Pension.core.ready.then(() => { document.getElementById('a').textContent = '12 345,67 \u20bd'; requestAnimationFrame(() => performance.mark('result')); });\n");
fs.writeFileSync(path.join(dir, 'one.html'),
  '<!DOCTYPE html><meta charset="utf-8"><title>one</title><script src="boot.js"></script><script src="one.js" defer></script><p id="a"></p>\n');
fs.writeFileSync(path.join(dir, 'bare.js'), "requestAnimationFrame(() => performance.mark('result'));\n");
const bare = fs.readFileSync(path.join(lib.site, 'index.html'), 'utf8').replace(/<script[^>]*><\/script>/g, '');
if (!bare.includes('</body>') || /<script/.test(bare)) throw new Error('index.html: its scripts not found where they were');
fs.writeFileSync(path.join(dir, 'bare.html'), bare.replace('</body>', '<script src="bare.js"></script>\n</body>'));

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// The page marks each result as its frame begins ('result'); the frame is
// painted when the next task runs ('painted').
function markPainted() {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, ...rest) => {
    if (name === 'result' && !performance.getEntriesByName('painted').length) setTimeout(() => mark('painted'), 0);
    return mark(name, ...rest);
  };
}

// [frame, painted] for the page, [ready, ready] for the blank one.
async function once(browser, url, ready) {
  const context = await browser.newContext(profile);
  await context.addInitScript(markPainted);
  const page = await context.newPage();
  if (cpu !== 1) await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await page.goto(url);
  await page.waitForFunction(ready);
  const ms = await page.evaluate(() => {
    const at = (name) => performance.getEntriesByName(name)[0].startTime;
    return document.documentElement.dataset.ready && !performance.getEntriesByName('result').length
      ? [Number(document.documentElement.dataset.ready), Number(document.documentElement.dataset.ready)] : [at('result'), at('painted')];
  });
  await context.close();
  return ms;
}

const load = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');

(async () => {
  const servers = [];
  const urls = {
    file: async () => [pathToFileURL(path.join(lib.site, 'index.html')).href, pathToFileURL(path.join(dir, 'index.html')).href],
    http: async () => {
      const site = await lib.serve(), blank = await lib.serve(dir);
      servers.push(site.server, blank.server);
      return [site.url, blank.url];
    },
  };
  const browser = await lib.launch();
  console.log(`${runs} runs each, ${os.cpus().length} cores${phone ? ', a 360 × 740 phone' : ''}${cpu !== 1 ? ', the processor ' + cpu + '× slower' : ''}; load average ${load()} at the start`);
  for (const way of ways) {
    const [siteUrl, blankUrl] = await urls[way]();
    const frame = [], painted = [], blank = [], one = [], bares = [];
    const isPainted = () => performance.getEntriesByName('painted').length > 0;
    const beside = (name) => blankUrl.replace(/\/(index\.html)?$/, '/' + name);  // a page in the blank page's folder
    for (let i = 0; i < runs + 1; ++i) {
      const p = await once(browser, siteUrl + hash, isPainted);
      const [b] = await once(browser, blankUrl, () => document.documentElement.dataset.ready);
      const [, o] = await once(browser, beside('one.html'), isPainted);
      const [, s] = await once(browser, beside('bare.html'), isPainted);
      if (i > 0) { frame.push(p[0]); painted.push(p[1]); blank.push(b); one.push(o); bares.push(s); }  // the first round warms the browser up
    }
    const [f, p, b, o, s] = [median(frame), median(painted), median(blank), median(one), median(bares)];
    console.log(`${way.padEnd(4)}  first result painted ${p.toFixed(1)} ms (its frame begun ${f.toFixed(1)} ms), blank page ${b.toFixed(1)} ms:` +
      ` ${(p / b).toFixed(2)}x (${(f / b).toFixed(2)}x to the frame); load average ${load()}`);
    console.log(`${' '.repeat(4)}  beside the blank page: one amount painted ${o.toFixed(1)} ms (${(o / b).toFixed(2)}x),` +
      ` the page's HTML and CSS without its scripts painted ${s.toFixed(1)} ms (${(s / b).toFixed(2)}x)`);
  }
  await browser.close();
  for (const s of servers) s.close();
  fs.rmSync(dir, { recursive: true });
})();
