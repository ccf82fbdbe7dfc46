/*
 * Keeps the main window's title label, status panels and toolbar buttons in step with the screen
 * in front. sbForm_TitleShow fills them for a screen, sizing the font from fnDisplayLen through
 * fnTitleFontSize, and sbForm_TitleClose puts the main window's own back once giOpenFormCount is
 * down to zero. Opens and closes must therefore be counted in pairs. fnNavigateStatus looks at the
 * result of a record query and sets the message and the navigation buttons to match.
 */
#include "app/shell/form_title.h"

#include <QLabel>
#include <QStringEncoder>
#include <array>

#include "app/globals.h"
#include "app/language.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/screen.h"
#include "app/shell/status_bar.h"
#include "db/db_session.h"

namespace {

// Fallback when the Korean code page is not available: the ranges whose characters take two bytes.
bool doubleByte(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

void setTitleLabel(const QString& text, int points)
{
    if (!gfrmMain) return;
    QFont font = gfrmMain->SpnTitle->font();
    font.setPointSize(points);
    gfrmMain->SpnTitle->setFont(font);
    // A null text keeps the present title, while an empty one clears it. The plate is refitted
    // either way, because the font may have changed.
    if (!text.isNull()) gfrmMain->SpnTitle->setText(text);
    gfrmMain->sbTitlePlate_Fit();
}

} // namespace

int fnDisplayLen(const QString& text)
{
    // Blanks alone are left out of the length: a tab or a line break is a character of the title.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    const QString head = text.left(last - first);
    QStringEncoder encoder("windows-949");
    if (encoder.isValid()) {
        int width = 0;
        for (const char32_t c : head.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            // Each character is encoded alone so that its bytes can be counted; one that gives no
            // bytes still counts 1.
            width += std::max<int>(1, QByteArray(encoder.encode(one)).size());
        }
        return width;
    }
    int width = 0;
    for (const char32_t c : head.toUcs4()) width += doubleByte(c) ? 2 : 1;
    return width;
}

int fnTitleFontSize(int w)
{
    // The bounds are inclusive: 13 Hangul syllables have width 26 and get 16 points, 14 have width
    // 28 and get 14.
    if (w <= 26) return 16;
    if (w <= 29) return 14;
    if (w <= 33) return 13;
    if (w <= 36) return 11;
    if (w <= 60) return 10;
    return 9;
}

QString fnScreenShownText(const QString& caption, const QString& koreanEnd)
{
    return fnIsVietnamese(gsWorkGubn) ? QStringLiteral("Day la man hinh ") + caption + QLatin1Char('!') : caption + koreanEnd;
}

QString fnCompanyPanelText()
{
    return fnLangText({kCompanyPanelText, kCompanyPanelTextVi}, gsWorkGubn);
}

void sbForm_TitleShow(const QString& title, const QString& screenName, int fontSize, bool skipTitle)
{
    const bool printScreen = screenName.mid(3, 1) == QLatin1String("R");
    setTitleLabel(printScreen || skipTitle ? QString() : title, fontSize > 0 ? fontSize : fnTitleFontSize(fnDisplayLen(title)));
    if (gfrmMain) {
        xStatusBar* bar = gfrmMain->StsBar;
        bar->setPanelText(1, fnScreenShownText(title));
        bar->setPanelText(2, fnCompanyPanelText());
        bar->setPanelText(3, gsUserName);
        bar->setPanelText(4, screenName);
    }
    // Index 10, exit, is outside the range and keeps its state.
    if (screenName.toUpper().endsWith(QLatin1String("MAIN"))) sbToolBar_SetEnabled(0, 9, false);
}

void sbForm_OpenCount() { ++giOpenFormCount; }

void sbForm_TitleClose()
{
    --giOpenFormCount;
    if (!gfrmMain) return;
    if (giOpenFormCount <= 0) {
        // Panel 4 is more than display: the main window's toolbar handler compares it with
        // kMainName to choose between running a screen's operation and ending the program.
        gfrmMain->StsBar->setPanelText(4, QString::fromLatin1(kMainName));
        setTitleLabel(QString::fromUtf8(kMainCaption), 16);
        sbToolBar_SetEnabled(0, 9, false);
    } else if (Screen* front = gfrmMain->ActiveForm()) {
        gfrmMain->StsBar->setPanelText(4, front->Name());
    }
}

bool fnNavigateStatus(db::DbSession& rs, const QString& mode, const QString& step)
{
    auto status = [](const QString& text) {
        if (gfrmMain) gfrmMain->StsBar->setPanelText(1, text);
    };
    // All four go on first, so a button switched off at one end of the records comes back when the
    // user moves away.
    sbToolBar_SetEnabled(BTN_TOP, BTN_BOTTOM, true);
    if (rs.EOF()) {
        if (mode == QStringLiteral("추가")) {
            status(gsMsg(18));
            rs.MClose();
            return true;
        }
        if (mode == QStringLiteral("조회")) {
            if (step == QLatin1String("P")) {
                status(gsMsg(22));
                sbToolBar_SetEnabled(BTN_TOP, BTN_PREVIOUS, false);
            } else if (step == QLatin1String("N")) {
                status(gsMsg(21));
                sbToolBar_SetEnabled(BTN_NEXT, BTN_BOTTOM, false);
            }
            rs.MClose();
            return true;
        }
    }
    // This message stands for a plain find; steps F and L replace it and switch off the two
    // buttons that lead further the same way.
    status(gsMsg(19));
    if (step == QLatin1String("F")) {
        status(gsMsg(22));
        sbToolBar_SetEnabled(BTN_TOP, BTN_PREVIOUS, false);
    } else if (step == QLatin1String("L")) {
        status(gsMsg(21));
        sbToolBar_SetEnabled(BTN_NEXT, BTN_BOTTOM, false);
    }
    return false;
}
