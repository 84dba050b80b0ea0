// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page over the core: the form read into an entry and written back, the
// inputs' rules (inputs.js) applied as the person types, the calculation
// (calls.js) shown (view.js) once every field holds a valid value, and the
// inputs kept in the URL fragment. Nothing is sent anywhere.
'use strict';

(function (Pension) {
  const $ = (id) => document.getElementById(id);
  const I = Pension.inputs;
  const SETTLE_MS = 250;  // typing pauses this long before the results follow
  const CARD_SHARE = 0.6;  // of the screen's height, the most the following card may take

  let core = null;   // the core's calls, once loaded
  let desc = null;   // the core's description of the inputs
  let keys = [];     // the inputs this form shows, in the description's order
  let view = null;
  let pending = 0;   // the timer of a calculation waiting for typing to pause

  function showStatus(text) {
    const status = $('status');
    status.textContent = text;
    status.hidden = false;
  }

  // ---- the form: read into an entry, written back --------------------------------

  function entryNow() {
    const texts = {};
    for (const key of I.numericKeys(keys)) texts[key] = $(key).value;
    return { texts, male: $('sex-m').checked };
  }

  function setNote(key, text) {
    $(key + '-note').textContent = text || '';
  }

  function write(changes) {
    for (const key in changes.texts) $(key).value = changes.texts[key];
    for (const key in changes.notes) setNote(key, changes.notes[key]);
  }

  // The bounds a field takes, for whoever reads the page (a text field has no min or max).
  function bornBound() {
    $('born').dataset.min = I.minOf(desc, core, 'born', $('sex-m').checked);
  }

  // The salary fields are off, and say why, only where the rule applies.
  function salaryRule() {
    const off = I.salaryOff(desc, core, entryNow());
    for (const key of keys.filter(I.isSalaryKey)) {
      $(key).disabled = off;
      const hint = $(key + '-hint') ? ' ' + key + '-hint' : '';
      $(key).setAttribute('aria-describedby', key + '-unit' + hint + ' ' + key + '-note' + (off ? ' salary-rule' : ''));
    }
    $('salary-rule').hidden = !off;
  }

  function applyDescription() {
    for (const key of I.numericKeys(keys)) {
      const s = desc.byKey[key];
      const input = $(key);
      if (I.isMoney(desc, key)) {
        input.value = I.moneyText(desc, key, s.byDefault);
      } else if (input.tagName === 'SELECT') {
        if (s.allowed) input.replaceChildren(...s.allowed.map((v) => new Option(String(v), String(v))));
        input.value = String(s.byDefault);
      } else {
        input.dataset.min = s.min;
        input.dataset.max = s.max;
        // A rate with a decimal holds tenths: "8" for 80, "7,5" for 75.
        input.value = s.optional ? '' : s.decimals ? I.moneyText(desc, key, s.byDefault) : s.byDefault;
      }
      if (s.hint) $('points-hint').textContent = s.hint;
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

  // A typed whole number beyond the bounds becomes the nearer bound when the field is left.
  function clampField(key) {
    const c = I.clamp(desc, core, entryNow(), key);
    if (!c) return false;
    write({ texts: { [key]: c.text }, notes: { [key]: c.note } });
    if (key === 'born') salaryRule();
    return true;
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
    const { entry, notes, unknown } = I.readFragment(desc, core, keys, hash, entryNow());
    for (const key of keys) setNote(key, '');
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

  // A field's own error, shown beside it; a note of a correction stays until
  // the field is edited.
  function markField(key, error) {
    const input = $(key);
    if (error) {
      const shown = $(key + '-note').textContent === error;
      input.setAttribute('aria-invalid', 'true');
      setNote(key, error);
      // Where the eye is: a new note below the screen's edge (a field low on a phone) is brought up.
      if (!shown && document.activeElement === input) $(key + '-note').scrollIntoView({ block: 'nearest' });
    } else if (input.getAttribute('aria-invalid') === 'true') {
      input.removeAttribute('aria-invalid');
      setNote(key, '');
    }
  }

  // Every field valid: the results for them, and the link; else the fields
  // say why, and the results are marked as not current.
  function calculate() {
    clearTimeout(pending);
    pending = 0;
    const entry = entryNow();
    const { values, errors } = I.checkAll(desc, core, keys, entry);
    for (const key of I.numericKeys(keys)) markField(key, errors[key]);
    const refused = I.numericKeys(keys).find((key) => errors[key]);
    if (refused) {
      const label = document.querySelector('label[for="' + refused + '"]').textContent;
      view.markStale(true, '«' + label + '» — ' + errors[refused].replace(/^\p{Lu}(?!\p{Lu})/u, (c) => c.toLowerCase()));
      return;
    }
    // The rest of the answer and the comparison are worked out after the first amounts are painted.
    view.show(values, core.results(values), () => core.calculate(values), () => core.pds(values));
    const fragment = '#' + I.fragmentOf(desc, keys, values);
    if (location.hash !== fragment) history.replaceState(null, '', fragment);
  }

  // Typing: the results are not current from the first keystroke until the
  // calculation that follows the pause.
  function typed() {
    view.markStale(true);
    clearTimeout(pending);
    pending = setTimeout(calculate, SETTLE_MS);
  }

  // ---- start -----------------------------------------------------------------------

  function wire() {
    $('inputs').addEventListener('submit', (event) => {
      event.preventDefault();
      if (core) {
        calculate();
        view.bringAnswerIntoView();
      } else showStatus($('status').textContent || 'Расчёт недоступен.');
    });
    if (!core) return;
    $('born').addEventListener('input', salaryRule);
    for (const key of I.numericKeys(keys)) {
      $(key).addEventListener('input', () => {
        if ($(key).getAttribute('aria-invalid') !== 'true') setNote(key, '');
        typed();
      });
      // Leaving a field changes the results only if it is corrected: a click
      // on «Скачать CSV» right after typing is not refused as not current.
      $(key).addEventListener('change', () => { if (clampField(key)) typed(); });
    }
    $('sex-m').addEventListener('change', () => { chooseSex(true); typed(); });
    $('sex-f').addEventListener('change', () => { chooseSex(false); typed(); });
    // Typing not yet paused: its calculation first, so the CSV is of what the fields hold.
    $('download-csv').addEventListener('click', () => {
      if (pending) calculate();
      view.downloadCsv();
    });
    $('print').addEventListener('click', () => window.print());
    $('all-columns').addEventListener('click', () => view.toggleColumns());
    // Paper shows the explanations that a screen folds away.
    window.addEventListener('beforeprint', () => { for (const d of document.querySelectorAll('details')) d.open = true; });
    for (const id of ['view-nominal', 'view-real']) $(id).addEventListener('change', () => view.moneyChanged());
    window.addEventListener('resize', () => view.resized());
    // The card follows the scrolling only while it takes at most 60 % of the
    // screen; its height is the scroll padding that keeps a field from under it.
    // The note that it is not current comes and goes with typing: it doesn't
    // count, or the card would stop following the moment it has that to say.
    let cardHeight = 0;
    const follow = () => {
      const screen = window.visualViewport ? window.visualViewport.height : window.innerHeight;
      const note = $('stale-note').hidden ? 0 : $('stale-note').offsetHeight;
      document.documentElement.classList.toggle('card-follows', cardHeight > 0 && cardHeight - note <= screen * CARD_SHARE);
    };
    if ('ResizeObserver' in window) {
      new ResizeObserver(([e]) => {
        cardHeight = Math.ceil(e.borderBoxSize[0].blockSize);
        document.documentElement.style.setProperty('--card-height', cardHeight + 'px');
        follow();
      }).observe($('results'));
    }
    window.addEventListener('resize', follow);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', follow);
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

  // After the frame that paints the first result.
  function afterPaint(f) { requestAnimationFrame(() => setTimeout(f, 0)); }

  // The core's calculation comes first: the page is laid out only with its
  // first result (or without one, once there can be none), and the note and
  // the service worker wait until that is painted.
  async function start() {
    try {
      core = await Pension.calls.load();
      desc = core.description;
      // The form's inputs in the description's order, each in a person's own
      // units standing where its counterpart in thousands stands.
      const shown = (key) => key === I.CHOICE || Boolean($(key) && $(key).form);
      keys = desc.order.flatMap((key) => {
        const own = desc.order.find((k) => desc.byKey[k].alternative === key && shown(k));
        return own ? [own] : shown(key) && !desc.byKey[key].alternative ? [key] : [];
      });
      view = Pension.view.create(core);
    } catch (e) {
      showStatus('Этот браузер не может выполнить расчёт (WebAssembly недоступен или не загрузился); поля ввода работают, но суммы не считаются.');
      $('results').hidden = true;  // its captions are the core's: nothing to show without it
      $('continued').hidden = true;
    }
    if (core) {
      applyDescription();
      if (location.hash.length > 1) applyFragment(location.hash);
      calculate();
    }
    if (Pension.core) Pension.core.started();
    wire();
    afterPaint(() => {
      if (core) view.fillNote();
      offline();
    });
  }

  start();
})(window.Pension = window.Pension || {});
