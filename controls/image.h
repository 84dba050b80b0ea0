// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TImage: a picture stretched over the whole box (aspect not kept). The picture
// is made by a source function on the first paint, so a compressed picture is
// decoded only when it is really shown.

#include <QImage>
#include <QWidget>

#include <functional>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr) : QWidget(parent) {}

    void setPictureSource(std::function<QImage()> source)
    {
        m_source = std::move(source);
        m_picture = QImage();
    }
    bool pictureLoaded() const { return !m_picture.isNull(); }
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    std::function<QImage()> m_source;
    QImage m_picture;
};
