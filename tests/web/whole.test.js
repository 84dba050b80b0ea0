// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The whole state pension on a phone (360 × 740): people typed in as a person
// would, the statement's points and record among the rest; the whole pension
// on the first screen and equal to the command line's; a person under the
// minimums told why; a points value refused and said why; axe-core in each.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const lib = require('./lib');

const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const FOLD = PHONE.viewport.height;

let browser;
before(async () => { browser = await lib.launch(); });
after(async () => { await browser.close(); });

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function axe(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'], preload: false }));
  return result.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
}

async function inView(page, id) {
  const box = await page.locator('#' + id).boundingBox();
  return box !== null && box.y >= 0 && box.y + box.height <= FOLD;
}

async function settled(page) {
  await page.waitForFunction(() => !document.getElementById('results').classList.contains('stale') &&
    document.querySelectorAll('[aria-invalid=true]').length === 0 && document.documentElement.dataset.busy === undefined);
}

// People none of the page's other tests or pictures use, as typed, and the
// same in the command line's words: paid at once, monthly, under the minimums.
const PEOPLE = [
  { name: 'a woman, savings paid at once', assigned: true, male: false,
    typed: { savings: '412 345,67', born: '1975', monthly_salary: '65000', indexation: '7,5', yield: '6', year: '2027', inflation: '4,5', points: '54,321', record: '18' },
    cli: ['--born', '1975', '--sex', 'f', '--savings', '412345.67', '--monthly-salary', '65000', '--indexation', '7.5', '--yield', '6', '--year', '2027', '--inflation', '4.5', '--points', '54.321', '--record', '18'] },
  { name: 'a man, a monthly funded pension', assigned: true, male: true,
    typed: { savings: '2000000', born: '1968', monthly_salary: '150 000', indexation: '6', yield: '8', year: '2027', inflation: '4', points: '101.5', record: '30' },
    cli: ['--born', '1968', '--sex', 'm', '--savings', '2000000', '--monthly-salary', '150000', '--indexation', '6', '--yield', '8', '--year', '2027', '--inflation', '4', '--points', '101.5', '--record', '30'] },
  { name: 'a man under the minimum points', assigned: false, male: true,
    typed: { savings: '80000', born: '1985', monthly_salary: '25000', indexation: '5', yield: '5', year: '2027', inflation: '4', points: '3,2', record: '2' },
    cli: ['--born', '1985', '--sex', 'm', '--savings', '80000', '--monthly-salary', '25000', '--indexation', '5', '--yield', '5', '--year', '2027', '--inflation', '4', '--points', '3.2', '--record', '2'] },
];

async function typeIn(page, person) {
  await page.locator(person.male ? 'label:has(#sex-m)' : 'label:has(#sex-f)').tap();
  for (const [id, text] of Object.entries(person.typed)) {
    await page.locator('#' + id).tap();
    await page.fill('#' + id, text);
  }
  await page.waitForFunction(() => /points=/.test(location.hash) && /record=/.test(location.hash));
  await settled(page);
}

test('the whole pension leads the first screen and is the command line\'s, for people typed in; under the minimums it says why', async () => {
  for (const person of PEOPLE) {
    const { context, page, problems } = await lib.open(browser, PHONE);
    // Not given by default: empty fields, and the insurance part says what it needs.
    assert.equal(await page.inputValue('#points'), '');
    assert.equal(await page.inputValue('#record'), '');
    assert.match(await page.textContent('#insurance-working'), /нужны ваши пенсионные баллы и стаж/);
    assert.match(await page.textContent('#points-hint'), /выписке из индивидуального лицевого счёта/);
    assert.doesNotMatch(await page.evaluate(() => location.hash), /points=|record=/);

    await typeIn(page, person);
    const cli = JSON.parse(execFileSync(lib.cli, [...person.cli, '--format', 'json', '--separator', ','], { encoding: 'utf8' }));
    assert.equal(cli.insurance_assigned, person.assigned, person.name);
    const hash = await page.evaluate(() => location.hash);
    assert.match(hash, new RegExp('points=' + person.typed.points.replace('.', ',') + '(&|$)'), person.name);
    assert.match(hash, new RegExp('record=' + person.typed.record + '(&|$)'), person.name);
    const text = (id) => page.textContent('#' + id).then(lib.ungrouped);
    for (const scrolled of [false, true]) {
      if (scrolled) await page.evaluate(() => window.scrollTo(0, 0));
      if (person.assigned) {
        assert.ok(await inView(page, 'whole-sum'), person.name + ': the whole pension on the first screen' + (scrolled ? ', at the top' : ', after typing'));
        assert.ok(await inView(page, 'whole-parts'), person.name);
      } else {
        assert.ok(await inView(page, 'whole-sentence'), person.name + ': why, on the first screen');
      }
    }
    if (person.assigned) {
      assert.equal(await text('whole-pension'), cli.real_whole_pension, person.name);
      assert.equal(await text('whole-nominal'), cli.whole_pension, person.name);
      assert.equal(await text('whole-insurance'), cli.real_insurance_pension, person.name);
      assert.match(await page.textContent('#whole-label'), new RegExp('с ' + cli.insurance_year + ' года'));
      // The funded part: the lump sum beside the month's pension, not in it.
      assert.equal(await text('whole-funded'), cli.paid_at_once ? await text('real-savings-in-force') : await text('real-pension-in-force'), person.name);
      assert.equal(await page.textContent('#whole-joint'), cli.paid_at_once ? '; ' : ' + ');
      assert.ok(await page.isHidden('#whole-sentence'));
    } else {
      assert.ok(await page.isHidden('#whole-sum'));
      assert.match(await page.textContent('#whole-sentence'), /а нужно не меньше/);
      assert.match(await page.textContent('#insurance-working'), /не назначается/);
    }
    // Heard first once typing pauses: the whole pension in the core's sentence.
    await page.waitForFunction(() => /^В ценах/.test(document.getElementById('announce').textContent));
    assert.match(await page.textContent('#announce'), person.assigned ? /с \d{4} года — страховая [\d\s]+,\d\d\s₽ и вся пенсия [\d\s]+,\d\d\s₽ в месяц/ : /не назначается/, person.name);
    // The working folds away; opened, it is the core's.
    assert.equal(await page.getAttribute('#insurance-more', 'open'), null);
    await page.locator('#insurance-more summary').tap();
    assert.ok(await page.isVisible('#insurance-working ol'), person.name + ': the working opened');
    assert.deepEqual(await axe(page), [], person.name);
    assert.deepEqual(problems, [], person.name);
    await context.close();
  }
});

// What a points field refuses, and why; then a link with one.
const REFUSED = [
  ['54,3215', /^Не больше трёх знаков после запятой\.$/],
  ['54 баллa', /^Только цифры и одна запятая или точка\.$/],
  ['1000,5', /от 0 до 999,999/],
  ['-1', /от 0 до 999,999/],
];

test('a points value refused marks the field, says why beside it and in the card, and calculates nothing', async () => {
  const person = PEOPLE[1];
  const { context, page, problems } = await lib.open(browser, PHONE);
  await typeIn(page, person);
  const shown = await page.textContent('#whole-pension');
  // A field brought into view (as the page brings a new note up) stops below
  // the sticky card, however tall the whole pension makes it.
  await page.evaluate(() => { window.scrollTo(0, document.body.scrollHeight); document.getElementById('points').scrollIntoView({ block: 'start' }); });
  const below = () => page.evaluate(() => [document.getElementById('results').getBoundingClientRect().bottom,
    document.getElementById('points').getBoundingClientRect().top]);
  const [cardBottom, fieldTop] = await below();
  assert.ok(fieldTop >= cardBottom, 'the field at ' + fieldTop + ', the card down to ' + cardBottom);
  for (const [typed, why] of REFUSED) {
    await page.locator('#points').tap();
    await page.fill('#points', typed);
    // Each value refused in turn: the note follows the field.
    await page.waitForFunction((source) => document.getElementById('points').getAttribute('aria-invalid') === 'true' &&
      new RegExp(source).test(document.getElementById('points-note').textContent), why.source, { timeout: 5000 }).catch(() => {});
    assert.equal(await page.getAttribute('#points', 'aria-invalid'), 'true', typed);
    assert.match(await page.textContent('#points-note'), why, typed);
    assert.ok(await inView(page, 'points-note'), typed + ': the note in view');
    assert.match(await page.textContent('#stale-note'), /«Пенсионные баллы»/, typed);
    assert.equal(await page.textContent('#whole-pension'), shown, 'nothing calculated from ' + typed);
    assert.match(await page.evaluate(() => location.hash), /points=101,5(&|$)/, 'the link keeps the last valid value');
    if (typed === REFUSED[0][0]) assert.deepEqual(await axe(page), [], 'a refused points value');
  }
  // Emptied, the field is not given: no refusal, and the insurance part says what it needs.
  await page.fill('#points', '');
  await settled(page);
  assert.ok(await page.isHidden('#whole-sum'));
  assert.doesNotMatch(await page.evaluate(() => location.hash), /points=/);
  assert.deepEqual(problems, []);
  await context.close();

  const linked = await lib.open(browser, { hash: '#born=1968&sex=m&points=12,34567&record=70', ...PHONE });
  assert.equal(await linked.page.inputValue('#points'), '');
  assert.match(await linked.page.textContent('#points-note'), /«points=12,34567»: Не больше трёх знаков после запятой\. Поле оставлено пустым\./);
  assert.match(await linked.page.textContent('#record-note'), /«record=70»: .*от 0 до 60/);
  await linked.context.close();
});
