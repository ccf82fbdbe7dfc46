// The print of KNTQ0201: the report file's pages on the small set of receipts (a golden page
// description), and what the screen's Print hands the report: the date and user texts and the
// five conditions in their order, the report read through the program's own connection and shown
// at the viewer's own zoom.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/printing/report_call.h"
#include "app/printing/report_run.h"
#include "app/printing/report_view.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "queries/yarn/receipts/KNTQ0201.h"
#include "queries/yarn/receipts/return_list_fixture.h"
#include "report/report.h"
#include "report/report_fixture.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

namespace {

QString goldenPath(const QString& name) { return QStringLiteral(KNT_SOURCE_DIR "/tests/queries/yarn/golden/") + name + ".txt"; }

// The pages against the stored description; KNT_REPORT_GOLDEN_UPDATE=1 writes it afresh (read the
// difference before committing it), KNT_REPORT_PREVIEW_DIR keeps a PDF to look at.
void expectGolden(const report::Report& r, const QString& name)
{
    const QString actual = report::describePages(r, r.layout());
    if (qEnvironmentVariableIsSet("KNT_REPORT_GOLDEN_UPDATE")) {
        QFile out(goldenPath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual.toUtf8());
    }
    if (const QString dir = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR"); !dir.isEmpty())
        report::ReportRenderer(r).writePdf(dir + '/' + name + ".pdf");
    QFile in(goldenPath(name));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no reference " << goldenPath(name).toStdString();
    const QStringList e = QString::fromUtf8(in.readAll()).split('\n'), a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i)
        if (a.value(i) != e.value(i)) {
            ADD_FAILURE() << name.toStdString() << ": line " << i + 1 << " differs\n  expected: " << e.value(i).toStdString()
                          << "\n  actual:   " << a.value(i).toStdString();
            return;
        }
}

class KNTQ0201Print : public queriestest::ReturnsAndReceipts {
protected:
    void SetUp() override
    {
        ReturnsAndReceipts::SetUp();
        ASSERT_TRUE(tmp.isValid());
        const QString web = tmp.filePath("web/SORPT_VIET");
        QDir().mkpath(web);
        ASSERT_TRUE(QFile::copy(report_fixture::reportPath("KNTQ0201"), web + "/KNTQ0201.RPT"));
        platform::RegistryWriter writer(tmp.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", tmp.filePath("app"));
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
        ASSERT_TRUE(writer.sync());
        platform::Settings::setOverride("system/superuser", "ADMIN");
        s = open<KNTQ0201>("KNTQ0201");
        ASSERT_NE(s, nullptr);
    }
    // Print pressed; the viewer's zoom as it opened.
    int print()
    {
        int zoom = -1;
        dialogs.answerWindow([&](QDialog& view) {
            auto* viewer = dynamic_cast<FrmRptView*>(&view);
            ASSERT_NE(viewer, nullptr);
            zoom = viewer->CRViewer1->zoomLevel();
        });
        press(BTN_PRINT);
        return zoom;
    }
    static QString formula(const char* name)
    {
        return gobjReport ? report::valueText(gobjReport->evaluateFormula(name, report::PrintContext())) : QString();
    }
    static QStringList parameters()
    {
        QStringList out;
        for (int p = 1; p <= 5; ++p) out << gobjReport->parameterValue(p);
        return out;
    }

    QTemporaryDir tmp;
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
    KNTQ0201* s = nullptr;
};

TEST_F(KNTQ0201Print, PagesOfAMonth)
{
    auto r = report::Report::open(report_fixture::reportPath("KNTQ0201"));
    const QStringList values = {"", "", "2031/03/01", "2031/03/31", ""};
    for (int i = 0; i < values.size(); ++i) r->addParameterValue(i + 1, values[i]);
    r->setFormulaText(0, report::textConstant("2031년 03월 14일 (금)")); // TODAY
    r->setFormulaText(1, report::textConstant("출력자 : 김 대리"));      // USER_NAME
    r->refresh(gobjConnHolder->Connection());
    expectGolden(*r, "KNTQ0201");
}

TEST_F(KNTQ0201Print, TextsAndConditionsInTheirOrder)
{
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_PRINT, BTN_EXIT}));
    // Nothing chosen but the period: empty customer and style, main work.
    EXPECT_EQ(print(), 100) << "the viewer's own zoom";
    ASSERT_TRUE(gobjReport);
    EXPECT_EQ(formula("TODAY"), "2031년 03월 14일 (금)");
    EXPECT_EQ(formula("USER_NAME"), "출력자 : " + gfrmMain->StsBar->PanelText(3));
    EXPECT_EQ(parameters(), QStringList({"", "", "2031/03/14", "2031/03/14", "1"}));
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0201", s->fnReportRequest()).toStdString(), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const struct {
        OptionButton* kind;
        const char* value;
    } kinds[] = {{s->OPTS, "2"}, {s->OPTA, ""}, {s->OPTR, "1"}};
    s->cFromDate->setText("2031/03/01");
    s->cToDate->setText(" 2031/03/31 ");
    s->txtCust_NAME->setText("O'NEIL");
    int enter = vbKeyReturn;
    s->txtCust_NAME->KeyDown(enter, 0);
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0005");
    s->TXTSTYLE_NO1->setText("ST'X"); // a confirmed style with a quote reaches the report as it is
    for (const auto& k : kinds) {
        k.kind->setValue(true);
        print();
        EXPECT_EQ(parameters(), QStringList({"0005", "ST'X", "2031/03/01", "2031/03/31", k.value})) << k.value;
    }
    EXPECT_EQ(gobjReport->data().rows.size(), 0u);
}

} // namespace
