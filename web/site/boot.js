// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core, started before the page is read (the first script in the head):
// over http(s) core.wasm is compiled while it streams in; a page opened from
// file:// can't fetch it, so its bytes come as base64 in core-wasm.js. Once
// core.js (emscripten's loader) is in too, it is handed the compiled module.
// The page itself is not laid out ("starting") until its first result is
// shown, so nothing is laid out twice on the way to the answer.
'use strict';

(function (Pension) {
  const root = document.documentElement;
  root.classList.add('starting');

  function script(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error(src + ' did not load'));
      document.head.appendChild(s);
    });
  }

  function compile() {
    if (typeof WebAssembly !== 'object') return Promise.reject(new Error('no WebAssembly'));
    if (/^https?:$/.test(location.protocol)) {
      return fetch('core.wasm').then((response) => {
        if (!response.ok) throw new Error('core.wasm: ' + response.status);
        // Streaming needs the server to say application/wasm; elsewhere the bytes whole.
        const wasm = /^application\/wasm(;|$)/.test(response.headers.get('Content-Type') || '');
        return wasm && WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response)
          : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
      });
    }
    return script('core-wasm.js').then(() => {
      const base64 = self.PensionCoreWasm;
      delete self.PensionCoreWasm;
      if (Uint8Array.fromBase64) return WebAssembly.compile(Uint8Array.fromBase64(base64));
      const text = atob(base64);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      return WebAssembly.compile(bytes);
    });
  }

  const compiled = compile();
  const loader = script('core.js');

  // The emscripten module over the compiled core, or why there is none. The
  // loader sets itself up while the core may still be compiling.
  const ready = loader.then(() => new Promise((resolve, reject) => {
    if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
    if (typeof PensionCore !== 'function') throw new Error('core.js defines no PensionCore');
    PensionCore({
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance), reject);
        return {};
      },
    }).then(resolve, reject);
  }));
  compiled.catch(() => {});  // its failure is ready's
  ready.catch(() => {});  // handled where it is awaited (calls.js), however late that is

  // The page, laid out from now on; the start-up calls this once its first
  // result is shown or it knows there will be none. A core slow to come (a
  // slow network) or a page whose scripts never run is not waited for: the
  // form is shown after a second all the same.
  const patience = setTimeout(started, 1000);
  function started() {
    clearTimeout(patience);
    root.classList.remove('starting');
  }

  Pension.core = { ready, started };
})(window.Pension = window.Pension || {});
