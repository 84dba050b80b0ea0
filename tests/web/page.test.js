// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The web page in Debian's chromium: the same texts as the command line (and,
// for today's money, as the core), the main window's input rules, the switch
// between nominal and today's money, the note from the desktop's file, the
// fragment, CSV, print, a phone, the keyboard, an accessibility audit, offline
// use, and no request leaving the page.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('./lib');

let browser;
before(async () => { browser = await lib.launch(); });
after(async () => { await browser.close(); });

async function typeInto(page, id, value) {
  await page.click('#' + id);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(String(value));
  await page.keyboard.press('Tab');
}

// Results follow typing: wait until the page shows a calculation for what is
// in the fields now.
async function settled(page) {
  await page.waitForFunction(() => !document.getElementById('results').classList.contains('stale') &&
    document.querySelectorAll('[aria-invalid=true]').length === 0 && document.documentElement.dataset.busy === undefined);
}

// Entries not used anywhere else in the tests, typed as a person would: the
// savings as a statement gives them (groups, a decimal comma), the salary in
// roubles a month. Past and future retirement, before 1967 (salary
// unavailable), a woman, the long form of huge amounts, inflation from none
// to the largest; the 2026 payout on both sides of the threshold.
const HELD_OUT = [
  { typed: { savings: '3 000', monthly_salary: '47 000' }, v: { born: 1981, sex: 'm', savings: 300000, monthly_salary: 47000, indexation: 6, yield: 9, year: 2019, inflation: 7 } },
  { typed: { savings: '312 456,78', monthly_salary: '80000' }, v: { born: 1995, sex: 'f', savings: 31245678, monthly_salary: 80000, indexation: 5, yield: 6, year: 2026, inflation: 4 } },
  { typed: { savings: '88000,5', monthly_salary: '12 345' }, v: { born: 1972, sex: 'f', savings: 8800050, monthly_salary: 12345, indexation: 11, yield: 5, year: 2001, inflation: 0 } },
  { typed: { savings: '71 000.01' }, v: { born: 1960, sex: 'm', savings: 7100001, indexation: 8, yield: 13, year: 2003, inflation: 12 } },
  { typed: { savings: '9\u00A0000' }, v: { born: 1958, sex: 'f', savings: 900000, indexation: 8, yield: 4, year: 2040, inflation: 33 } },
  { typed: { savings: '9 999 999 999,99', monthly_salary: '99 999 999' }, v: { born: 2004, sex: 'm', savings: 999999999999, monthly_salary: 99999999, indexation: 97, yield: 96, year: 2004, inflation: 99 } },
  { typed: { savings: '0', monthly_salary: '1' }, v: { born: 1999, sex: 'f', savings: 0, monthly_salary: 1, indexation: 1, yield: 1, year: 1900, inflation: 3 } },
];

test('typed entries give the core\'s results, the 2026 payout and ledger, and the command line\'s where it takes them, to the byte', async () => {
  const { context, page, problems } = await lib.open(browser);
  for (const { typed, v } of HELD_OUT) {
    await page.click(v.sex === 'm' ? 'label:has(#sex-m)' : 'label:has(#sex-f)');
    await typeInto(page, 'born', v.born);
    await typeInto(page, 'savings', typed.savings);
    if (v.born >= 1967) {
      await typeInto(page, 'monthly_salary', typed.monthly_salary);
      await typeInto(page, 'indexation', v.indexation);
    } else {
      assert.ok(await page.isDisabled('#monthly_salary'), 'salary unavailable before 1967');
    }
    await typeInto(page, 'yield', v.yield);
    await typeInto(page, 'year', v.year);
    await typeInto(page, 'inflation', v.inflation);
    await settled(page);
    const want = await lib.coreCalculate(v);
    assert.deepEqual(await lib.results(page), want.result.map(lib.shownAmount), JSON.stringify(v));
    assert.deepEqual(await lib.realResults(page), want.real.map(lib.shownAmount), JSON.stringify(v));
    const p = want.payout;
    assert.deepEqual(await lib.resultsInForce(page), [p.savings, p.pension, p.real_savings, p.real_pension].map(lib.shownAmount).concat(p.how), JSON.stringify(v));
    assert.deepEqual(await lib.ledgerRows(page), want.ledger.map((r) => r.map((t, i) => (i ? lib.shownAmount(lib.ungrouped(t)) : t))), JSON.stringify(v));
    // The command line where it takes these inputs (thousands, or its own units once it has them).
    if (lib.cliKnows('--savings') || (v.savings % 100000 === 0 && (v.monthly_salary ?? 15000) % 1000 === 0)) {
      const { inflation, ...nominal } = v;
      const c = lib.cliEstimate(nominal);
      assert.deepEqual(await lib.results(page), [c.sum_payment, c.liability, c.pension].map(lib.shownAmount), JSON.stringify(v));
      assert.deepEqual(await lib.ledgerRows(page), lib.cliLedger(nominal).map((r) => r.map((t, i) => (i ? lib.shownAmount(t) : t))), JSON.stringify(v));
    }
    const shown = v.born >= 1967 ? v.monthly_salary : 15000;
    const roubles = (k) => Math.floor(k / 100) + (k % 100 ? ',' + String(k % 100).padStart(2, '0') : '');
    assert.equal(decodeURIComponent(await page.evaluate(() => location.hash)),
      `#born=${v.born}&sex=${v.sex}&savings=${roubles(v.savings)}&monthly_salary=${shown}&indexation=${v.born >= 1967 ? v.indexation : 8}&yield=${v.yield}&year=${v.year}&inflation=${v.inflation}` +
      '&pds_monthly=0&income=100000&tax_rate=13&move=0');
  }
  // Both sides of the 2026 threshold were among them.
  assert.deepEqual(problems, []);
  await context.close();
});

test('typing updates the results; a value not yet valid marks its field, says why, and marks the results not current', async () => {
  const { context, page, problems } = await lib.open(browser, { hash: '#born=1990&sex=m&savings=100000&monthly_salary=50000&indexation=5&yield=6&year=2026&inflation=4' });
  const before = await lib.resultsInForce(page);
  await page.click('#savings');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('250 000,5');  // no button pressed, no field left
  await settled(page);
  const want = await lib.coreCalculate({ born: 1990, sex: 'm', savings: 25000050, monthly_salary: 50000, indexation: 5, yield: 6, year: 2026, inflation: 4 });
  assert.deepEqual(await lib.resultsInForce(page), [want.payout.savings, want.payout.pension, want.payout.real_savings, want.payout.real_pension, want.payout.how]);
  assert.notDeepEqual(await lib.resultsInForce(page), before);
  assert.match(decodeURIComponent(await page.evaluate(() => location.hash)), /savings=250000,50&/, 'the link follows');

  const bad = [
    ['savings', '12,345', /двух знаков/], ['savings', '-5', /отрицательн/], ['savings', 'двести', /Не число/],
    ['savings', '10 000 000 000', /до 9\s999\s999\s999,99/], ['savings', '', /Введите/],
    ['monthly_salary', '0', /от 1 до 99\s999\s999/], ['monthly_salary', '50 000,5', /без копеек/],
    ['born', '1900', /от 1953 до/], ['yield', '4.55', /^Не больше одного знака после запятой\.$/], ['yield', '100', /от 1 до 99/],
    ['year', '27', /четыре цифры/], ['year', '2027.0', /^Целое число/], ['year', '\uFF12\uFF10\uFF12\uFF17', /число из цифр/], ['year', '', /Введите/],
  ];
  for (const [id, text, why] of bad) {
    await page.fill('#' + id, text);
    await page.waitForFunction(() => document.getElementById('results').classList.contains('stale'));
    await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-invalid') === 'true', id);
    assert.match(await page.textContent('#' + id + '-note'), why, id + ' ' + text);
    assert.ok(await page.isVisible('#stale-note'), 'the results are said not to be current');
    assert.deepEqual(await lib.resultsInForce(page), [want.payout.savings, want.payout.pension, want.payout.real_savings, want.payout.real_pension, want.payout.how], 'the last valid results stay, marked');
    await page.fill('#' + id, id === 'savings' ? '250 000,5' : id === 'monthly_salary' ? '50000' : id === 'born' ? '1990' : id === 'year' ? '2026' : '6');
    await settled(page);
    assert.equal(await page.getAttribute('#' + id, 'aria-invalid'), null);
    assert.ok(!(await page.isVisible('#stale-note')));
  }
  assert.deepEqual(problems, []);
  await context.close();
});

// A rate as people type it, with a decimal comma: the command line's with a
// point, to the byte (the core's tenths, proved against MPFR there).
test('«7,5» typed into the yield is the command line\'s --yield 7.5', async () => {
  const { context, page, problems } = await lib.open(browser);
  await typeInto(page, 'born', 1985);
  await typeInto(page, 'yield', '7,5');
  await typeInto(page, 'inflation', '4,5');
  await typeInto(page, 'year', 2027);
  await settled(page);
  const want = lib.cliEstimate({ born: 1985, sex: 'm', made: 15, salary: 15, indexation: 8, yield: '7.5', year: 2027, inflation: '4.5' });
  assert.deepEqual(await lib.results(page), [want.sum_payment, want.liability, want.pension].map((t) => t.replace('.', ',')));
  assert.match(decodeURIComponent(await page.evaluate(() => location.hash)), /yield=7,5&/, 'the link keeps it as typed');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the main window\'s input rules', async () => {
  const { context, page } = await lib.open(browser);
  const value = (id) => page.inputValue('#' + id);
  // Defaults from the core: born 1967, a man, 15 000 ₽, 15 000 ₽ a month, 8, 8, inflation 4; the year is the clock's.
  assert.deepEqual(await Promise.all(['born', 'savings', 'monthly_salary', 'indexation', 'yield', 'inflation'].map(value)), ['1967', '15000', '15000', '8', '8', '4']);
  assert.equal(await page.textContent('#savings-unit'), '₽');
  // Calculated at load: no zero, no year missing.
  const want = lib.cliEstimate({ born: 1967, sex: 'm', made: 15, salary: 15, indexation: 8, yield: 8, year: new Date().getFullYear() });
  assert.deepEqual(await lib.results(page), [want.sum_payment, want.liability, want.pension]);
  assert.equal(await page.textContent('#real-pension-label'), 'в ценах ' + new Date().getFullYear() + ' года');
  // The rates' bounds in the units the field holds: tenths of a per cent.
  assert.deepEqual([await page.getAttribute('#inflation', 'data-min'), await page.getAttribute('#inflation', 'data-max')], ['0', '990']);
  assert.equal(await page.textContent('#inflation-unit'), '%');
  assert.equal(await value('year'), String(new Date().getFullYear()));
  assert.equal(await page.getAttribute('#born', 'data-min'), '1953');
  assert.equal(await page.getAttribute('#born', 'data-max'), '2005');

  // Each keystroke of a year runs the salary rule; "196" reads as before 1967.
  await page.click('#born');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('196');
  assert.ok(await page.isDisabled('#monthly_salary'));
  assert.ok(await page.isDisabled('#indexation'));
  await page.keyboard.type('7');
  assert.ok(await page.isEnabled('#monthly_salary'));

  // A woman: an earlier year is raised to 1957, and the bound follows the sex.
  await typeInto(page, 'born', 1955);
  await page.click('label:has(#sex-f)');
  assert.equal(await value('born'), '1957');
  assert.equal(await page.getAttribute('#born', 'data-min'), '1957');
  assert.ok(await page.isDisabled('#monthly_salary'));
  await page.click('label:has(#sex-m)');
  assert.equal(await value('born'), '1957', 'a man keeps the raised year');
  assert.equal(await page.getAttribute('#born', 'data-min'), '1953');

  // Beyond the bounds: the nearer bound when the field is left, with a note.
  for (const [id, typed, want] of [['yield', 150, '99'], ['yield', -4, '1'], ['born', 1900, '1953'], ['year', 12000, '9999'],
    ['inflation', 100, '99'], ['inflation', -1, '0']]) {
    await typeInto(page, id, typed);
    assert.equal(await value(id), want, id);
    assert.match(await page.textContent('#' + id + '-note'), /Исправлено/);
  }
  // An empty field is refused, not read as a number.
  await page.fill('#born', '1980');
  await page.fill('#monthly_salary', '');
  await page.click('#calculate');
  assert.equal(await page.getAttribute('#monthly_salary', 'aria-invalid'), 'true');
  assert.ok(await page.isVisible('#stale-note'));
  await context.close();
});

test('a fragment calculates at once and round-trips', async () => {
  const v = { born: 1975, sex: 'f', made: 40, salary: 30, indexation: 8, yield: 7, year: 2026 };
  const hash = '#born=1975&sex=f&made=40&salary=30&indexation=8&yield=7&year=2026';
  const { context, page } = await lib.open(browser, { hash });
  const want = lib.cliEstimate(v);
  assert.deepEqual(await lib.results(page), [want.sum_payment, want.liability, want.pension]);
  assert.equal(await page.inputValue('#born'), '1975');
  assert.ok(await page.isChecked('#sex-f'));
  // The old keys in thousands are read as thousands.
  assert.equal(await page.inputValue('#savings'), '40000');
  assert.equal(await page.inputValue('#monthly_salary'), '30000');

  // Without inflation in the link, the default; the results in today's money at once too.
  assert.equal(await page.inputValue('#inflation'), '4');
  assert.deepEqual(await lib.realResults(page), await lib.realEstimate({ ...v, inflation: 4 }));

  // A changed entry writes the fragment; opening that link gives the same page.
  await typeInto(page, 'yield', 11);
  await typeInto(page, 'inflation', 9);
  await settled(page);
  const link = await page.evaluate(() => location.href);
  assert.match(link, /#born=1975&sex=f&savings=40000&monthly_salary=30000&indexation=8&/);
  assert.match(link, /yield=11&year=2026&inflation=9&/);
  const shown = [...await lib.results(page), ...await lib.realResults(page)];
  const again = await lib.open(browser, { url: link });
  assert.equal(await again.page.inputValue('#inflation'), '9');
  assert.deepEqual([...await lib.results(again.page), ...await lib.realResults(again.page)], shown);
  assert.deepEqual(await lib.ledgerRows(again.page), await lib.ledgerRows(page));

  // Editing the address (hashchange) recalculates too.
  await again.page.evaluate(() => { location.hash = '#born=1990&sex=m&savings=1000&monthly_salary=2000&indexation=3&yield=4&year=2030'; });
  await again.page.waitForFunction(() => document.getElementById('inputs-line').textContent.includes('1990'));
  const w2 = lib.cliEstimate({ born: 1990, sex: 'm', made: 1, salary: 2, indexation: 3, yield: 4, year: 2030 });
  assert.deepEqual(await lib.results(again.page), [w2.sum_payment, w2.liability, w2.pension]);
  await again.context.close();
  await context.close();
});

// A man born 1967 at 2025: two projected years. Sums 25800 and 37464,
// liabilities 27000 and 40824; at 4 % the second year's prices are 1,04 times
// the first's: 37464 / 1,04 = 36023,08, 40824 / 1,04 = 39253,85, / 228 = 172,17.
test('today\'s money worked by hand, and the switch the table, chart and working follow', async () => {
  const v = { born: 1967, sex: 'm', made: 15, salary: 15, indexation: 8, yield: 8, year: 2025, inflation: 4 };
  const { context, page, problems } = await lib.open(browser, { hash: '#' + Object.entries(v).map(([k, x]) => k + '=' + x).join('&') });
  assert.deepEqual(await lib.results(page), ['37464,00', '40824,00', '179,05']);
  assert.deepEqual(await lib.realResults(page), ['36023,08', '39253,85', '172,17']);
  assert.equal(await page.textContent('#real-pension-label'), 'в ценах 2025 года');
  await page.waitForFunction(() => document.getElementById('announce').textContent !== '');
  assert.match(await page.textContent('#announce'), /пенсия 179,05 ₽ в месяц; в ценах 2025 года 172,17 ₽/);

  const view = async () => ({
    caption: await page.textContent('#ledger-caption'),
    chart: await page.textContent('#chart-caption'),
    svgTitle: await page.textContent('#chart title'),
    working: await page.textContent('#working-title'),
    headings: await page.$$eval('#ledger thead th', (ths) => ths.map((th) => th.textContent)),
    rows: await lib.ledgerRows(page),
    points: await page.getAttribute('#chart polyline.series-liability', 'points'),
    steps: await page.textContent('#working'),
  });
  const nominal = await view();
  assert.ok(await page.isChecked('#view-nominal'), 'nominal at first');
  assert.deepEqual(nominal.rows, lib.cliLedger(v));
  for (const heading of [nominal.caption, nominal.chart, nominal.svgTitle, nominal.working]) assert.match(heading, /в рублях того года$/);

  await page.click('label:has(#view-real)');
  const real = await view();
  for (const heading of [real.caption, real.chart, real.svgTitle, real.working]) assert.match(heading, /в ценах 2025 года$/);
  assert.deepEqual(real.headings, ['Год', 'Возраст', 'Уровень цен (2025 = 1)', 'Сумма взносов', 'Обязательства']);
  assert.deepEqual(real.rows, [['2025', '58', '1,00', '25800,00', '27000,00'], ['2026', '59', '1,04', '36023,08', '39253,85']]);
  assert.notEqual(real.points, nominal.points, 'the chart draws the divided amounts');
  for (const step of ['37\u202F464,00 ÷ d = 36\u202F023,08', '40\u202F824,00 ÷ d = 39\u202F253,85', '39\u202F253,85 ÷ 228 = 172,17']) assert.ok(real.steps.includes(step), step);
  // The working is the core's, word for word the desktop's.
  // The page enters the savings and the salary in roubles.
  const texts = (await lib.coreCalculate({ ...v, savings: v.made * 100000, monthly_salary: v.salary * 1000 })).texts;
  // The core's keep-on-one-line style attributes are left out, as the page's policy would refuse them.
  const textOf = (html) => page.evaluate((h) => { const d = document.createElement('div'); d.innerHTML = h; return d.textContent; },
    html.replaceAll(' style="white-space:pre"', ''));
  assert.equal(real.steps, await textOf(texts.today.working));
  assert.equal(nominal.steps, await textOf(texts.nominal.working));
  // The results beside each other don't move with the switch; a new calculation keeps the view.
  assert.deepEqual(await lib.realResults(page), ['36023,08', '39253,85', '172,17']);
  await typeInto(page, 'inflation', 0);
  await settled(page);
  const atZero = await lib.ledgerRows(page);
  assert.deepEqual(atZero.map((r) => [r[3], r[4]]), lib.cliLedger(v).map((r) => [r[5], r[7]]), 'no inflation: the nominal totals');
  assert.deepEqual(await lib.realResults(page), await lib.results(page));

  await page.click('label:has(#view-nominal)');
  assert.deepEqual(await view(), nominal, 'back to the roubles of each year');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the results\' captions and units, the titles and the headings are the core\'s, the desktop\'s words', async () => {
  const v = { born: 1980, sex: 'f', savings: 31245678, monthly_salary: 60000, indexation: 8, yield: 8, year: 2026, inflation: 4 };
  // The link carries the savings in roubles, the core takes kopecks.
  const hash = '#' + Object.entries({ ...v, savings: '312456,78' }).map(([k, x]) => k + '=' + x).join('&');
  const { context, page, problems } = await lib.open(browser, { hash });
  const described = await lib.coreResults();
  // Where each stands on the page, and the words the desktop's results box and PDF use.
  assert.deepEqual(described.map((d) => [d.key, d.caption, d.unit, d.label]), [
    ['sum_payment', 'Сумма взносов', '₽', 'Сколько внесено'],
    ['liability', 'Величина обязательств', '₽', 'Сколько накопится к пенсии'],
    ['pension', 'Ожидаемый размер пенсии', '₽ в месяц', 'Пенсия в месяц'],
    ['savings_in_force', 'Накопления к выходу на пенсию', '₽', ''],
    ['pension_in_force', 'Пенсия', '₽ в месяц', ''],
    ['payout_in_force', 'Выплата', '', ''],
  ]);
  // A person's words, and the window's term beside them where it differs.
  const shown = await page.evaluate((keys) => keys.map((key) => {
    const id = key.replace(/_2026$/, '_in_force').replaceAll('_', '-'), sign = (amountId) => {
      const amount = document.getElementById(amountId);
      return amount ? amount.parentElement.querySelector('.sign')?.textContent ?? null : null;
    };
    const term = document.getElementById(id + '-term');
    // The core's label (paid at once, the card reads «Пенсия была бы» over the pension: phone.test.js).
    const label = document.getElementById(id + '-label');
    return { label: label.dataset.label || label.textContent, term: term ? term.textContent : '', signs: [sign(id), sign('real-' + id)] };
  }), described.map((d) => d.key));
  described.forEach((d, i) => {
    assert.equal(shown[i].label, d.label || d.caption, d.key);
    assert.equal(shown[i].term, d.label && d.label !== d.caption ? '(' + d.caption + ')' : '', d.key);
    for (const sign of shown[i].signs) assert.ok(sign === null || sign === d.unit, d.key + ': ' + sign);
  });
  assert.deepEqual(shown.map((s) => s.signs.filter((x) => x !== null).length), [2, 2, 2, 2, 2, 0], 'every amount has its unit');

  const texts = (await lib.coreCalculate(v)).texts;
  const textOf = (id) => page.textContent('#' + id);
  assert.equal(await textOf('title-in-force'), texts.titles.rules_in_force);
  assert.equal(await textOf('details-title'), texts.titles.ledger);
  assert.equal(await textOf('note-title'), texts.titles.note);
  const realLabels = await page.$$eval('.real-label', (labels) => labels.map((l) => l.textContent));
  assert.deepEqual(realLabels, Array(5).fill(texts.today.money));
  for (const [radio, money] of [['view-nominal', texts.nominal], ['view-real', texts.today]]) {
    await page.click('label:has(#' + radio + ')');
    assert.equal(await textOf(radio + '-money'), money.money);
    assert.deepEqual([await textOf('ledger-caption'), await textOf('chart-caption'), await textOf('working-title')],
      [money.table, money.chart, money.working_title]);
    assert.deepEqual(await page.$$eval('#chart text.legend', (t) => t.map((e) => e.textContent)), ['Сумма взносов', 'Обязательства']);
    assert.deepEqual([await textOf('chart title'), await textOf('chart desc')], [money.chart_title, money.chart_description]);
  }
  assert.match(texts.today.chart_description, /^С 2026 по 2034 год сумма взносов растёт с 312\u202F456,78\u00A0₽ до .+, обязательства — до .+\.$/);
  assert.deepEqual([texts.nominal.table, texts.today.working_title], ['По годам, в рублях того года', 'Как это рассчитано, в ценах 2026 года']);
  assert.deepEqual(problems, []);
  await context.close();
});

test('someone already retired: one sentence in place of the table and chart; nothing is divided, and the working says so', async () => {
  const { context, page } = await lib.open(browser, { hash: '#born=1960&sex=m&made=20&year=2030&inflation=30' });
  assert.deepEqual(await lib.realResults(page), await lib.results(page));
  assert.match(await page.textContent('#retired'), /^Пенсионный возраст наступил в 2020 году/);
  assert.ok(await page.isVisible('#retired'));
  assert.ok(!(await page.isVisible('#ledger')) && !(await page.isVisible('#chart-caption')), 'no empty table, no caption without a chart');
  await page.click('label:has(#view-real)');
  assert.deepEqual(await lib.ledgerRows(page), []);
  assert.match(await page.textContent('#working'), /Лет для расчёта не осталось/);
  await context.close();
});

test('the ПДС balances year by year: the core\'s points in the money the switch shows, named as the window names them, on a phone and a desktop', async () => {
  for (const width of [360, 1280]) {
    const { context, page, problems } = await lib.open(browser, { hash: '#born=1985&sex=f&savings=312456,78&yield=7&year=2026&inflation=6&pds_monthly=4000&income=120000&move=1', viewport: { width, height: 800 } });
    await settled(page);
    const want = await lib.corePds({ born: 1985, sex: 'f', savings: 31245678, yield: 7, year: 2026, inflation: 6, pds_monthly: 4000, income: 120000, tax_rate: 13, move: 1 });
    assert.ok(want.balances.length > 10);
    const drawn = () => page.$$eval('#pds-chart polyline', (lines) => lines.map((l) => l.dataset.values.split(' ').map(Number)));
    const column = (rows, i) => rows.map((r) => r[i]);
    for (const [real, balances, heading] of [[false, want.balances, want.chart_heading], [true, want.real_balances, want.real_chart_heading]]) {
      if (real) await page.click('label:has(#view-real)');
      await page.waitForFunction((h) => document.getElementById('pds-chart-caption').textContent === h, heading);
      assert.deepEqual(await drawn(), [column(balances, 1), column(balances, 2)], width + (real ? ' today' : ' nominal'));
      assert.match(await page.textContent('#pds-chart title'), real ? /в ценах 2026 года$/ : /в рублях того года$/);
    }
    assert.notDeepEqual(want.real_balances, want.balances);
    // A name on more than one line is still the whole name.
    assert.deepEqual(await page.$$eval('#pds-chart text.legend', (t) => t.map((e) => Array.from(e.children, (s) => s.textContent).join(' '))), want.lines);
    assert.match(want.lines[1], new RegExp('вариант\\s' + (want.chosen + 1)));
    // Every label inside the picture, none over another.
    const boxes = await page.$$eval('#pds-chart text', (texts) => {
      const svg = texts[0].ownerSVGElement.getBoundingClientRect();
      return { svg: { left: svg.left, right: svg.right }, texts: texts.map((t) => { const b = t.getBoundingClientRect(); return { left: b.left, right: b.right, top: b.top, bottom: b.bottom, text: t.textContent }; }) };
    });
    for (const t of boxes.texts) assert.ok(t.left >= boxes.svg.left - 1 && t.right <= boxes.svg.right + 1, width + ': ' + t.text + ' inside');
    const legend = boxes.texts.slice(-2);
    assert.ok(legend[0].bottom <= legend[1].top + 1 || legend[0].right <= legend[1].left, width + ': the legend\'s names apart');
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test('keep or move into ПДС: typed as a person would, the core\'s four columns, the refunds, and the inputs in the link', async () => {
  const { context, page, problems } = await lib.open(browser, { hash: '#born=1985&sex=m&savings=312456,78&yield=7&year=2026&inflation=4', viewport: { width: 360, height: 740 } });
  const v = { born: 1985, sex: 'm', savings: 31245678, yield: 7, year: 2026, inflation: 4, pds_monthly: 0, income: 100000, tax_rate: 13, move: 0 };
  const check = async (v) => {
    await settled(page);
    const want = await lib.corePds(v);
    for (let n = 1; n <= 4; ++n) {
      assert.equal(await page.textContent('#pds-balance-' + n), want.columns[n - 1].nominal.total + '\u00A0₽', JSON.stringify(v) + ' ' + n);
      assert.equal(await page.textContent('#pds-pension-' + n), want.columns[n - 1].nominal.pension + '\u00A0₽', JSON.stringify(v) + ' ' + n);
      assert.equal(await page.textContent('#pds-real-balance-' + n), want.columns[n - 1].real.total + '\u00A0₽');
    }
    assert.equal(await page.textContent('#pds-refunds'), want.columns[want.chosen].nominal.refunds);
    // The rows' captions and the facts are the core's, as the desktop shows them.
    // Each way a card of the core's rows; the person's own first, said to be theirs in words.
    const cards = await page.$$eval('#pds-ways .way', (ws) => ws.map((w) => ({ title: w.querySelector('h3').textContent,
      mark: w.querySelector('.mark')?.textContent ?? '', rows: [...w.querySelectorAll('dt')].map((dt) => dt.textContent) })));
    assert.deepEqual(cards.map((c) => c.title), [want.chosen, ...[0, 1, 2, 3].filter((i) => i !== want.chosen)].map((i) => 'Вариант ' + (i + 1) + '. ' + want.columns[i].caption));
    assert.deepEqual(cards.map((c) => c.mark), ['Ваш выбор', '', '', '']);
    for (const c of cards) assert.deepEqual(c.rows.slice(0, want.rows.length), want.rows.map((r) => r[1]));
    // The answer in one sentence at the top: the person's roubles, kept and moved.
    const answer = await page.textContent('#pds-answer');
    for (const amount of [want.columns[0].nominal.total, want.columns[3].nominal.total, ...(want.columns[want.chosen].contributes ? [want.columns[want.chosen].nominal.total] : [])]) {
      assert.ok(answer.includes(amount), answer + ' / ' + amount);
    }
    assert.equal(await page.$eval('#pds-facts', (e) => e.textContent), want.facts.replace(/<[^>]*>/g, ''));
    assert.match(await page.textContent('#pds-facts'), new RegExp('возможны с ' + want.first_payout_year + ' года'));
    assert.equal(await page.textContent('#pds-caption'), want.heading);
    assert.equal(await page.textContent('#income-hint'), want.income_hint);
    // Kept and small, the savings are paid at once: the first way's card says so beside its monthly figure.
    assert.deepEqual(await page.$$eval('#pds-ways .at-once-note', (ns) => ns.map((n) => [n.closest('.way').querySelector('h3').id, n.textContent])),
      want.kept_paid_at_once ? [['way-1', want.kept_at_once_note]] : []);
    return want;
  };
  const none = await check(v);
  assert.equal(none.columns[0].nominal.total, none.columns[3].nominal.total, 'keeping and moving alone end the same');
  await typeInto(page, 'pds_monthly', '3 000');
  await typeInto(page, 'income', '120 000');
  await page.selectOption('#tax_rate', '15');
  await page.selectOption('#move', '1');
  const want = await check({ ...v, pds_monthly: 3000, income: 120000, tax_rate: 15, move: 1 });
  assert.equal(want.chosen, 2);
  assert.match(await page.evaluate(() => location.hash), /&pds_monthly=3000&income=120000&tax_rate=15&move=1$/);
  // A refused value marks its field and says why; a bad link value falls back with a note.
  for (const [key, typed, why] of [
    ['income', '-1', /не может быть отрицательной/],
    ['income', '1 000 000 000', /^Допустимо от 0 до 999 999 999 ₽\.$/],
    ['pds_monthly', '10 000 000', /^Допустимо от 0 до 9 999 999 ₽\.$/],
    ['pds_monthly', '2 500,50', /без копеек/],
  ]) {
    await typeInto(page, key, typed);
    await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-invalid') === 'true', key);
    assert.match((await page.textContent('#' + key + '-note')).replace(/[\u00a0\u202f]/g, ' '), why, key + ' ' + typed);
    assert.ok(await page.isVisible('#stale-note'));
    await typeInto(page, key, key === 'income' ? '120 000' : '3 000');
    await settled(page);
  }
  const small = await lib.open(browser, { hash: '#born=1988&sex=f&savings=187432,15&year=2027' });
  await settled(small.page);
  assert.match(await small.page.textContent('#pds-ways'), /Пенсии в месяц по этому варианту не будет/);
  await small.context.close();
  const bad = await lib.open(browser, { hash: '#tax_rate=14&move=2&pds_monthly=abc' });
  assert.equal(await bad.page.inputValue('#tax_rate'), '13');
  assert.equal(await bad.page.inputValue('#move'), '0');  // out of range: the default, with a note
  for (const key of ['tax_rate', 'move', 'pds_monthly']) assert.notEqual((await bad.page.textContent('#' + key + '-note')).trim(), '', key);
  await bad.context.close();
  // Retired: the comparison says so.
  const retired = await lib.open(browser, { hash: '#born=1960&sex=m&year=2030' });
  assert.match(await retired.page.textContent('#pds-reached'), /уже наступил/);
  assert.ok(!(await retired.page.isVisible('#pds-ways')));
  await retired.context.close();
  assert.deepEqual(problems, []);
  await context.close();
});

test('the note is the desktop\'s, filled by the core from its rules', async () => {
  const { context, page } = await lib.open(browser);
  const html = await lib.coreNoteHtml();
  const filled = await page.evaluate((h) => {
    const div = document.createElement('div');
    div.innerHTML = h;
    return div.textContent;
  }, html);
  const squeeze = (t) => t.replace(/\s+/g, ' ').trim();
  assert.equal(squeeze(await page.textContent('#note')), squeeze(filled));
  assert.ok(!(await page.textContent('.note-in-force')).includes('{{'));
  // The default inflation and its source, in the note too.
  assert.match(squeeze(filled), /по умолчанию 4 % в год — цель Банка России/);
  // The figures as the desktop shows them: narrow no-break groups, the rouble sign after a no-break space.
  assert.ok(filled.includes('1\u202F628,80\u00A0₽'));
  assert.ok(filled.includes('439\u202F776\u00A0₽'));
  await context.close();
});

// The page's values in the command line's words: the savings and the salary
// in thousands where they are whole thousands.
async function entered(page) {
  const v = {};
  for (const key of ['born', 'indexation', 'yield', 'year', 'inflation']) v[key] = Number(await page.inputValue('#' + key));
  v.sex = await page.isChecked('#sex-m') ? 'm' : 'f';
  const savings = Number((await page.inputValue('#savings')).replace(/\s/g, '').replace(',', '.'));
  v.savings = Math.round(savings * 100);
  v.monthly_salary = Number((await page.inputValue('#monthly_salary')).replace(/\s/g, ''));
  if (v.born < 1967) { v.monthly_salary = 15000; v.indexation = 8; }
  return v;
}

test('a bad or hostile link is taken like typing: the default with a note, never the minimum, a blank result or a wide page', async () => {
  const long = 'x'.repeat(10000);
  const year = new Date().getFullYear();
  const cases = [
    ['#born=1800&sex=f&made=abc&salary=30&indexation=8&yield=500&year=2026&colour=red',
      { born: 1967, sex: 'f', savings: '15000', monthly_salary: '30000', indexation: 8, yield: 8, year: 2026 }, ['born', 'savings', 'yield'], true],
    ['#born=19x5&sex=q&yield=-3&year=0', { born: 1967, sex: 'm', savings: '15000', monthly_salary: '15000', yield: 8, year }, ['born', 'sex', 'yield', 'year'], false],
    ['#born=&made=%20&yield=NaN', { born: 1967, sex: 'm', savings: '15000', yield: 8 }, ['born', 'savings', 'yield'], false],
    // Out of range, a decimal, any length of digits: the default, never the nearer bound or the minimum.
    ['#inflation=250', { inflation: 4 }, ['inflation'], false],
    ['#inflation=-3', { inflation: 4 }, ['inflation'], false],
    ['#inflation=4.5', { inflation: '4,5' }, [], false],  // one decimal is a rate as people write it
    ['#inflation=4.55', { inflation: 4 }, ['inflation'], false],
    ['#yield=1000000000000000000000', { yield: 8 }, ['yield'], false],
    ['#yield=' + '9'.repeat(500), { yield: 8 }, ['yield'], false],
    ['#year=2027.0', { year }, ['year'], false],
    ['#year=%EF%BC%92%EF%BC%90%EF%BC%92%EF%BC%97', { year }, ['year'], false],  // full-width digits
    ['#year=27', { year }, ['year'], false],
    ['#made=412', { savings: '15000' }, ['savings'], false],  // past the old key's 99 thousand: said so
    // A person's own units: refused values fall back to the default, each with why.
    ['#savings=1,234&monthly_salary=-5', { savings: '15000', monthly_salary: '15000' }, ['savings', 'monthly_salary'], false],
    ['#savings=99999999999999&monthly_salary=100000000', { savings: '15000', monthly_salary: '15000' }, ['savings', 'monthly_salary'], false],
    ['#savings=' + long + '&' + long + '=1&born=' + long, { savings: '15000', born: 1967 }, ['savings', 'born'], true],
    ['#savings=1%20000,50&made=7', { savings: '1 000,50' }, [], false],  // both: the roubles win
    ['#made=7&salary=99', { savings: '7000', monthly_salary: '99000' }, [], false],
    // Huge amounts: the long form, never 0 and never a hang.
    ['#born=2005&sex=m&savings=9999999999,99&monthly_salary=99999999&indexation=99&yield=99&year=1000&inflation=0', { year: 1000 }, [], false],
  ];
  for (const [hash, want, noted, unknown] of cases) {
    const { context, page, problems } = await lib.open(browser, { hash, viewport: { width: 360, height: 740 } });
    for (const [key, v] of Object.entries(want)) {
      if (key === 'sex') assert.ok(await page.isChecked(v === 'm' ? '#sex-m' : '#sex-f'), hash);
      else assert.equal(await page.inputValue('#' + key), String(v), hash.slice(0, 80) + ' ' + key);
    }
    for (const key of noted) {
      const note = (await page.textContent('#' + key + '-note')).trim();
      assert.notEqual(note, '', hash.slice(0, 80) + ' note ' + key);
      assert.ok(note.length < 200, 'a link value is cut short in the note');
    }
    assert.equal(await page.isVisible('#fragment-note'), unknown, hash.slice(0, 80));
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0, 'no wider than the screen: ' + hash.slice(0, 80));
    const shown = await lib.results(page);
    for (const text of [...shown, ...await lib.realResults(page), ...(await lib.resultsInForce(page)).slice(0, 4)]) assert.match(text, /^-?\d+,\d\d$|^слишком большая сумма$/, hash.slice(0, 80));
    const v = await entered(page);
    const core = await lib.coreCalculate(v);
    assert.deepEqual(shown, core.result.map(lib.shownAmount), hash.slice(0, 80));
    assert.deepEqual(await lib.realResults(page), core.real.map(lib.shownAmount), hash.slice(0, 80));
    assert.ok(!(await page.isVisible('#stale-note')), 'a link always gives current results');
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test('without WebAssembly one sentence says so and the inputs stay usable', async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => { delete window.WebAssembly; });
  const page = await context.newPage();
  await page.goto(lib.siteUrl);
  await page.waitForSelector('#status:not([hidden])');
  assert.match(await page.textContent('#status'), /WebAssembly/);
  await page.fill('#born', '1980');
  assert.equal(await page.inputValue('#born'), '1980');
  await page.click('#calculate');
  assert.equal(await page.textContent('#sum-payment'), '—', 'no amount pretends to be one');
  await context.close();
});

test('a value not yet valid marks the ПДС comparison and the table not current too, and offers no CSV of them', async () => {
  const { context, page } = await lib.open(browser, { hash: '#born=1990&sex=m&savings=100000&monthly_salary=50000&indexation=5&yield=6&year=2026&inflation=4' });
  await page.fill('#savings', '12,345');
  await page.waitForSelector('#stale-note:not([hidden])');
  for (const id of ['results', 'continued', 'pds', 'details']) assert.ok(await page.$eval('#' + id, (e) => e.classList.contains('stale')), id + ' marked');
  // In words in each section too: a phone shows them without the card, and a touch shows no title.
  for (const id of ['pds-stale-note', 'details-stale-note']) assert.match(await page.textContent('#' + id), /^Не пересчитано: «Пенсионные накопления»/, id);
  assert.equal(await page.getAttribute('#download-csv', 'aria-disabled'), 'true');
  assert.match(await page.getAttribute('#download-csv', 'title'), /не пересчитана: «Пенсионные накопления»/);
  const none = page.waitForEvent('download', { timeout: 1000 }).then((d) => d.suggestedFilename(), () => 'none');
  await page.click('#download-csv', { force: true });  // playwright takes aria-disabled for disabled
  await page.focus('#download-csv');
  await page.keyboard.press('Enter');
  assert.equal(await none, 'none', 'no CSV of the old values');
  await page.fill('#savings', '100 000');
  await settled(page);
  for (const id of ['pds', 'details']) assert.ok(!(await page.$eval('#' + id, (e) => e.classList.contains('stale'))), id + ' current again');
  for (const id of ['pds-stale-note', 'details-stale-note']) assert.ok(await page.isHidden('#' + id), id);
  assert.equal(await page.getAttribute('#download-csv', 'title'), null);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-csv')]);
  assert.ok(download.suggestedFilename().endsWith('.csv'));
  await context.close();
});

test('an amount the core writes with an exponent reads as words, in the card, the continued estimate, the ПДС cards and the table', async () => {
  const { context, page } = await lib.open(browser, { hash: '#born=1988&sex=f&year=2100&inflation=99&points=30&record=30' });
  const exponent = /\dE[+-]?\d/;
  // The working is the core's own text, left as it writes it.
  const left = await page.evaluate((source) => [...document.querySelectorAll('#results, #continued, #pds, #ledger')]
    .flatMap((s) => [...s.querySelectorAll('*')]).filter((e) => !e.children.length && !e.closest('#insurance-working') && new RegExp(source).test(e.textContent))
    .map((e) => (e.id || e.tagName) + ': ' + e.textContent), exponent.source);
  assert.deepEqual(left, []);
  for (const id of ['whole-pension', 'whole-insurance']) {
    assert.match(await page.textContent('#' + id), /^слишком большая сумма$/, id);
  }
  assert.ok(!(await page.isVisible('#whole-pension + .sign')), 'no rouble sign beside the words');
  assert.ok(!(await page.isVisible('#whole-insurance + .rub')));
  await context.close();
});

test('the rounding rule the working refers to is written above the table, for the money shown', async () => {
  const v = { born: 1985, sex: 'f', savings: 31245678, monthly_salary: 80000, indexation: 5, yield: 6, year: 2026, inflation: 4 };
  const { context, page } = await lib.open(browser, { hash: '#' + Object.entries(v).map(([k, x]) => k + '=' + x).join('&') });
  const want = (await lib.coreCalculate(v)).texts;
  assert.ok(want.nominal.rounding && want.today.rounding !== want.nominal.rounding);
  assert.match(await page.textContent('#working'), /над таблицей/);
  const above = () => page.evaluate(() => document.getElementById('ledger-rounding').getBoundingClientRect().bottom <= document.getElementById('ledger').getBoundingClientRect().top);
  assert.equal(await page.textContent('#ledger-rounding'), want.nominal.rounding);
  assert.ok(await above());
  await page.click('label:has(#view-real)');
  assert.equal(await page.textContent('#ledger-rounding'), want.today.rounding);
  await context.close();
});

test('CSV in the desktop\'s dialect: BOM, CRLF, \';\' beside the decimal comma, the command line\'s rows', async () => {
  const v = { born: 1970, sex: 'm', made: 12, salary: 44, indexation: 9, yield: 8, year: 2011 };
  const hash = '#' + Object.entries(v).map(([k, x]) => k + '=' + x).join('&');
  const { context, page } = await lib.open(browser, { hash });
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-csv')]);
  assert.equal(download.suggestedFilename(), 'расчёт-1970-м.csv', 'whose calculation it is, as the desktop names it');
  const bytes = fs.readFileSync(await download.path());
  assert.deepEqual([...bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);
  const text = bytes.toString('utf8').slice(1);
  assert.ok(text.endsWith('\r\n'));
  assert.equal(text.split('\r\n').length - 1, text.split('\n').length - 1, 'every line ends in CRLF');
  const rows = lib.parseCsv(text, ';');
  assert.deepEqual(rows[0], ['Год', 'Возраст', 'Зарплата за год', 'Ставка, %', 'Взнос', 'Сумма взносов', 'Доход фонда', 'Обязательства']);
  assert.deepEqual(rows.slice(1), lib.cliLedger(v));

  // The CSV holds what is shown: in today's money, with those totals.
  await page.click('label:has(#view-real)');
  const [real] = await Promise.all([page.waitForEvent('download'), page.click('#download-csv')]);
  assert.equal(real.suggestedFilename(), 'расчёт-1970-м-в-ценах-2011.csv', 'the other money\'s file apart');
  const realRows = lib.parseCsv(fs.readFileSync(await real.path()).toString('utf8').slice(1), ';');
  assert.deepEqual(realRows[0].slice(8), ['Сумма взносов в ценах 2011 года', 'Обязательства в ценах 2011 года']);
  const shown = await lib.ledgerRows(page);
  assert.deepEqual(realRows.slice(1).map((r) => r.slice(8)), shown.map((r) => r.slice(3)));
  await context.close();
});

test('print: a clean A4 document with the results and the whole ledger', async () => {
  const v = { born: 1985, sex: 'f', made: 20, salary: 60, indexation: 7, yield: 6, year: 2012 };
  const hash = '#' + Object.entries(v).map(([k, x]) => k + '=' + x).join('&');
  const { context, page } = await lib.open(browser, { hash });
  await page.emulateMedia({ media: 'print' });
  const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'pension-web-')), 'page.pdf');
  await page.pdf({ path: pdf, format: 'A4', preferCSSPageSize: true });
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.match(info, /Page size:.*\(A4\)/);
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  const want = lib.cliEstimate(v);
  for (const amount of [want.sum_payment, want.liability, want.pension, ...await lib.realEstimate({ ...v, inflation: 4 })]) assert.ok(text.replace(/(\d)[\u202F\u00A0 ](?=\d{3}[,\u202F\u00A0 ])/g, '$1').includes(amount), amount);
  assert.ok(text.includes('в рублях того года'), 'the printed table says which money');
  // The ledger's amounts grouped as the page shows them.
  const grouped = (amount) => amount.replace(/\d(?=(\d{3})+,)/g, '$&[\\u202F\\u00A0 ]?');
  for (const row of lib.cliLedger(v)) assert.match(text, new RegExp('^\\s*' + row[0] + '\\s+' + row[1] + '\\s.*' + grouped(row[7]) + '\\s*$', 'm'), row[0]);
  assert.ok(!text.includes('Рассчитать'), 'no form in print');
  assert.ok(!text.includes('Скачать CSV'), 'no buttons in print');
  assert.ok(text.includes('Женщина 1985 года рождения'), 'the inputs as one line');
  await context.close();
});

test('readable on a phone (320 px) and at 200 % zoom: nothing wider than the screen but the ledger\'s own scroller', async () => {
  for (const viewport of [{ width: 320, height: 640 }, { width: 640, height: 450 }]) {
    const { context, page } = await lib.open(browser, { viewport, hash: '#born=2005&sex=m&made=99&salary=99&indexation=99&yield=99&year=2005' });
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(overflow, 0, JSON.stringify(viewport));
    // The long form of the largest amounts fits inside its panel.
    const box = await page.locator('#liability').boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= viewport.width, JSON.stringify(box));
    const fontSize = await page.evaluate(() => parseFloat(getComputedStyle(document.querySelector('#working li')).fontSize));
    assert.ok(fontSize >= 14, 'text stays readable: ' + fontSize);
    await context.close();
  }
});

test('keyboard alone: every input, the calculation, the downloads; focus is visible', async () => {
  const { context, page } = await lib.open(browser);
  const order = [];
  await page.keyboard.press('Tab');
  for (let i = 0; i < 13; ++i) {
    order.push(await page.evaluate(() => document.activeElement.id));
    await page.keyboard.press('Tab');
  }
  // The answer's folds (when savings are paid at once; the insurance pension's
  // working), then the savings right under the answer: the input that changes
  // it most; the statement's points and record after the person.
  assert.deepEqual(order, ['threshold-summary', 'insurance-summary', 'savings', 'born', 'sex-m', 'points', 'record', 'monthly_salary', 'indexation', 'yield', 'year', 'inflation', 'calculate']);
  // The keyboard's order is the eye's on a laptop too: the card, where it
  // starts, is left of the form (or above it).
  const [card, form] = await page.evaluate(() => ['results', 'inputs'].map((id) => { const b = document.getElementById(id).getBoundingClientRect(); return { left: b.left, top: b.top, bottom: b.bottom }; }));
  assert.ok(card.left < form.left || card.bottom <= form.top, JSON.stringify({ card, form }));
  // Type a whole entry with the keyboard only.
  await page.focus('#savings');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('16 000');       // the savings, as a statement shows them
  await page.keyboard.press('Tab');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('1975');
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowRight');  // radio group: a woman
  assert.ok(await page.isChecked('#sex-f'));
  assert.equal(await page.inputValue('#savings'), '16 000');
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.notEqual(outline, 'none', 'focus is visible');
  await page.focus('#calculate');
  await page.keyboard.press('Enter');
  await settled(page);
  const want = lib.cliEstimate({ born: 1975, sex: 'f', made: 16, salary: 15, indexation: 8, yield: 8, year: new Date().getFullYear() });
  assert.deepEqual(await lib.results(page), [want.sum_payment, want.liability, want.pension]);
  // The ledger's scroller and the CSV button are reachable.
  await page.focus('#download-csv');
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  assert.ok(download.suggestedFilename().endsWith('.csv'));
  assert.equal(await page.getAttribute('.table-wrap', 'tabindex'), '0');
  await context.close();
});

test('axe-core finds no accessibility violations, with a refused value and in today\'s money, on a phone too', async () => {
  const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  for (const viewport of [{ width: 1280, height: 900 }, { width: 360, height: 740 }]) {
    for (const hash of ['', '#born=1960&sex=f&made=30&salary=15&indexation=8&yield=9&year=2005']) {
      const { context, page } = await lib.open(browser, { viewport, hash });
      if (hash) await page.click('label:has(#view-real)');  // today's money: its own table and headings
      else {  // a refused value: the field marked, the results said not current
        await page.fill('#savings', '12,345');
        await page.waitForSelector('#stale-note:not([hidden])');
      }
      await page.evaluate(axe);
      const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
      const found = result.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
      assert.deepEqual(found, [], JSON.stringify(viewport) + hash);
      await context.close();
    }
  }
});

test('no request leaves the page; one live region announces a result once', async () => {
  const { context, page, requests, problems } = await lib.open(browser, { hash: '#born=1970&sex=m&made=1&salary=2&indexation=3&yield=4&year=2020' });
  assert.deepEqual(requests.filter((u) => !u.startsWith('file:') && !u.startsWith('data:')), []);
  assert.match(await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content'), /default-src 'none'/);
  assert.equal(await page.getAttribute('#announce', 'aria-live'), 'polite');
  await page.waitForFunction(() => document.getElementById('announce').textContent !== '');
  // A calculation of 2020 under that year's rules (the newest row at or before it).
  assert.match(await page.textContent('#announce'), /^По правилам 2020 года: (накопления|пенсия) [\d\u202F]+,\d\d ₽.* выплата (сразу|ежемесячно)/);
  // No other live region: no <output>, no status, nothing polite or assertive but the one.
  assert.deepEqual(await page.$$eval('[aria-live], output, [role=status], [role=log]', (els) => els.map((e) => e.id)), ['announce'], 'one live region');
  // A changed result is told once, after typing pauses; typing that ends where it began tells nothing new.
  const told = [];
  await page.exposeFunction('told', (t) => told.push(t));
  await page.evaluate(() => new MutationObserver(() => window.told(document.getElementById('announce').textContent))
    .observe(document.getElementById('announce'), { childList: true, characterData: true, subtree: true }));
  const toldAfter = async (n) => { for (const end = Date.now() + 5000; told.length < n && Date.now() < end;) await page.waitForTimeout(50); };
  await page.fill('#yield', '5');
  await settled(page);
  await toldAfter(1);
  await page.fill('#yield', '4');
  await settled(page);
  await toldAfter(2);
  await page.fill('#yield', '7');
  await page.fill('#yield', '4');
  await settled(page);
  await page.waitForTimeout(1500);
  assert.equal(told.length, 2, told.join(' | '));
  assert.deepEqual(problems, []);
  await context.close();
});

// Every way the page is opened: from disk (the core's bytes in core-wasm.js),
// over http with the wasm streamed, from a server that doesn't know .wasm
// (the bytes taken whole), and in a browser without Uint8Array.fromBase64.
const WAYS = [
  { name: 'file://', core: 'core-wasm.js' },
  { name: 'file://, no Uint8Array.fromBase64', core: 'core-wasm.js', init: () => { delete Uint8Array.fromBase64; } },
  { name: 'http, application/wasm', http: {}, core: 'core.wasm' },
  { name: 'http, .wasm as application/octet-stream', http: { types: { '.wasm': 'application/octet-stream' } }, core: 'core.wasm' },
];
const CORE_FILES = ['core.wasm', 'core-wasm.js'];

// Policy violations as the page sees them, not only as the console reports them.
function watchPolicy() {
  window.violations = [];
  document.addEventListener('securitypolicyviolation', (e) => window.violations.push(e.violatedDirective + ' ' + e.blockedURI));
}

test('opened from disk or served over http: the same page, the core from the one file each way needs, the policy unbroken', async () => {
  const v = { born: 1981, sex: 'm', savings: 300000, monthly_salary: 47000, indexation: 6, yield: 9, year: 2019, inflation: 7 };
  const hash = '#born=1981&sex=m&savings=3000&monthly_salary=47000&indexation=6&yield=9&year=2019&inflation=7';
  const want = lib.cliEstimate(v);
  let first = null;
  for (const way of WAYS) {
    const served = way.http && await lib.serve(lib.site, way.http);
    try {
      const init = way.init ? `(${watchPolicy})(); (${way.init})();` : watchPolicy;
      const { context, page, problems, requests } = await lib.open(browser, { url: served ? served.url : lib.siteUrl, hash, init });
      assert.deepEqual(await lib.results(page), [want.sum_payment, want.liability, want.pension], way.name);
      const shown = { results: await page.textContent('#results'), ledger: await lib.ledgerRows(page), working: await page.innerHTML('#working'),
        pds: await page.textContent('#pds-ways') };
      if (first) assert.deepEqual(shown, first, way.name + ': the page as from disk');
      first = first || shown;
      assert.deepEqual(CORE_FILES.filter((f) => requests.some((u) => u.endsWith('/' + f))), [way.core], way.name);
      assert.deepEqual(await page.evaluate(() => window.violations), [], way.name);
      assert.deepEqual(problems, [], way.name);
      await context.close();
    } finally {
      if (served) served.server.close();
    }
  }
});

test('a core slow to come: the form is shown without it, and the results follow once it is in', async () => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const { server, url } = await lib.serve(lib.site, { before: (name) => (name === 'core.wasm' ? held : null) });
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url + '#born=1975&sex=f&made=40&salary=30&indexation=8&yield=7&year=2026');
    await page.waitForSelector('#inputs', { state: 'visible' });
    assert.equal(await page.textContent('#pension'), '—', 'no result while the core is held back');
    release();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const want = lib.cliEstimate({ born: 1975, sex: 'f', made: 40, salary: 30, indexation: 8, yield: 7, year: 2026 });
    assert.deepEqual(await lib.results(page), [want.sum_payment, want.liability, want.pension]);
    await context.close();
  } finally {
    release();
    server.close();
  }
});

test('offline once opened: the service worker keeps the page and its core, and serves them without a network', async () => {
  const { server, url } = await lib.serve();
  try {
    const { context, page } = await lib.open(browser, { url, init: watchPolicy });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const kept = await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys()).map((r) => new URL(r.url).pathname));
    assert.ok(kept.includes('/core.wasm') && kept.includes('/core.js') && kept.includes('/page.js'), kept.join(' '));
    assert.ok(!kept.includes('/core-wasm.js'), 'the bytes for file:// are not kept');
    await context.setOffline(true);
    await page.goto(url + 'index.html#born=1975&sex=f&made=40&salary=30&indexation=8&yield=7&year=2026');
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const want = lib.cliEstimate({ born: 1975, sex: 'f', made: 40, salary: 30, indexation: 8, yield: 7, year: 2026 });
    assert.deepEqual(await lib.results(page), [want.sum_payment, want.liability, want.pension]);
    assert.equal(await page.evaluate(() => document.querySelector('link[rel=manifest]') !== null), true);
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    await context.close();
  } finally {
    server.close();
  }
});

test('a new build replaces the kept page whole: one cache, its files the new ones, still working offline', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pension-site-'));
  fs.cpSync(lib.site, dir, { recursive: true });
  const { server, url } = await lib.serve(dir);
  try {
    const { context, page } = await lib.open(browser, { url });
    await page.evaluate(() => navigator.serviceWorker.ready);
    const before = await page.evaluate(() => caches.keys());
    assert.equal(before.length, 1);
    // What a new build writes: a changed file, and the worker named after the new contents.
    fs.appendFileSync(path.join(dir, 'style.css'), '\n/* the next build */\n');
    const sw = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(dir, 'sw.js'), sw.replace(before[0], 'pension-estimate-next'));
    await page.reload();
    // The browser looks for a new worker on its own; asked here so as not to wait for it.
    const after = await page.evaluate(async () => {
      await (await navigator.serviceWorker.getRegistration()).update();
      for (const end = Date.now() + 10000; Date.now() < end;) {
        const keys = await caches.keys();
        if (keys.join() === 'pension-estimate-next') break;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return caches.keys();
    });
    assert.deepEqual(after, ['pension-estimate-next'], 'the old cache gone, the new one in its place');
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.match(await page.evaluate(async () => (await fetch('style.css')).text()), /the next build/);
    assert.match(await page.textContent('#pension'), /\d/);
    await context.close();
  } finally {
    server.close();
    fs.rmSync(dir, { recursive: true });
  }
});
