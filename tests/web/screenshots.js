// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Pictures of the web page to look at: desktop width and a 360 px phone, the
// top, the ledger in each year's roubles and in today's money, the 2026 result
// paid at once and monthly, and the print as PDF. Written to build/screenshots/.
//   node tests/web/screenshots.js      (after scripts/build.sh web and npm ci in tests/web)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib');

const out = path.join(lib.root, 'build/screenshots');
const hash = '#born=1975&sex=f&savings=312456,78&monthly_salary=80000&indexation=8&yield=7&year=2026&inflation=4&pds_monthly=3000&income=100000&tax_rate=13&move=1';
// The 2026 result on both sides of the threshold: paid at once, and monthly for life.
const payouts = {
  'at-once': '#born=1980&sex=m&savings=150000&monthly_salary=80000&indexation=5&yield=5&year=2026&inflation=4',
  monthly: '#born=1985&sex=m&savings=1250000&monthly_salary=100000&indexation=6&yield=7&year=2026&inflation=4',
};

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const browser = await lib.launch();
  for (const [name, viewport] of [['web-desktop', { width: 1280, height: 900 }], ['web-360', { width: 360, height: 780 }]]) {
    const { page, context } = await lib.open(browser, { hash, viewport });
    await page.screenshot({ path: path.join(out, name + '.png') });
    await page.locator('#details').scrollIntoViewIfNeeded();
    await page.evaluate(() => document.getElementById('details').scrollIntoView());
    await page.screenshot({ path: path.join(out, name + '-ledger.png') });
    await page.screenshot({ path: path.join(out, name + '-full.png'), fullPage: true });
    await page.evaluate(() => document.getElementById('pds').scrollIntoView());
    await page.screenshot({ path: path.join(out, name + '-pds.png') });
    await page.locator('#pds-chart').evaluate((e) => e.closest('figure').scrollIntoView());
    await page.screenshot({ path: path.join(out, name + '-pds-chart.png') });
    await page.click('label:has(#view-real)');
    await page.locator('#pds-chart').evaluate((e) => e.closest('figure').scrollIntoView());
    await page.screenshot({ path: path.join(out, name + '-pds-chart-real.png') });
    await page.evaluate(() => document.getElementById('details').scrollIntoView());
    await page.screenshot({ path: path.join(out, name + '-real.png') });
    await page.click('label:has(#view-nominal)');
    if (name === 'web-desktop') {
      await page.emulateMedia({ media: 'print' });
      await page.pdf({ path: path.join(out, 'web-print.pdf'), format: 'A4', preferCSSPageSize: true });
    }
    await context.close();
  }
  for (const [name, viewport] of [['desktop', { width: 1280, height: 900 }], ['360', { width: 360, height: 780 }]]) {
    for (const [form, link] of Object.entries(payouts)) {
      const { page, context } = await lib.open(browser, { hash: link, viewport });
      await page.evaluate(() => document.getElementById('results').scrollIntoView());
      await page.screenshot({ path: path.join(out, 'web-2026-' + form + '-' + name + '.png') });
      await context.close();
    }
  }
  const bad = await lib.open(browser, { hash: '#born=1800&sex=f&made=abc&yield=500&colour=red', viewport: { width: 1280, height: 900 } });
  await bad.page.screenshot({ path: path.join(out, 'web-bad-fragment.png') });
  await browser.close();
  console.log('written to ' + out);
})();
