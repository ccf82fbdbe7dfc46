/*
 * Registers one font family as the substitute for a list of Windows and Korean names, then sets
 * the application's font at 9 points.
 */
#include "controls/app_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace controls {

void installDefaultFont(QApplication& app)
{
    const QString family = QString::fromLatin1(kKoreanFontFamily);
    for (const char* windowsFamily : {"Gulim", "GulimChe", "Dotum", "DotumChe", "Batang", "Gungsuh",
                                      "Malgun Gothic", "MS Sans Serif", "Tahoma", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(windowsFamily), family);
    for (const char* koreanName : {"굴림", "굴림체", "돋움", "돋움체", "바탕", "궁서", "맑은 고딕"})
        QFont::insertSubstitution(QString::fromUtf8(koreanName), family);

    QFont font = app.font();
    // Where the family is not installed, the application keeps its own, but the 9 points apply
    // either way.
    if (QFontDatabase::families().contains(family))
        font.setFamilies({family});
    font.setPointSize(9);
    app.setFont(font);
}

} // namespace controls
