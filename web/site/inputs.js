// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The inputs as data: pure functions over the core's description of the
// inputs and its rules, with no page in sight. An entry is
// { texts: {key: text as typed}, male: bool } over the page's keys (the
// description's, in its order); what these functions decide (a value, a
// corrected text, why a text is refused) the page only shows. Amounts in
// roubles are read by the core's one parser (rules.parseMoney).
'use strict';

(function (Pension) {
  // The sex is a choice of two; every other input is a number in a range.
  const CHOICE = 'sex';
  // A value from a link is cut to this many characters: enough for any valid
  // one, short enough that a hostile link can't stretch the page.
  const LINK_VALUE_LENGTH = 40;

  // Made when a bound is first shown: the locale's data is not loaded on the way to the first result.
  let ruFormat = null;
  const ru = { format: (v) => (ruFormat = ruFormat || new Intl.NumberFormat('ru-RU', { maximumFractionDigits: 3 })).format(v) };

  function numericKeys(keys) { return keys.filter((key) => key !== CHOICE); }

  // An amount in roubles ("312 456,78"), typed as a person reads it.
  function isMoney(desc, key) { return desc.byKey[key].unit === '₽'; }

  function isWhole(text) { return /^[+-]?\d+$/.test(text.trim()); }

  // The lowest value of an input; a year of birth's depends on the sex.
  function minOf(desc, rules, key, male) {
    return key === 'born' ? rules.earliestBirthYear(male) : desc.byKey[key].min;
  }

  // A bound as a person reads it: roubles with kopecks where the input has them.
  function boundText(desc, key, value) {
    const d = desc.byKey[key];
    return d.decimals ? ru.format(value / Math.pow(10, d.decimals)) : isMoney(desc, key) ? ru.format(value) : String(value);
  }

  const MONEY_ERRORS = {
    empty: 'Введите сумму.',
    not_a_number: 'Не число: нужны цифры, между группами можно ставить пробелы.',
    too_many_decimals: 'Не больше двух знаков после запятой; группы цифр разделяют пробелами.',
  };

  const DECIMALS_WORDS = { 1: '1 знака', 2: 'двух знаков', 3: 'трёх знаков' };

  // A year is typed in full: four digits.
  const YEAR_KEYS = ['born', 'year'];
  function isYear(key) { return YEAR_KEYS.includes(key); }

  // A number as a person types it: digits, a comma or a point before the
  // decimals, a sign, spaces around, a "%" after. Returns {units, fraction}
  // (the digits after the separator) or null for anything else.
  function readNumber(text) {
    const m = /^\s*([+-]?)(\d+)(?:[.,](\d*))?\s*%?\s*$/.exec(text);
    return m ? { sign: m[1] === '-' ? -1 : 1, whole: m[2], fraction: m[3] || '' } : null;
  }

  // One input's value, or why its text is refused:
  // {value} (in units of 10^-decimals: kopecks for an amount with decimals) or {error}.
  function check(desc, rules, entry, key) {
    const d = desc.byKey[key], text = entry.texts[key];
    // The statement's points and record may be left empty: not given.
    if (d.optional && text.trim() === '') return { value: null };
    const lo = minOf(desc, rules, key, entry.male), hi = d.max;
    const range = () => ({ error: desc.refusals[isMoney(desc, key) ? 'money_range' : 'range'].replace('{min}', boundText(desc, key, lo)).replace('{max}', boundText(desc, key, hi)) });
    if (isMoney(desc, key)) {
      const parsed = rules.parseMoney(text, d.decimals);
      if (parsed.error === 'too_many_decimals' && !d.decimals) return { error: desc.refusals.whole_roubles };
      if (parsed.error === 'negative') return { error: desc.refusals.negative };
      if (parsed.error === 'too_large') return range();
      if (parsed.error) return { error: MONEY_ERRORS[parsed.error] || MONEY_ERRORS.not_a_number };
      return parsed.value < lo || parsed.value > hi ? range() : { value: parsed.value };
    }
    if (text.trim() === '') return { error: 'Введите число.' };
    const n = readNumber(text);
    // A statement's value has no default to give as an example: the core's words for what it takes.
    if (!n && d.optional) return { error: d.decimals ? desc.refusals.decimal_number : desc.refusals.digits_only };
    if (!n) return { error: 'Нужно число из цифр, например ' + boundText(desc, key, d.byDefault || lo) + '.' };
    const decimals = d.decimals || 0;
    if (n.fraction.length > decimals && /[1-9]/.test(n.fraction.slice(decimals)) || (n.fraction && !decimals)) {
      // The core's words: a rate takes one decimal, the points three.
      const words = { 1: desc.refusals.one_decimal, 3: desc.refusals.three_decimals }[decimals];
      return { error: decimals ? words || 'Не больше ' + DECIMALS_WORDS[decimals] + ' после запятой.' : desc.refusals.whole_number };
    }
    if (isYear(key) && (n.sign < 0 || n.whole.replace(/^0+(?=\d)/, '').length !== 4)) return { error: 'Год — четыре цифры, например ' + (d.byDefault || lo) + '.' };
    // Past 15 digits a number is out of every range; parsed, it would lose its digits.
    if (n.whole.replace(/^0+(?=\d)/, '').length > 15) return range();
    const v = n.sign * (parseInt(n.whole, 10) * Math.pow(10, decimals) + (decimals ? parseInt((n.fraction + '0'.repeat(decimals)).slice(0, decimals), 10) : 0));
    if (d.allowed && !d.allowed.includes(v)) return { error: 'Одно из значений: ' + d.allowed.join(', ') + '.' };
    return v < lo || v > hi ? range() : { value: v };
  }

  // Every input at once: {values, errors}; an input the rules switch off
  // (the salary before its first year of birth) is taken at its default.
  function checkAll(desc, rules, keys, entry) {
    const values = {}, errors = {};
    const off = salaryOff(desc, rules, entry);
    for (const key of numericKeys(keys)) {
      if (off && isSalaryKey(key)) { values[key] = desc.byKey[key].byDefault; continue; }
      const c = check(desc, rules, entry, key);
      if ('error' in c) errors[key] = c.error;
      else values[key] = c.value;
    }
    values.sex = entry.male ? 'm' : 'f';
    return { values, errors };
  }

  function isSalaryKey(key) { return key === 'monthly_salary' || key === 'indexation'; }

  // The salary inputs are available only from the first year of birth with a
  // salary; a year not yet typed in full counts as before it.
  function salaryOff(desc, rules, entry) {
    const text = entry.texts.born;
    return !isWhole(text) || parseInt(text.trim(), 10) < rules.firstBirthYearWithSalary;
  }

  // A whole number beyond the bounds becomes the nearer bound, with a note;
  // anything else is left as it is. Returns {text, note} or null for no change.
  function clamp(desc, rules, entry, key) {
    const text = entry.texts[key].trim();
    if (isMoney(desc, key) || !isWhole(text)) return null;
    // A rate with a decimal holds tenths: its bounds are in them too.
    const scale = Math.pow(10, desc.byKey[key].decimals || 0);
    const v = parseInt(text, 10) * scale, lo = minOf(desc, rules, key, entry.male), hi = desc.byKey[key].max;
    const clamped = Math.min(Math.max(v, lo), hi);
    if (clamped === v) return null;
    return {
      text: moneyText(desc, key, clamped),
      note: v < lo ? 'Исправлено на наименьшее значение, ' + boundText(desc, key, lo) + '.' : 'Исправлено на наибольшее значение, ' + boundText(desc, key, hi) + '.',
    };
  }

  // A woman: an earlier year of birth is raised to the women's earliest.
  // Returns {text, note} or null.
  function raiseForWoman(desc, rules, entry) {
    const earliest = rules.earliestBirthYear(false);
    const text = entry.texts.born;
    if (!isWhole(text) || parseInt(text.trim(), 10) >= earliest) return null;
    return { text: String(earliest), note: 'Для женщин — не раньше ' + earliest + ' года.' };
  }

  // An amount in its input's units as the link and the field carry it:
  // kopecks 31245678 -> "312456,78", whole roubles without ",00".
  function moneyText(desc, key, value) {
    if (value === null) return '';  // not given
    const decimals = desc.byKey[key].decimals;
    if (!decimals) return String(value);
    const scale = Math.pow(10, decimals), whole = Math.floor(value / scale), part = value % scale;
    if (!part) return String(whole);
    // Kopecks both digits; points as few as they need: "101,5".
    const digits = String(part).padStart(decimals, '0');
    return whole + ',' + (isMoney(desc, key) ? digits : digits.replace(/0+$/, ''));
  }

  // The fragment in the description's order of the page's inputs.
  function fragmentOf(desc, keys, v) {
    // A value with decimals (kopecks, or a rate once the core gives it tenths) as typed: "7,5".
    // An input not given is left out.
    return keys.filter((key) => v[key] !== null).map((key) => key + '=' + (isMoney(desc, key) || desc.byKey[key].decimals ? encodeURIComponent(moneyText(desc, key, v[key])).replace(/%2C/g, ',') : v[key])).join('&');
  }

  // The input whose place an old key of the link takes ("made" in thousands
  // for "savings"), and the factor from its units to the new input's.
  function alternativeFor(desc, keys, oldKey) {
    for (const key of keys) {
      if (desc.byKey[key].alternative === oldKey)
        return { key, factor: 1000 * Math.pow(10, desc.byKey[key].decimals) };
    }
    return null;
  }

  // The link's values are taken as if typed: a value refused (not a number,
  // out of range, cut to LINK_VALUE_LENGTH) is replaced by the default, with
  // a note saying why; never a blank or a refused field, never the minimum.
  // Returns the new entry, the notes by key and the unknown keys.
  function readFragment(desc, rules, keys, hash, entry) {
    const params = new URLSearchParams(hash.replace(/^#/, ''));
    const get = (key) => params.get(key).slice(0, LINK_VALUE_LENGTH);
    const quoted = (key) => '«' + key + '=' + get(key) + (params.get(key).length > LINK_VALUE_LENGTH ? '…' : '') + '»';
    const next = { texts: { ...entry.texts }, male: entry.male }, notes = {};
    const byDefault = (key) => (desc.byKey[key].optional ? '' : isMoney(desc, key) || desc.byKey[key].decimals ? moneyText(desc, key, desc.byKey[key].byDefault) : String(desc.byKey[key].byDefault));
    const fallBack = (key, why, shownKey = key) => {
      next.texts[key] = byDefault(key);
      notes[key] = quoted(shownKey) + ': ' + why + ' ' + (desc.byKey[key].optional ? 'Поле оставлено пустым.' : 'Взято значение по умолчанию, ' + (isMoney(desc, key) ? boundText(desc, key, desc.byKey[key].byDefault) : byDefault(key)) + (desc.byKey[key].unit ? '\u00A0' + desc.byKey[key].unit : '') + '.');
    };
    if (params.has(CHOICE)) {
      const sex = get(CHOICE).trim().toLowerCase();
      if (sex === 'm' || sex === 'м') next.male = true;
      else if (sex === 'f' || sex === 'ж') next.male = false;
      else notes.sex = quoted(CHOICE) + ' — не пол (m или f); пол не изменён.';
    }
    const known = new Set(keys);
    // The old keys in thousands, where the new ones are not given.
    for (const oldKey of params.keys()) {
      const alt = alternativeFor(desc, keys, oldKey);
      if (!alt) continue;
      known.add(oldKey);
      if (params.has(alt.key)) continue;
      const raw = get(oldKey), d = desc.byKey[oldKey];
      const thousands = /^\s*\d{1,15}\s*$/.test(raw) ? parseInt(raw, 10) : NaN;
      if (thousands >= d.min && thousands <= d.max) next.texts[alt.key] = moneyText(desc, alt.key, thousands * alt.factor);
      else if (Number.isNaN(thousands) && !/^\s*\d+\s*$/.test(raw)) fallBack(alt.key, 'не число.', oldKey);
      else fallBack(alt.key, desc.refusals.range.replace('{min}', d.min).replace('{max}', d.max + '\u00A0' + d.unit), oldKey);
    }
    for (const key of numericKeys(keys)) {
      if (!params.has(key)) continue;
      next.texts[key] = get(key).trim();
      const c = check(desc, rules, next, key);
      if ('error' in c || params.get(key).length > LINK_VALUE_LENGTH) fallBack(key, 'error' in c ? c.error : 'слишком длинное значение.');
      else if (!isMoney(desc, key)) next.texts[key] = moneyText(desc, key, c.value);
    }
    if (!next.male) {
      const raised = raiseForWoman(desc, rules, next);
      if (raised) { next.texts.born = raised.text; notes.born = raised.note; }
    }
    const unknown = [...params.keys()].filter((key) => !known.has(key)).map((key) => '«' + key.slice(0, LINK_VALUE_LENGTH) + '»');
    return { entry: next, notes, unknown };
  }

  Pension.inputs = {
    CHOICE, numericKeys, isMoney, isWhole, isYear, minOf, check, checkAll, salaryOff, isSalaryKey, clamp, raiseForWoman,
    moneyText, fragmentOf, readFragment,
  };
})(window.Pension = window.Pension || {});
