// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The inputs as data: pure functions over the core's description of the
// inputs and its rules, with no page in sight. An entry is
// { texts: {key: text as typed}, male: bool }; what these functions decide
// (a value, a corrected text, a note) the page only shows.
'use strict';

(function (Pension) {
  // The sex is a choice of two; every other input is a whole number in a range.
  const CHOICE = 'sex';

  // desc: {order: [keys in the core's order], byKey: {key: {caption, unit, min, max, byDefault}}}
  function numericKeys(desc) { return desc.order.filter((key) => key !== CHOICE); }

  function isWhole(text) { return /^[+-]?\d+$/.test(text.trim()); }

  // The lowest value of an input; a year of birth's depends on the sex.
  function minOf(desc, rules, key, male) {
    return key === 'born' ? rules.earliestBirthYear(male) : desc.byKey[key].min;
  }

  // Text that is not a whole number reads as the field's lower bound.
  function valueOf(desc, rules, entry, key) {
    const text = entry.texts[key];
    return isWhole(text) ? parseInt(text.trim(), 10) : minOf(desc, rules, key, entry.male);
  }

  // The salary inputs are available only from the first year of birth with a salary.
  function salaryOff(desc, rules, entry) {
    return valueOf(desc, rules, entry, 'born') < rules.firstBirthYearWithSalary;
  }

  // A whole number beyond the bounds becomes the nearer bound, with a note;
  // anything else is left as it is. Returns {text, note} or null for no change.
  function clamp(desc, rules, entry, key) {
    const text = entry.texts[key].trim();
    if (!isWhole(text)) return null;
    const v = parseInt(text, 10), lo = minOf(desc, rules, key, entry.male), hi = desc.byKey[key].max;
    const clamped = Math.min(Math.max(v, lo), hi);
    if (clamped === v) return null;
    return {
      text: String(clamped),
      note: v < lo ? 'Исправлено на наименьшее значение, ' + lo + '.' : 'Исправлено на наибольшее значение, ' + hi + '.',
    };
  }

  // A woman: an earlier year of birth is raised to the women's earliest.
  // Returns {text, note} or null.
  function raiseForWoman(desc, rules, entry) {
    const earliest = rules.earliestBirthYear(false);
    if (valueOf(desc, rules, entry, 'born') >= earliest) return null;
    return { text: String(earliest), note: 'Для женщин — не раньше ' + earliest + ' года.' };
  }

  // The entry as the calculation takes it: every field a whole number within
  // its bounds. Returns {texts, notes} for the fields that change.
  function settle(desc, rules, entry) {
    const texts = {}, notes = {};
    for (const key of numericKeys(desc)) {
      if (!isWhole(entry.texts[key])) {
        texts[key] = String(minOf(desc, rules, key, entry.male));
        notes[key] = 'Не число: взято наименьшее значение, ' + texts[key] + '.';
      } else {
        const c = clamp(desc, rules, entry, key);
        if (c) { texts[key] = c.text; notes[key] = c.note; }
      }
    }
    return { texts, notes };
  }

  // The values of a settled entry: {born, sex: 'm'|'f', made, ...}.
  function valuesOf(desc, rules, entry) {
    const v = {};
    for (const key of numericKeys(desc)) v[key] = valueOf(desc, rules, entry, key);
    v.sex = entry.male ? 'm' : 'f';
    return v;
  }

  // The fragment in the core's order of the inputs.
  function fragmentOf(desc, v) {
    return desc.order.map((key) => key + '=' + v[key]).join('&');
  }

  // The fragment's values are taken as if typed: clamped or refused as the
  // window would, each with a note. Returns the new entry, the notes by key
  // and the unknown keys.
  function readFragment(desc, rules, hash, entry) {
    const params = new URLSearchParams(hash.replace(/^#/, ''));
    const next = { texts: { ...entry.texts }, male: entry.male }, notes = {};
    if (params.has(CHOICE)) {
      const sex = params.get(CHOICE).trim().toLowerCase();
      if (sex === 'm' || sex === 'м') next.male = true;
      else if (sex === 'f' || sex === 'ж') next.male = false;
      else notes.sex = '«' + params.get(CHOICE) + '» — не пол (m или f); оставлено прежнее значение.';
    }
    for (const key of numericKeys(desc)) {
      if (!params.has(key)) continue;
      const raw = params.get(key);
      if (/^\s*[+-]?\d+\s*$/.test(raw)) {
        next.texts[key] = String(parseInt(raw, 10));
        const c = clamp(desc, rules, next, key);
        if (c) { next.texts[key] = c.text; notes[key] = c.note; }
      } else {
        const lo = minOf(desc, rules, key, next.male);
        next.texts[key] = String(lo);
        notes[key] = '«' + raw + '» — не число: взято наименьшее значение, ' + lo + '.';
      }
    }
    if (!next.male) {
      const raised = raiseForWoman(desc, rules, next);
      if (raised) { next.texts.born = raised.text; notes.born = raised.note; }
    }
    const unknown = [...params.keys()].filter((key) => !desc.order.includes(key)).map((key) => '«' + key + '»');
    return { entry: next, notes, unknown };
  }

  function inputsLine(v) {
    return (v.sex === 'm' ? 'Мужчина' : 'Женщина') + ' ' + v.born + ' года рождения; уже внесено ' + v.made +
      ' т. р.; зарплата ' + v.salary + ' т. р. в месяц, индексация ' + v.indexation + ' % в год; доходность фонда ' +
      v.yield + ' % в год; инфляция ' + v.inflation + ' % в год. Расчёт от ' + v.year + ' года.';
  }

  Pension.inputs = { CHOICE, numericKeys, isWhole, minOf, valueOf, salaryOff, clamp, raiseForWoman, settle, valuesOf, fragmentOf, readFragment, inputsLine };
})(window.Pension = window.Pension || {});
