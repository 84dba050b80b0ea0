// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/image.h"

#include <QPainter>

// Fetches the picture on the first paint and stretches it over the box; a null result is asked for
// again next time.
void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() && m_source)
        m_picture = m_source();
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_picture);
}
