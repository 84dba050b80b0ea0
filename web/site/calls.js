// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core's calls: the wasm module (started by boot.js) and its C interface
// turned into plain values. Every amount is the core's own text; nothing here
// computes or rounds one.
'use strict';

(function (Pension) {
  const SEPARATOR = ','.codePointAt(0);  // the decimal comma, as a Russian desktop shows amounts

  // The description of the inputs in the core's order, why a field refuses a
  // keystroke, and the results' captions and units: one call.
  function readDescription(m) {
    const d = JSON.parse(m.UTF8ToString(m._pe_description()));
    const order = [], byKey = {};
    for (const s of d.inputs) {
      order.push(s.key);
      byKey[s.key] = {
        caption: s.caption,
        unit: s.unit,
        min: s.min,
        max: s.max,
        byDefault: s.default,
        decimals: s.decimals,          // 2: the bounds and the value in kopecks
        alternative: s.alternative,    // the same input in thousands, for old links
      };
    }
    byKey.year.byDefault = byKey.year.byDefault || new Date().getFullYear();
    // The tax rates the deduction may be worked out at: a list, not a range.
    if (byKey.tax_rate) byKey.tax_rate.allowed = d.tax_rates;
    // The results: the estimate's three, then the three under the rules of 2026.
    const results = {};
    for (const r of d.results) results[r.key] = { caption: r.caption, unit: r.unit };
    return { description: { order, byKey, refusals: d.refusals }, results };
  }

  // An answer of which `part` is at hand: what it lacks, at any depth, is
  // read from whole(), called only then.
  function later(part, whole) {
    return new Proxy(part, {
      get(t, key) {
        if (!(key in t)) return whole()[key];
        const v = t[key];
        return v && typeof v === 'object' && !Array.isArray(v) ? later(v, () => whole()[key]) : v;
      },
      has: (t, key) => key in t || key in whole(),
    });
  }

  function wrap(m) {
    // The ledger's columns, read when the details first need them.
    let headings = null, keys = null;
    const columns = () => {
      if (headings) return;
      headings = [];
      keys = {};
      for (let i = 0, n = m._pe_ledger_column_count(); i < n; ++i) {
        headings.push(m.UTF8ToString(m._pe_ledger_heading(i)));
        keys[m.UTF8ToString(m._pe_ledger_key(i))] = i;
      }
    };
    const heading = (key) => (columns(), headings[keys[key]]);
    const { description, results } = readDescription(m);
    const byDefault = { made: description.byKey.made.byDefault, salary: description.byKey.salary.byDefault };
    return {
      description,
      results,
      heading,
      // The rows of today's money: year, age, price level, the two totals divided by it.
      realLedgerHeadings: (year) => [heading('year'), heading('age'), 'Уровень цен (' + year + ' = 1)',
        heading('sum_payment'), heading('liability')],
      // The note on the rules with its inflation paragraph, as the desktop shows it.
      // Worked out when asked for, after the first result.
      get noteHtml() { return m.UTF8ToString(m._pe_note_html(SEPARATOR)); },
      earliestBirthYear: (male) => m._pe_earliest_birth_year(male ? 1 : 0),
      firstBirthYearWithSalary: m._pe_first_birth_year_with_salary(),
      retirementYear: (born, male) => m._pe_retirement_year(born, male ? 1 : 0),
      get ledgerHeadings() { return columns(), headings; },
      get ledgerColumn() { return columns(), keys; },
      // The bytes as the core wrote them: a text decoder would drop the byte-order mark.
      // {value} or {error: "empty" | "not_a_number" | "too_many_decimals" | "negative" | "too_large"}
      parseMoney: (text, decimals) => {
        const bytes = new TextEncoder().encode(text + '\0');
        const at = m._malloc(bytes.length);
        m.HEAPU8.set(bytes, at);
        try { return JSON.parse(m.UTF8ToString(m._pe_parse_money(at, decimals))); } finally { m._free(at); }
      },
      ledgerCsv: (real) => {
        const start = m._pe_ledger_csv(real ? 1 : 0);
        let end = start;
        while (m.HEAPU8[end] !== 0) ++end;
        return m.HEAPU8.slice(start, end);
      },
      // The savings in kopecks and the monthly salary in roubles take the
      // place of the main window's thousands (passed at their defaults).
      // The results come first (pe_results); the rest of the answer
      // (pe_calculate) is worked out when first asked for, once they are shown.
      calculate: (v) => {
        const args = [v.born, v.sex === 'm' ? 1 : 0, byDefault.made, byDefault.salary, v.indexation, v.yield, v.year, v.inflation,
          SEPARATOR, v.savings, v.monthly_salary];
        let whole = null;
        return later(JSON.parse(m.UTF8ToString(m._pe_results(...args))),
          () => (whole = whole || JSON.parse(m.UTF8ToString(m._pe_calculate(...args)))));
      },
      // Keep the savings or move them into ПДС: four columns of the core's texts.
      pds: (v) => JSON.parse(m.UTF8ToString(m._pe_pds(v.born, v.sex === 'm' ? 1 : 0, byDefault.made, v.yield, v.year, v.inflation,
        SEPARATOR, v.savings, v.pds_monthly, v.income, v.tax_rate, v.move))),
    };
  }

  // The core as boot.js started it, or an error where this browser can't run it.
  async function load() {
    if (!Pension.core) throw new Error('boot.js did not run');
    return wrap(await Pension.core.ready);
  }

  Pension.calls = { load };
})(window.Pension = window.Pension || {});
