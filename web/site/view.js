// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The view: a calculation shown section by section (view-answer.js,
// view-ledger.js, view-pds.js), the first amounts before anything else is
// worked out; whether what is shown is current; the one announcement; the
// CSV. It reads nothing back from the page but which money is chosen.
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);
  const S = Pension.sections;
  const ANNOUNCE_MS = 750;  // after the result of a pause in typing, before it is read out

  function isReal() { return $('view-real').checked; }

  function create(core) {
    let shown = null;    // {values, whole}: the calculation on the page; whole once worked out
    let pds = null;      // the comparison shown
    let details = 0;     // the frame the details wait for
    let announcing = 0;  // the timer of the announcement
    let announced = '';
    const widths = { chart: 0, pds: 0 };  // each chart's width when drawn

    S.label(core.captions);

    // The first amounts now; the table, chart, working and the ПДС comparison
    // once they are painted. The page is marked busy until those follow.
    function show(v, first, whole, comparison) {
      S.showAnswer(first);
      const wholePension = core.whole(v);
      S.showWhole(wholePension, first);
      S.showContinued(v, first);
      shown = { values: v, first, whole: null };
      const current = shown;
      markStale(false);
      const root = document.documentElement.dataset;
      root.busy = 'true';
      cancelAnimationFrame(details);
      details = requestAnimationFrame(() => {
        performance.mark('result');  // the first result about to be painted: read by the start-up benchmark
        setTimeout(() => {
          if (shown !== current) return;  // a newer calculation has its own
          current.whole = whole();
          pds = comparison();
          $('details').hidden = false;
          drawDetails();
          S.showPds(pds, v);
          drawPdsChart();
          delete root.busy;
          root.ready = 'true';
        }, 0);
      });
      // One live region, told once per new result, once typing has paused.
      clearTimeout(announcing);
      announcing = setTimeout(() => {
        const text = S.announcement(first, wholePension);
        if (text !== announced) $('announce').textContent = announced = text;
      }, ANNOUNCE_MS);
    }

    // The width a chart was drawn at, for print (style.css).
    function drawnWidth(id) {
      const svg = $(id).querySelector('svg');
      if (svg) svg.style.setProperty('--drawn-width', svg.viewBox.baseVal.width + 'px');
    }

    function drawDetails() {
      S.showDetails(core, shown.values, shown.whole, isReal());
      widths.chart = $('chart').clientWidth;
      drawnWidth('chart');
    }

    function drawPdsChart() {
      if (!pds || !shown.whole) return;
      S.drawPdsChart(pds, isReal(), shown.whole.texts.scale_words);
      widths.pds = $('pds-chart').clientWidth;
      drawnWidth('pds-chart');
    }

    // Results that no longer match the fields are greyed out while typing;
    // a field refused is named in the card, which stays in view, with why.
    // Nothing is announced for them.
    // The ПДС comparison and the table are the old values' as well: marked the
    // same, and the CSV of them is not offered as current (the button stays
    // focusable, so its title can say why).
    function markStale(stale, refused) {
      const marked = stale && shown !== null;
      for (const id of ['results', 'continued', 'pds', 'details']) $(id).classList.toggle('stale', marked);
      // Said where the eye is: in the card, and in each section further down,
      // which a phone shows without the card.
      for (const id of ['stale-note', 'pds-stale-note', 'details-stale-note']) {
        $(id).hidden = !marked || !refused;
        if (marked && refused) $(id).textContent = 'Не пересчитано: ' + refused + ' Показан расчёт для прежних значений.';
      }
      const csv = $('download-csv');
      if (marked) {
        csv.setAttribute('aria-disabled', 'true');
        csv.title = refused ? 'Таблица не пересчитана: ' + refused : 'Таблица пересчитывается под новые значения.';
      } else {
        csv.removeAttribute('aria-disabled');
        csv.removeAttribute('title');
      }
      if (marked) clearTimeout(announcing);
    }

    // The card where the eye is, after «Рассчитать», and seen to answer.
    function bringAnswerIntoView() {
      const card = $('results'), box = card.getBoundingClientRect();
      if (box.top < 0 || box.bottom > window.innerHeight) card.scrollIntoView({ block: 'start' });
      card.classList.remove('fresh');
      void card.offsetWidth;  // the animation starts again on every tap
      card.classList.add('fresh');
    }

    // On a phone the ledger shows year, age and savings; the rest one tap away.
    function toggleColumns() {
      const all = $('all-columns').getAttribute('aria-expanded') !== 'true';
      $('all-columns').setAttribute('aria-expanded', String(all));
      $('all-columns').textContent = all ? 'Меньше столбцов' : 'Все столбцы';
      $('ledger').classList.toggle('all', all);
    }

    // CSV: the core writes it in the desktop's dialect (BOM, CRLF, ';' beside the decimal comma).
    function downloadCsv() {
      if (!shown || $('download-csv').getAttribute('aria-disabled') === 'true') return;
      const blob = new Blob([core.ledgerCsv(shown.values, isReal())], { type: 'text/csv;charset=utf-8' });
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      // The two moneys' files apart: "расчёт-1988-ж.csv", "расчёт-1988-ж-в-ценах-2027.csv".
      a.download = (shown.whole || core.calculate(shown.values)).file_name + (isReal() ? '-в-ценах-' + shown.values.year : '') + '.csv';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 0);
    }

    return {
      show,
      markStale,
      bringAnswerIntoView,
      toggleColumns,
      downloadCsv,
      // The note: the desktop's text, filled by the core.
      fillNote: () => { $('note').innerHTML = S.coreHtml(core.noteHtml()); },
      moneyChanged: () => { if (shown && shown.whole) drawDetails(); drawPdsChart(); },
      resized: () => {
        if (shown && shown.whole && shown.whole.ledger.length && $('chart').clientWidth !== widths.chart) drawDetails();
        if ($('pds-chart').clientWidth !== widths.pds) drawPdsChart();
      },
    };
  }

  Pension.view = { create };
})(window.Pension = window.Pension || {});
