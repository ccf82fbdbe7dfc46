#pragma once

class QWidget;

// Screens place and size their controls in twips, 15 to a pixel, relative to the parent.
namespace controls {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

void setTwips(QWidget* control, int left, int top, int width, int height);
void moveTwips(QWidget* control, int left, int top);
void resizeTwips(QWidget* control, int width, int height);

int twipsLeft(const QWidget* control);
int twipsTop(const QWidget* control);
int twipsWidth(const QWidget* control);
int twipsHeight(const QWidget* control);

} // namespace controls
