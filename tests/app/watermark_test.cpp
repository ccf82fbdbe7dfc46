// The main window's watermark: its first paint from the pictures painted ahead on a thread looks
// as the letters drawn directly do, and any paint whose area, name or font is not the one the
// pictures were painted for draws directly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "app/shell/watermark.h"

namespace {

const QRect kArea(0, 0, 900, 540);
const QString kName = QStringLiteral("해솔섬유");

// The watermark's first paint (then a second) on a quiet ground, as the main window does it.
struct Painted {
    QImage first, second;
    bool firstFromPictures = false;
};

Painted paintTwice(Watermark& watermark, const QRect& area, const QString& name, const QFont& font)
{
    Painted shots;
    for (QImage* shot : {&shots.first, &shots.second}) {
        *shot = QImage(area.size(), QImage::Format_RGB32);
        shot->fill(QColor(210, 220, 230));
        QPainter p(shot);
        p.setFont(font);
        watermark.paint(p, area, name);
        if (shot == &shots.first) shots.firstFromPictures = watermark.paintedFromPictures();
    }
    return shots;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

bool hasLetters(const QImage& image)
{
    QImage ground(image.size(), image.format());
    ground.fill(QColor(210, 220, 230));
    return largestDifference(image, ground) > 40;
}

TEST(Watermark, FirstPaintFromThePicturesAheadLooksAsTheLettersDrawn)
{
    const QFont font = QApplication::font();
    struct Case {
        const char* what;
        QRect orderedArea;
        QString orderedName;
        QRect paintedArea;
        QString paintedName;
        bool fromPictures;
    };
    const Case cases[] = {
        {"the area painted ahead", kArea, kName, kArea, kName, true},
        {"no company name: the caption twice", kArea, QString(), kArea, QString(), true},
        {"the area grew after the order", kArea, kName, QRect(0, 0, 900, 600), kName, false},
        {"another name by the paint", kArea, kName, kArea, QStringLiteral("다른회사"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watermark watermark(font);
        watermark.sizeKnown(c.orderedArea, c.orderedName, font);
        const Painted shots = paintTwice(watermark, c.paintedArea, c.paintedName, font);
        EXPECT_TRUE(hasLetters(shots.first));
        EXPECT_EQ(shots.firstFromPictures, c.fromPictures);
        // The second paint always draws directly: the yardstick.
        const int difference = largestDifference(shots.first, shots.second);
        if (c.fromPictures)
            EXPECT_LE(difference, 3); // the same letters, blended once more
        else
            EXPECT_EQ(difference, 0);
    }
}

TEST(Watermark, NoOrderOrAnotherFontDrawsDirectly)
{
    const QFont font = QApplication::font();
    {
        Watermark watermark(font);
        const Painted shots = paintTwice(watermark, kArea, kName, font);
        EXPECT_FALSE(shots.firstFromPictures);
        EXPECT_EQ(largestDifference(shots.first, shots.second), 0);
    }
    {
        Watermark watermark(font);
        watermark.sizeKnown(kArea, kName, font);
        QFont larger = font;
        larger.setPointSize(font.pointSize() + 4);
        larger.setItalic(true);
        const Painted shots = paintTwice(watermark, kArea, kName, larger);
        EXPECT_FALSE(shots.firstFromPictures);
        EXPECT_EQ(largestDifference(shots.first, shots.second), 0);
    }
    // Ended before any paint (a window closed at once): the thread stops with it.
    Watermark unused(font);
    unused.sizeKnown(kArea, kName, font);
}

} // namespace
