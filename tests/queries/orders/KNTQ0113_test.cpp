// KNTQ0113 as a user drives it: the defaults and the fabric-group lists, the period refused or
// questioned, the call text, the grid with its "계" / "품목계" / "일계" rows over a table of result
// sets, the information labels, an empty result, the navigator over a large result and at the
// reset, the export, and the customer and style lookups (a statement that cannot be opened:
// common/failed_open_test.cpp).
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "gridtools/subtotals.h"
#include "queries/orders/KNTQ0113.h"
#include "queries/orders/order_requirement.h"
#include "queries/orders/order_requirement_fixture.h"

namespace {

class KNTQ0113Screen : public queriestest::OrderRounds {
protected:
    KNTQ0113* s = nullptr;
    void SetUp() override
    {
        OrderRounds::SetUp();
        s = open<KNTQ0113>("KNTQ0113");
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override
    {
        queries::registerOrderRequirementProcedures(db::Registry::instance());
        OrderRounds::TearDown();
    }
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    void period(const QString& from, const QString& to)
    {
        s->cFromDate->setText(from);
        s->cToDate->setText(to);
    }
    // The grid's rows as "col1|col2|col3|col13..col19" (the keys, the figures).
    QStringList grid() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QStringList f;
            for (int c : {1, 2, 3, 13, 14, 15, 16, 17, 18, 19}) f << s->SS->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    // The procedure answers these rows (each of its fields, the figures as given).
    static void answer(const std::vector<QStringList>& rows)
    {
        db::Registry::instance().addProcedure("KNTQ0113", [rows](db::ProcedureContext& ctx) {
            std::vector<std::string> names;
            for (int i = 0; i < queries::kRequirementFields; ++i) names.push_back("F" + std::to_string(i));
            db::ResultSet rs(names);
            for (const QStringList& r : rows) {
                std::vector<db::Value> v;
                for (int i = 0; i < queries::kRequirementFields; ++i) v.emplace_back(r.value(i).toStdString());
                rs.appendRow(v);
            }
            ctx.addResult(std::move(rs));
        });
    }
    // A row of the procedure: keys, quantity, loss rate and loss, knitting loss rate and loss.
    static QStringList row(const QString& date, const QString& item, const QString& firm, const QString& qty, const QString& rate,
                           const QString& loss, const QString& make = "0", const QString& makeLoss = "0")
    {
        using F = queries::RequirementField;
        QStringList r;
        for (int i = 0; i < queries::kRequirementFields; ++i) r << QString();
        const auto put = [&](F f, const QString& v) { r[int(f)] = v; };
        put(F::OrderDate, date);
        put(F::ItemName, item);
        put(F::FirmName, firm);
        put(F::StyleNo, "S");
        put(F::Qty, qty);
        put(F::LossRate, rate);
        put(F::Loss, loss);
        put(F::KnitLossRate, make);
        put(F::KnitLoss, makeLoss);
        return r;
    }
};

TEST_F(KNTQ0113Screen, DefaultsAndFabricGroups)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    QStringList names, codes;
    for (int i = 0; i < s->CBOTG_NAME1->count(); ++i) names << s->CBOTG_NAME1->itemText(i);
    for (int i = 0; i < s->CBOTG_CODE1->count(); ++i) codes << s->CBOTG_CODE1->itemText(i);
    EXPECT_EQ(names, QStringList({"", "JERSEY", "RIB"})) << "the empty row first, then by their order";
    EXPECT_EQ(codes, QStringList({"", "T1", "T2"}));
    EXPECT_EQ(s->CBOTG_NAME1->ListIndex(), -1);
    s->CBOTG_NAME1->setListIndex(2);
    EXPECT_EQ(s->CBOTG_CODE1->Text(), "T2");
    EXPECT_EQ(s->SS->MaxCols(), 19);
    EXPECT_EQ(s->SS->GetText(14, 0), "LOSS%");
    EXPECT_FALSE(s->xPanel3->isVisible());
}

TEST_F(KNTQ0113Screen, PeriodRefusedOrQuestioned)
{
    const struct {
        const char* from;
        const char* to;
        bool asked;
        int answer;
        bool refused;
        bool queried;
    } cases[] = {
        {"2031/01/01", "2031/04/01", false, 0, false, true}, // 90 days
        {"2031/01/01", "2031/04/02", true, platform::ID_NO, false, false},
        {"2031/04/02", "2031/01/01", true, platform::ID_NO, false, false}, // measured absolutely
        {"2031/01/01", "2031/04/02", true, platform::ID_YES, false, true},
        {"2031/01/01", "", false, 0, true, false},
        {"2031/13/01", "2031/03/31", false, 0, true, false},
    };
    for (const auto& c : cases) {
        s->Data_Insert();
        boxes();
        period(c.from, c.to);
        if (c.asked) dialogs.answerMessage(c.answer);
        press(BTN_QUERY);
        const QStringList shown = boxes();
        if (c.refused)
            EXPECT_EQ(shown, QStringList({"조회일자 확인|일자가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오."}))
                << c.from << c.to;
        else if (c.asked)
            EXPECT_EQ(shown, QStringList({"조회 확인|세달 이상의 기간을 조회하면 서버에 무리를 줄수 있으며,     \r\n오래걸리거나, 오류가 "
                                          "발생할 수 있습니다.     \r\n\r\n계속 하시겠습니까?     "}))
                << c.from << c.to;
        else EXPECT_EQ(shown, QStringList()) << c.from << c.to;
        EXPECT_EQ(!s->lblSUM[2]->Caption().isEmpty(), c.queried) << c.from << c.to;
    }
}

TEST_F(KNTQ0113Screen, CallText)
{
    period(" 2031/03/01", "2031/03/31 ");
    s->TxtCust_CODE->setText("0'05");
    s->TXTPO_NO->setText(" P2 ");
    s->CBOTG_NAME1->setListIndex(2);
    EXPECT_EQ(s->fnProcedureText(), " EXEC KNTQ0113 \r\n '2031/03/01', '2031/03/31',  '0''05', 'P2' , 'T2' ");
}

TEST_F(KNTQ0113Screen, SubtotalRowsOverResultSets)
{
    const QString d = "2031/03/02", e = "2031/03/03";
    const struct {
        const char* what;
        std::vector<QStringList> rows;
        QStringList grid;
    } cases[] = {
        {"one row",
         {row(d, "I", "F", "100", "3", "3")},
         {"2031/03/02|I|F|100.00|3.00|3.00||0.00|0.00|", "2031/03/02|I|계|100.00|3.00|3.00|0.00|0.00|0.00|0.00",
          "2031/03/02|품목계||100.00|3.00|3.00|0.00|0.00|0.00|0.00", "일계|||100.00|3.00|3.00|0.00|0.00|0.00|0.00"}},
        {"two firms of one date and item",
         {row(d, "I", "F", "100", "3", "3"), row(d, "I", "G", "300", "5", "15")},
         {"2031/03/02|I|F|100.00|3.00|3.00||0.00|0.00|", "2031/03/02|I|계|100.00|3.00|3.00|0.00|0.00|0.00|0.00", "2031/03/02|I|G|300.00|5.00|15.00||0.00|0.00|",
          "2031/03/02|I|계|300.00|5.00|15.00|0.00|0.00|0.00|0.00", "2031/03/02|품목계||400.00|4.50|18.00|0.00|0.00|0.00|0.00",
          "일계|||400.00|4.50|18.00|0.00|0.00|0.00|0.00"}},
        {"a change of date alone closes all three",
         {row(d, "I", "F", "100", "3", "3"), row(e, "I", "F", "100", "3", "3")},
         {"2031/03/02|I|F|100.00|3.00|3.00||0.00|0.00|", "2031/03/02|I|계|100.00|3.00|3.00|0.00|0.00|0.00|0.00",
          "2031/03/02|품목계||100.00|3.00|3.00|0.00|0.00|0.00|0.00", "일계|||100.00|3.00|3.00|0.00|0.00|0.00|0.00",
          "2031/03/03|I|F|100.00|3.00|3.00||0.00|0.00|", "2031/03/03|I|계|100.00|3.00|3.00|0.00|0.00|0.00|0.00",
          "2031/03/03|품목계||100.00|3.00|3.00|0.00|0.00|0.00|0.00", "일계|||100.00|3.00|3.00|0.00|0.00|0.00|0.00"}},
        {"keys differing by a trailing blank or by case are other groups",
         {row(d, "I", "F", "1", "0", "0"), row(d, "I", "F ", "1", "0", "0"), row(d, "I", "f", "1", "0", "0")},
         {"2031/03/02|I|F|1.00|0.00|0.00||0.00|0.00|", "2031/03/02|I|계|1.00|0.00|0.00|0.00|0.00|0.00|0.00", "2031/03/02|I|F |1.00|0.00|0.00||0.00|0.00|",
          "2031/03/02|I|계|1.00|0.00|0.00|0.00|0.00|0.00|0.00", "2031/03/02|I|f|1.00|0.00|0.00||0.00|0.00|",
          "2031/03/02|I|계|1.00|0.00|0.00|0.00|0.00|0.00|0.00", "2031/03/02|품목계||3.00|0.00|0.00|0.00|0.00|0.00|0.00",
          "일계|||3.00|0.00|0.00|0.00|0.00|0.00|0.00"}},
        {"a zero quantity: the rates 0.00, not the sum of the rows' rates; an empty figure counts 0",
         {row(d, "I", "F", "0", "3", "", "2", "0"), row(d, "I", "F", "", "3", "0", "2", "")},
         {"2031/03/02|I|F|0.00|3.00|||2.00|0.00|", "2031/03/02|I|F||3.00|0.00||2.00||", "2031/03/02|I|계|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
          "2031/03/02|품목계||0.00|0.00|0.00|0.00|0.00|0.00|0.00", "일계|||0.00|0.00|0.00|0.00|0.00|0.00|0.00"}},
    };
    period("2031/03/01", "2031/03/31");
    for (const auto& c : cases) {
        answer(c.rows);
        press(BTN_QUERY);
        EXPECT_EQ(grid(), c.grid) << c.what;
        EXPECT_EQ(s->lblSUM[2]->Caption(), QString("조회레코드수 : %1 건").arg(c.rows.size())) << c.what;
        EXPECT_EQ(boxes(), QStringList()) << c.what;
    }
    // Each level's colours from its caption's column on (the last query: two rows, "계",
    // "품목계", "일계"); the data rows keep the grid's.
    const struct {
        int row, col;
        QColor back;
    } colours[] = {{3, 3, QColor(240, 240, 240)}, {3, 19, QColor(240, 240, 240)}, {4, 2, QColor(220, 220, 220)},
                   {5, 1, QColor(210, 210, 210)}, {5, 19, QColor(210, 210, 210)}};
    for (const auto& c : colours) {
        s->SS->Row = c.row;
        s->SS->Col = c.col;
        EXPECT_EQ(s->SS->BackColor(), c.back) << c.row << "," << c.col;
        EXPECT_EQ(s->SS->ForeColor(), QColor(0, 0, 250)) << c.row << "," << c.col;
    }
    s->SS->Row = 3;
    s->SS->Col = 2;
    EXPECT_NE(s->SS->BackColor(), QColor(240, 240, 240)) << "the keys copied into a \"계\" row keep the grid's colours";
}

TEST_F(KNTQ0113Screen, FixtureMonthLabelsAndEmptyResult)
{
    period("2031/03/01", "2031/03/31");
    press(BTN_QUERY);
    // AAA: four yarn rows, "계", "품목계"; O'NEIL: one row, "계", "품목계"; the day.
    EXPECT_EQ(s->SS->MaxRows(), 4 + 2 + 1 + 2 + 1);
    EXPECT_EQ(s->SS->GetText(1, 10), "일계");
    EXPECT_EQ(s->SS->GetText(13, 10), "600.00");
    EXPECT_EQ(s->SS->GetText(14, 10), "3.60"); // (3.60 + 4 + 3 + 5 + 6) / 600
    EXPECT_EQ(s->lblSUM[0]->Caption(), "조회기간 : 2031/03/01 ~ 2031/03/31");
    EXPECT_EQ(s->lblSUM[1]->Caption(), "조회일시 : 2031/03/14 10:20:30");
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 5 건");
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "10");
    EXPECT_TRUE(s->SS->hasFocus() || QApplication::focusWidget() == nullptr || s->SS->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(s->xPanel3->isVisible());

    period("2031/05/01", "2031/05/31");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 0 건");
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "1");
    EXPECT_FALSE(s->bar.sclSS_MOVE->isEnabled());
}

// The procedure's row, the grid's heads and the subtotals come from one declared order: read by
// their captions, the figures under each head are the ones its caption names, on the data rows
// and on every level row, so a column moved or added in one place only shows here.
TEST_F(KNTQ0113Screen, EachFigureStandsUnderItsCaption)
{
    period("2031/03/01", "2031/03/31");
    press(BTN_QUERY);
    // The column of the n-th head with this caption from the left (0: none).
    const auto under = [&](const QString& caption, int nth = 1) {
        for (int c = 1; c <= s->SS->MaxCols(); ++c)
            if (s->SS->GetText(c, 0) == caption && --nth == 0) return c;
        return 0;
    };
    const int day = under("오더일자"), item = under("품목명"), firm = under("업체명"), kg = under("수량"),
              ratio = under("혼합률%"), qty = under("수량", 2), lossRate = under("LOSS%"), loss = under("LOSS량"),
              required = under("필요량"), makeRate = under("LOSS%", 2), makeLoss = under("편직로스량"),
              order = under("생산지시량");
    for (int c : {day, item, firm, kg, ratio, qty, lossRate, loss, required, makeRate, makeLoss, order}) ASSERT_GT(c, 0);
    // A figure as hundredths, its separators dropped; -1 for an empty cell.
    const auto cents = [&](int c, int r) -> long long {
        const QString t = s->SS->GetText(c, r).remove(',');
        return t.isEmpty() ? -1 : qRound64(t.toDouble() * 100);
    };
    // a x b / 100 to two places, as hundredths
    const auto percent = [](long long a, long long b) { return qRound64(double(a) * double(b) / 10000.0); };
    int data = 0, levels = 0;
    for (int r = 1; r <= s->SS->MaxRows(); ++r) {
        const bool level = s->SS->GetText(firm, r) == "계" || s->SS->GetText(item, r) == "품목계" || s->SS->GetText(day, r) == "일계";
        const QString at = QString("row %1").arg(r);
        EXPECT_EQ(cents(required, r), cents(qty, r) + cents(loss, r)) << at.toStdString();
        EXPECT_EQ(cents(order, r), cents(qty, r) + cents(makeLoss, r)) << at.toStdString();
        if (!level) {
            ++data;
            EXPECT_EQ(cents(qty, r), percent(cents(kg, r), cents(ratio, r))) << at.toStdString();
            EXPECT_EQ(cents(loss, r), percent(cents(qty, r), cents(lossRate, r))) << at.toStdString();
            EXPECT_EQ(cents(makeLoss, r), percent(cents(qty, r), cents(makeRate, r))) << at.toStdString();
            continue;
        }
        ++levels;
        // A level row: the rates are its loss over its quantity; the figures not summed stay empty.
        ASSERT_GT(cents(qty, r), 0) << at.toStdString();
        EXPECT_EQ(cents(lossRate, r), qRound64(double(cents(loss, r)) * 10000 / double(cents(qty, r)))) << at.toStdString();
        EXPECT_EQ(cents(makeRate, r), qRound64(double(cents(makeLoss, r)) * 10000 / double(cents(qty, r)))) << at.toStdString();
        for (int c : {kg, ratio}) EXPECT_EQ(cents(c, r), -1) << at.toStdString() << " column " << c;
    }
    EXPECT_EQ(data, 5);
    EXPECT_EQ(levels, 5);
}

TEST_F(KNTQ0113Screen, NavigatorPagesToTheEndAndFollowsTheReset)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < 40000; ++i) rows.push_back(row("2031/03/02", "I", QString("F%1").arg(i / 2, 5, 10, QChar('0')), "1", "0", "0"));
    answer(rows);
    period("2031/03/01", "2031/03/31");
    press(BTN_QUERY);
    const int total = 40000 + 20000 + 2; // a "계" per firm, the item and the day
    EXPECT_EQ(s->SS->MaxRows(), total);
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), QString::number(total));
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 40000 건");
    EXPECT_EQ(s->SS->GetText(1, total), "일계");
    s->bar.sclSS_MOVE->setValue(s->bar.sclSS_MOVE->maximum());
    EXPECT_EQ(s->SS->TopRow(), total - 25);
    // The reset: one empty row, the navigator refitted to it.
    press(BTN_INSERT);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "1");
    EXPECT_EQ(s->bar.lblSS_COUNT[1]->text(), "1");
    EXPECT_FALSE(s->bar.sclSS_MOVE->isEnabled());
    EXPECT_EQ(s->lblSUM[2]->Caption(), "");
}

TEST_F(KNTQ0113Screen, ExportRefusesAnEmptyGridAndOffersTheDateName)
{
    s->bar.cmdSS_EXCEL->click();
    EXPECT_EQ(boxes(), QStringList({"내보내기|조회된 데이타가 없습니다.     "}));
    period("2031/03/01", "2031/03/31");
    press(BTN_QUERY);
    dialogs.answerSave(std::nullopt);
    s->bar.cmdSS_EXCEL->click();
    QString offered;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::SaveFile) offered = d.dir;
    EXPECT_TRUE(offered.endsWith("20310314 원사반품내역.xlsx")) << offered.toStdString();
    EXPECT_EQ(boxes(), QStringList()) << "a cancelled dialog says nothing";
}

TEST_F(KNTQ0113Screen, LookupsResolveBeforeTheQuery)
{
    period("2031/03/01", "2031/03/31");
    // A full name and Enter: the code without a finder.
    s->txtCust_NAME->setText("O'NEIL");
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0005");
    // The name changed without Enter: the query looks it up first (no name is "AA"; two begin
    // with it: the finder, and AAA chosen).
    s->txtCust_NAME->setText("AA");
    s->txtCust_NAME->setModified(true);
    dialogs.answerFinderByCode("0002", "거래처 찾기");
    press(BTN_QUERY);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 4 건");
    // A style typed whole is looked up among the customer's open styles; a closed one is not
    // found, the finder over the styles beginning with it lists the open ones, nothing chosen
    // empties the box.
    s->TXTSTYLE_NO->setText("ST-1");
    s->TXTSTYLE_NO->setModified(true);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPO_NO->Text(), "P1");
    s->TXTSTYLE_NO->setText("ST_");
    s->TXTSTYLE_NO->setModified(true);
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    QList<platform::ShownDialog> finders;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::Finder) finders << d;
    ASSERT_FALSE(finders.isEmpty());
    EXPECT_EQ(finders.back().rows.size(), 1) << "a typed _ matches itself: ST_1 only";
    // Without a customer the style finder searches the customer '' and lists nothing.
    press(BTN_INSERT);
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyF9);
    finders.clear();
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::Finder) finders << d;
    EXPECT_TRUE(finders.back().rows.isEmpty());
}

TEST_F(KNTQ0113Screen, LeavingANameBoxLooksNothingUp)
{
    // Only Enter and the finder confirm the customer and the style here: leaving either box with
    // a name and no code opens no finder and leaves the text as typed.
    for (cText* box : {s->txtCust_NAME, s->TXTSTYLE_NO}) {
        const int before = int(dialogs.shown().size());
        box->setText("AA");
        box->setModified(true);
        if (box->LostFocus) box->LostFocus();
        EXPECT_EQ(int(dialogs.shown().size()), before) << box->objectName().toStdString();
        EXPECT_EQ(box->Text(), "AA") << box->objectName().toStdString();
    }
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

} // namespace
