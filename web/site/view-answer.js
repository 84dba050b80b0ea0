// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The answer: what the person gets under the rules in force (the card at the
// top), and after it, smaller, the estimate as if contributions had gone on.
// Each a function of the first result (pe_results); the words are the core's.
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);

  // Past what an amount can hold, or so large the core writes it with an
  // exponent ("2,85171808231344E26"), an amount is said in words.
  const TOO_LARGE = 'слишком большая сумма';
  function beyond(text) { return /^-?INF$|^NAN$|\dE[+-]?\d+$/i.test(text); }
  function amountText(text) { return beyond(text) ? TOO_LARGE : text; }
  // With its unit, where the unit goes with a figure only.
  function withUnit(text, unit) { return beyond(text) ? TOO_LARGE : text + unit; }

  // An amount as the core wrote it, or the words; its unit (the "₽" right
  // after it, or its figure's sign) hidden beside words.
  function amount(id, text) {
    const special = beyond(text);
    $(id).textContent = amountText(text);
    const next = $(id).nextElementSibling;
    const sign = next && next.classList.contains('rub') ? next : $(id).parentElement.querySelector('.sign');
    if (sign) sign.hidden = special;
  }

  // The captions and units, once: a person's words, and the core's term
  // beneath where it differs (the ledger window's word for the same amount).
  function label(captions) {
    for (const [key, d] of Object.entries(captions)) {
      const id = key.replaceAll('_', '-');
      $(id + '-label').textContent = $(id + '-label').dataset.label = d.label;
      const term = $(id + '-term');
      if (term) term.textContent = d.label === d.caption ? '' : '(' + d.caption + ')';
      for (const el of [$(id), $('real-' + id)]) {
        const sign = el && el.parentElement.querySelector('.sign');
        if (sign) sign.textContent = d.unit;
      }
    }
  }

  // The card: the pension or the one payment, how it is paid, today's money.
  function showAnswer(r) {
    const g = r.shown, t = r.texts;
    ['savings-in-force', 'pension-in-force', 'real-savings-in-force', 'real-pension-in-force'].forEach((id, i) => amount(id, g.payout[i]));
    $('payout-in-force').textContent = r.payout.how;
    // Paid at once, the monthly figure is what the pension would have been: the verdict rests on it.
    const pensionLabel = $('pension-in-force-label');
    pensionLabel.textContent = r.payout.paid_at_once ? 'Пенсия была бы' : pensionLabel.dataset.label;
    $('results').classList.toggle('at-once', r.payout.paid_at_once);
    $('title-in-force').textContent = t.titles.rules_in_force;
    // Whose figures when the year's own are not yet known, and what the
    // verdict rests on: the threshold grown with prices.
    $('rules-sentence').textContent = t.rules_sentence;
    $('rules-sentence').hidden = !t.rules_sentence;
    $('threshold-sentence').textContent = t.threshold_sentence;
    for (const el of document.querySelectorAll('.real-label')) el.textContent = t.today.money;
  }

  // The whole state pension in today's money, leading the card: the insurance
  // part from its year, the funded part (or the lump sum) from its, their sum;
  // or the core's words for why the insurance part is missing.
  function showWhole(w, r) {
    const assigned = w.status === 'assigned';
    $('results').classList.toggle('with-whole', assigned);
    $('whole-sum').hidden = $('whole-parts').hidden = !assigned;
    // Not given, the working says what it needs: the card stays as short as before.
    $('whole-sentence').hidden = assigned || w.status === 'not_given';
    $('whole-sentence').textContent = assigned ? '' : w.sentence;
    $('insurance-summary').textContent = w.status === 'not_given' ? 'Страховая пенсия: нужны баллы и стаж' : 'Как посчитана страховая пенсия';
    if (assigned) {
      $('whole-label').textContent = w.label;
      $('whole-money').textContent = '₽ в месяц';
      $('whole-real-money').textContent = r.texts.today.money;
      amount('whole-pension', w.shown.real_whole_pension);
      amount('whole-nominal', w.shown.whole_pension);
      $('whole-nominal-money').textContent = 'в рублях ' + w.insurance_year + ' года';
      amount('whole-insurance', w.shown.real_insurance_pension);
      // A lump sum is no part of a month's pension: beside it, not added.
      $('whole-joint').textContent = w.funded_paid_at_once ? '; ' : ' + ';
      $('whole-funded-label').textContent = w.funded_paid_at_once ? 'накопления — сразу, в ' + w.funded_year + ' году,' : 'накопительная с ' + w.funded_year + ' года';
      amount('whole-funded', w.shown.real_funded);
    }
    $('insurance-working').innerHTML = Pension.sections.coreHtml(w.html);  // view-ledger.js's
  }

  // The estimate as if contributions had not stopped: named as what it is.
  function showContinued(v, r) {
    const g = r.shown, t = r.texts;
    ['sum-payment', 'liability', 'pension'].forEach((id, i) => {
      amount(id, g.result[i]);
      amount('real-' + id, g.real[i]);
    });
    const inflation = Math.floor(v.inflation / 10) + (v.inflation % 10 ? ',' + (v.inflation % 10) : '');  // tenths
    $('results-legend').textContent = 'Суммы в рублях года выхода на пенсию и ' + t.today.money + ' (инфляция ' + inflation + ' % в год).';
    $('inputs-line').textContent = t.nominal.inputs;
    $('why-in-force').textContent = t.continued_why;
  }

  // What a screen reader hears once typing has paused: the answer first.
  function announcement(r, w) {
    const g = r.shown, t = r.texts;
    // The whole pension first, in the core's sentence, once the statement is given.
    const whole = w.status === 'assigned' || w.status === 'not_assigned' ? w.sentence + ' ' : '';
    const rub = (text) => withUnit(text, ' ₽');
    const first = r.payout.paid_at_once
      ? 'накопления ' + rub(g.payout[0]) + ', выплата ' + r.payout.how + ' (пенсия была бы ' + rub(g.payout[1]) + ' в месяц)'
      : 'пенсия ' + rub(g.payout[1]) + ' в месяц, выплата ' + r.payout.how + ', накопления ' + rub(g.payout[0]);
    return whole + t.titles.rules_in_force + ': ' + first + '; ' + t.today.money + ' ' + rub(g.payout[r.payout.paid_at_once ? 2 : 3]) + '.' +
      ' Если бы взносы продолжались: пенсия ' + rub(g.result[2]) + ' в месяц; ' + t.today.money + ' ' + rub(g.real[2]) + '.';
  }

  Pension.sections = Object.assign(Pension.sections || {}, { amount, amountText, withUnit, label, showAnswer, showWhole, showContinued, announcement });
})(window.Pension = window.Pension || {});
