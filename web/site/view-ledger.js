// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The details: the ledger year by year, its chart, the working and the note,
// in the money chosen. Each a function of the whole answer (pe_calculate).
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);

  // The core's HTML keeps an amount on one line with a style attribute (what
  // the desktop's labels understand); the page's policy allows no inline
  // style, so a class of its stylesheet does the same.
  function coreHtml(html) {
    return html.replaceAll(' style="white-space:pre"', ' class="nobreak"');
  }

  // The columns a phone shows before "Все столбцы": year, age and the savings at the year's end.
  function ledgerTable(headings, rows, kept) {
    const cell = (tag, text, i) => {
      const c = document.createElement(tag);
      c.textContent = text;
      if (!kept.includes(i)) c.className = 'extra';
      return c;
    };
    const head = document.createElement('tr');
    headings.forEach((h, i) => {
      const th = cell('th', h, i);
      th.scope = 'col';
      head.appendChild(th);
    });
    document.querySelector('#ledger thead').replaceChildren(head);
    const body = document.createDocumentFragment();
    for (const cells of rows) {
      const tr = document.createElement('tr');
      cells.forEach((text, i) => {
        const c = cell(i === 0 ? 'th' : 'td', i === 0 ? text : Pension.sections.amountText(text), i);
        if (i === 0) c.scope = 'row';
        tr.appendChild(c);
      });
      body.appendChild(tr);
    }
    document.querySelector('#ledger tbody').replaceChildren(body);
  }

  function drawLedgerChart(core, r, real) {
    const texts = real ? r.texts.today : r.texts.nominal;
    window.PensionChart.draw($('chart'), real ? r.real_plot : r.plot, {
      title: texts.chart_title, description: texts.chart_description,
      names: [core.heading('sum_payment'), core.heading('liability')], scaleWords: r.texts.scale_words,
    });
  }

  // The table, the chart and the working in the chosen money; the headings say which.
  function showDetails(core, v, r, real) {
    const texts = real ? r.texts.today : r.texts.nominal;
    $('details-title').textContent = r.texts.titles.ledger;
    $('note-title').textContent = r.texts.titles.note;
    $('view-nominal-money').textContent = r.texts.nominal.money;
    $('view-real-money').textContent = r.texts.today.money;
    $('ledger-caption').textContent = texts.table;
    // The rule the working refers to ("написанному над таблицей"), for the money shown.
    $('ledger-rounding').textContent = texts.rounding;
    $('chart-caption').textContent = texts.chart;
    $('working-title').textContent = texts.working_title;
    const columns = core.ledgerColumn();
    const kept = real ? [0, 1, 4] : [columns.year, columns.age, columns.liability];
    ledgerTable(real ? core.realLedgerHeadings(v.year) : core.ledgerHeadings(), real ? r.real_ledger : r.ledger, kept);
    // Someone already retired: one sentence in place of an empty table and chart.
    const retired = r.ledger.length === 0;
    $('retired').hidden = !retired;
    $('years').hidden = retired;
    $('retired').textContent = r.texts.nominal.nothing_projected;
    if (!retired) drawLedgerChart(core, r, real);
    $('working').innerHTML = coreHtml(texts.working);
    $('rules-in-force').innerHTML = coreHtml(texts.rules_in_force);
  }

  Pension.sections = Object.assign(Pension.sections || {}, { coreHtml, showDetails, drawLedgerChart });
})(window.Pension = window.Pension || {});
