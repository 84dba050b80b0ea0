// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core's calls: the wasm module (started by boot.js) and its C interface
// turned into plain values. Every call takes the inputs it answers for; every
// amount is the core's own text; nothing here computes or rounds one.
'use strict';

(function (Pension) {
  const SEPARATOR = ','.codePointAt(0);  // the decimal comma, as a Russian desktop shows amounts

  // The description of the inputs in the core's order, why a field refuses a
  // value, and the results' captions, units and a person's words for them: one call.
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
        optional: s.optional,          // may be left empty: not given
        hint: s.hint,                  // where to find the value, or ''
      };
    }
    byKey.year.byDefault = byKey.year.byDefault || new Date().getFullYear();
    // The tax rates the deduction may be worked out at: a list, not a range.
    if (byKey.tax_rate) byKey.tax_rate.allowed = d.tax_rates;
    // The results: the estimate's three, then the three under the rules in force.
    const results = {};
    for (const r of d.results) results[r.key] = { caption: r.caption, unit: r.unit, label: r.label || r.caption };
    return { description: { order, byKey, refusals: d.refusals }, results };
  }

  function wrap(m) {
    const json = (at) => JSON.parse(m.UTF8ToString(at));
    const { description, results } = readDescription(m);
    const made = description.byKey.made.byDefault, salary = description.byKey.salary.byDefault;
    // The estimate's inputs as every call takes them: the savings in kopecks
    // and the monthly salary in roubles take the place of the main window's
    // thousands (passed at their defaults).
    const estimateArgs = (v) => [v.born, v.sex === 'm' ? 1 : 0, made, salary, v.indexation, v.yield, v.year, v.inflation];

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

    return {
      description,
      captions: results,  // the results' words, by key
      heading,
      // The ledger's columns, read when the details first need them.
      ledgerHeadings: () => (columns(), headings),
      ledgerColumn: () => (columns(), keys),
      // The rows of today's money: year, age, price level, the two totals divided by it.
      realLedgerHeadings: (year) => [heading('year'), heading('age'), 'Уровень цен (' + year + ' = 1)',
        heading('sum_payment'), heading('liability')],
      // The note on the rules with its inflation paragraph, as the desktop shows it.
      noteHtml: () => m.UTF8ToString(m._pe_note_html(SEPARATOR)),
      earliestBirthYear: (male) => m._pe_earliest_birth_year(male ? 1 : 0),
      firstBirthYearWithSalary: m._pe_first_birth_year_with_salary(),
      retirementYear: (born, male) => m._pe_retirement_year(born, male ? 1 : 0),
      // {value} or {error: "empty" | "not_a_number" | "too_many_decimals" | "negative" | "too_large"}
      parseMoney: (text, decimals) => {
        const bytes = new TextEncoder().encode(text + '\0');
        const at = m._malloc(bytes.length);
        m.HEAPU8.set(bytes, at);
        try { return json(m._pe_parse_money(at, decimals)); } finally { m._free(at); }
      },
      // The amounts shown first: one pass, a dozen texts (pe_results).
      results: (v) => json(m._pe_results(...estimateArgs(v), SEPARATOR, v.savings, v.monthly_salary)),
      // The whole state pension: the insurance part from the statement's points
      // and record (not given while either is empty) beside the funded part (pe_whole).
      whole: (v) => {
        const given = v.points !== null && v.record !== null;
        return json(m._pe_whole(...estimateArgs(v), SEPARATOR, v.savings, v.monthly_salary,
          given ? v.points : -1, given ? v.record : 0));
      },
      // The whole answer: the ledger, today's money, the working (pe_calculate).
      calculate: (v) => json(m._pe_calculate(...estimateArgs(v), SEPARATOR, v.savings, v.monthly_salary)),
      // The ledger as the desktop saves it; the bytes as the core wrote them (a
      // text decoder would drop the byte-order mark).
      ledgerCsv: (v, real) => {
        const start = m._pe_ledger_csv(...estimateArgs(v), v.savings, v.monthly_salary, real ? 1 : 0);
        let end = start;
        while (m.HEAPU8[end] !== 0) ++end;
        return m.HEAPU8.slice(start, end);
      },
      // Keep the savings or move them into ПДС: four ways of the core's texts.
      pds: (v) => json(m._pe_pds(v.born, v.sex === 'm' ? 1 : 0, made, v.yield, v.year, v.inflation,
        SEPARATOR, v.savings, v.pds_monthly, v.income, v.tax_rate, v.move)),
    };
  }

  // The core as boot.js started it, or an error where this browser can't run it.
  async function load() {
    if (!Pension.core) throw new Error('boot.js did not run');
    return wrap(await Pension.core.ready);
  }

  Pension.calls = { load };
})(window.Pension = window.Pension || {});
