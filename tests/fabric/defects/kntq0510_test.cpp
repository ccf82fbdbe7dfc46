// The defect query screen: its rows and total row, blanks, the heading sort, the reset and the
// language switch, the refused empty start date, the combos and lookups, and its report.
#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "app/printing/report_call.h"
#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell/main_window.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/qstring_print.h"
#include "fabric/defects/defect_fixture.h"
#include "fabric/defects/KNTQ0510.h"
#include "gridtools/number_text.h"
#include "report/formula.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

namespace defecttest {
namespace {

class Kntq0510 : public DefectTest {
protected:
    void SetUp() override
    {
        DefectTest::SetUp();
        shell->grant("KNTQ0510");
        s = static_cast<KNTQ0510*>(fnScreenLoad("KNTQ0510"));
        ASSERT_NE(s, nullptr);
        s->DATCheck_Date->setText("2026/06/01");
        s->DATCheck_Date1->setText("2026/06/30");
    }
    void TearDown() override
    {
        if (s) s->Unload();
        s = nullptr;
        DefectTest::TearDown();
    }
    fpSpread& ss() { return *s->SS; }
    // Columns 1, 6, 7, 8 and 9 of a row.
    QString row(int r)
    {
        QStringList f{ss().GetText(1, r).trimmed()};
        for (int c : {6, 7, 8, 9}) f << ss().GetText(c, r).trimmed();
        return f.join('|');
    }
    QStringList messages()
    {
        QStringList out;
        for (const auto& d : dialogs.shown())
            if (d.kind == platform::DialogKind::MessageBox) out << d.title + "|" + d.text;
        return out;
    }
    KNTQ0510* s = nullptr;
};

TEST_F(Kntq0510, RowsTotalRowAndBlanks)
{
    s->OPTA->setValue(true);
    s->Data_Query();
    EXPECT_EQ(ss().MaxRows(), 21);
    EXPECT_EQ(fnNumberValue(ss().GetText(7, 1)), 41);
    EXPECT_EQ(ss().GetText(1, 2).trimmed(), "2026/06/03");
    // The roll without production: its defects count, no roll, no weight.
    EXPECT_EQ(fnNumberValue(ss().GetText(6, 2)), 2);
    EXPECT_EQ(fnNumberValue(ss().GetText(8, 2)), 1.72);
    for (int r = 3; r <= 20; ++r) EXPECT_EQ(ss().GetText(1, r), "") << r;
    EXPECT_EQ(row(21), "합   계|4.00|66.50|2.42|3.64");
    // A cause of 0 kg stays blank; the cause columns show what was found.
    EXPECT_EQ(ss().GetText(10, 1), "");
    EXPECT_EQ(fnNumberValue(ss().GetText(15, 1)), 0.7);
    EXPECT_EQ(ss().GetText(36, 1), "");

    // Nothing in the period: 20 blank rows and ".00" totals.
    s->DATCheck_Date->setText("2027/01/01");
    s->DATCheck_Date1->setText("2027/01/31");
    s->Data_Query();
    EXPECT_EQ(ss().MaxRows(), 21);
    for (int c = 6; c <= 35; ++c) EXPECT_EQ(ss().GetText(c, 21), ".00") << c;
    EXPECT_EQ(ss().GetText(1, 21), "     합   계");
    EXPECT_EQ(ss().GetText(1, 1), "");
}

TEST_F(Kntq0510, TwentyFiveGroupsPutTheTotalInRow26)
{
    for (int d = 1; d <= 25; ++d) {
        const QString roll = QString("T%1").arg(d, 13, 10, QChar('0'));
        const QString date = QString("2026/07/%1").arg(d, 2, 10, QChar('0'));
        ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                                "CHULHA_STATUS) VALUES ('2026/06/01', 'M01', 1, 'D', '" + roll + "', 'L1', 10, 'N', 'N')"));
        ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, "
                                "IPT_CODE, BF_CJ) VALUES ('" + roll + "', '" + date + "', '2026/06/01', 'M01', 1, 'D', 'L1', 'E01', '01', 0.1)"));
    }
    s->DATCheck_Date->setText("2026/07/01");
    s->DATCheck_Date1->setText("2026/07/31");
    s->Data_Query();
    EXPECT_EQ(ss().MaxRows(), 26);
    EXPECT_EQ(row(26), "합   계|25.00|250.00|2.50|1.00");
    EXPECT_EQ(s->mRows, 25);
}

// Only the weight, the defects and the rate show thousands separators; the roll count, the causes
// and the corrected pieces are written as they were counted (the total row keeps its own form).
TEST_F(Kntq0510, OnlyTheWeightDefectsAndRateAreGrouped)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                            "CHULHA_STATUS) VALUES ('2026/06/01', 'M01', 1, 'D', 'T0000000000001', 'L1', 2500, 'Y', 'N')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, "
                            "IPT_CODE, BF_CJ, BAD_TOT, G_HN) VALUES ('T0000000000001', '2026/07/01', '2026/06/01', 'M01', 1, 'D', 'L1', "
                            "'E01', '01', 1234.5, 1234.5, 1500)"));
    s->DATCheck_Date->setText("2026/07/01");
    s->DATCheck_Date1->setText("2026/07/01");
    s->OPTA->setValue(true);
    s->Data_Query();
    EXPECT_EQ(ss().GetText(7, 1).trimmed(), "2,500.00");
    EXPECT_EQ(ss().GetText(8, 1).trimmed(), "1,234.50");
    EXPECT_EQ(ss().GetText(17, 1).trimmed(), "1234.50");
    EXPECT_EQ(ss().GetText(26, 1).trimmed(), "1500");
}

TEST_F(Kntq0510, HeadingSortKeepsTheTotalLast)
{
    s->CBO_OPT->setListIndex(10);
    EXPECT_EQ(ss().GetText(1, 0), "단번");
    s->Data_Query();
    const QString total = row(21);
    // The first click sorts descending, the second ascending.
    ss().Click(7, 0);
    EXPECT_EQ(ss().GetText(1, 1).trimmed(), "R0000000000002");
    EXPECT_EQ(ss().GetText(1, 3).trimmed(), "R0000000000003");
    ss().Click(7, ss::SpreadHeader + 1);
    EXPECT_EQ(ss().GetText(1, 1).trimmed(), "R0000000000003");
    EXPECT_EQ(ss().GetText(36, 1).trimmed(), "N3");
    EXPECT_EQ(row(21), total);
    EXPECT_EQ(ss().GetText(1, 4), "");
    // A click on a data row sorts nothing.
    ss().Click(7, 2);
    EXPECT_EQ(ss().GetText(1, 1).trimmed(), "R0000000000003");
}

TEST_F(Kntq0510, ResetAndLanguage)
{
    s->CBO_OPT->setListIndex(1);
    s->OPTS->setValue(true);
    s->chkBAD->setValue(1);
    s->txtWS_NAME->setText("keep");
    s->TxtChecker->setText("E01");
    s->TxtEmp_KName->setText("김검단");
    s->Data_Query();
    s->Data_Insert();
    EXPECT_EQ(ss().MaxRows(), 21);
    EXPECT_EQ(ss().GetText(1, 0), "일  자");
    EXPECT_EQ(s->CBO_OPT->ListIndex(), -1);
    EXPECT_EQ(s->DATCheck_Date->Text(), "2026/06/15");
    EXPECT_EQ(s->TxtChecker->Text(), "");
    // The scope, the shifts, "불량건만" and the fabric name stay.
    EXPECT_TRUE(s->OPTS->Value());
    EXPECT_EQ(s->chkBAD->Value(), 1);
    EXPECT_EQ(s->txtWS_NAME->Text(), "keep");

    // The switch relabels and empties the grouping.
    s->CBO_OPT->setListIndex(3);
    s->Chk_lang->setValue(1);
    EXPECT_EQ(s->CBO_OPT->ListIndex(), -1);
    EXPECT_EQ(s->CBO_OPT->List(9), "kieu det");
    EXPECT_EQ(ss().GetText(26, 0), "Chinh pham (EA)");
    EXPECT_EQ(ss().GetText(22, ss::SpreadHeader + 1), "Dut Span");
    EXPECT_EQ(s->lTitles[11]->Caption(), "phan loai tim kiem");
    EXPECT_EQ(s->lTitles[5]->font().pointSizeF(), 7.8);
    EXPECT_EQ(ss().GetText(9, 0), "불량율");
    s->Chk_lang->setValue(0);
    EXPECT_EQ(s->lTitles[1]->Caption(), "검단일자");
    EXPECT_EQ(ss().GetText(10, 0), "불 량 (Kg)");
}

// The Vietnamese captions take more room than the grid has: the grouping key (here the dates)
// keeps the room of its widest key all the same, after the query, a resize and a switch back.
TEST_F(Kntq0510, TheKeysStayWholeUnderEitherLanguage)
{
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    s->Chk_lang->setValue(1);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"queried under the Vietnamese captions", [&] { s->Data_Query(); }},
        {"the screen narrowed", [&] { s->resize(s->width() - 200, s->height()); }},
        {"back to the Korean captions", [&] { s->Chk_lang->setValue(0); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        QTest::qWait(50);
        ASSERT_EQ(ss().GetText(1, 1).trimmed().size(), 10) << "a date";
        EXPECT_GE(ss().ColWidth(1), ss().MaxTextColWidth(1));
    }
}

// Before any query the key column holds only its heading and the total row's caption: under the
// Vietnamese captions, opened so or switched to, both stay whole all the same.
TEST_F(Kntq0510, TheTotalCaptionStaysWholeBeforeAQuery)
{
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"switched to the Vietnamese captions", [&] { s->Chk_lang->setValue(1); }},
        {"the screen narrowed", [&] { s->resize(s->width() - 200, s->height()); }},
        {"reset", [&] { s->Data_Insert(); s->Chk_lang->setValue(1); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        QTest::qWait(50);
        EXPECT_EQ(ss().GetText(1, ss().MaxRows()), "     합   계");
        EXPECT_GE(ss().ColWidth(1), ss().MaxTextColWidth(1));
    }
}

// The screen opened from the menu of a Vietnamese session: its captions are Vietnamese from the
// first look.
class Kntq0510Vietnamese : public DefectTest {
protected:
    QString workLanguage() const override { return QStringLiteral("1"); }
    void TearDown() override
    {
        if (s) s->Unload();
        s = nullptr;
        DefectTest::TearDown();
    }
    KNTQ0510* s = nullptr;
};

TEST_F(Kntq0510Vietnamese, TheTotalCaptionIsWholeWhenTheScreenOpens)
{
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    shell->grant("KNTQ0510");
    s = static_cast<KNTQ0510*>(fnScreenLoad("KNTQ0510"));
    ASSERT_NE(s, nullptr);
    QTest::qWait(100);
    ASSERT_EQ(s->Chk_lang->Value(), 1);
    EXPECT_EQ(s->SS->GetText(1, s->SS->MaxRows()), "     합   계");
    EXPECT_GE(s->SS->ColWidth(1), s->SS->MaxTextColWidth(1));
}

// A query the database cannot answer says why and leaves the rows last listed, with their total row.
TEST_F(Kntq0510, AFailedQueryKeepsTheRowsListed)
{
    s->OPTA->setValue(true);
    s->Data_Query();
    ASSERT_EQ(ss().MaxRows(), 21);
    const QString listed = row(1), total = row(21);
    ASSERT_TRUE(shell->exec("DROP TABLE MK_CHECK"));
    ASSERT_TRUE(shell->exec("DROP TABLE MK_CHECK_SUM"));
    const qsizetype before = messages().size();
    s->Data_Query();
    EXPECT_EQ(messages().size(), before + 1);
    ASSERT_EQ(ss().MaxRows(), 21);
    EXPECT_EQ(row(1), listed);
    EXPECT_EQ(row(21), total);
}

TEST_F(Kntq0510, EmptyStartDateIsRefused)
{
    s->DATCheck_Date->setText("");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"검사일자 불명확|검단일이 제대로 입력되지 않았습니다.."});
    EXPECT_EQ(ss().GetText(1, 21), "     합   계");
    EXPECT_EQ(ss().GetText(7, 21), "");
}

TEST_F(Kntq0510, CombosAndLookups)
{
    // Rooms up to "04" after a blank row; machines of the chosen department in use.
    EXPECT_EQ(s->cboIPT1->ListCount(), 3);
    s->cboIPT1->setListIndex(2);
    EXPECT_EQ(s->cboIPT->Text(), "02");
    s->CBOFT_NAME->setListIndex(1);
    EXPECT_EQ(s->CBOFT_CODE->Text(), "F1");
    // The machines in the one order of machines: names of digits alone by their number ("2"
    // before "10"), then the others as text ("K10" before "K2"), one name by its code; the blank
    // row first. Machines of another department or out of use are not listed.
    ASSERT_TRUE(shell->exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M10', '10', 'F1', 'Y'), "
                            "('M11', '2', 'F1', 'Y'), ('M12', 'K2', 'F1', 'Y'), ('M13', 'K10', 'F1', 'Y'), ('M15', '7', 'F1', 'Y'), "
                            "('M14', '7', 'F1', 'Y'), ('M16', '3', 'F1', 'N'), ('M17', '4', 'F2', 'Y')"));
    s->sbMachCombo_Fill();
    QStringList machines, codes;
    for (int i = 0; i < s->CBOMACH_NAME->ListCount(); ++i) machines << s->CBOMACH_NAME->List(i);
    for (int i = 0; i < s->CBOMACH_CODE->ListCount(); ++i) codes << s->CBOMACH_CODE->List(i).trimmed();
    EXPECT_EQ(machines, (QStringList{"", "2", "7", "7", "10", "A-01", "K10", "K2"}));
    EXPECT_EQ(codes, (QStringList{"", "M11", "M14", "M15", "M10", "M01", "M13", "M12"})) << "each code beside its name";
    s->cboTG_Gubun1->setListIndex(1);
    EXPECT_EQ(s->cboTG_Gubun->Text(), "TG2");
    // A name typed exactly finds its code; the checker finder of room 02 offers team 2053 only.
    s->txtCust_NAME->setText("다라상사");
    s->sbCustomer_Enter();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102");
    s->TxtEmp_KName->setText("박검단");
    s->sbChecker_Enter();
    EXPECT_EQ(s->TxtChecker->Text(), "E02");
    s->TXTWORK_NAME->setText("김편직");
    s->sbKnitter_Enter();
    EXPECT_EQ(s->TXTMANAGER->Text(), "K01");
    s->Data_Query();
    EXPECT_EQ(row(21), "합   계|.00|.00|.00|.00");
}

// The four condition lists show their names without the blanks a stored name may carry at its end,
// as their codes, so a name reads the same in the list as in the report's heading.
TEST_F(Kntq0510, TheConditionListsShowNamesWithoutTrailingBlanks)
{
    ASSERT_TRUE(shell->exec("UPDATE MK_INSPECT SET IPT_NAME = N'1검단실  ' WHERE IPT_CODE = '01'"));
    ASSERT_TRUE(shell->exec("UPDATE MK_FACTORY SET FT_NAME = N'1과  ' WHERE FT_CODE = 'F1'"));
    ASSERT_TRUE(shell->exec("UPDATE MK_MACHINE SET MACH_NAME = 'A-01  ' WHERE MACH_CODE = 'M01'"));
    ASSERT_TRUE(shell->exec("UPDATE MK_TEXTILE_GROUP SET TG_NAME = N'양면  ' WHERE TG_CODE = 'TG2'"));
    s->Unload();
    s = static_cast<KNTQ0510*>(fnScreenLoad("KNTQ0510"));
    ASSERT_NE(s, nullptr);
    s->CBOFT_CODE->setListIndex(1);
    s->sbMachCombo_Fill();
    const struct {
        ComboBox* list;
        int item;
        QString name;
    } cases[] = {{s->cboIPT1, 1, "1검단실"}, {s->CBOFT_NAME, 1, "1과"}, {s->CBOMACH_NAME, 1, "A-01"}, {s->cboTG_Gubun1, 1, "양면"}};
    for (const auto& c : cases) {
        ASSERT_GT(c.list->ListCount(), c.item) << c.name.toStdString();
        EXPECT_EQ(c.list->List(c.item), c.name);
    }
}

// A customer, fabric or style chosen in the finder among equal names stays when the box is left
// (or Enter pressed): looked up by its name again it gave way to the first of the equals.
TEST_F(Kntq0510, AChoiceAmongEqualNamesStands)
{
    ASSERT_TRUE(shell->exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0103', N'다라상사', 'Y', 'Y')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000002', '0102', 2, N'양면 립')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0102', 'P000000000', 'ST-2', 'N')"));
    const struct {
        const char* what;
        cText* code;
        cText* name;
        std::function<void()> choose; // the finder's answer
        std::function<void()> leave;
        QString chosen;
    } cases[] = {
        {"customer", s->TxtCust_CODE, s->txtCust_NAME, [&] { dialogs.answerFinderByCode("0103"); }, [&] { s->sbCustomer_Enter(); },
         "0103"},
        // The fabric finder shows no code: its second row is the second worksheet of the name.
        {"fabric", s->TXTWS_SERL, s->txtWS_NAME, [&] { dialogs.answerFinder(1); }, [&] { s->sbFabric_Enter(); }, "2"},
        // Two open styles of one number: the one chosen stays on the Enter that moves on.
        {"style", s->TXTPO_NO, s->TXTSTYLE_NO, [&] { dialogs.answerFinder(1); },
         [&] {
             int enter = vbKeyReturn;
             s->TXTSTYLE_NO->KeyDown(enter, 0);
         },
         "P000000002"},
        {"style, an arrow", s->TXTPO_NO, s->TXTSTYLE_NO, [&] { dialogs.answerFinder(1); },
         [&] {
             int left = vbKeyLeft;
             s->TXTSTYLE_NO->KeyDown(left, 0);
             s->sbStyle_Enter();
         },
         "P000000002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->TxtCust_CODE->setText("0102");
        s->txtCust_NAME->setText("다라상사");
        s->TXTPO_NO->setText("P000000002");
        c.choose();
        c.name->FindRequest();
        ASSERT_EQ(c.code->Text(), c.chosen);
        c.leave();
        EXPECT_EQ(c.code->Text(), c.chosen);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(Kntq0510, ReportRequestAndPages)
{
    s->CBO_OPT->setListIndex(10);
    s->OPTA->setValue(true);
    s->OP_C[1]->setValue(true);
    s->txtCust_NAME->setText("다라상사");
    s->sbCustomer_Enter();
    const ReportRequest request = s->fnReportRequest();
    EXPECT_EQ(request.reportId, "KNTQ0510_NEW");
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0510", request).toStdString(), "");
    QStringList values;
    for (const auto& p : request.parameters) values << p.second;
    EXPECT_EQ(values, QStringList({"2026/06/01", "2026/06/30", "", "0102", "", "", "", "", "", "", "", "10", "0", "N", ""}));
    QString period, company;
    for (const auto& f : request.formulas) {
        if (f.first == "TODAY") period = f.second;
        if (f.first == "T_SNAME") company = f.second;
    }
    // Formula texts are text constants of the report's language.
    EXPECT_EQ(period, report::textConstant("기준일 : 2026년 06월 01일 ~ 2026년 06월 30일"));
    EXPECT_TRUE(company.startsWith("'공장명 : "));

    // The report file reads the screen's rows, its formula fields named in any case.
    // The source's path is relative to the build folder, the test program's parent.
    QFileInfo source(QStringLiteral(__FILE__));
    if (source.isRelative()) source = QFileInfo(QCoreApplication::applicationDirPath() + "/../" + QStringLiteral(__FILE__));
    const QString path = source.dir().absoluteFilePath("../../../reports/KNTQ0510_NEW.RPT");
    auto r = report::Report::open(path);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->parameterFieldCount(), 15);
    for (int i = 0; i < r->formulaFieldCount(); ++i)
        for (const auto& f : request.formulas)
            if (r->formulaFieldName(i).toUpper() == f.first.toUpper()) r->setFormulaText(i, f.second);
    for (const auto& p : request.parameters) r->addParameterValue(p.first, p.second);
    r->refresh(gobjConnHolder->Connection());
    const QString pages = report::describePages(*r, r->layout());
    for (const char* text : {"기준일 : 2026년 06월 01일 ~ 2026년 06월 30일", "거래처 : 다라상사", "조회구분 : 단번", "R0000000000003", "0.42"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(text))) << text << "\n" << pages.toStdString();
    EXPECT_FALSE(pages.contains("R0000000000001"));
    // The causes' kilograms and their counts share nine names: each kind stands under its heading,
    // as on the screen's grid, the heading as wide as its columns.
    const report::ReportLayout& layout = r->layout();
    const QList<report::ColumnDef>& columns = r->definition().columns;
    const auto columnAt = [&](const char* field) {
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].field == QLatin1String(field)) return c;
        return -1;
    };
    const struct {
        const char *caption, *first, *last;
    } headings[] = {{"불 량 (Kg)", "BF_OTHER", "BP_MS"}, {"정 단 (EA)", "G_HN", "G_OL"}};
    for (const auto& h : headings) {
        const int first = columnAt(h.first), last = columnAt(h.last);
        ASSERT_GE(first, 0);
        ASSERT_GE(last, first);
        const report::PlacedItem* heading = nullptr;
        for (const report::PlacedItem& item : layout.pages().front().items)
            if (item.kind == report::PlacedItem::Kind::Text && item.lines.join(' ') == QString::fromUtf8(h.caption)) heading = &item;
        ASSERT_NE(heading, nullptr) << h.caption << " is not printed";
        EXPECT_NEAR(heading->rect.left(), layout.columnLefts()[first], 1e-6) << h.caption;
        EXPECT_NEAR(heading->rect.right(), layout.columnLefts()[last] + layout.columnWidths()[last], 1e-6) << h.caption;
        EXPECT_NEAR(heading->rect.top(), layout.frame().headingTop, 1e-6) << h.caption;
    }
    const QString preview = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!preview.isEmpty()) {
        const report::ReportRenderer renderer(*r);
        for (int p = 0; p < renderer.pageCount(); ++p) renderer.pageImage(p, 110).save(QString("%1/KNTQ0510_NEW-%2.png").arg(preview).arg(p + 1));
    }
}

} // namespace
} // namespace defecttest
