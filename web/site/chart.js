// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ledger's chart as SVG: contributions and liabilities at each year's end.
// Two lines and two axes need no library; this is all of it. The values are
// the core's, approximated to doubles for placing points only.
'use strict';

window.PensionChart = (function () {
  const NS = 'http://www.w3.org/2000/svg';
  const H = 300, LEFT = 78, RIGHT = 24, TOP = 16, BOTTOM = 60;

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
  // lines' names (the ledger's headings of their columns) and scaleWords.
  function draw(container, plot, words) {
    container.replaceChildren();
    if (!plot.length) return;
    const W = Math.round(Math.min(640, Math.max(280, container.clientWidth || 640)));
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
    const y = (v) => TOP + (1 - v / top) * (H - TOP - BOTTOM);

    const svg = el('svg', { viewBox: '0 0 ' + W + ' ' + H, role: 'img', 'aria-labelledby': 'chart-title chart-desc', class: 'chart-svg' });
    svg.appendChild(el('title', { id: 'chart-title' }, words.title));
    svg.appendChild(el('desc', { id: 'chart-desc' }, words.description));

    for (let v = 0; v <= top + step / 2; v += step) {
      svg.appendChild(el('line', { x1: LEFT, x2: W - RIGHT, y1: y(v), y2: y(v), class: 'grid' }));
      svg.appendChild(el('text', { x: LEFT - 6, y: y(v) + 4, 'text-anchor': 'end', class: 'tick' }, compact(v, words.scaleWords)));
    }
    const yearStep = Math.max(1, Math.ceil((x1 - x0) / Math.max(2, Math.floor((W - LEFT) / 70))));
    for (let year = x0; year <= x1; year += yearStep)
      svg.appendChild(el('text', { x: x(year), y: H - BOTTOM + 18, 'text-anchor': 'middle', class: 'tick' }, String(year)));
    svg.appendChild(el('line', { x1: LEFT, x2: W - RIGHT, y1: y(0), y2: y(0), class: 'axis' }));

    const series = [[1, 'series-sum', words.names[0]], [2, 'series-liability', words.names[1]]];
    series.forEach(([index, cls, name], i) => {
      const points = plot.map((p) => x(p[0]).toFixed(1) + ',' + y(p[index]).toFixed(1)).join(' ');
      svg.appendChild(el(plot.length > 1 ? 'polyline' : 'circle', plot.length > 1
        ? { points: points, class: cls }
        : { cx: x(plot[0][0]), cy: y(plot[0][index]), r: 4, class: cls + ' dot' }));
      const lx = (W < 420 ? 8 : LEFT) + i * (W < 420 ? 150 : 190), ly = H - 14;
      svg.appendChild(el('line', { x1: lx, x2: lx + 24, y1: ly - 4, y2: ly - 4, class: cls }));
      svg.appendChild(el('text', { x: lx + 30, y: ly, class: 'legend' }, name));
    });
    container.appendChild(svg);
  }

  return { draw: draw };
})();
