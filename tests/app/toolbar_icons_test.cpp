// The tool bar's pictures and the program's icon, painted ahead on a thread and taken only when
// first drawn: they read as the same icon each time (the tool bar does not set a picture again)
// and give their pictures at every size and scale asked, in the normal and the disabled look.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "app/shell/function_keys.h"
#include "app/shell/toolbar_icons.h"

namespace {

// How many pixels of the picture are not transparent.
int drawnPixels(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++drawn;
    return drawn;
}

TEST(ToolbarIcons, PaintedAheadAndTakenAtTheirFirstUse)
{
    fnToolIconsPaintAhead();
    struct Case {
        const char* what;
        int index; // -1: the program's icon
    };
    std::vector<Case> cases{{"program", -1}};
    for (int i = 0; i < kToolButtonCount; ++i) cases.push_back({"tool", i});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.index));
        const QIcon icon = c.index < 0 ? fnAppIcon() : fnToolIcon(c.index);
        const QIcon again = c.index < 0 ? fnAppIcon() : fnToolIcon(c.index);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.cacheKey(), again.cacheKey());
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));

        const QPixmap normal = icon.pixmap(QSize(28, 28));
        EXPECT_EQ(normal.size(), QSize(28, 28));
        EXPECT_GT(drawnPixels(normal), 28 * 28 / 8);
        const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
        EXPECT_EQ(sharp.size(), QSize(64, 64));
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        const QImage disabled = icon.pixmap(QSize(28, 28), QIcon::Disabled).toImage();
        EXPECT_EQ(disabled.size(), QSize(28, 28));
        EXPECT_NE(disabled.convertToFormat(QImage::Format_ARGB32), normal.toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // A number outside the bar paints its own, empty, picture.
    EXPECT_NE(fnToolIcon(kToolButtonCount).cacheKey(), fnToolIcon(kToolButtonCount).cacheKey());
}

} // namespace
