// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's charts as SVG, two lines at each year's end: the ledger's
// contributions and liabilities, and the ПДС section's balances (the savings
// kept, the account of the chosen way). Two lines and two axes need no
// library; this is all of it. The values are the core's, approximated to
// doubles for placing points only, and kept on each line for what reads it.
'use strict';

window.PensionChart = (function () {
  const NS = 'http://www.w3.org/2000/svg';
  const PLOT = 240, LEFT = 78, RIGHT = 24, TOP = 16, BOTTOM = 60, LEGEND_LINE = 20;

  function el(name, attrs, text) {
    const e = document.createElementNS(NS, name);
    for (const k in attrs) e.setAttribute(k, attrs[k]);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  // 1 234 567 -> "1,2 млн" with the core's words for powers of a thousand
  // ({"6": "млн", ...}); beyond trillions, the power of ten.
  function compact(v, scaleWords) {
    const units = Object.entries(scaleWords).map(([power, name]) => [Math.pow(10, +power), name]).sort((a, b) => b[0] - a[0]);
    if (v >= 1e15) return v.toExponential(1).replace('.', ',').replace('e+', 'E');
    for (const [scale, name] of units) {
      if (v >= scale) return String(+(v / scale).toFixed(1)).replace('.', ',') + ' ' + name;
    }
    return String(Math.round(v));
  }

  function niceStep(max, count) {
    const raw = max / count, power = Math.pow(10, Math.floor(Math.log10(raw)));
    for (const f of [1, 2, 2.5, 5, 10]) if (raw <= f * power) return f * power;
    return 10 * power;
  }

  // Drawn at the width it is shown at (up to 640), so its text stays at its
  // size on a phone instead of being scaled down with the picture.
  // words: the chart's title and description for a screen reader, the two
  // lines' names (the ledger's headings of their columns) and scaleWords;
  // for a chart other than the ledger's, its ids' prefix and lines' classes.
  function draw(container, plot, words) {
    container.replaceChildren();
    if (!plot.length) return;
    const id = words.id || 'chart', classes = words.classes || ['series-sum', 'series-liability'];
    const W = Math.round(Math.min(640, Math.max(280, container.clientWidth || 640)));
    // The legend's entries side by side where they fit, else one under
    // another, a long name on as many lines as it needs (SVG text doesn't
    // wrap; a letter is taken at its widest).
    const advance = W < 420 ? 150 : 190, legendX = W < 420 ? 8 : LEFT;
    const stacked = words.names.some((name) => 30 + name.length * 7.5 > advance);
    const wrap = (name) => {
      const lines = [];
      let line = '';
      for (const word of name.split(' ')) {
        const next = line ? line + ' ' + word : word;
        if (line && legendX + 30 + next.length * 7.5 > W - 4) { lines.push(line); line = word; } else line = next;
      }
      return lines.concat(line);
    };
    const names = words.names.map((name) => (stacked ? wrap(name) : [name]));
    const legendLines = stacked ? names.reduce((n, lines) => n + lines.length, 0) : 1;
    const H = PLOT + BOTTOM + (legendLines - 1) * LEGEND_LINE;
    const years = plot.map((p) => p[0]);
    const max = Math.max(...plot.map((p) => Math.max(p[1], p[2])), 1);
    const step = niceStep(max, 4), top = Math.ceil(max / step) * step;
    // Amounts past a double's range can't be placed on an axis.
    if (!isFinite(top)) {
      container.textContent = 'График не строится: суммы слишком велики, чтобы их нарисовать.';
      return;
    }
    const x0 = years[0], x1 = years[years.length - 1];
    const x = (year) => LEFT + (x1 === x0 ? (W - LEFT - RIGHT) / 2 : (year - x0) / (x1 - x0) * (W - LEFT - RIGHT));
    const y = (v) => TOP + (1 - v / top) * (PLOT - TOP);

    const svg = el('svg', { viewBox: '0 0 ' + W + ' ' + H, role: 'img', 'aria-labelledby': id + '-title ' + id + '-desc', class: 'chart-svg' });
    svg.appendChild(el('title', { id: id + '-title' }, words.title));
    svg.appendChild(el('desc', { id: id + '-desc' }, words.description));

    for (let v = 0; v <= top + step / 2; v += step) {
      svg.appendChild(el('line', { x1: LEFT, x2: W - RIGHT, y1: y(v), y2: y(v), class: 'grid' }));
      svg.appendChild(el('text', { x: LEFT - 6, y: y(v) + 4, 'text-anchor': 'end', class: 'tick' }, compact(v, words.scaleWords)));
    }
    const yearStep = Math.max(1, Math.ceil((x1 - x0) / Math.max(2, Math.floor((W - LEFT) / 70))));
    for (let year = x0; year <= x1; year += yearStep)
      svg.appendChild(el('text', { x: x(year), y: PLOT + 18, 'text-anchor': 'middle', class: 'tick' }, String(year)));
    svg.appendChild(el('line', { x1: LEFT, x2: W - RIGHT, y1: y(0), y2: y(0), class: 'axis' }));

    let legendLine = 0;
    classes.forEach((cls, i) => {
      const index = i + 1;
      const points = plot.map((p) => x(p[0]).toFixed(1) + ',' + y(p[index]).toFixed(1)).join(' ');
      const line = el(plot.length > 1 ? 'polyline' : 'circle', plot.length > 1
        ? { points: points, class: cls }
        : { cx: x(plot[0][0]), cy: y(plot[0][index]), r: 4, class: cls + ' dot' });
      line.dataset.values = plot.map((p) => p[index]).join(' ');
      svg.appendChild(line);
      const lx = stacked ? legendX : legendX + i * advance, ly = PLOT + 46 + legendLine * LEGEND_LINE;
      svg.appendChild(el('line', { x1: lx, x2: lx + 24, y1: ly - 4, y2: ly - 4, class: cls }));
      const text = el('text', { x: lx + 30, y: ly, class: 'legend' });
      names[i].forEach((part, k) => text.appendChild(el('tspan', { x: lx + 30, dy: k ? LEGEND_LINE : 0 }, part)));
      svg.appendChild(text);
      if (stacked) legendLine += names[i].length;
    });
    container.appendChild(svg);
  }

  // The ПДС balances, [[year, K, B], ...]: the core's heading for the title,
  // its names of the two lines, and scaleWords.
  function drawBalances(container, balances, heading, names, scaleWords) {
    const last = balances[balances.length - 1] || [];
    draw(container, balances, {
      id: 'pds-chart', classes: ['series-kept', 'series-account'], names, scaleWords, title: heading,
      description: balances.length ? 'С ' + balances[0][0] + ' по ' + last[0] + ' год: ' + names[0] + ' — до ' +
        compact(last[1], scaleWords) + ' ₽; ' + names[1] + ' — до ' + compact(last[2], scaleWords) + ' ₽' : '',
    });
  }

  return { draw, drawBalances };
})();
