// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page paints its first result from pe_results and everything after from
// pe_calculate: the first must be the second's own part, to the byte, or the
// page would show one answer and explain another.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const lib = require('./lib');

// The paths of every value in `part`, each with the value.
function leaves(part, at = []) {
  if (part === null || typeof part !== 'object' || Array.isArray(part)) return [[at, part]];
  return Object.entries(part).flatMap(([key, value]) => leaves(value, [...at, key]));
}

// A small generator with a seed, so a failure is found again.
function random(seed) {
  let s = seed >>> 0;
  return (lo, hi) => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return lo + (s % (hi - lo + 1));
  };
}

// What the page shows before the rest comes.
const FIRST = ['shown.result', 'shown.real', 'shown.payout', 'payout.paid_at_once', 'payout.how', 'texts.nominal.inputs',
  'texts.nominal.money', 'texts.today.money', 'texts.titles.ledger', 'texts.titles.note', 'texts.titles.rules_in_force',
  'texts.rules_year', 'texts.rules_sentence', 'texts.threshold_sentence', 'texts.continued_why', 'texts.scale_words.3', 'texts.scale_words.6', 'texts.scale_words.9', 'texts.scale_words.12'];

test('the first result is pe_calculate\'s own part, for every kind of input', async () => {
  const m = await lib.loadCore();
  // The rates go in tenths of a per cent.
  const call = (f, a) => JSON.parse(m.UTF8ToString(f(a.born, a.male, a.made, a.salary, a.indexation * 10, a.yield * 10, a.year, a.inflation * 10,
    ','.codePointAt(0), a.savings, a.monthly)));
  // Retired long ago, salary before and after it counts, a woman and a man,
  // the largest amounts and rates, the savings and salary in a person's own units.
  const cases = [
    { born: 1940, male: 1, made: 1, salary: 2, indexation: 3, yield: 4, year: 2020, inflation: 4, savings: -1, monthly: -1 },
    { born: 1966, male: 0, made: 40, salary: 30, indexation: 8, yield: 7, year: 2026, inflation: 0, savings: -1, monthly: -1 },
    { born: 1967, male: 1, made: 15, salary: 15, indexation: 8, yield: 7, year: 2025, inflation: 4, savings: -1, monthly: -1 },
    { born: 2004, male: 1, made: 15, salary: 15, indexation: 97, yield: 96, year: 2004, inflation: 99, savings: 999999999999, monthly: 99999999 },
    { born: 1995, male: 0, made: 15, salary: 15, indexation: 5, yield: 6, year: 2026, inflation: 4, savings: 31245678, monthly: 80000 },
    { born: 1999, male: 0, made: 15, salary: 15, indexation: 1, yield: 1, year: 1900, inflation: 3, savings: 0, monthly: 1 },
  ];
  const r = random(31);
  for (let i = 0; i < 300; ++i) {
    cases.push({ born: r(1940, 2010), male: r(0, 1), made: r(0, 999), salary: r(0, 999), indexation: r(0, 99), yield: r(0, 99),
      year: r(1990, 2060), inflation: r(0, 99), savings: r(0, 1) ? -1 : r(0, 2e9), monthly: r(0, 1) ? -1 : r(0, 5e6) });
  }
  for (const a of cases) {
    const first = call(m._pe_results, a), whole = call(m._pe_calculate, a);
    const paths = leaves(first);
    assert.deepEqual(paths.map(([at]) => at.join('.')), FIRST, JSON.stringify(a));
    for (const [at, value] of paths) {
      assert.deepEqual(value, at.reduce((o, key) => (o === undefined ? o : o[key]), whole), JSON.stringify(a) + ' ' + at.join('.'));
    }
  }
});
