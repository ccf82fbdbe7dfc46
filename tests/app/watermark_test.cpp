// The main window's watermark: its first paint leaves the letters out, every later paint draws
// them, and the main window paints its area again by itself so that they appear at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "app/shell/main_window.h"
#include "app/shell/watermark.h"
#include "app/shell_harness.h"
#include "platform/scripted_dialogs.h"

namespace {

const QColor kGround(210, 220, 230);

QImage ground(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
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

bool hasLetters(const QImage& image) { return largestDifference(image, ground(image.size())) > 40; }

TEST(Watermark, FirstPaintLeavesTheLettersOutLaterPaintsDrawThem)
{
    const struct {
        const char* what;
        QRect area;
        QString name;
    } cases[] = {
        {"a company name", QRect(0, 0, 900, 540), QStringLiteral("해솔섬유")},
        {"no company name: the caption twice", QRect(0, 0, 900, 540), QString()},
        {"a small area", QRect(0, 0, 200, 120), QStringLiteral("해솔섬유")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Watermark watermark;
        QImage shots[3] = {ground(c.area.size()), ground(c.area.size()), ground(c.area.size())};
        bool drawn[3] = {};
        for (int i = 0; i < 3; ++i) {
            QPainter p(&shots[i]);
            p.setFont(QApplication::font());
            drawn[i] = watermark.paint(p, c.area, c.name);
            EXPECT_EQ(p.font(), QApplication::font()) << "the painter's font is left as it was";
        }
        EXPECT_FALSE(drawn[0]);
        EXPECT_EQ(largestDifference(shots[0], ground(c.area.size())), 0) << "nothing drawn at the first paint";
        EXPECT_TRUE(drawn[1]);
        EXPECT_TRUE(drawn[2]);
        EXPECT_TRUE(hasLetters(shots[1]));
        EXPECT_EQ(largestDifference(shots[1], shots[2]), 0) << "every later paint the same letters";
    }
}

// Without the second paint the letters would wait for whatever next repaints the area.
TEST(Watermark, MainWindowPaintsItsAreaAgainByItself)
{
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell{"ADMIN"};
    QWidget* area = gfrmMain->mdiArea->viewport();
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } count;
    area->installEventFilter(&count);
    gfrmMain->resize(1000, 700);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    // Until the second paint, however long the machine takes; the bound guards a hang only.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count.paints >= 2; }, 30000)) << count.paints << " paints";
    EXPECT_TRUE(hasLetters(area->grab().toImage().convertToFormat(QImage::Format_RGB32))) << "the letters on the gradient";
    area->removeEventFilter(&count);
    gfrmMain->hide();
}

} // namespace
