// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The view: a calculation (the values it was made from and the core's
// result) shown as the results, the table, the chart and the working, in the
// money chosen; and the note. Every sentence around the amounts is the core's
// (the desktop's words); it reads nothing back from the page but which money
// is chosen.
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);

  // The core's HTML keeps an amount on one line with a style attribute (what
  // the desktop's labels understand); the page's policy allows no inline
  // style, so a class of its stylesheet does the same.
  function coreHtml(html) {
    return html.replaceAll(' style="white-space:pre"', ' class="nobreak"');
  }

  function isReal() { return $('view-real').checked; }

  function create(core) {
    let shown = null;   // {values, result}: the calculation on the page
    let lastWidth = 0;  // the chart's width when drawn

    let announced = '';

    // The results' captions and units as the core words them, the desktop's too.
    for (const [key, d] of Object.entries(core.results)) {
      const id = key.replaceAll('_', '-');
      $(id + '-label').textContent = d.caption;
      for (const output of [$(id), $('real-' + id)]) {
        const sign = output && output.parentElement.querySelector('.sign');
        if (sign) sign.textContent = d.unit;
      }
    }

    // An amount as the core wrote it; past what an amount can hold, a clear word.
    function amount(id, text) {
      const special = /^-?INF$|^NAN$/.test(text);
      $(id).value = special ? 'слишком большая сумма' : text;
      $(id).parentElement.querySelector('.sign').hidden = special;
    }

    let details = 0;  // the frame the details wait for

    // The results first; the table, chart, working and the ПДС comparison once
    // they are painted, so nothing is laid out before the answer shows.
    // The page is marked busy until the details follow, ready after the first.
    function showResults(v, r, pds) {
      const g = r.shown, p = r.payout2026, t = r.texts;
      ['sum-payment', 'liability', 'pension'].forEach((id, i) => {
        amount(id, g.result[i]);
        amount('real-' + id, g.real[i]);
      });
      ['savings-2026', 'pension-2026', 'real-savings-2026', 'real-pension-2026'].forEach((id, i) => amount(id, g.payout2026[i]));
      $('payout-2026').value = p.how;
      $('payout-2026').className = p.paid_at_once ? 'at-once' : 'monthly';
      $('title-2026').textContent = t.titles.rules2026;
      for (const label of document.querySelectorAll('.real-label')) label.textContent = t.today.money;
      $('view-nominal-money').textContent = t.nominal.money;
      $('view-real-money').textContent = t.today.money;
      $('results-legend').textContent = 'Суммы в рублях года выхода на пенсию и ' + t.today.money + ' (инфляция ' + v.inflation + ' % в год).';
      $('inputs-line').textContent = r.texts.nominal.inputs;
      shown = { values: v, result: r };
      markStale(false);
      const root = document.documentElement.dataset;
      root.busy = 'true';
      cancelAnimationFrame(details);
      details = requestAnimationFrame(() => {
        performance.mark('result');  // the first result about to be painted: read by the start-up benchmark
        setTimeout(() => {
          if (shown.result !== r) return;  // a newer calculation has its own
          $('details').hidden = false;
          showDetails();
          showPds(pds());
          delete root.busy;
          root.ready = 'true';
        }, 0);
      });
      // One live region, told once per new result.
      const text = t.titles.rules2026 + ': накопления ' + g.payout2026[0] + ' ₽, пенсия ' + g.payout2026[1] + ' ₽ в месяц, выплата ' + p.how +
        '. Если бы взносы продолжались: пенсия ' + g.result[2] + ' ₽ в месяц; ' + t.today.money + ' ' + g.real[2] + ' ₽.';
      if (text !== announced) $('announce').textContent = announced = text;
    }

    // Results that no longer match the fields are greyed out and said to be so.
    function markStale(stale) {
      $('results').classList.toggle('stale', stale && shown !== null);
      $('stale-note').hidden = !stale || shown === null;
    }

    function drawChart() {
      const r = shown.result, real = isReal();
      const texts = real ? r.texts.today : r.texts.nominal;
      window.PensionChart.draw($('chart'), real ? r.real_plot : r.plot, {
        title: texts.chart_title, description: texts.chart_description,
        names: [core.heading('sum_payment'), core.heading('liability')], scaleWords: r.texts.scale_words,
      });
      lastWidth = $('chart').clientWidth;
    }

    function ledgerTable(headings, rows) {
      const head = document.createElement('tr');
      for (const h of headings) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = h;
        head.appendChild(th);
      }
      document.querySelector('#ledger thead').replaceChildren(head);
      const body = document.createDocumentFragment();
      for (const cells of rows) {
        const tr = document.createElement('tr');
        cells.forEach((text, i) => {
          const cell = document.createElement(i === 0 ? 'th' : 'td');
          if (i === 0) cell.scope = 'row';
          cell.textContent = text;
          tr.appendChild(cell);
        });
        body.appendChild(tr);
      }
      document.querySelector('#ledger tbody').replaceChildren(body);
    }

    // The table, the chart and the working in the chosen money; the headings say which.
    function showDetails() {
      const v = shown.values, r = shown.result, real = isReal();
      const texts = real ? r.texts.today : r.texts.nominal;
      $('details-title').textContent = r.texts.titles.ledger;
      $('note-title').textContent = r.texts.titles.note;
      $('ledger-caption').textContent = texts.table;
      $('chart-caption').textContent = texts.chart;
      $('working-title').textContent = texts.working_title;
      ledgerTable(real ? core.realLedgerHeadings(v.year) : core.ledgerHeadings, real ? r.real_ledger : r.ledger);
      // Someone already retired: one sentence in place of an empty table and chart.
      const retired = r.ledger.length === 0;
      $('retired').hidden = !retired;
      $('years').hidden = retired;
      $('retired').textContent = r.texts.nominal.nothing_projected;
      if (!retired) drawChart();
      $('working').innerHTML = coreHtml(texts.working);
      $('rules-2026').innerHTML = coreHtml(texts.rules2026);
    }

    // The note: the desktop's text, filled by the core.
    function fillNote() {
      $('note').innerHTML = coreHtml(core.noteHtml);
    }

    // CSV: the core writes it in the desktop's dialect (BOM, CRLF, ';' beside the decimal comma).
    function downloadCsv() {
      if (!shown) return;
      const blob = new Blob([core.ledgerCsv(isReal())], { type: 'text/csv;charset=utf-8' });
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = shown.result.file_name + '.csv';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 0);
    }

    // The ПДС comparison: a column for each way, the core's captions and amounts.
    const PDS_IDS = { total: 'balance', pension: 'pension' };
    function showPds(c) {
      $('pds').hidden = false;
      const reached = c.years <= 0;
      $('pds-reached').hidden = !reached;
      $('pds-compared').hidden = reached;
      $('pds-reached').textContent = c.reached;
      $('pds-lead').textContent = c.lead;
      $('income-hint').textContent = c.income_hint;
      $('pds-facts').innerHTML = coreHtml(c.facts);
      if (reached) return;
      $('pds-caption').textContent = c.heading;
      const head = document.createElement('tr');
      head.appendChild(document.createElement('td'));
      c.columns.forEach((col, i) => {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = (i + 1) + '. ' + col.caption;
        if (i === c.chosen) th.className = 'chosen';
        head.appendChild(th);
      });
      const body = document.createDocumentFragment();
      const row = (caption, cells, cls) => {
        const tr = document.createElement('tr');
        if (cls) tr.className = cls;
        const th = document.createElement('th');
        th.scope = 'row';
        th.textContent = caption;
        tr.appendChild(th);
        for (const [text, id] of cells) {
          const td = document.createElement('td');
          td.textContent = text + ' ₽';
          if (id) td.id = id;
          tr.appendChild(td);
        }
        body.appendChild(tr);
      };
      for (const [key, caption, part] of c.rows) {
        const id = PDS_IDS[key];
        row(caption, c.columns.map((col, i) => [col.nominal[key], id && 'pds-' + id + '-' + (i + 1)]), key === 'total' ? 'sum' : part ? 'part' : '');
      }
      const year = shown ? shown.values.year : '';
      row('Всего в ценах ' + year + ' года', c.columns.map((col, i) => [col.real.total, 'pds-real-balance-' + (i + 1)]), 'sum real');
      row('Пенсия в ценах ' + year + ' года', c.columns.map((col, i) => [col.real.pension, 'pds-real-pension-' + (i + 1)]), 'real');
      $('pds-table').tHead.replaceChildren(head);
      $('pds-table').tBodies[0].replaceChildren(body);
      $('pds-refunds').value = c.columns[c.chosen].nominal.refunds;
      shownPds = c;
      drawPdsChart();
    }

    // The balances in the money the page's switch shows.
    let shownPds = null, lastPdsWidth = 0;
    function drawPdsChart() {
      if (!shownPds || shownPds.years <= 0) return;
      const real = isReal(), heading = real ? shownPds.real_chart_heading : shownPds.chart_heading;
      $('pds-chart-caption').textContent = heading;
      window.PensionChart.drawBalances($('pds-chart'), real ? shownPds.real_balances : shownPds.balances, heading,
        shownPds.lines, shown.result.texts.scale_words);
      lastPdsWidth = $('pds-chart').clientWidth;
    }

    return {
      showPds,
      showResults,
      markStale,
      fillNote,
      downloadCsv,
      moneyChanged: () => { if (shown) showDetails(); drawPdsChart(); },
      resized: () => {
        if (shown && shown.result.ledger.length && $('chart').clientWidth !== lastWidth) drawChart();
        if ($('pds-chart').clientWidth !== lastPdsWidth) drawPdsChart();
      },
    };
  }

  Pension.view = { create };
})(window.Pension = window.Pension || {});
