// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page on a phone (360 × 740, touch): the first screen answers, on load
// and after a tap on «Рассчитать»; nothing is wider than the screen; the ПДС
// ways stacked, the person's own first; a value not yet valid, typed or in a
// link, calculates nothing and says why where the eye is; axe-core in every
// state.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const lib = require('./lib');

const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const FOLD = PHONE.viewport.height;

let browser;
before(async () => { browser = await lib.launch(); });
after(async () => { await browser.close(); });

// The states the page is opened in: the default person, savings paid monthly,
// paid at once, someone already retired, the person's own ПДС choice.
const STATES = {
  default: '',
  monthly: '#born=1985&sex=m&savings=1250000&monthly_salary=100000&indexation=6&yield=7&year=2026&inflation=4',
  'at once': '#born=1980&sex=m&savings=150000&monthly_salary=80000&indexation=5&yield=5&year=2026&inflation=4',
  retired: '#born=1960&sex=m&savings=400000&year=2030&inflation=4',
  'ПДС chosen': '#born=1975&sex=f&savings=312456,78&monthly_salary=80000&indexation=8&yield=7&year=2026&inflation=4&pds_monthly=3000&income=100000&tax_rate=13&move=1',
};

async function settled(page) {
  await page.waitForFunction(() => !document.getElementById('results').classList.contains('stale') &&
    document.querySelectorAll('[aria-invalid=true]').length === 0 && document.documentElement.dataset.busy === undefined);
}

// Within the first screen as the page now stands: [top, bottom] inside [0, 740].
async function inView(page, id) {
  const box = await page.locator('#' + id).boundingBox();
  return box !== null && box.y >= 0 && box.y + box.height <= FOLD;
}

// Every laid-out element inside the screen's width (the hidden live region aside).
async function wider(page) {
  return page.evaluate(() => {
    const out = [];
    const width = document.documentElement.clientWidth;
    for (const e of document.querySelectorAll('body *')) {
      if (e.closest('.visually-hidden')) continue;
      const r = e.getBoundingClientRect();
      if (r.width === 0 && r.height === 0) continue;
      if (r.left < -0.5 || r.right > width + 0.5) out.push((e.id || e.tagName) + ' ' + Math.round(r.left) + '..' + Math.round(r.right));
    }
    if (document.documentElement.scrollWidth > width) out.push('page ' + document.documentElement.scrollWidth);
    return out;
  });
}

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function axe(page) {
  await page.evaluate(axeSource);
  // No preload: from file:// axe can't fetch the stylesheet again (the one rule
  // that reads it then runs without it either way), and says so on the console.
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'], preload: false }));
  return result.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
}

test('the first screen answers: the pension under the rules in force, how it is paid, today\'s money and the savings, on load and after «Рассчитать»', async () => {
  for (const [name, hash] of Object.entries(STATES)) {
    const { context, page, problems } = await lib.open(browser, { hash, ...PHONE });
    for (const id of ['pension-in-force', 'payout-in-force', 'real-pension-in-force', 'savings-in-force', 'savings']) {
      assert.ok(await inView(page, id), name + ': ' + id + ' on the first screen');
    }
    assert.match(await page.textContent('#pension-in-force'), /\d,\d\d$/, name);
    // Tapped at the bottom of the form, the answer is where the eye is.
    await page.locator('#calculate').tap();
    await settled(page);
    assert.ok(await inView(page, 'pension-in-force'), name + ': the answer in view after the tap');
    assert.ok(await inView(page, 'payout-in-force'), name);
    assert.deepEqual(await wider(page), [], name + ': nothing wider than the screen');
    // The answer to "keep or move into ПДС?" within three screens.
    const pdsTop = await page.evaluate(() => document.getElementById('pds-answer').getBoundingClientRect().bottom + window.scrollY);
    assert.ok(pdsTop <= 3 * FOLD, name + ': the ПДС answer ends at ' + pdsTop);
    assert.deepEqual(problems, [], name);
    assert.deepEqual(await axe(page), [], name);
    await context.close();
  }
});

test('the answer is the paid-at-once savings where that is how they are paid, the pension where it is monthly', async () => {
  for (const [name, atOnce] of [['monthly', false], ['at once', true]]) {
    const { context, page } = await lib.open(browser, { hash: STATES[name], ...PHONE });
    const size = (id) => page.$eval('#' + id, (e) => parseFloat(getComputedStyle(e).fontSize));
    const [savings, pension] = [await size('savings-in-force'), await size('pension-in-force')];
    assert.ok(atOnce ? savings > pension : pension > savings, name + ': ' + savings + ' / ' + pension);
    assert.equal(await page.textContent('#payout-in-force'), atOnce ? 'сразу, одной выплатой' : 'ежемесячно, пожизненно');
    // Paid at once, no monthly pension is paid: the figure is named as what it would have been.
    assert.equal(await page.textContent('#pension-in-force-label'), atOnce ? 'Пенсия была бы' : 'Пенсия');
    // The estimate as if contributions went on comes after the answer, smaller, and says what it is.
    const [answerBottom, continuedTop] = await page.evaluate(() => [document.getElementById('results').getBoundingClientRect().bottom,
      document.getElementById('continued').getBoundingClientRect().top]);
    assert.ok(continuedTop > answerBottom);
    assert.ok(await size('pension') < (atOnce ? savings : pension));
    assert.match(await page.textContent('#why-in-force'), /не то, что вы получите/);
    await context.close();
  }
});

test('ПДС on a phone: the ways stacked, the person\'s own first and said so; the ledger three columns, the rest a tap away', async () => {
  const { context, page } = await lib.open(browser, { hash: STATES['ПДС chosen'], ...PHONE });
  const boxes = await page.$$eval('#pds-ways .way', (ws) => ws.map((w) => { const b = w.getBoundingClientRect(); return { left: b.left, right: b.right, top: b.top, bottom: b.bottom }; }));
  assert.equal(boxes.length, 4);
  for (let i = 1; i < boxes.length; ++i) assert.ok(boxes[i].top >= boxes[i - 1].bottom, 'stacked, not side by side');
  for (const b of boxes) assert.ok(b.left >= 0 && b.right <= 360, JSON.stringify(b));
  assert.equal(await page.textContent('#pds-ways .way:first-child .mark'), 'Ваш выбор');
  assert.match(await page.textContent('#pds-ways .way:first-child h3'), /^Вариант 3\./);
  // Year, age and savings at the year's end; every column after a tap.
  const visibleHeadings = () => page.$$eval('#ledger thead th', (ths) => ths.filter((th) => th.offsetWidth > 0).map((th) => th.textContent));
  assert.deepEqual(await visibleHeadings(), ['Год', 'Возраст', 'Обязательства']);
  assert.match(await page.textContent('#ledger tbody tr td:last-child'), /^\d{1,3}(\u202F\d{3})*,\d\d$/, 'amounts grouped');
  await page.locator('#all-columns').tap();
  assert.equal((await visibleHeadings()).length, 8);
  assert.equal(await page.getAttribute('#all-columns', 'aria-expanded'), 'true');
  await context.close();
});

// Typed values not yet valid: nothing calculated, the field says why, the
// card (in view) is marked not current and says so.
const TYPED = [
  ['year', '27', /четыре цифры/],
  ['year', '', /Введите число/],
  ['savings', '', /Введите сумму/],
  ['yield', '7,55', /^Не больше одного знака после запятой\.$/],
  ['inflation', '7.x', /Нужно число из цифр/],
  ['born', '196', /четыре цифры/],
];

test('a value not yet valid calculates nothing: the card marked, the note beside the field and in the card, both in view', async () => {
  const { context, page, problems } = await lib.open(browser, { hash: STATES.monthly, ...PHONE });
  const before = await lib.resultsInForce(page);
  for (const [id, typed, why] of TYPED) {
    await page.locator('#' + id).tap();
    await page.fill('#' + id, typed);
    await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-invalid') === 'true', id);
    assert.match(await page.textContent('#' + id + '-note'), why, id + ' ' + typed);
    assert.ok(await inView(page, id + '-note'), id + ' ' + typed + ': the note beside the field, in view ' + JSON.stringify(await page.locator('#' + id + '-note').boundingBox()));
    assert.ok(await inView(page, 'stale-note'), id + ': the card says it is not current, in view');
    assert.ok(await page.$eval('#results', (e) => e.classList.contains('stale')));
    assert.deepEqual(await lib.resultsInForce(page), before, 'nothing calculated from ' + id + '=' + typed);
    assert.doesNotMatch(await page.evaluate(() => location.hash), new RegExp(id + '=' + typed + '(&|$)'), 'the link keeps the last valid value');
    if (id === 'yield') assert.deepEqual(await axe(page), [], 'a refused field');
    await page.fill('#' + id, { year: '2026', savings: '1250000', yield: '7', inflation: '4', born: '1985' }[id]);
    await settled(page);
    assert.deepEqual(await lib.resultsInForce(page), before);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

test('the wheel does not change a field; the salary fields are described by the rule only where it applies', async () => {
  const { context, page } = await lib.open(browser, { hash: STATES.monthly, viewport: { width: 1280, height: 900 } });
  for (const id of ['yield', 'year', 'born', 'inflation']) {
    const was = await page.inputValue('#' + id);
    await page.hover('#' + id);
    await page.click('#' + id);
    await page.mouse.wheel(0, -300);
    await page.mouse.wheel(0, 300);
    assert.equal(await page.inputValue('#' + id), was, id);
    assert.equal(await page.getAttribute('#' + id, 'type'), 'text', id);
  }
  assert.equal(await page.getAttribute('#yield', 'inputmode'), 'decimal');
  const described = () => page.$eval('#indexation', (e) => e.getAttribute('aria-describedby').split(' '));
  assert.ok(!(await described()).includes('salary-rule'), 'born 1985: the rule does not apply');
  await page.fill('#born', '1960');
  assert.ok((await described()).includes('salary-rule'), 'born 1960: the rule says why the field is off');
  assert.ok(await page.isVisible('#salary-rule'));
  await context.close();
});

test('printed from a phone: the whole pension\'s amount the largest figure, the charts\' text at body size', async () => {
  const { context, page } = await lib.open(browser, { hash: '#born=1988&sex=f&savings=356552,99&points=78,412&record=16&year=2026&pds_monthly=3000&income=100000&tax_rate=13&move=0', ...PHONE });
  await page.emulateMedia({ media: 'print' });
  const sizes = await page.evaluate(() => {
    const px = (e) => parseFloat(getComputedStyle(e).fontSize);
    const amounts = [...document.querySelectorAll('.amount')].filter((e) => e.id !== 'whole-pension' && e.getClientRects().length).map((e) => [e.id, px(e)]);
    // A tick's size as printed: the chart is scaled from the width it was drawn at.
    const ticks = ['chart', 'pds-chart'].map((id) => { const svg = document.querySelector('#' + id + ' svg'); return px(svg.querySelector('.tick')) * svg.getBoundingClientRect().width / svg.viewBox.baseVal.width; });
    return { whole: px(document.getElementById('whole-pension')), amounts, ticks, body: px(document.body) };
  });
  for (const [id, size] of sizes.amounts) assert.ok(size < sizes.whole, id + ' ' + size + ' against ' + sizes.whole);
  for (const t of sizes.ticks) assert.ok(t <= sizes.body * 1.2, 'a chart\'s text ' + t + ' against the body\'s ' + sizes.body);
  await context.close();
});
