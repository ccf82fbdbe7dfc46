#pragma once
// A number typed with a decimal comma, refused in either work language: what the screens' tests
// of that refusal share (the main window active so focus can be checked, the two languages and the
// refusal's wording).
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <string>
#include <utility>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/main_window.h"

namespace numbertest {

struct Language {
    QString language, title, says;
};

inline const Language kLanguages[] = {{"", "숫자 입력 오류", "숫자가 아닙니다"}, {"1", "Lỗi nhập số", "không phải là số"}};

// Focus only moves, and is only kept, in an active window.
inline ::testing::AssertionResult fnMainWindowActive()
{
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    if (!QTest::qWaitForWindowActive(gfrmMain))
        return ::testing::AssertionFailure() << "the main window never became active";
    return ::testing::AssertionSuccess();
}

// The messages and the work language of a case; Korean again when the case ends.
class WorkLanguage {
public:
    explicit WorkLanguage(const QString& language)
    {
        sbMessages_Init(language);
        gsWorkGubn = language;
    }
    ~WorkLanguage()
    {
        sbMessages_Init({});
        gsWorkGubn.clear();
    }
    WorkLanguage(const WorkLanguage&) = delete;
    WorkLanguage& operator=(const WorkLanguage&) = delete;
};

// Runs `check` in each work language, Korean then Vietnamese, with the text expected in it: a case
// of the tests of the program's own messages.
template <class Text, class Check>
void sbInEachWorkLanguage(const std::string& what, const Text& korean, const Text& vietnamese, Check check)
{
    for (const auto& [language, expected] : {std::pair<const char*, const Text&>{"", korean}, {"1", vietnamese}}) {
        SCOPED_TRACE(what + (*language ? " (Vietnamese)" : " (Korean)"));
        WorkLanguage work(QString::fromLatin1(language));
        check(expected);
    }
}

// Exactly one box was shown, under the language's title, quoting what was typed and saying it is
// no number.
inline ::testing::AssertionResult fnRefused(const QStringList& shown, const Language& l, const QString& typed)
{
    if (shown.size() != 1)
        return ::testing::AssertionFailure() << shown.size() << " boxes shown: " << shown.join(" / ").toStdString();
    if (!shown[0].startsWith(l.title + "|") || !shown[0].contains('"' + typed + '"') || !shown[0].contains(l.says))
        return ::testing::AssertionFailure() << shown[0].toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace numbertest
