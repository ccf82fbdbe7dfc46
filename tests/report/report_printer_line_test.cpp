// The line "출력자 :" of a report names who printed it: every button that opens such a report sends
// the user, and its sample on the demo does as the button does, except where the button sends no
// user at all.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "app/printing/report_call.h"
#include "report_fixture.h"

namespace {

// The formula the report (or the base it is a variant of) prints after "출력자 :", "" for none.
QString printerFormulaOf(const QString& id)
{
    static const QRegularExpression printer(QString::fromUtf8("출력자[^{]{0,20}\\{@([A-Z_]+)\\}"));
    static const QRegularExpression base(QStringLiteral("^base (\\S+)"), QRegularExpression::MultilineOption);
    QString file = id;
    for (int depth = 0; depth < 8 && !file.isEmpty(); ++depth) {
        QFile f(report_fixture::reportPath(file));
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QString text = QString::fromUtf8(f.readAll());
        if (const auto m = printer.match(text); m.hasMatch()) return m.captured(1);
        const auto b = base.match(text);
        file = b.hasMatch() ? b.captured(1) : QString();
    }
    return {};
}

} // namespace

TEST(ReportPrinterLine, EveryButtonThatPrintsTheLineSendsItsUser)
{
    // The buttons that send no user: the requirement log's print (its report keeps the line
    // empty) and the order round's report (which prints the line only with a name).
    const QSet<QString> noUser = {QStringLiteral("KNTQ0107 Data_Print KNTR0107_1"), QStringLiteral("KNTQ0107 sbPrintRoundReport KNTQ0107_1")};
    QStringList unnamed;
    int printed = 0;
    for (const app::ReportCall& call : app::fnReportCalls())
        for (const QString& id : call.reports) {
            const QString formula = printerFormulaOf(id);
            if (formula.isEmpty()) continue;
            ++printed;
            QString sent;
            for (const auto& [name, text] : call.sample.formulas)
                if (name.compare(formula, Qt::CaseInsensitive) == 0) sent = text;
            const QString place = call.screen + ' ' + call.button + ' ' + id;
            const bool named = call.formulas.contains(formula, Qt::CaseInsensitive) && !sent.isEmpty() && sent != QStringLiteral("''");
            if (named == noUser.contains(place)) unnamed << place + ' ' + formula + (named ? QStringLiteral(" (named)") : QString());
        }
    EXPECT_GT(printed, 300);
    EXPECT_EQ(unnamed.join('\n').toStdString(), "");
}
