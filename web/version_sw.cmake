# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes SITE/sw.js from IN with @SITE_VERSION@ set to a digest of the site's files.
set(all "")
foreach(f index.html style.css boot.js page.js core.js core.wasm core-wasm.js manifest.webmanifest icon.svg)
  file(SHA256 ${SITE}/${f} h)
  string(APPEND all ${h})
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
configure_file(${IN} ${SITE}/sw.js @ONLY)
