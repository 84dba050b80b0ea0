// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The inputs' rules (web/site/inputs.js) over a description, outside any
// page: a rate the description gives one decimal takes «7,5» and «7.5» and
// goes into the link as typed; without decimals it is refused in the
// window's words; a year takes four digits.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

function load() {
  const window = {};
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, '../../web/site/inputs.js'), 'utf8'), { window, URLSearchParams, Intl });
  return window.Pension.inputs;
}

// The description as the core gives it, the yield with `decimals` decimals.
function description(decimals) {
  const scale = Math.pow(10, decimals);
  return {
    byKey: {
      born: { min: 1953, max: 2005, byDefault: 1967, decimals: 0, unit: '' },
      yield: { min: 1 * scale, max: 99 * scale, byDefault: 8 * scale, decimals, unit: '%' },
      year: { min: 1, max: 9999, byDefault: 2027, decimals: 0, unit: '' },
    },
    refusals: { range: 'Допустимо от {min} до {max}.', whole_number: 'Целое число, без дробной части.',
      decimal_number: 'Только цифры и одна запятая или точка.' },
  };
}
const rules = { earliestBirthYear: (male) => (male ? 1953 : 1957), firstBirthYearWithSalary: 1967 };
const entry = (texts) => ({ texts: { born: '1980', yield: '8', year: '2026', ...texts }, male: true });

test('a rate as a person types it: one decimal taken where the description gives one, refused where it gives none', () => {
  const I = load();
  const cases = [
    // [decimals, typed, value or error]
    [1, '7,5', 75], [1, '7.5', 75], [1, ' 7,5 % ', 75], [1, '7', 70], [1, '7,50', 75], [1, '7,55', /знака после запятой/],
    [1, '98,9', 989], [1, '99,1', /Допустимо от 1 до 99/], [1, '0,5', /Допустимо от 1 до 99/], [1, '7,', 70],
    [0, '7', 7], [0, '7,5', /^Целое число, без дробной части\.$/], [0, '7.0', /^Целое число/], [0, '', /Введите число/],
    [0, '7 5', /Нужно число/], [0, '\uFF17', /Нужно число/], [0, '1' + '0'.repeat(30), /Допустимо от 1 до 99/],
  ];
  for (const [decimals, typed, want] of cases) {
    const c = I.check(description(decimals), rules, entry({ yield: typed }), 'yield');
    if (typeof want === 'number') assert.deepEqual(JSON.parse(JSON.stringify(c)), { value: want }, decimals + ' ' + typed);
    else assert.match(c.error, want, decimals + ' ' + typed);
  }
});

test('a year takes four digits; a link carries a rate with its decimal and takes it back', () => {
  const I = load();
  const desc = description(1);
  for (const [typed, ok] of [['27', false], ['0027', false], ['2026', true], ['12026', false], ['-2026', false], ['2026,0', false]]) {
    assert.equal('value' in I.check(desc, rules, entry({ year: typed }), 'year'), ok, typed);
  }
  const keys = ['born', 'yield', 'year'];
  assert.equal(I.fragmentOf(desc, keys, { born: 1980, yield: 75, year: 2026 }), 'born=1980&yield=7,5&year=2026');
  const read = I.readFragment(desc, rules, keys, '#born=1980&yield=7,5&year=2026', entry({}));
  assert.deepEqual([read.entry.texts.yield, Object.keys(read.notes)], ['7,5', []]);
  // Without decimals the same link falls back to the default, and says why.
  const whole = I.readFragment(description(0), rules, keys, '#yield=7,5&year=27', entry({}));
  assert.deepEqual([whole.entry.texts.yield, whole.entry.texts.year], ['8', '2027']);  // the defaults
  assert.match(whole.notes.yield, /^«yield=7,5»: Целое число, без дробной части\. Взято значение по умолчанию, 8\u00A0%\.$/);
  assert.match(whole.notes.year, /четыре цифры/);
});

test('the statement\'s points: three decimals, empty not given; the link leaves them out or carries them as typed', () => {
  const I = load();
  const desc = description(1);
  desc.byKey.points = { min: 0, max: 999999, byDefault: 0, decimals: 3, unit: '', optional: true };
  const cases = [
    ['54,321', 54321], ['54.321', 54321], ['101,5', 101500], ['0', 0], ['', null], ['  ', null], ['999,999', 999999],
    ['54,3215', /^Не больше трёх знаков после запятой\.$/], ['54,3210', 54321], ['1000', /Допустимо от 0 до 999,999/],
    ['-1', /Допустимо от 0 до 999,999/], ['5x', /^Только цифры и одна запятая или точка\.$/],
  ];
  for (const [typed, want] of cases) {
    const c = I.check(desc, rules, entry({ points: typed }), 'points');
    if (typeof want === 'number' || want === null) assert.deepEqual(JSON.parse(JSON.stringify(c)), { value: want }, typed);
    else assert.match(c.error, want, typed);
  }
  const keys = ['born', 'yield', 'year', 'points'];
  assert.equal(I.fragmentOf(desc, keys, { born: 1980, yield: 75, year: 2026, points: 101500 }), 'born=1980&yield=7,5&year=2026&points=101,5');
  assert.equal(I.fragmentOf(desc, keys, { born: 1980, yield: 75, year: 2026, points: null }), 'born=1980&yield=7,5&year=2026');
  const read = I.readFragment(desc, rules, keys, '#points=54.321', entry({ points: '' }));
  assert.deepEqual([read.entry.texts.points, Object.keys(read.notes)], ['54,321', []]);
  // Refused in a link, the field stays empty (not given), never a made-up zero.
  const bad = I.readFragment(desc, rules, keys, '#points=1,23456', entry({ points: '' }));
  assert.equal(bad.entry.texts.points, '');
  assert.match(bad.notes.points, /^«points=1,23456»: Не больше трёх знаков после запятой\. Поле оставлено пустым\.$/);
});
