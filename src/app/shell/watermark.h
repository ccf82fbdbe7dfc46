#pragma once
// The faint company name and system caption in the main window's client area when it has no
// background picture. Their large letters (a bold face some 100 pixels high, a face of its own to
// open) are the dearest part of the window's first paint and the least needed in it: the first
// paint leaves them out and the area is painted again at once, with them. Painting them ahead on
// a thread instead made that thread open its faces while the window was being built, and Qt opens
// a face under one lock for all threads: the main thread's first captions waited for it.
#include <QRect>
#include <QString>

class QPainter;

class Watermark {
public:
    // Draws the letters over `area` in the painter's font, but not at the first call: that one
    // returns false, and the caller has the area painted again.
    bool paint(QPainter& p, const QRect& area, const QString& name);

private:
    bool first_ = true;
};
