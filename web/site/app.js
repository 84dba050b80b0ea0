// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page over the core: the inputs take their bounds, defaults and rules
// from the core's description, every amount is the core's own text (today's
// money included), the note's figures are the core's rules, and the inputs
// live in the URL fragment. Nothing is sent anywhere.
'use strict';

(function () {
  const SEPARATOR = ','.codePointAt(0);  // the decimal comma, as a Russian desktop shows amounts
  const $ = (id) => document.getElementById(id);
  const NUMERIC = ['born', 'made', 'salary', 'indexation', 'yield', 'year', 'inflation'];

  let core = null;      // the wasm module's calls, once loaded
  let spec = {};        // key -> {caption, unit, min, max, byDefault}
  let lastLedger = null;
  let lastWidth = 0;    // the chart's width when drawn
  let figures = {};     // the rules' figures the note's {{name}}s stand for

  function showStatus(text) {
    const status = $('status');
    status.textContent = text;
    status.hidden = false;
  }

  // ---- the description of the inputs, from the core -------------------------

  function readDescription(m) {
    const text = (ptr) => m.UTF8ToString(ptr);
    const out = {};
    for (let i = 0, n = m._pe_input_count(); i < n; ++i) {
      out[text(m._pe_input_key(i))] = {
        caption: text(m._pe_input_caption(i)),
        unit: text(m._pe_input_unit(i)),
        min: m._pe_input_min(i),
        max: m._pe_input_max(i),
        byDefault: m._pe_input_default(i),
      };
    }
    out.year.byDefault = out.year.byDefault || new Date().getFullYear();
    return out;
  }

  function isMale() { return $('sex-m').checked; }
  function bornMin() { return core.earliestBirthYear(isMale()); }
  function minOf(key) { return key === 'born' ? bornMin() : spec[key].min; }

  function applyDescription() {
    for (const key of NUMERIC) {
      const s = spec[key];
      const input = $(key);
      input.min = s.min;
      input.max = s.max;
      input.value = s.byDefault;
      const label = document.querySelector('label[for="' + key + '"]');
      if (s.caption) label.textContent = s.caption;
      $(key + '-unit').textContent = s.unit;
    }
    $('sex-m').checked = spec.sex.byDefault === 1;  // 1 a man, 0 a woman
    $('sex-f').checked = spec.sex.byDefault !== 1;
    $('born').min = bornMin();
    $('salary-year').textContent = core.firstBirthYearWithSalary;
    salaryRule();
  }

  // ---- the main window's rules -------------------------------------------------

  // Text that is not a whole number reads as the field's lower bound.
  function valueOf(key) {
    const text = $(key).value.trim();
    return /^[+-]?\d+$/.test(text) ? parseInt(text, 10) : minOf(key);
  }

  function setNote(key, text) {
    $(key + '-note').textContent = text || '';
  }

  // The salary inputs are available only from the first year of birth with a salary.
  function salaryRule() {
    const off = valueOf('born') < core.firstBirthYearWithSalary;
    $('salary').disabled = off;
    $('indexation').disabled = off;
    $('salary-rule').hidden = !off;
  }

  // A typed number beyond the bounds becomes the nearer bound when the field is left.
  function clampField(key) {
    const input = $(key);
    const text = input.value.trim();
    if (!/^[+-]?\d+$/.test(text)) {
      if (text === '' && input.validity.badInput)
        setNote(key, 'Не число: берётся наименьшее значение, ' + minOf(key) + '.');
      return;
    }
    const v = parseInt(text, 10), lo = minOf(key), hi = spec[key].max;
    const clamped = Math.min(Math.max(v, lo), hi);
    if (clamped !== v) {
      input.value = clamped;
      setNote(key, v < lo ? 'Исправлено на наименьшее значение, ' + lo + '.' : 'Исправлено на наибольшее значение, ' + hi + '.');
      if (key === 'born') salaryRule();
    }
  }

  function chooseSex(male) {
    if (male) {
      $('born').min = core.earliestBirthYear(true);
      return;
    }
    // A woman: an earlier year of birth is raised to the women's earliest.
    const earliest = core.earliestBirthYear(false);
    if (valueOf('born') < earliest) {
      $('born').value = earliest;
      setNote('born', 'Для женщин — не раньше ' + earliest + ' года.');
      salaryRule();
    }
    $('born').min = earliest;
  }

  // ---- the fragment ------------------------------------------------------------

  function inputsNow() {
    const v = {};
    for (const key of NUMERIC) v[key] = valueOf(key);
    v.sex = isMale() ? 'm' : 'f';
    return v;
  }

  function fragmentOf(v) {
    return 'born=' + v.born + '&sex=' + v.sex + '&made=' + v.made + '&salary=' + v.salary +
      '&indexation=' + v.indexation + '&yield=' + v.yield + '&year=' + v.year + '&inflation=' + v.inflation;
  }

  // The fragment's values are taken as if typed: clamped or refused as the
  // window would, each with a note, never a blank or NaN result.
  function applyFragment(hash) {
    const params = new URLSearchParams(hash.replace(/^#/, ''));
    const notes = [];
    for (const key of NUMERIC) setNote(key, '');
    setNote('sex', '');
    if (params.has('sex')) {
      const sex = params.get('sex').trim().toLowerCase();
      if (sex === 'm' || sex === 'м') $('sex-m').checked = true;
      else if (sex === 'f' || sex === 'ж') $('sex-f').checked = true;
      else setNote('sex', '«' + params.get('sex') + '» — не пол (m или f); оставлено прежнее значение.');
    }
    $('born').min = bornMin();
    for (const key of NUMERIC) {
      if (!params.has(key)) continue;
      const raw = params.get(key);
      if (/^\s*[+-]?\d+\s*$/.test(raw)) {
        $(key).value = parseInt(raw, 10);
        clampField(key);
      } else {
        $(key).value = minOf(key);
        setNote(key, '«' + raw + '» — не число: взято наименьшее значение, ' + minOf(key) + '.');
      }
    }
    if (!isMale()) chooseSex(false);
    salaryRule();
    for (const key of params.keys()) {
      if (key !== 'sex' && !NUMERIC.includes(key)) notes.push('«' + key + '»');
    }
    const fragmentNote = $('fragment-note');
    fragmentNote.textContent = notes.length ? 'В ссылке неизвестные параметры, они пропущены: ' + notes.join(', ') + '.' : '';
    fragmentNote.hidden = !notes.length;
  }

  // ---- calculating and showing ---------------------------------------------------

  function calculate() {
    for (const key of NUMERIC) {
      const input = $(key);
      if (!/^[+-]?\d+$/.test(input.value.trim())) {
        input.value = minOf(key);
        setNote(key, 'Не число: взято наименьшее значение, ' + minOf(key) + '.');
      } else {
        clampField(key);
      }
    }
    salaryRule();
    const v = inputsNow();
    const r = core.calculate(v);
    $('sum-payment').value = r.result[0];
    $('liability').value = r.result[1];
    $('pension').value = r.result[2];
    $('real-sum-payment').value = r.real[0];
    $('real-liability').value = r.real[1];
    $('real-pension').value = r.real[2];
    for (const span of document.querySelectorAll('.calc-year')) span.textContent = v.year;
    $('results-legend').textContent = 'В рублях года выхода на пенсию и в ценах ' + v.year + ' года (инфляция ' + v.inflation + ' % в год).';
    $('announce').textContent = 'Сумма взносов ' + r.result[0] + ' руб., величина обязательств ' + r.result[1] +
      ' руб., ожидаемый размер пенсии ' + r.result[2] + ' руб. в месяц; в ценах ' + v.year + ' года пенсия ' + r.real[2] + ' руб. в месяц.';
    $('inputs-line').textContent = inputsLine(v);
    showLedger(v, r);
    const fragment = '#' + fragmentOf(v);
    if (location.hash !== fragment) history.replaceState(null, '', fragment);
    performance.mark('result');  // read by the start-up benchmark
  }

  function inputsLine(v) {
    return (v.sex === 'm' ? 'Мужчина' : 'Женщина') + ' ' + v.born + ' года рождения; уже внесено ' + v.made +
      ' т. р.; зарплата ' + v.salary + ' т. р. в месяц, индексация ' + v.indexation + ' % в год; доходность фонда ' +
      v.yield + ' % в год; инфляция ' + v.inflation + ' % в год. Расчёт от ' + v.year + ' года.';
  }

  function growthText(percent) {
    return '1,' + String(percent).padStart(2, '0');
  }

  function item(html) {
    const li = document.createElement('li');
    li.innerHTML = html;
    return li;
  }

  function escapeText(s) {
    return String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
  }

  function isReal() { return $('view-real').checked; }

  function showLedger(v, r) {
    lastLedger = { inputs: v, data: r };
    $('details').hidden = false;
    showView();
  }

  // The table, the chart and the working in the chosen money; the headings say which.
  function showView() {
    const v = lastLedger.inputs, r = lastLedger.data, real = isReal();
    const money = real ? 'в ценах ' + v.year + ' года' : 'в рублях того года';
    $('ledger-caption').textContent = 'Взносы и обязательства по годам, ' + money;
    $('chart-caption').textContent = 'Сумма взносов и обязательства на конец каждого года, ' + money;
    $('working-title').textContent = 'Как получены суммы ' + money;
    const headings = real ? core.realLedgerHeadings(v.year) : core.ledgerHeadings;
    const head = document.createElement('tr');
    for (const h of headings) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = h;
      head.appendChild(th);
    }
    document.querySelector('#ledger thead').replaceChildren(head);
    const body = document.querySelector('#ledger tbody');
    const rows = document.createDocumentFragment();
    for (const cells of real ? r.real_ledger : r.ledger) {
      const tr = document.createElement('tr');
      cells.forEach((text, i) => {
        const cell = document.createElement(i === 0 ? 'th' : 'td');
        if (i === 0) cell.scope = 'row';
        cell.textContent = text;
        tr.appendChild(cell);
      });
      rows.appendChild(tr);
    }
    body.replaceChildren(rows);
    const retirement = core.retirementYear(v.born, v.sex === 'm');
    $('no-rows').hidden = r.ledger.length > 0;
    $('no-rows').textContent = r.ledger.length ? '' : 'Год выхода на пенсию (' + retirement + ') уже наступил: годы не рассчитываются.';

    drawChart();

    // The working, with the core's numbers.
    const working = $('working');
    working.replaceChildren();
    const e = escapeText;
    const first = r.ledger[0], last = r.ledger[r.ledger.length - 1];
    const col = core.ledgerColumn;
    if (real) {
      realWorking(working, v, r, retirement);
    } else if (!r.ledger.length) {
      working.appendChild(item('Год выхода на пенсию (' + retirement + ') уже наступил: годы не рассчитываются, сумма взносов и обязательства равны уже внесённому: ' + e(r.opening) + '.'));
    } else if (first[col.salary] !== '') {
      const before = r.ledger.length > 1 ? r.ledger[r.ledger.length - 2][col.liability] : r.opening;
      working.appendChild(item('<b>Взнос за год</b> = зарплата за год × ставка (' + e(figures.rate_low) + ' % до ' + e(figures.first_year_high) +
        ' года, ' + e(figures.rate_high) + ' % с ' + e(figures.first_year_high) + ' года). Зарплата первого года: ' +
        v.salary + ' × 1000 × 12 = ' + e(r.first_salary) + '; каждый следующий год она умножается на ' + growthText(v.indexation) +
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
    if (!real)
      working.appendChild(item('<b>Пенсия</b> = обязательства ÷ ' + r.months + ' месяцев = ' + e(r.result[1]) + ' ÷ ' + r.months + ' = ' + e(r.result[2]) + '.'));

    const t = r.rules2026;
    $('rules-2026').innerHTML = '<b>по правилам 2026 года</b>: накопления к ' + retirement + ' году — ' + e(t.liability) +
      ' руб., пенсия — ' + e(t.liability) + ' ÷ ' + t.months + ' = ' + e(t.pension) + ' руб. в месяц. Допущения: новых взносов нет (мораторий), уже внесённое растёт на ' +
      v.yield + '&nbsp;% в год; ' + t.months + ' месяцев — период выплаты 2026 года, период для года вашего выхода на пенсию ещё не известен.' +
      (t.paid_at_once ? ' Такая пенсия не больше порога ' + e(figures.threshold) + ': по правилам 2026 года накопления выплатили бы сразу, одной суммой.' : '');
  }

  function drawChart() {
    const v = lastLedger.inputs, real = isReal();
    window.PensionChart.draw($('chart'), real ? lastLedger.data.real_plot : lastLedger.data.plot,
      real ? 'в ценах ' + v.year + ' года' : 'в рублях того года');
    lastWidth = $('chart').clientWidth;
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

  // ---- the note: the desktop's text, its {{name}}s filled from the core's rules ----

  function fillNote() {
    const unfilled = [];
    const html = $('note-text').innerHTML.replace(/\{\{([a-z0-9_]+)\}\}/g, (whole, name) => {
      if (Object.prototype.hasOwnProperty.call(figures, name)) return escapeText(figures[name]);
      unfilled.push(name);
      return whole;
    });
    $('note').innerHTML = html;
    if (unfilled.length) console.error('the note names figures the core does not give: ' + unfilled.join(', '));
    $('inflation-source').innerHTML = '<b>Инфляция</b> по умолчанию — ' + spec.inflation.byDefault +
      '&nbsp;% в год: это цель Банка России по инфляции, а не прогноз. Суммы «в ценах года расчёта» — это суммы, разделённые на рост цен с года расчёта. <i>Источник: cbr.ru, раздел «Денежно-кредитная политика» (цель по инфляции).</i>';
  }

  // ---- CSV: the core writes it in the desktop's dialect (BOM, CRLF, ';' beside the decimal comma) ----

  function downloadCsv() {
    if (!lastLedger) return;
    const blob = new Blob([core.ledgerCsv()], { type: 'text/csv;charset=utf-8' });
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = 'Расчёт по годам.csv';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 0);
  }

  // ---- start ------------------------------------------------------------------------

  function wrap(m) {
    const headings = [], keys = {};
    for (let i = 0, n = m._pe_ledger_column_count(); i < n; ++i) {
      headings.push(m.UTF8ToString(m._pe_ledger_heading(i)));
      keys[m.UTF8ToString(m._pe_ledger_key(i))] = i;
    }
    const heading = (key) => headings[keys[key]];
    return {
      // The rows of today's money: year, age, price level, the two totals divided by it.
      realLedgerHeadings: (year) => [heading('year'), heading('age'), 'Уровень цен (' + year + ' = 1)',
        heading('sum_payment'), heading('liability')],
      noteFigures: JSON.parse(m.UTF8ToString(m._pe_note_figures())),
      earliestBirthYear: (male) => m._pe_earliest_birth_year(male ? 1 : 0),
      firstBirthYearWithSalary: m._pe_first_birth_year_with_salary(),
      retirementYear: (born, male) => m._pe_retirement_year(born, male ? 1 : 0),
      ledgerHeadings: headings,
      ledgerColumn: keys,
      // The bytes as the core wrote them: a text decoder would drop the byte-order mark.
      ledgerCsv: () => {
        const start = m._pe_ledger_csv();
        let end = start;
        while (m.HEAPU8[end] !== 0) ++end;
        return m.HEAPU8.slice(start, end);
      },
      calculate: (v) => JSON.parse(m.UTF8ToString(m._pe_calculate(v.born, v.sex === 'm' ? 1 : 0, v.made, v.salary,
        v.indexation, v.yield, v.year, v.inflation, SEPARATOR))),
    };
  }

  function wire() {
    $('inputs').addEventListener('submit', (event) => {
      event.preventDefault();
      if (core) calculate();
      else showStatus($('status').textContent || 'Расчёт недоступен.');
    });
    if (!core) return;
    $('born').addEventListener('input', salaryRule);
    for (const key of NUMERIC) {
      $(key).addEventListener('input', () => setNote(key, ''));  // a note stays until the field is edited
      $(key).addEventListener('change', () => clampField(key));
    }
    $('sex-m').addEventListener('change', () => chooseSex(true));
    $('sex-f').addEventListener('change', () => chooseSex(false));
    $('download-csv').addEventListener('click', downloadCsv);
    $('print').addEventListener('click', () => window.print());
    for (const id of ['view-nominal', 'view-real']) $(id).addEventListener('change', () => { if (lastLedger) showView(); });
    window.addEventListener('resize', () => {
      if (lastLedger && $('chart').clientWidth !== lastWidth) drawChart();
    });
    window.addEventListener('hashchange', () => {
      if (location.hash.length > 1) {
        applyFragment(location.hash);
        calculate();
      }
    });
  }

  function offline() {
    // A service worker can't be registered from file://; the page works without one.
    if (!/^https?:$/.test(location.protocol)) return;
    const link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'manifest.webmanifest';
    document.head.appendChild(link);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  async function start() {
    offline();
    try {
      if (typeof WebAssembly !== 'object' || typeof PensionCore !== 'function')
        throw new Error('no WebAssembly');
      const m = await PensionCore();
      core = wrap(m);
      spec = readDescription(m);
      figures = core.noteFigures;
    } catch (e) {
      showStatus('Этот браузер не может выполнить расчёт (WebAssembly недоступен или не загрузился); поля ввода работают, но суммы не считаются.');
    }
    wire();
    if (!core) return;
    applyDescription();
    fillNote();
    if (location.hash.length > 1) {
      applyFragment(location.hash);
      calculate();
    }
    document.documentElement.dataset.ready = 'true';
  }

  start();
})();
