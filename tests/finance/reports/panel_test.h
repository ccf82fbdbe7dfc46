#pragma once
// What the report panels' tests share: choosing a list entry by its text, a list's entries with
// their numbers, a key pressed in a box and a text entered, a finder's answer and the last
// finder's rows, the message boxes shown, and that a button builds only what its area declares.
#include <optional>

#include "app/printing/report_call.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "finance/finance_fixture.h"

namespace financetest {

class PanelTest : public FinanceTest {
public:
    static void pick(ComboBox* box, const QString& text)
    {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i) == text) return box->setListIndex(i);
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    // "text=number" of every entry
    static QStringList entries(ComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->ListCount(); ++i) out << box->List(i) + QLatin1Char('=') + QString::number(box->ItemData(i));
        return out;
    }
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    static void enter(cText* box, const QString& text)
    {
        box->setText(text);
        key(box, vbKeyReturn);
    }
    // The next finder's answer: nullptr none (no finder expected), "" closed empty, else the row of
    // that code chosen.
    void answerFinder(const char* answer)
    {
        if (!answer) return;
        if (*answer) dialogs.answerFinderByCode(QString::fromUtf8(answer));
        else dialogs.answerFinder(std::nullopt);
    }
    // "title|first column of each row" of the last finder
    QString finder() const
    {
        const auto& f = dialogs.shown().back();
        QStringList first;
        for (const QStringList& r : f.rows) first << (r.isEmpty() ? QString() : r.first().trimmed());
        return f.title + QLatin1Char('|') + first.join(QLatin1Char(','));
    }
    // "title: text" of the last box shown
    QString lastBox() const
    {
        const auto& shown = dialogs.shown();
        return shown.isEmpty() ? QString() : shown.back().title + QStringLiteral(": ") + shown.back().text;
    }
    int boxes() const { return int(dialogs.shown().size()); }
    // A request a button built keeps to one of the screen's report calls (app/printing/report_call.h).
    static void expectDeclared(const char* screen, const std::optional<ReportRequest>& r)
    {
        if (r) {
            EXPECT_EQ(app::fnReportRequestUndeclared(QLatin1String(screen), *r).toStdString(), "");
        }
    }
};

} // namespace financetest
