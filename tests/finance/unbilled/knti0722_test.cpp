// KNTI0722 as the clerk uses it: the query fills the rows and the totals row and locks the
// conditions, typing recomputes the row with its VAT and the totals, the save writes and queries
// again, Print checks its conditions.
#include <functional>

#include "app/printing/report_call.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "data/row_image.h"
#include "finance/unbilled/KNTI0722.h"
#include "finance/unbilled/unbilled_fixture.h"
#include "gridtools/number_text.h"

namespace {

using namespace financetest;

class Knti0722 : public Unbilled {
public:
    explicit Knti0722(bool sharedDatabase = false) : Unbilled(sharedDatabase) {}
    KNTI0722* open()
    {
        shell().grant("KNTI0722", "1111");
        auto* s = qobject_cast<KNTI0722*>(fnScreenLoad("KNTI0722"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    void query(KNTI0722* s, const QString& cutOff = kCutOff)
    {
        s->txtCust_NAME->setText("Alpha");
        s->TxtCust_CODE->setText("0001");
        s->DatStd_Date->setText(cutOff);
        s->Data_Query();
    }
    static double num(Spread& g, int col, int row) { return fnNumberValue(g.GetText(col, row)); }
    // a cell typed into and left, as the grid reports it
    static void type(Spread& g, int col, int row, const QString& text)
    {
        g.SetText(col, row, text);
        if (g.Change) g.Change(col, row);
    }
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }

private:
    int seen_ = 0;
};

// Only 단가, 미청구 수량, 미청구 금액, 미청구 사유 and 무상구분 take input; every other column of a
// listed round is locked.
TEST_F(Knti0722, OnlyTheEntryColumnsTakeInput)
{
    KNTI0722* s = open();
    ASSERT_NE(s, nullptr);
    query(s);
    Spread& g = *s->SS;
    ASSERT_GE(g.MaxRows(), 2);
    for (int c = 1; c <= g.MaxCols(); ++c) {
        g.Col = c;
        g.Row = 1;
        const bool entry = c == 8 || c == 15 || c == 16 || c == 18 || c == 21;
        EXPECT_EQ(g.Lock(), !entry) << c;
    }
}

// The free-of-charge box of a listed round reads "무상" beside it.
TEST_F(Knti0722, TheFreeOfChargeBoxSaysWhatItMarks)
{
    KNTI0722* s = open();
    ASSERT_NE(s, nullptr);
    query(s);
    Spread& g = *s->SS;
    ASSERT_GE(g.MaxRows(), 2);
    g.Col = KNTI0722::kMark;
    g.Row = 1;
    EXPECT_EQ(g.TypeCheckText(), QStringLiteral("무상"));
}

TEST_F(Knti0722, QueryTypeAndSave)
{
    KNTI0722* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATMONTH->Text(), "2008/03");
    EXPECT_EQ(s->DatStd_Date->Text(), "2008/03/14");
    messages();
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"거래처 누락|거래처가 누락되었습니다. "}));
    query(s);
    EXPECT_EQ(s->FROMDATE->Text(), "2008/03/01");
    Spread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 4) << "three rounds and the totals row";
    EXPECT_EQ(g.GetText(KNTI0722::kStyleNo, 1), "ST-100");
    EXPECT_EQ(num(g, KNTI0722::kNoAskKg, 1), 150);
    EXPECT_EQ(num(g, KNTI0722::kAmount, 4), 1057.5) << "the totals row";
    EXPECT_EQ(g.GetText(KNTI0722::kStyleNo, 4), "합 계");
    EXPECT_FALSE(s->txtCust_NAME->isEnabled());
    EXPECT_FALSE(s->DatStd_Date->isEnabled());

    // the quantity: amount, remaining, VAT and totals follow
    type(g, KNTI0722::kNoAskKg, 1, "100");
    EXPECT_EQ(num(g, KNTI0722::kAmount, 1), 235);
    EXPECT_EQ(num(g, KNTI0722::kRemain, 1), 150);
    EXPECT_EQ(num(g, KNTI0722::kTax, 1), 23.5);
    EXPECT_EQ(num(g, KNTI0722::kNoAskKg, 4), 400);
    // a typed amount: the VAT and the totals follow it, rounded once
    type(g, KNTI0722::kAmount, 1, "240.05");
    EXPECT_EQ(num(g, KNTI0722::kTax, 1), 24.01) << "24.005 to the cent";
    EXPECT_EQ(num(g, KNTI0722::kAmount, 4), 945.05);
    EXPECT_EQ(num(g, KNTI0722::kTax, 4), 59.26);
    type(g, KNTI0722::kPrice, 2, "2.33");
    EXPECT_EQ(num(g, KNTI0722::kAmount, 2), 349.5);
    EXPECT_EQ(g.GetText(0, 2), "U");
    // a new query asks before dropping what was typed; Cancel keeps it
    g.noteUserEdit();
    messages();
    dialogs.answerMessage(platform::ID_CANCEL);
    s->Data_Query();
    EXPECT_EQ(num(g, KNTI0722::kAmount, 1), 240.05) << "typed values stay";
    ASSERT_EQ(messages().size(), 1);
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(rows("SELECT PO_NO, NOASK_KG, NO_ASK_MONEY, NO_ASK_TAX FROM MK_NO_ASK WHERE STD_DATE = '2008/03/20' ORDER BY PO_NO"),
              QStringList({"P1|100|240.05|24.01", "P2|150|349.5|0", "P3|150|352.5|35.25"}));
    EXPECT_EQ(num(g, KNTI0722::kStoredAmount, 1), 240.05) << "queried again";
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"오류|저장할 데이터가 없습니다. "}));

    // a round saved free of charge comes back ticked and unchanged: no "U" from the query's own tick
    g.SetText(KNTI0722::kMark, 3, "1");
    EXPECT_EQ(g.GetText(0, 3), "U");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(g.GetText(KNTI0722::kMark, 3), "1") << "queried again";
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.GetText(0, r), "") << r;
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"오류|저장할 데이터가 없습니다. "}));

    // Insert: conditions open again, the customer kept
    s->Data_Insert();
    EXPECT_TRUE(s->DatStd_Date->isEnabled());
    EXPECT_EQ(s->DatStd_Date->Text(), "2008/03/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    EXPECT_EQ(g.MaxRows(), 1);
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"오류|저장할 데이터가 없습니다. "}));
}

TEST_F(Knti0722, ConditionsAndTheClosedMonth)
{
    KNTI0722* s = open();
    ASSERT_NE(s, nullptr);
    messages();
    s->DatStd_Date->setText("");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList({"미청구일자 누락|미청구일자를 선택하여 주십시오."}));
    s->DatStd_Date->setText("2008/03/20");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList({"거래처 누락|거래처를 선택하여 주십시오."}));
    s->TxtCust_CODE->setText("");
    s->Data_Print();
    EXPECT_EQ(messages(), QStringList({"거래처 누락|거래처를 선택하십시오."}));
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTI0722", s->fnReportRequest()).toStdString(), "");

    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2008/03', '0001', 'Y')"));
    query(s);
    EXPECT_EQ(s->SS->MaxRows(), 4) << "the query itself is not refused";
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"에러|정산 마감된 자료 입니다. "}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_NO_ASK"), "2");
    // a customer with nothing to list: one empty row, the conditions locked all the same
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0009', 'Nil', 'Y', 'Y')"));
    s->Data_Insert();
    s->txtCust_NAME->setText("Nil");
    s->TxtCust_CODE->setText("0009");
    s->DatStd_Date->setText("2008/03/20");
    s->Data_Query();
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_FALSE(s->DatStd_Date->isEnabled());
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"오류|저장할 데이터가 없습니다. "})) << "0009's month is open";
}

class Knti0722TwoWorkstations : public Knti0722 {
public:
    Knti0722TwoWorkstations() : Knti0722(true) {}
    // The month's rows stored afresh and listed on `s`, P1 first.
    void storeAndList(KNTI0722* s)
    {
        ASSERT_TRUE(exec("DELETE FROM MK_NO_ASK WHERE STD_DATE = '2008/03/20'"));
        ASSERT_EQ(save(listing()).kind, UnbilledOutcome::Saved);
        s->Data_Insert();
        query(s);
        ASSERT_EQ(s->SS->GetText(KNTI0722::kPoNo, 1), "P1");
    }
    // P1's stored row, and the condition that picks it.
    const QString row = "SELECT ORDER_KG, CHULGO_KG, NOASK_KG, ASK_UNIT_PRICE, NO_ASK_MONEY, NO_ASK_TAX, ISNULL(NOTE, ''), ASK_GUBN "
                        "FROM MK_NO_ASK WHERE STD_DATE = '2008/03/20' AND PO_NO = 'P1'";
    const QString where = " WHERE STD_DATE = '2008/03/20' AND PO_NO = 'P1'";
};

// Another workstation saved a row after this screen listed it, each time a column this screen's
// save writes but would not have typed: this save, of another column of that row, is refused
// naming the row, and the other's value stays; listed again, it saves and keeps it.
TEST_F(Knti0722TwoWorkstations, ASaveOverARowAnotherWorkstationSavedSinceIsRefusedAndKeepsItsColumns)
{
    const struct {
        const char* name;
        std::function<void(db::DbSession&)> otherWrites;
        int col; // what this screen types into the first row, after the other's save
        const char* typed;
        const char* kept; // the other's value, in `row`'s column
        int keptCol;
    } cases[] = {
        {"미청구 사유 saved there through its own listing",
         [](db::DbSession& other) {
             QString error;
             std::vector<UnbilledRow> l = finance::fnUnbilledListing(other, kFrom, kCutOff, "0001", &error).value_or(std::vector<UnbilledRow>{});
             ASSERT_EQ(l.size(), 3u) << error.toStdString();
             l[0].note = "A의 사유";
             const UnbilledOutcome o = finance::fnUnbilledSave(other, kCutOff, "0001", l, "OTHER");
             ASSERT_EQ(o.kind, UnbilledOutcome::Saved) << o.text.toStdString();
         },
         KNTI0722::kNoAskKg, "120", "A의 사유", 6},
        {"the price changed there", [&](db::DbSession& other) { ASSERT_TRUE(other.ExecuteSql("UPDATE MK_NO_ASK SET ASK_UNIT_PRICE = 2.40" + where)); },
         KNTI0722::kNote, "B의 사유", "2.4", 3},
        {"the VAT changed there", [&](db::DbSession& other) { ASSERT_TRUE(other.ExecuteSql("UPDATE MK_NO_ASK SET NO_ASK_TAX = 30" + where)); },
         KNTI0722::kNote, "B의 사유", "30", 5},
        {"the order kilograms changed there", [&](db::DbSession& other) { ASSERT_TRUE(other.ExecuteSql("UPDATE MK_NO_ASK SET ORDER_KG = 900" + where)); },
         KNTI0722::kNote, "B의 사유", "900", 0},
        {"the shipped kilograms changed there", [&](db::DbSession& other) { ASSERT_TRUE(other.ExecuteSql("UPDATE MK_NO_ASK SET CHULGO_KG = 650" + where)); },
         KNTI0722::kNoAskKg, "120", "650", 1},
    };
    KNTI0722* s = open();
    ASSERT_NE(s, nullptr);
    Spread& g = *s->SS;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(storeAndList(s));
        {
            db::DbSession other(shell().openWorkstation());
            c.otherWrites(other);
        }
        const QString theirs = rows(row).value(0);
        type(g, c.col, 1, c.typed);
        messages();
        s->Data_Save();
        EXPECT_EQ(messages(), QStringList({"저장실패|1번째 줄 (ST-100 1차): " + data::fnChangedByOtherText()}));
        EXPECT_EQ(rows(row).value(0), theirs) << "nothing of this save written";
        EXPECT_EQ(theirs.section('|', c.keptCol, c.keptCol), QString::fromUtf8(c.kept));
        // listed again, the save goes through over what the other left
        s->Data_Insert();
        query(s);
        type(g, c.col, 1, c.typed);
        messages();
        s->Data_Save();
        EXPECT_EQ(messages(), QStringList({"저장완료|자료가 저장되었습니다."}));
        if (c.keptCol == 6 || c.keptCol == 3) {
            EXPECT_EQ(rows(row).value(0).section('|', c.keptCol, c.keptCol), QString::fromUtf8(c.kept)) << "a column this save did not type";
        }
    }
}

// Another workstation's change of the row committed while this save waits for the row's lock:
// the save then reads it, refuses naming the row, and the other's change stays.
TEST_F(Knti0722TwoWorkstations, AChangeCommittedInTheInstantOfTheSaveIsRefused)
{
    const struct {
        const char* name;
        QString otherWrites;
        int col; // what this screen types into the first row, after its listing
        const char* typed;
        const char* kept; // the other's value, in `row`'s column; null: the row gone
        int keptCol;
    } cases[] = {
        {"미청구 사유 changed there", "UPDATE MK_NO_ASK SET NOTE = N'A의 사유', UP_SCODE = 'S1001'" + where, KNTI0722::kNoAskKg, "120",
         "A의 사유", 6},
        {"the price changed there", "UPDATE MK_NO_ASK SET ASK_UNIT_PRICE = 2.40" + where, KNTI0722::kNote, "B의 사유", "2.4", 3},
        {"the row deleted there", "DELETE FROM MK_NO_ASK" + where, KNTI0722::kNote, "B의 사유", nullptr, 0},
    };
    KNTI0722* s = open();
    ASSERT_NE(s, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(storeAndList(s));
        type(*s->SS, c.col, 1, c.typed);
        messages();
        ASSERT_TRUE(shell().execElsewhereDuring({c.otherWrites}, [&] { s->Data_Save(); }));
        EXPECT_EQ(messages(), QStringList({"저장실패|1번째 줄 (ST-100 1차): " + data::fnChangedByOtherText()}));
        const QStringList stored = rows(row);
        if (!c.kept) {
            EXPECT_EQ(stored, QStringList()) << "the row the other deleted is not written again";
        } else {
            EXPECT_EQ(stored.value(0).section('|', c.keptCol, c.keptCol), QString::fromUtf8(c.kept));
        }
    }
}

} // namespace
