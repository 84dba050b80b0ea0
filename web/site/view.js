// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The view: a calculation (the values it was made from and the core's
// result) shown as the results, the table, the chart and the working, in the
// money chosen; and the note with the core's figures. It reads nothing back
// from the page but which money is chosen.
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);

  function escapeText(s) {
    return String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
  }

  function item(html) {
    const li = document.createElement('li');
    li.innerHTML = html;
    return li;
  }

  function growthText(percent) {
    return '1,' + String(percent).padStart(2, '0');
  }

  function isReal() { return $('view-real').checked; }

  function create(core) {
    let shown = null;   // {values, result}: the calculation on the page
    let lastWidth = 0;  // the chart's width when drawn

    let announced = '';

    // An amount as the core wrote it; past what an amount can hold, a clear word.
    function amount(id, text) {
      const special = /^-?INF$|^NAN$/.test(text);
      $(id).value = special ? 'слишком большая сумма' : text;
      $(id).parentElement.querySelector('.sign').hidden = special;
    }

    function showResults(v, r, line) {
      const g = r.shown, p = r.payout2026;
      ['sum-payment', 'liability', 'pension'].forEach((id, i) => {
        amount(id, g.result[i]);
        amount('real-' + id, g.real[i]);
      });
      ['savings-2026', 'pension-2026', 'real-savings-2026', 'real-pension-2026'].forEach((id, i) => amount(id, g.payout2026[i]));
      $('payout-2026').value = p.how;
      $('payout-2026').className = p.paid_at_once ? 'at-once' : 'monthly';
      for (const span of document.querySelectorAll('.calc-year')) span.textContent = v.year;
      $('results-legend').textContent = 'Суммы в рублях года выхода на пенсию и в ценах ' + v.year + ' года (инфляция ' + v.inflation + ' % в год).';
      $('inputs-line').textContent = line;
      shown = { values: v, result: r };
      markStale(false);
      $('details').hidden = false;
      showDetails();
      // One live region, told once per new result.
      const text = 'По правилам 2026 года: накопления ' + g.payout2026[0] + ' ₽, пенсия ' + g.payout2026[1] + ' ₽ в месяц, выплата ' + p.how +
        '. Если бы взносы продолжались: пенсия ' + g.result[2] + ' ₽ в месяц; в ценах ' + v.year + ' года ' + g.real[2] + ' ₽.';
      if (text !== announced) $('announce').textContent = announced = text;
    }

    // Results that no longer match the fields are greyed out and said to be so.
    function markStale(stale) {
      $('results').classList.toggle('stale', stale && shown !== null);
      $('stale-note').hidden = !stale || shown === null;
    }

    function drawChart() {
      const v = shown.values, real = isReal();
      window.PensionChart.draw($('chart'), real ? shown.result.real_plot : shown.result.plot,
        real ? 'в ценах ' + v.year + ' года' : 'в рублях того года');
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
      const money = real ? 'в ценах ' + v.year + ' года' : 'в рублях того года';
      $('ledger-caption').textContent = 'Взносы и обязательства по годам, ' + money;
      $('chart-caption').textContent = 'Сумма взносов и обязательства на конец каждого года, ' + money;
      $('working-title').textContent = 'Как получены суммы ' + money;
      ledgerTable(real ? core.realLedgerHeadings(v.year) : core.ledgerHeadings, real ? r.real_ledger : r.ledger);
      const retirement = core.retirementYear(v.born, v.sex === 'm');
      // Someone already retired: one sentence in place of an empty table and chart.
      const retired = r.ledger.length === 0;
      $('retired').hidden = !retired;
      $('years').hidden = retired;
      $('retired').textContent = retired ? 'Год выхода на пенсию (' + retirement + ') уже наступил: по годам считать нечего, суммы равны уже накопленному.' : '';
      if (!retired) drawChart();
      const working = $('working');
      working.replaceChildren();
      if (real) realWorking(working, v, r, retirement);
      else nominalWorking(working, v, r, retirement);
      rules2026(v, r, retirement);
    }

    // The working, with the core's numbers.
    function nominalWorking(working, v, r, retirement) {
      const e = escapeText, figures = core.noteFigures, col = core.ledgerColumn;
      const first = r.ledger[0], last = r.ledger[r.ledger.length - 1];
      if (!r.ledger.length) {
        working.appendChild(item('Год выхода на пенсию (' + retirement + ') уже наступил: годы не рассчитываются, сумма взносов и обязательства равны уже внесённому: ' + e(r.opening) + '.'));
      } else if (first[col.salary] !== '') {
        const before = r.ledger.length > 1 ? r.ledger[r.ledger.length - 2][col.liability] : r.opening;
        working.appendChild(item('<b>Взнос за год</b> = зарплата за год × ставка (' + e(figures.rate_low) + ' % до ' + e(figures.first_year_high) +
          ' года, ' + e(figures.rate_high) + ' % с ' + e(figures.first_year_high) + ' года). Зарплата первого года: ' +
          v.monthly_salary + ' × 12 = ' + e(r.first_salary) + '; каждый следующий год она умножается на ' + growthText(v.indexation) +
          '. В ' + e(last[col.year]) + ' году: ' + e(last[col.salary]) + ' × ' + e(last[col.rate]) + ' % = ' + e(last[col.contribution]) +
          '. Сумма взносов = ' + e(r.opening) + ' уже внесено + взносы всех лет = ' + e(r.result[0]) + '.'));
        working.appendChild(item('<b>Обязательства на конец года</b> = обязательства на начало года × ' + growthText(v.yield) +
          ' + взнос года, то есть начало + доход фонда (' + v.yield + ' %) + взнос. В ' + e(last[col.year]) + ' году: ' + e(before) +
          ' + ' + e(last[col.fund_income]) + ' + ' + e(last[col.contribution]) + ' = ' + e(last[col.liability]) + '.'));
      } else {
        working.appendChild(item('<b>Взносы</b> из зарплаты начисляются только родившимся в ' + core.firstBirthYearWithSalary +
          ' году и позже; сумма взносов остаётся равной уже внесённому: ' + e(r.opening) + '.'));
        working.appendChild(item('<b>Обязательства</b> каждый год умножаются на ' + growthText(v.yield) + ' (доходность ' + v.yield +
          ' %), с округлением на каждом шаге: ' + e(r.opening) + ' × ' + growthText(v.yield) + '<sup>' + r.ledger.length + '</sup> = ' + e(r.result[1]) + '.'));
      }
      working.appendChild(item('<b>Пенсия</b> = обязательства ÷ ' + r.months + ' месяцев = ' + e(r.result[1]) + ' ÷ ' + r.months + ' = ' + e(r.result[2]) + '.'));
    }

    // Today's money: each year's totals divided by that year's price level.
    function realWorking(working, v, r, retirement) {
      const e = escapeText, col = core.ledgerColumn;
      const prices = 'в ценах ' + v.year + ' года';
      if (!r.ledger.length) {
        working.appendChild(item('Год выхода на пенсию (' + retirement + ') уже наступил: годы не рассчитываются, и суммы ' + prices +
          ' равны суммам в рублях того года: ' + e(r.real[0]) + ', ' + e(r.real[1]) + ', пенсия ' + e(r.real[2]) + '.'));
        return;
      }
      const last = r.ledger[r.ledger.length - 1], lastReal = r.real_ledger[r.real_ledger.length - 1];
      const lastYear = e(last[col.year]), n = r.ledger.length - 1;
      working.appendChild(item('<b>Уровень цен</b> d в ' + v.year + ' году равен 1 и каждый следующий год умножается на ' +
        growthText(v.inflation) + ' (инфляция ' + v.inflation + ' %), с округлением на каждом шаге: d(' + lastYear + ') = ' +
        growthText(v.inflation) + '<sup>' + n + '</sup> ≈ ' + e(lastReal[2]) + '.'));
      working.appendChild(item('<b>Сумма взносов ' + prices + '</b> = сумма взносов на конец ' + lastYear + ' года ÷ d(' + lastYear + ') = ' +
        e(last[col.sum_payment]) + ' ÷ d = ' + e(r.real[0]) + '.'));
      working.appendChild(item('<b>Обязательства ' + prices + '</b> = обязательства на конец ' + lastYear + ' года ÷ d(' + lastYear + ') = ' +
        e(last[col.liability]) + ' ÷ d = ' + e(r.real[1]) + '.'));
      working.appendChild(item('<b>Пенсия ' + prices + '</b> = обязательства ' + prices + ' ÷ ' + r.months + ' месяцев = ' +
        e(r.real[1]) + ' ÷ ' + r.months + ' = ' + e(r.real[2]) + '.'));
    }

    function rules2026(v, r, retirement) {
      const e = escapeText, t = r.rules2026;
      $('rules-2026').innerHTML = '<b>по правилам 2026 года</b>: накопления к ' + retirement + ' году — ' + e(t.liability) +
        ' ₽, пенсия — ' + e(t.liability) + ' ÷ ' + t.months + ' = ' + e(t.pension) + ' ₽ в месяц. Допущения: новых взносов нет (мораторий), уже внесённое растёт на ' +
        v.yield + '&nbsp;% в год; ' + t.months + ' месяцев — период выплаты 2026 года, период для года вашего выхода на пенсию ещё не известен.' +
        (t.paid_at_once ? ' Такая пенсия не больше порога ' + e(core.noteFigures.threshold) + ': по правилам 2026 года накопления выплатили бы сразу, одной суммой.' : '');
    }

    // The note: the desktop's text, its {{name}}s filled from the core's rules.
    function fillNote(inflationByDefault) {
      const figures = core.noteFigures, unfilled = [];
      const html = $('note-text').innerHTML.replace(/\{\{([a-z0-9_]+)\}\}/g, (whole, name) => {
        if (Object.prototype.hasOwnProperty.call(figures, name)) return escapeText(figures[name]);
        unfilled.push(name);
        return whole;
      });
      $('note').innerHTML = html;
      if (unfilled.length) console.error('the note names figures the core does not give: ' + unfilled.join(', '));
      $('inflation-source').innerHTML = '<b>Инфляция</b> по умолчанию — ' + inflationByDefault +
        '&nbsp;% в год: это цель Банка России по инфляции, а не прогноз. Суммы «в ценах года расчёта» — это суммы, разделённые на рост цен с года расчёта. <i>Источник: cbr.ru, раздел «Денежно-кредитная политика» (цель по инфляции).</i>';
    }

    // CSV: the core writes it in the desktop's dialect (BOM, CRLF, ';' beside the decimal comma).
    function downloadCsv() {
      if (!shown) return;
      const blob = new Blob([core.ledgerCsv(isReal())], { type: 'text/csv;charset=utf-8' });
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = 'Расчёт по годам.csv';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 0);
    }

    return {
      showResults,
      markStale,
      fillNote,
      downloadCsv,
      moneyChanged: () => { if (shown) showDetails(); },
      resized: () => { if (shown && shown.result.ledger.length && $('chart').clientWidth !== lastWidth) drawChart(); },
    };
  }

  Pension.view = { create };
})(window.Pension = window.Pension || {});
