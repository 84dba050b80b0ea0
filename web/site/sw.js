// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Once opened, the page works without a network: its few files are kept at
// install and served from the cache first. A new build (new VERSION, written
// by the build) replaces the old cache.
'use strict';

const VERSION = 'pension-estimate-@SITE_VERSION@';
// Not core-wasm.js: the core's bytes for a page opened from file://, where
// there is no service worker.
const FILES = ['./', 'index.html', 'style.css', 'boot.js', 'page.js', 'core.js', 'core.wasm', 'manifest.webmanifest', 'icon.svg'];

// Past the browser's HTTP cache, so a new cache never holds an old file
// beside a new one (core.js and core.wasm only work as a pair).
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== VERSION).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request)));
});
