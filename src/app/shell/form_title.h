#pragma once
// The title label and status panels of the screen in front, the count of open screens, the
// record-navigation status of the registration screens and the input-method switch.
#include <QString>
#include <cstdint>

class QWidget;
namespace db {
class DbSession;
}

// The caption of the main window, shown as the title while no screen is open.
inline constexpr const char* kMainCaption = "영업관리시스템";
inline constexpr const char* kMainName = "KNTMAIN";
// The fixed company text of status panel 2, in Korean and in Vietnamese work.
inline constexpr const char* kCompanyPanelText = "베트남 해솔섬유";
inline constexpr const char* kCompanyPanelTextVi = "Haesol Viet Nam";

inline std::int16_t giOpenFormCount = 0;

// Display width as the Korean code page counts it: a character of two bytes there (every Hangul
// syllable, Hanja, full-width forms, ...) counts 2, any other 1. Only the first n characters
// count, n being the length of the text without leading and trailing blanks (spaces alone).
int fnDisplayLen(const QString& text);
// The title font size (points) for a display width.
int fnTitleFontSize(int displayWidth);

// The status line that a screen is shown: the caption followed by `koreanEnd` (" 화면 입니다!" as
// a rule, a few screens write it without the blank) in Korean work, "Day la man hinh " + the
// caption + "!" in Vietnamese work, so that the line is one language with the caption.
QString fnScreenShownText(const QString& caption, const QString& koreanEnd = QStringLiteral(" 화면 입니다!"));
// Status panel 2 in the work language.
QString fnCompanyPanelText();

// Title label (not for print screens, whose fourth letter is "R"), its font size (`fontSize`, or
// by the title's width when 0) and status panels 1 to 4; for the main window itself buttons 0
// to 9 go off. `skipTitle` keeps the title's text as a print screen does.
void sbForm_TitleShow(const QString& title, const QString& screenName, int fontSize = 0, bool skipTitle = false);
void sbForm_OpenCount();
// One screen fewer; with none left the main window's own title, panel and buttons come back.
void sbForm_TitleClose();

// Status line and navigation buttons after a record query of a registration screen. `mode` is the
// screen's mode text ("추가" or "조회"), `step` "V", "F", "L", "N" or "P". True when there was no
// record (the result is then closed); false leaves the found row open for the caller.
bool fnNavigateStatus(db::DbSession& rs, const QString& mode, const QString& step);

// The input method of a window (input_method.cpp). Alphanumeric: the boxes of the window (or of
// the widget given) that take the focus get no input-method composition, so codes and a scanner's
// roll numbers arrive as the keys' own letters and digits whatever input method the user has on;
// the Hangul key in such a window is the user's own switch back. Native: the boxes get the user's
// input method again, in the mode the user left it (a program cannot turn a Linux input method to
// Hangul). A widget's own setting comes before its window's.
void sbIME_Korean(QWidget* window);
void sbIME_English(QWidget* window);
