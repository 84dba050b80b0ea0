// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page with little room: zoomed in to 200 % (180 × 370), a phone on its
// side (740 × 360), a keyboard open (360 × 420). The card follows the
// scrolling only where it leaves the form room, so a focused field is never
// under it; labels sit clear of their fields and nothing is wider than the
// screen.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const lib = require('./lib');

let browser;
before(async () => { browser = await lib.launch(); });
after(async () => { await browser.close(); });

const phone = (width, height) => ({ viewport: { width, height }, isMobile: true, hasTouch: true });
// The whole pension makes the card its tallest.
const WHOLE = '#born=1988&sex=f&savings=356552,99&points=78,412&record=16&year=2026';

test('a focused field is never under the card: zoomed in, on its side, with a keyboard, and on a phone where the card follows', async () => {
  for (const [width, height] of [[180, 370], [740, 360], [360, 420], [360, 740]]) {
    for (const hash of ['', WHOLE]) {
      const { context, page } = await lib.open(browser, { hash, ...phone(width, height) });
      const ids = await page.$$eval('#inputs input[type=text]:not(:disabled), #pds-inputs input, #pds-inputs select', (es) => es.map((e) => e.id));
      assert.ok(ids.length >= 9);
      for (const id of ids) {
        await page.focus('#' + id);
        const hit = await page.evaluate((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          const e = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
          return e ? e.id || e.tagName : 'outside the screen';
        }, id);
        assert.equal(hit, id, width + '×' + height + hash + ': the centre of #' + id);
      }
      await context.close();
    }
  }
});

test('labels clear of their fields and nothing wider than the screen, at 180, 360 and 390 px', async () => {
  for (const [width, height] of [[180, 370], [360, 740], [390, 844]]) {
    const { context, page } = await lib.open(browser, { hash: WHOLE, ...phone(width, height) });
    // The label's text, overflow included, against its field's box.
    const crossed = await page.$$eval('.field label[for]', (labels) => labels.flatMap((label) => {
      const input = document.getElementById(label.htmlFor);
      const range = document.createRange();
      range.selectNodeContents(label);
      const a = range.getBoundingClientRect(), b = input.getBoundingClientRect();
      if (b.width === 0) return [];
      const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
      return overlap ? [label.htmlFor + ' ' + JSON.stringify([a.left, a.right, a.top, a.bottom].map(Math.round)) + ' ' + JSON.stringify([b.left, b.right, b.top, b.bottom].map(Math.round))] : [];
    }));
    assert.deepEqual(crossed, [], width + ' px');
    const [scrollWidth, innerWidth] = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(scrollWidth <= width && innerWidth === width, width + ' px: the page is ' + scrollWidth + ', the screen ' + innerWidth);
    await context.close();
  }
});
