// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Shared by the browser tests: Debian's chromium through playwright-core
// (nothing downloaded), the built site, and the native command line whose
// texts the page must match; for today's money, while the command line has no
// inflation, the site's own core under node (the digest proves it equal to the
// native core, real amounts included).
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('node:child_process');
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const root = path.resolve(__dirname, '../..');
const site = path.resolve(process.env.PENSION_SITE || path.join(root, 'build/web/site'));
const cli = path.resolve(process.env.PENSION_CLI || path.join(root, 'build/release/cli/pension-estimate-cli'));
const siteUrl = pathToFileURL(path.join(site, 'index.html')).href;

function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// A page that has loaded the core (or given up on it); `init` runs in it
// before any of its scripts.
async function open(browser, { url = siteUrl, hash = '', viewport = { width: 1280, height: 900 }, init, ...options } = {}) {
  const context = await browser.newContext({ viewport, locale: 'ru-RU', acceptDownloads: true, ...options });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(String(e)));
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(url + hash);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true' || !document.getElementById('status').hidden);
  return { context, page, problems, requests };
}

const FLAGS = { born: '--born', sex: '--sex', made: '--made', salary: '--salary', indexation: '--indexation', yield: '--yield', year: '--year', inflation: '--inflation',
  savings: '--savings', monthly_salary: '--monthly-salary' };

let cliHelp;
function cliKnows(option) {
  if (cliHelp === undefined) cliHelp = execFileSync(cli, ['--help'], { encoding: 'utf8' });
  return cliHelp.includes(option);
}
function cliKnowsInflation() { return cliKnows('--inflation'); }

// Inputs as the page takes them (savings in kopecks, the salary in roubles a
// month) in the command line's words: its own options where it has them,
// else the thousands they equal.
function cliInputs(v) {
  const out = { ...v };
  if ('savings' in v && !cliKnows('--savings')) {
    if (v.savings % 100000 !== 0) throw new Error('no --savings for ' + v.savings);
    out.made = v.savings / 100000;
    delete out.savings;
  } else if ('savings' in v) out.savings = (v.savings / 100).toFixed(2);
  if ('monthly_salary' in v && !cliKnows('--monthly-salary')) {
    if (v.monthly_salary % 1000 !== 0) throw new Error('no --monthly-salary for ' + v.monthly_salary);
    out.salary = v.monthly_salary / 1000;
    delete out.monthly_salary;
  }
  return out;
}

function cliArgs(v) {
  return Object.entries(cliInputs(v)).filter(([k]) => k !== 'inflation' || cliKnowsInflation()).flatMap(([k, value]) => [FLAGS[k], String(value)]);
}

// The command line's three texts with the decimal comma.
function cliEstimate(v) {
  return JSON.parse(execFileSync(cli, [...cliArgs(v), '--format', 'json', '--separator', ','], { encoding: 'utf8' }));
}

// A rate in per cent as the core's C interface takes it: tenths.
function tenths(percent) { return Math.round(percent * 10); }
// The site's core (core.js and core.wasm) under node, outside any page; its
// bytes handed over, as node's fetch takes no file path.
let nodeCore;
async function loadCore() {
  nodeCore = nodeCore || await require(path.join(site, 'core.js'))({ wasmBinary: fs.readFileSync(path.join(site, 'core.wasm')) });
  return nodeCore;
}
async function coreCalculate(v) {
  await loadCore();
  const m = nodeCore;
  const own = (key) => (key in v ? v[key] : -1);
  return JSON.parse(m.UTF8ToString(m._pe_calculate(v.born, v.sex === 'm' ? 1 : 0, v.made ?? 15, v.salary ?? 15, tenths(v.indexation),
    tenths(v.yield), v.year, tenths(v.inflation ?? 4), ','.codePointAt(0), own('savings'), own('monthly_salary'))));
}
// The ПДС comparison as the core gives it.
async function corePds(v) {
  await loadCore();
  const m = nodeCore;
  return JSON.parse(m.UTF8ToString(m._pe_pds(v.born, v.sex === 'm' ? 1 : 0, 15, tenths(v.yield), v.year, tenths(v.inflation), ','.codePointAt(0),
    v.savings, v.pds_monthly, v.income, v.tax_rate, v.move)));
}
// The results as the core describes them: {key, caption, unit, label}, the estimate's then the rules in force's.
async function coreResults() {
  await coreNoteHtml();  // the core loaded as the calls above load it
  return JSON.parse(nodeCore.UTF8ToString(nodeCore._pe_description())).results;
}
async function coreNoteHtml() {
  await loadCore();
  return nodeCore.UTF8ToString(nodeCore._pe_note_html(','.codePointAt(0)));
}

// The three amounts in today's money: the command line's once it has them,
// else the core's.
async function realEstimate(v) {
  if (cliKnowsInflation()) {
    const c = cliEstimate(v);
    return [c.real_sum_payment, c.real_liability, c.real_pension];
  }
  return (await coreCalculate(v)).real;
}

// The command line's ledger rows (header dropped), each an array of texts:
// the eight nominal columns.
function cliLedger(v) {
  const text = execFileSync(cli, [...cliArgs(v), '--ledger', '--format', 'csv', '--separator', ','], { encoding: 'utf8' });
  return parseCsv(text, ',').slice(1).map((row) => row.slice(0, 8));
}

// RFC 4180 fields: quoted fields may hold the delimiter and doubled quotes.
function parseCsv(text, delimiter) {
  const rows = [];
  let row = [], field = '', quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; ++i; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === delimiter) { row.push(field); field = ''; }
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && text[i + 1] === '\n') ++i;
      row.push(field); rows.push(row); row = []; field = '';
    } else field += c;
  }
  if (field !== '' || row.length) { row.push(field); rows.push(row); }
  return rows;
}

// A folder (the site unless told) over http on 127.0.0.1, for what file://
// can't do: the service worker, the wasm streamed in. `types` overrides the
// content types, as a server that doesn't know .wasm would send.
// `before(name)` may hold a file back: it is sent when the promise it returns settles.
function serve(root = site, { types: own = {}, before = async () => {} } = {}) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm', ...own };
  const server = http.createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    await before(name);
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, url: 'http://127.0.0.1:' + server.address().port + '/' })));
}

// The amounts as shown, their grouping (a narrow no-break space) taken out:
// the command line's texts.
const ungrouped = (t) => t.replace(/\u202F/g, '');
async function results(page) {
  return (await page.evaluate(() => ['sum-payment', 'liability', 'pension'].map((id) => document.getElementById(id).textContent))).map(ungrouped);
}

async function realResults(page) {
  return (await page.evaluate(() => ['real-sum-payment', 'real-liability', 'real-pension'].map((id) => document.getElementById(id).textContent))).map(ungrouped);
}

// The result under the rules in force: savings, pension, their today's money, how it is paid.
async function resultsInForce(page) {
  const texts = await page.evaluate(() => ['savings-in-force', 'pension-in-force', 'real-savings-in-force', 'real-pension-in-force', 'payout-in-force']
    .map((id) => document.getElementById(id).textContent));
  return texts.map(ungrouped);
}

// The ledger as shown, its grouping taken out: the command line's texts.
async function ledgerRows(page) {
  return (await page.$$eval('#ledger tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)))).map((r) => r.map(ungrouped));
}

// An amount as the page shows it: past what an amount holds, or with an exponent, in words.
const shownAmount = (t) => (/^-?INF$|^NAN$|\dE[+-]?\d+$/i.test(t) ? 'слишком большая сумма' : t);

module.exports = {
  shownAmount,
  launch, open, site, siteUrl, cli, cliEstimate, cliLedger, cliKnows, cliKnowsInflation, loadCore, coreCalculate, corePds, coreNoteHtml, realEstimate,
  parseCsv, serve, results, realResults, resultsInForce, ledgerRows, ungrouped, root,
  coreResults,
};
