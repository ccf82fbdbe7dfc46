#pragma once
// A shipped report rendered on the test's database and compared with its golden page description
// tests/finance/reports/golden/<report>.txt. After a deliberate change regenerate them with
// KNT_REPORT_GOLDEN_UPDATE=1 and read the difference; with KNT_REPORT_PREVIEW_DIR set the pages
// are also written there as PNG and PDF to be looked at.
#include <QFile>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

#include "app/globals.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

namespace financetest {

// The report `id` with `values` at positions 1, 2, ... and the formula texts given by name; its
// page description (empty when it could not be opened, a failure added). `golden` names the
// reference in the repository, without ".txt", when it is not tests/finance/reports/golden/<id>
// (another area's, or one report rendered on several conditions). `on`: a connection of the
// test's own in place of the shell's.
// The same with the values as a panel adds them: by position, several to one position in turn.
inline QString fnRenderGolden(const QString& id, const QList<std::pair<int, QString>>& values,
                              const QList<std::pair<QString, QString>>& formulas, const QString& golden = {},
                              std::shared_ptr<db::Connection> on = {})
{
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
    EXPECT_TRUE(r);
    if (!r) return {};
    for (const auto& [position, v] : values) r->addParameterValue(position, v);
    for (int i = 0; i < r->formulaFieldCount(); ++i)
        for (const auto& [name, text] : formulas)
            if (r->formulaFieldName(i).toUpper() == name) r->setFormulaText(i, text);
    r->refresh(on ? on : gobjConnHolder->Connection());
    const QString preview = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!preview.isEmpty()) {
        const report::ReportRenderer renderer(*r);
        for (int p = 0; p < renderer.pageCount(); ++p) renderer.pageImage(p, 110).save(QString("%1/%2-%3.png").arg(preview, id).arg(p + 1));
        renderer.writePdf(QString("%1/%2.pdf").arg(preview, id));
    }
    const QString pages = report::describePages(*r, r->layout());
    const QString reference = QStringLiteral(KNT_SOURCE_DIR "/")
        + (golden.isEmpty() ? QStringLiteral("tests/finance/reports/golden/") + id : golden) + QStringLiteral(".txt");
    if (qEnvironmentVariableIsSet("KNT_REPORT_GOLDEN_UPDATE")) {
        QFile out(reference);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << reference.toStdString();
        out.write(pages.toUtf8());
    }
    QFile in(reference);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << "no reference " << reference.toStdString();
    const QStringList expected = QString::fromUtf8(in.readAll()).split('\n'), actual = pages.split('\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
        if (expected.value(i) != actual.value(i)) {
            ADD_FAILURE() << id.toStdString() << ": line " << i + 1 << " differs\n  expected: " << expected.value(i).toStdString()
                          << "\n  actual:   " << actual.value(i).toStdString();
            break;
        }
    return pages;
}

inline QString fnRenderGolden(const QString& id, const QStringList& values, const QList<std::pair<QString, QString>>& formulas,
                              const QString& golden = {}, std::shared_ptr<db::Connection> on = {})
{
    QList<std::pair<int, QString>> positioned;
    for (const QString& v : values) positioned << std::pair{int(positioned.size()) + 1, v};
    return fnRenderGolden(id, positioned, formulas, golden, on);
}

// A page of a stock report family: the report, its reference (in the test's folder), its values
// at positions 1, 2, ..., its job kind (the formula JOB_GUBUN) and texts its pages hold.
struct GoldenPage {
    const char *id, *golden;
    QStringList values;
    const char* job;
    QStringList texts;
};

// Each page rendered with `formulas` and its job kind, compared with `dir` + its reference, and
// holding each of its texts.
inline void fnExpectGoldenPages(const QString& dir, const QList<std::pair<QString, QString>>& formulas, std::initializer_list<GoldenPage> pages)
{
    for (const GoldenPage& p : pages) {
        auto all = formulas;
        all.append({QStringLiteral("JOB_GUBUN"), QStringLiteral("'%1'").arg(QLatin1String(p.job))});
        const QString text = fnRenderGolden(QLatin1String(p.id), p.values, all, dir + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.golden << ": " << t.toStdString();
    }
}

} // namespace financetest
