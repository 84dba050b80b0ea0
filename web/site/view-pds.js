// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Keep the savings or move them into ПДС: the answer in one sentence, the four
// ways as cards (the person's own first, and said to be theirs), the balances
// on a chart. A function of the core's comparison (pe_pds).
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);
  // The amounts with ids of their own (the way's number after them).
  const IDS = { total: 'balance', pension: 'pension' };
  const rub = (text) => Pension.sections.withUnit(text, '\u00A0₽');

  function el(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  // What the move and one's own contributions change, in this person's roubles.
  function answerSentence(c) {
    const kept = c.columns[0].nominal.total, moved = c.columns[3].nominal.total, chosen = c.columns[c.chosen];
    const move = moved === kept
      ? 'Перевести накопления в ПДС или оставить — к выходу на пенсию столько же: ' + rub(kept) + '.'
      : 'Если оставить накопления, к выходу на пенсию будет ' + rub(kept) + ', если перевести в ПДС — ' + rub(moved) + '.';
    const own = chosen.contributes
      ? ' Со своими взносами (вариант ' + (c.chosen + 1) + ', ваш) — ' + rub(chosen.nominal.total) + ', и ещё ' + rub(chosen.nominal.refunds) + ' налоговых вычетов вернут вам.'
      : ' Что добавят свои взносы, видно, если вписать их сумму ниже.';
    return move + own;
  }

  // One way: its number and caption, "ваш выбор" in words, its amounts.
  function card(c, i, year) {
    const col = c.columns[i], n = i + 1;
    const section = el('section', 'way' + (i === c.chosen ? ' chosen' : ''));
    section.setAttribute('aria-labelledby', 'way-' + n);
    const title = el('h3', '', 'Вариант ' + n + '. ' + col.caption);
    title.id = 'way-' + n;
    section.appendChild(title);
    if (i === c.chosen) section.appendChild(el('p', 'mark', 'Ваш выбор'));
    // The total, then what it is made of (folded away), then the rest.
    let list = el('dl'), parts = null;
    section.appendChild(list);
    const row = (caption, text, id, cls) => {
      const item = el('div', cls);
      item.appendChild(el('dt', '', caption));
      const dd = el('dd', '', rub(text));
      if (id) dd.id = id;
      item.appendChild(dd);
      list.appendChild(item);
    };
    for (const [key, caption, part] of c.rows) {
      if (part && !parts) {
        parts = el('details', 'parts');
        parts.appendChild(el('summary', '', 'Из чего складывается'));
        parts.appendChild(list = el('dl'));
        section.appendChild(parts);
      } else if (!part && parts && list.parentElement === parts) {
        section.appendChild(list = el('dl'));
      }
      row(caption, col.nominal[key], IDS[key] && 'pds-' + IDS[key] + '-' + n, key === 'total' ? 'sum' : part ? 'part' : '');
    }
    row('Всего в ценах ' + year + ' года', col.real.total, 'pds-real-balance-' + n, 'sum real');
    row('Пенсия в ценах ' + year + ' года', col.real.pension, 'pds-real-pension-' + n, 'real');
    // Kept without ПДС and small, the savings are paid at once: the monthly figure only compares.
    if (i === 0 && c.kept_at_once_note) section.appendChild(el('p', 'at-once-note', c.kept_at_once_note));
    return section;
  }

  function showPds(c, v) {
    $('pds').hidden = false;
    const reached = c.years <= 0;
    $('pds-reached').hidden = !reached;
    $('pds-compared').hidden = reached;
    $('pds-reached').textContent = c.reached;
    $('pds-answer').textContent = reached ? c.reached : answerSentence(c);
    $('pds-lead').textContent = c.lead;
    $('income-hint').textContent = c.income_hint;
    $('pds-facts').innerHTML = Pension.sections.coreHtml(c.facts);
    if (reached) return;
    $('pds-caption').textContent = c.heading;
    const order = [c.chosen, ...c.columns.map((_, i) => i).filter((i) => i !== c.chosen)];
    $('pds-ways').replaceChildren(...order.map((i) => card(c, i, v.year)));
    Pension.sections.amount('pds-refunds', c.columns[c.chosen].nominal.refunds);
  }

  // The balances in the money the page's switch shows.
  function drawPdsChart(c, real, scaleWords) {
    if (!c || c.years <= 0) return;
    const heading = real ? c.real_chart_heading : c.chart_heading;
    $('pds-chart-caption').textContent = heading;
    window.PensionChart.drawBalances($('pds-chart'), real ? c.real_balances : c.balances, heading, c.lines, scaleWords);
  }

  Pension.sections = Object.assign(Pension.sections || {}, { showPds, drawPdsChart });
})(window.Pension = window.Pension || {});
