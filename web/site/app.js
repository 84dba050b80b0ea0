// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page over the core: the form read into an entry and written back, the
// inputs' rules (inputs.js) applied as the person types, the calculation
// (calls.js) shown (view.js), and the inputs kept in the URL fragment.
// Nothing is sent anywhere.
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);
  const I = Pension.inputs;

  let core = null;   // the core's calls, once loaded
  let desc = null;   // the core's description of the inputs
  let view = null;

  function showStatus(text) {
    const status = $('status');
    status.textContent = text;
    status.hidden = false;
  }

  // ---- the form: read into an entry, written back --------------------------------

  function entryNow() {
    const texts = {};
    for (const key of I.numericKeys(desc)) texts[key] = $(key).value;
    return { texts, male: $('sex-m').checked };
  }

  function setNote(key, text) {
    $(key + '-note').textContent = text || '';
  }

  function write(changes) {
    for (const key in changes.texts) $(key).value = changes.texts[key];
    for (const key in changes.notes) setNote(key, changes.notes[key]);
  }

  function bornBound() {
    $('born').min = I.minOf(desc, core, 'born', $('sex-m').checked);
  }

  function salaryRule() {
    const off = I.salaryOff(desc, core, entryNow());
    $('salary').disabled = off;
    $('indexation').disabled = off;
    $('salary-rule').hidden = !off;
  }

  function applyDescription() {
    for (const key of I.numericKeys(desc)) {
      const s = desc.byKey[key];
      const input = $(key);
      input.min = s.min;
      input.max = s.max;
      input.value = s.byDefault;
      const label = document.querySelector('label[for="' + key + '"]');
      if (s.caption) label.textContent = s.caption;
      $(key + '-unit').textContent = s.unit;
    }
    $('sex-m').checked = desc.byKey.sex.byDefault === 1;  // 1 a man, 0 a woman
    $('sex-f').checked = desc.byKey.sex.byDefault !== 1;
    bornBound();
    $('salary-year').textContent = core.firstBirthYearWithSalary;
    salaryRule();
  }

  // A typed number beyond the bounds becomes the nearer bound when the field is left.
  function clampField(key) {
    const entry = entryNow();
    if (!I.isWhole(entry.texts[key])) {
      if (entry.texts[key].trim() === '' && $(key).validity.badInput)
        setNote(key, 'Не число: берётся наименьшее значение, ' + I.minOf(desc, core, key, entry.male) + '.');
      return;
    }
    const c = I.clamp(desc, core, entry, key);
    if (!c) return;
    write({ texts: { [key]: c.text }, notes: { [key]: c.note } });
    if (key === 'born') salaryRule();
  }

  function chooseSex(male) {
    if (!male) {
      const raised = I.raiseForWoman(desc, core, entryNow());
      if (raised) {
        write({ texts: { born: raised.text }, notes: { born: raised.note } });
        salaryRule();
      }
    }
    bornBound();
  }

  function applyFragment(hash) {
    const { entry, notes, unknown } = I.readFragment(desc, core, hash, entryNow());
    for (const key of desc.order) setNote(key, '');
    $('sex-m').checked = entry.male;
    $('sex-f').checked = !entry.male;
    bornBound();
    write({ texts: entry.texts, notes });
    salaryRule();
    const fragmentNote = $('fragment-note');
    fragmentNote.textContent = unknown.length ? 'В ссылке неизвестные параметры, они пропущены: ' + unknown.join(', ') + '.' : '';
    fragmentNote.hidden = !unknown.length;
  }

  // ---- calculating ---------------------------------------------------------------

  function calculate() {
    write(I.settle(desc, core, entryNow()));
    salaryRule();
    const v = I.valuesOf(desc, core, entryNow());
    view.showResults(v, core.calculate(v), I.inputsLine(v));
    const fragment = '#' + I.fragmentOf(desc, v);
    if (location.hash !== fragment) history.replaceState(null, '', fragment);
    performance.mark('result');  // read by the start-up benchmark
  }

  // ---- start -----------------------------------------------------------------------

  function wire() {
    $('inputs').addEventListener('submit', (event) => {
      event.preventDefault();
      if (core) calculate();
      else showStatus($('status').textContent || 'Расчёт недоступен.');
    });
    if (!core) return;
    $('born').addEventListener('input', salaryRule);
    for (const key of I.numericKeys(desc)) {
      $(key).addEventListener('input', () => setNote(key, ''));  // a note stays until the field is edited
      $(key).addEventListener('change', () => clampField(key));
    }
    $('sex-m').addEventListener('change', () => chooseSex(true));
    $('sex-f').addEventListener('change', () => chooseSex(false));
    $('download-csv').addEventListener('click', () => view.downloadCsv());
    $('print').addEventListener('click', () => window.print());
    for (const id of ['view-nominal', 'view-real']) $(id).addEventListener('change', () => view.moneyChanged());
    window.addEventListener('resize', () => view.resized());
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
      core = await Pension.calls.load();
      desc = core.description;
      view = Pension.view.create(core);
    } catch (e) {
      showStatus('Этот браузер не может выполнить расчёт (WebAssembly недоступен или не загрузился); поля ввода работают, но суммы не считаются.');
    }
    wire();
    if (!core) return;
    applyDescription();
    view.fillNote(desc.byKey.inflation.byDefault);
    if (location.hash.length > 1) {
      applyFragment(location.hash);
      calculate();
    }
    document.documentElement.dataset.ready = 'true';
  }

  start();
})(window.Pension = window.Pension || {});
