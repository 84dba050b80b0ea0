// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Pictures of the web page to look at, on a 360 × 740 phone (touch) and at
// 1280 × 900: the default page, savings paid monthly and paid at once,
// someone already retired, the ПДС section with the person's choice, a field
// refused, the ledger in each money, the whole page, and the print as PDF.
// Written to build/screenshots/.
// The whole pension above and under the minimums, its working opened, a
// points value refused.
//   node tests/web/screenshots.js      (after scripts/build.sh web and npm ci in tests/web)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib');

const out = path.join(lib.root, 'build/screenshots');
const STATES = {
  default: '',
  monthly: '#born=1985&sex=m&savings=1250000&monthly_salary=100000&indexation=6&yield=7&year=2026&inflation=4',
  'at-once': '#born=1980&sex=m&savings=150000&monthly_salary=80000&indexation=5&yield=5&year=2026&inflation=4',
  retired: '#born=1960&sex=m&savings=400000&year=2030&inflation=4',
  // The whole pension: the statement's points and record above the minimums, and under them.
  whole: '#born=1970&sex=m&savings=1250000&monthly_salary=100000&indexation=8&yield=7&year=2027&inflation=4&points=60&record=20',
  'whole-under': '#born=1980&sex=f&savings=150000&monthly_salary=30000&indexation=8&yield=5&year=2027&inflation=4&points=20&record=1',
};
const PDS = '#born=1975&sex=f&savings=312456,78&monthly_salary=80000&indexation=8&yield=7&year=2026&inflation=4&pds_monthly=3000&income=100000&tax_rate=13&move=1';
const SIZES = {
  360: { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
  1280: { viewport: { width: 1280, height: 900 } },
};

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const browser = await lib.launch();
  const shot = (page, name) => page.screenshot({ path: path.join(out, 'web-' + name + '.png') });
  for (const [size, profile] of Object.entries(SIZES)) {
    for (const [state, hash] of Object.entries(STATES)) {
      const { page, context } = await lib.open(browser, { hash, ...profile });
      await shot(page, state + '-' + size);
      if (state === 'whole') {
        await page.click('#insurance-more summary');
        await shot(page, 'whole-working-' + size);
        await page.click('#insurance-more summary');
        // A points value refused: four decimals.
        await page.locator('#points').scrollIntoViewIfNeeded();
        await page.fill('#points', '54,3215');
        await page.waitForSelector('#points[aria-invalid=true]');
        await shot(page, 'whole-refused-' + size);
      }
      await context.close();
    }
    const { page, context } = await lib.open(browser, { hash: PDS, ...profile });
    await page.evaluate(() => document.getElementById('pds').scrollIntoView());
    await shot(page, 'pds-' + size);
    await page.evaluate(() => document.getElementById('pds-ways').scrollIntoView());
    await shot(page, 'pds-ways-' + size);
    await page.evaluate(() => document.getElementById('details').scrollIntoView());
    await shot(page, 'ledger-' + size);
    await page.click('label:has(#view-real)');
    await shot(page, 'ledger-real-' + size);
    await page.click('label:has(#view-nominal)');
    await page.screenshot({ path: path.join(out, 'web-full-' + size + '.png'), fullPage: true });
    if (size === '1280') {
      await page.emulateMedia({ media: 'print' });
      await page.pdf({ path: path.join(out, 'web-print.pdf'), format: 'A4', preferCSSPageSize: true });
      await page.emulateMedia({ media: 'screen' });
    }
    // A field refused while typing: the year not yet four digits.
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.locator('#year').scrollIntoViewIfNeeded();
    await page.fill('#year', '27');
    await page.waitForSelector('#year[aria-invalid=true]');
    await shot(page, 'refused-' + size);
    await context.close();
  }
  const bad = await lib.open(browser, { hash: '#born=1800&sex=f&made=412&yield=7,5&year=2027.0&colour=red', ...SIZES[360] });
  await bad.page.locator('#yield').scrollIntoViewIfNeeded();
  await bad.page.screenshot({ path: path.join(out, 'web-bad-link-360.png') });
  await bad.context.close();
  await browser.close();
  console.log('written to ' + out);
})();
