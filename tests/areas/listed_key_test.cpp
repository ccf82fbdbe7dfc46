// The saves that act on rows a query listed while they take a key (a month, a day, a customer)
// from a condition box: a box changed after the query leaves the rows of its former value, and
// the save refuses them, naming the box and giving it the focus, before it asks or writes anything.
#include <QApplication>
#include <QDate>
#include <functional>
#include <gtest/gtest.h>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "areas/demo_screens_fixture.h"
#include "controls/boxes/combo_box.h"
#include "controls/buttons.h"
#include "controls/boxes/line_box.h"
#include "controls/grid/spread.h"
#include "data/database_clock.h"
#include "db/db_session.h"

namespace listed_key_test {

class ListedKey : public DemoScreensTest {
protected:
    void SetUp() override
    {
        DemoScreensTest::SetUp();
        QApplication::setActiveWindow(gfrmMain);
    }
    QString one(const QString& sql)
    {
        db::DbSession s(shell->session().connection());
        if (!s.OpenResult(sql) || s.EOF()) return {};
        const QString v = s.GData(0).trimmed();
        s.MClose();
        return v;
    }
    template <class T = controls::LineBox>
    static T* child(Screen* screen, const char* name)
    {
        return screen->findChild<T*>(QLatin1String(name));
    }
};

// The box and what goes into it after the query.
struct ListedCase {
    const char* screen;
    const char* changed;   // the condition box set again after the query
    const char* focused;   // the box the refusal gives the focus to
    const char* caption;   // the box's caption, named in the refusal
    const char* written;   // a table the save would write to, left as it was (or empty)
};

TEST_F(ListedKey, ASaveOverRowsListedUnderAnotherValueOfTheBoxIsRefused)
{
    const QString today = data::fnDatabaseTodayText();
    const QDate day = QDate::fromString(today, QStringLiteral("yyyy/MM/dd"));
    ASSERT_TRUE(day.isValid()) << today.toStdString();
    const QString lastMonth = day.addDays(-day.day()).toString(QStringLiteral("yyyy/MM/dd"));
    const QString yesterday = day.addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    // A customer in trade with yarn left on an open style in the last month settled.
    const QString customer = one(QStringLiteral(
        "SELECT MIN(Y.COM_CODE) FROM MK_MONTH_YARN Y JOIN TSL15 T ON T.CODE = Y.COM_CODE JOIN MK_JSTYLE J ON J.COM_CODE = Y.COM_CODE "
        "AND J.PO_NO = Y.PO_NO WHERE Y.YYYYMM = (SELECT MAX(YYYYMM) FROM MK_MONTH_YARN) AND Y.WOLMAL_KG > 1 AND T.SELL_COM = 'Y' "
        "AND T.TRANS_GUBUN = 'Y'"));
    ASSERT_FALSE(customer.isEmpty());
    const QString otherCustomer = one(QStringLiteral("SELECT MIN(CODE) FROM TSL15 WHERE SELL_COM = 'Y' AND CODE <> '%1'").arg(customer));

    struct Case {
        ListedCase c;
        std::function<void(Screen*)> list;  // conditions set, rows listed (and one taken up)
        QString value;                      // what the box gets after the query
        std::function<void(Screen*)> save = [](Screen* s) { s->Data_Save(); };
    };
    const auto residual = [&](Screen* s) {
        child(s, "DATMONTH")->setText(today);
        child(s, "TxtCust_CODE")->setText(customer);
        s->Data_Query();
        // a row ticked by a click, as the save writes off
        child<fpSpread>(s, "SS")->Click(7, 1);
    };
    const auto orders = [&](Screen* s) {
        child(s, "NOWDate")->setText(today);
        s->Data_Query();
    };
    const auto rolls = [&](Screen* s) {
        child(s, "NOWDate")->setText(today);
        s->Data_Query();
        child<fpSpread>(s, "SS1")->Click(1, 1);
    };
    const auto inspections = [&](Screen* s) {
        child(s, "DATCheck_Date")->setText(yesterday);
        s->Data_Query();
    };
    // A style's worksheet changes.
    const QString changedCustomer = one(QStringLiteral("SELECT MIN(COM_CODE) FROM MK_WS_CHANGE"));
    const QString changedPo = one(QStringLiteral("SELECT MIN(PO_NO) FROM MK_WS_CHANGE WHERE COM_CODE = '%1'").arg(changedCustomer));
    const QString changedStyle = one(QStringLiteral("SELECT MIN(STYLE_NO) FROM MK_JSTYLE WHERE COM_CODE = '%1' AND PO_NO = '%2'")
                                         .arg(changedCustomer, changedPo));
    const QString otherPo =
        one(QStringLiteral("SELECT MIN(PO_NO) FROM MK_JSTYLE WHERE COM_CODE = '%1' AND PO_NO <> '%2'").arg(changedCustomer, changedPo));
    const QString otherWsCustomer = one(QStringLiteral("SELECT MIN(CODE) FROM TSL15 WHERE SELL_COM = 'Y' AND CODE <> '%1'").arg(changedCustomer));
    ASSERT_FALSE(changedPo.isEmpty());
    const auto wsChanges = [&](Screen* s) {
        child(s, "TxtCust_CODE")->setText(changedCustomer);
        child(s, "TXTSTYLE_NO")->setText(changedStyle);
        child(s, "TXTSTYLE_NO1")->setText(changedStyle);
        child(s, "TXTPO_NO")->setText(changedPo);
        s->Data_Query();
    };
    // A produced roll's source (customer, style, worksheet, combination) on its day, listed.
    const QString rollDay = one(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE WHERE JOB_DATE < '%1'").arg(today));
    const QString roll = one(QStringLiteral("SELECT MIN(ROLL_NUM) FROM MK_DAYMAKE WHERE JOB_DATE = '%1'").arg(rollDay));
    const auto ofRoll = [&](const char* column) {
        return one(QStringLiteral("SELECT O.%1 FROM MK_DAYMAKE R JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = "
                                  "R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL WHERE R.ROLL_NUM = '%2'")
                       .arg(QLatin1String(column), roll));
    };
    const QString rollCustomer = ofRoll("COM_CODE"), rollPo = ofRoll("PO_NO"), rollWs = ofRoll("WS_SERL"), rollName = ofRoll("NAME_NO");
    ASSERT_FALSE(rollPo.isEmpty()) << roll.toStdString();
    const QString rollOtherPo =
        one(QStringLiteral("SELECT MIN(PO_NO) FROM MK_JSTYLE WHERE COM_CODE = '%1' AND PO_NO <> '%2'").arg(rollCustomer, rollPo));
    const auto pick = [](ComboBox* codes, const QString& code) {
        for (int i = 0; i < codes->ListCount(); ++i)
            if (codes->List(i).trimmed() == code) codes->setListIndex(i);
    };
    const auto rollSource = [&](Screen* s) {
        child(s, "DATNOWDate")->setText(rollDay);
        child(s, "DATNOWDate2")->setText(rollDay);
        child(s, "TxtCust_CODE")->setText(rollCustomer);
        child(s, "TXTPO_NO")->setText(rollPo);
        child<ComboBox>(s, "CBOWS_NAME")->GotFocus();
        pick(child<ComboBox>(s, "CBOWS_SERL"), rollWs);
        child<ComboBox>(s, "CBOGUBUN_NAME")->GotFocus();
        pick(child<ComboBox>(s, "CBONAME_NO"), rollName);
        s->Data_Query();
    };
    const auto correct = [](Screen* s) { child<controls::CaptionButton>(s, "BTNSAVE")->Click(); };
    const Case cases[] = {
        {{"KNTI0720", "DATMONTH", "DATMONTH", "처리일자", "MK_JANSA_OFF"}, residual, lastMonth},
        {{"KNTI0720", "TxtCust_CODE", "txtCust_NAME", "업체명", "MK_JANSA_OFF"}, residual, otherCustomer},
        {{"KNTI0303", "NOWDate", "NOWDate", "일자", ""}, orders, yesterday},
        {{"KNTI0302", "NOWDate", "NOWDate", "생산일자", "MK_DAYMAKE"}, rolls, yesterday},
        {{"KNTI0510", "DATCheck_Date", "DATCheck_Date", "검단일자", "MK_CHECK"}, inspections, today},
        {{"KNTI02041", "TXTPO_NO", "TXTSTYLE_NO", "STYLE NO", "MK_WS_CHANGE"}, wsChanges, otherPo},
        {{"KNTI02041", "TxtCust_CODE", "txtCust_NAME", "거래처명", "MK_WS_CHANGE"}, wsChanges, otherWsCustomer},
        {{"KNTI0241", "TXTPO_NO", "TXTSTYLE_NO", "STYLE NO", "MK_SMAKE_CONV"}, rollSource, rollOtherPo, correct},
        {{"KNTI0241", "DATNOWDate", "DATNOWDate", "조회기간", "MK_SMAKE_CONV"}, rollSource, today, correct},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.c.screen), QLatin1String(k.c.changed)).toStdString());
        Screen* screen = fnScreenLoad(QLatin1String(k.c.screen));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        k.list(screen);
        settle();
        // The query's progress box handed the window back (a window manager does it on its own).
        QApplication::setActiveWindow(gfrmMain);
        auto* grid = child<Spread>(screen, "SS");
        ASSERT_NE(grid, nullptr);
        bool listed = false;
        for (int c = 1; c <= 10; ++c) listed = listed || !grid->GetText(c, 1).trimmed().isEmpty();
        ASSERT_TRUE(listed) << "no rows listed";
        const QString table = QLatin1String(k.c.written);
        const QString before = table.isEmpty() ? QString() : one(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        child(screen, k.c.changed)->setText(k.value);
        settle();
        const qsizetype shown = dialogs.shown().size();
        k.save(screen);
        settle();
        ASSERT_GT(dialogs.shown().size(), shown) << "the save said nothing";
        const platform::ShownDialog& first = dialogs.shown()[shown];
        EXPECT_TRUE(first.text.contains(QString::fromUtf8(k.c.caption)) && first.title.contains(QString::fromUtf8(k.c.caption)))
            << first.title.toStdString() << ": " << first.text.toStdString();
        EXPECT_EQ(dialogs.shown().size(), shown + 1) << "more than the refusal was shown";
        QWidget* focus = QApplication::focusWidget();
        auto* box = child<QWidget>(screen, k.c.focused);
        EXPECT_TRUE(focus && box && (focus == box || box->isAncestorOf(focus)))
            << (focus ? focus->objectName().toStdString() : std::string("(none)"));
        if (!table.isEmpty()) {
            EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM ") + table), before);
        }
        screen->sbMarkSaved();
        screen->Unload();
        settle();
    }
}

} // namespace listed_key_test
