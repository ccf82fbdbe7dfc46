#pragma once
// The pictures of the message box, drawn in code: the kinds' pictures and captions, the glyphs of
// its buttons and its skin.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// Kinds 1 information, 2 question, 3 warning, 4 error; 0 plain.
QPixmap fnBoxPicture(long kind);
QString fnBoxCaption(long kind);
QColor fnBoxTitleColor(long kind);
// A circle (OK, Close, Yes) or a cross (No) beside a button's label.
QIcon fnBoxButtonGlyph(bool cross);
// The frame of the box and its white text panel.
void fnBoxPaintSkin(QPainter& p, const QRect& window, const QRect& textPanel);
