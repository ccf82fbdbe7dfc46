// KNTI0237, the processing corrections screen: the query, the row marks by clicks and typed
// counts, and a save that gives boxes back and cancels a line.
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>

#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/spread.h"
#include "controls/boxes/text_box.h"
#include "db/registry.h"
#include "masters/masters_fixture.h"
#include "controls/twips.h"
#include "twips_places.h"
#include "number_refusal.h"
#include "controls/grid_test_util.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "yarn/processing/KNTI0237.h"
#include "yarn/processing/processing.h"
#include "yarn/processing/processing_query.h"

namespace {

class LineCorrectionsScreen : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '40', '01', '원사판매')"));
        for (int n = 1; n <= 5; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES "
                                     "('20310301001-000%1', '1', 1, '01', '%2', '3103000100', '3103000001', '0101', '10001', 1, "
                                     "'0201', '0301', 'L-1', 'B', 20.5, '2031/03/01')")
                                 .arg(n)
                                 .arg(n <= 4 ? "A-01" : "A-02")));
        db::DbSession session(gobjConnHolder->Connection());
        yarn::Slip slip{"", "2031/03/10", "01", "0401", "0", "0", "", "", {}};
        for (const char* block : {"A-01", "A-02"})
            slip.rows.push_back({{"0101", "3103000001", "1", "10001", "L-1", "01", block, "20.5"}, "0201", "0301", "B",
                                 4, QString(block) == "A-01" ? "3" : "1"});
        const auto saved = yarn::fnSaveProcessingSlip(session, slip, "TESTER");
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        s = open<KNTI0237>("KNTI0237");
        ASSERT_NE(s, nullptr);
        s->cFromDate->setText("2031/03/01");
        s->TxtCom_Code->setText("0101");
    }
    QString marks()
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            out << s->SS->GetText(0, r) + ":" + s->SS->GetText(KNTI0237::kCount, r) + ":" + s->SS->GetText(KNTI0237::kKg, r) + ":"
                    + s->SS->GetText(KNTI0237::kCancel, r);
        return out.join(" ");
    }
    KNTI0237* s = nullptr;
};

// The grid as the old screen sized it inside its panel at every size: 180 twips narrower and
// 1125 shorter.
TEST_F(LineCorrectionsScreen, GridStandsInItsPanelAsTheOldScreenSizedIt)
{
    twipsplaces::shown(s);
    twipsplaces::atBothSizes(s, [&] {
        const QWidget* panel = s->findChild<QWidget*>(QStringLiteral("xPanel2"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(QStringLiteral("%1 %2").arg(twipsplaces::narrower(panel, s->SS)).arg(twipsplaces::shorter(panel, s->SS)),
                  "180 1125")
            << s->width() << "x" << s->height();
    });
}

// The screen's two panels as the old screen laid them out: 45 twips in from the top and left and
// 90 narrower than the screen, the grid's panel 45 under the conditions and ending 90 above the
// bottom.
TEST_F(LineCorrectionsScreen, PanelsStandWhereTheOldScreenPutThem)
{
    twipsplaces::shown(s);
    EXPECT_EQ(twipsplaces::panelPlaces(s), "45 45 90 | 45 90 45 90");
}

TEST_F(LineCorrectionsScreen, MarksAndSave)
{
    s->Data_Query();
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(marks(), ":3:61.50:0 :1:20.50:0");

    // A click in the count column leaves the row alone; the cancel column toggles it.
    s->SS_Click(KNTI0237::kCount, 1);
    EXPECT_EQ(marks(), ":3:61.50:0 :1:20.50:0");
    s->SS_Click(KNTI0237::kCancel, 2);
    EXPECT_EQ(marks(), ":3:61.50:0 D:1:20.50:1");
    s->SS_Click(KNTI0237::kCancel, 2);
    EXPECT_EQ(marks(), ":3:61.50:0 2:1:20.50:0");

    s->SS->SetText(KNTI0237::kCount, 1, "1");
    s->SS_CountTyped(1);
    s->SS_Click(KNTI0237::kCancel, 2);
    EXPECT_EQ(marks(), "U:1:20.50:0 D:1:20.50:1");
    EXPECT_EQ(s->lblBOX_CNT->text(), "2");

    // Lines of a past slip date: only a user free of the date window changes them; the others are
    // refused before the question, with that one message.
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"날자 오류|과거 데이터는 수정.취소할 수 없습니다.     "}));
    platform::Settings::setOverride("system/superuser", "TESTER");
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"수정.삭제 확인|수정.삭제를 하시겠습니까?     ",
                                    "저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                    "[수정] .......... 1 건\r\n[삭제] .......... 1 건"}));
    EXPECT_EQ(marks(), ":1:20.50:0");
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_BLOCKSTATUS ORDER BY 1"),
              QStringList({"20310301001-0002", "20310301001-0003", "20310301001-0004", "20310301001-0005"}));
}

// A reset or a new query over lines the clerk marked asks the unsaved-input question, from which
// the corrections can be saved; over lines left as read, the screen's own question. Staying
// (Cancel there, No here) keeps the lines and their marks; letting them go empties the grid.
TEST_F(LineCorrectionsScreen, ResetOrQueryOverMarkedLinesOffersTheSave)
{
    const struct {
        const char* what;
        bool reset;
        bool countTyped, cancelTicked;
        int answer;
        const char* title;
        const char* after; // marks() once answered
        const char* mode;
    } cases[] = {
        {"reset, count typed", true, true, false, platform::ID_CANCEL, "입력 내용 확인", "U:2:41.00:0 :1:20.50:0", "조회"},
        {"reset, cancel ticked", true, false, true, platform::ID_CANCEL, "입력 내용 확인", ":3:61.50:0 D:1:20.50:1", "조회"},
        {"reset, cancel ticked, let go", true, false, true, platform::ID_NO, "입력 내용 확인", ":::0", "추가"},
        {"reset, nothing marked", true, false, false, platform::ID_NO, "신규 확인", ":3:61.50:0 :1:20.50:0", "조회"},
        {"query, count typed", false, true, false, platform::ID_CANCEL, "입력 내용 확인", "U:2:41.00:0 :1:20.50:0", "조회"},
        {"query, cancel ticked", false, false, true, platform::ID_CANCEL, "입력 내용 확인", ":3:61.50:0 D:1:20.50:1", "조회"},
        {"query, nothing marked", false, false, false, platform::ID_NO, "조회 확인", ":3:61.50:0 :1:20.50:0", "조회"},
    };
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (s->ModeText() == "조회") {
            s->sbMarkSaved();
            dialogs.answerMessage(platform::ID_YES);
            s->Data_Insert();
        }
        s->cFromDate->setText("2031/03/01");
        s->TxtCom_Code->setText("0101");
        s->Data_Query();
        ASSERT_EQ(marks(), ":3:61.50:0 :1:20.50:0");
        if (c.countTyped) {
            gridtest::focusCell(*s, *s->SS, KNTI0237::kCount, 1);
            gridtest::type(*s->SS, "2");
            gridtest::key(*s->SS, Qt::Key_Return);
        }
        if (c.cancelTicked) gridtest::clickCell(*s->SS, KNTI0237::kCancel, 2);
        QApplication::processEvents();
        boxes();
        dialogs.answerMessage(c.answer);
        if (c.reset) s->Data_Insert();
        else s->Data_Query();
        EXPECT_EQ(boxes().value(0).section(QLatin1Char('|'), 0, 0), QString::fromUtf8(c.title));
        EXPECT_EQ(marks(), c.after);
        EXPECT_EQ(s->ModeText(), c.mode);
    }
}

} // namespace

namespace {

// The style, count and colour boxes ask for what they depend on before a key goes in.
TEST_F(LineCorrectionsScreen, InputChecksOfTheConditionBoxes)
{
    struct Case {
        const char* name;
        bool period;
        QString grade;
        std::function<cText*()> box;
        QString refusal; // "" when the key goes in
    };
    const std::vector<Case> cases = {
        {"style in period mode", true, "", [&] { return s->TXTSTYLE_NO; }, ""},
        {"style in master mode without a customer name", false, "", [&] { return s->TXTSTYLE_NO; },
         "입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "},
        {"count in master mode without a yarn kind", false, "", [&] { return s->txtTHICK_NAME; },
         "입력 확인|번수를 입력하려면 사종이 먼저 입력되어야 합니다.     "},
        {"colour without 선염 or 멜란지", true, "1", [&] { return s->TXTCOLOR; },
         "입력 확인|COLOR를 입력하려면 선염구분이 먼저\r\n멜란지 또는 선염으로 입력되어야 합니다.     "},
        {"colour of 멜란지", true, "3", [&] { return s->TXTCOLOR; }, ""},
        {"colour in master mode", false, "", [&] { return s->TXTCOLOR; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->chkFROM_TO->setChecked(c.period);
        s->CBOYNAME->setListIndex(c.grade.isEmpty() ? -1 : c.grade.toInt());
        cText* box = c.box();
        box->setText("X");
        int key = 'A';
        box->KeyDown(key, 0);
        EXPECT_EQ(boxes(), c.refusal.isEmpty() ? QStringList() : QStringList({c.refusal}));
        EXPECT_EQ(key, c.refusal.isEmpty() ? int('A') : 0);
        EXPECT_EQ(box->Text(), c.refusal.isEmpty() ? "X" : "");
        box->setText({});
    }
}

// Shift, Ctrl or Alt alone type nothing into a checked box: they only begin Shift+Tab back to the
// box its message asks for, or a shortcut (Alt+X closes the screen), so none of them raises the
// message or empties the pair; a letter still does.
TEST_F(LineCorrectionsScreen, KeysThatTypeNothingPassTheCheckedBoxes)
{
    const QString style = "입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     ";
    const QString count = "입력 확인|번수를 입력하려면 사종이 먼저 입력되어야 합니다.     ";
    const QString colour = "입력 확인|COLOR를 입력하려면 선염구분이 먼저\r\n멜란지 또는 선염으로 입력되어야 합니다.     ";
    struct Case {
        const char* name;
        bool period;
        std::function<cText*()> box;
        int key;
        QString refusal; // "" when the key passes
    };
    const std::vector<Case> cases = {
        {"Shift in the style", false, [&] { return s->TXTSTYLE_NO; }, vbKeyShift, ""},
        {"Ctrl in the style", false, [&] { return s->TXTSTYLE_NO; }, vbKeyControl, ""},
        {"Alt in the style", false, [&] { return s->TXTSTYLE_NO; }, vbKeyMenu, ""},
        {"Shift in the count", false, [&] { return s->txtTHICK_NAME; }, vbKeyShift, ""},
        {"Alt in the colour", true, [&] { return s->TXTCOLOR; }, vbKeyMenu, ""},
        {"a letter in the style", false, [&] { return s->TXTSTYLE_NO; }, 'A', style},
        {"a letter in the count", false, [&] { return s->txtTHICK_NAME; }, 'A', count},
        {"a letter in the colour", true, [&] { return s->TXTCOLOR; }, 'A', colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->chkFROM_TO->setChecked(c.period);
        s->CBOYNAME->setListIndex(c.period ? 1 : -1);
        cText* box = c.box();
        box->setText("X");
        boxes();
        int key = c.key;
        box->KeyDown(key, 0);
        EXPECT_EQ(boxes(), c.refusal.isEmpty() ? QStringList() : QStringList({c.refusal}));
        EXPECT_EQ(box->Text(), c.refusal.isEmpty() ? "X" : "");
        box->setText({});
    }
}

// The conditions read in three rows: the brand box beside the lot box, no fourth row of boxes.
TEST_F(LineCorrectionsScreen, TheConditionsStandInThreeRows)
{
    auto* form = qobject_cast<QGridLayout*>(s->TXTBRAND->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    const auto place = [form](QWidget* w) {
        int row = -1, col = -1, rows = 0, cols = 0;
        form->getItemPosition(form->indexOf(w), &row, &col, &rows, &cols);
        return std::pair{row, col};
    };
    const auto [brandRow, brandCol] = place(s->TXTBRAND);
    const auto [lotRow, lotCol] = place(s->TXTLOT_NO);
    EXPECT_EQ(brandRow, lotRow);
    EXPECT_GT(brandCol, lotCol);
    for (int i = 0; i < form->count(); ++i) {
        QWidget* w = form->itemAt(i)->widget();
        if (!w || w->isHidden()) continue;
        EXPECT_LE(place(w).first, 2) << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

// The key the style box refuses without a customer is refused whole: typed as a keyboard types it,
// each press and release to the widget with the focus at that moment, and before the refusal shows,
// none of it reaches the customer box the refusal moved the focus to. The refusal shows once.
TEST_F(LineCorrectionsScreen, TheKeyTheStyleBoxRefusesReachesNoOtherBox)
{
    using Keys = QList<std::pair<Qt::Key, bool>>; // the key, pressed (else released)
    const struct {
        const char* name;
        Keys keys;
    } cases[] = {
        {"Shift+K", {{Qt::Key_Shift, true}, {Qt::Key_K, true}, {Qt::Key_K, false}, {Qt::Key_Shift, false}}},
        {"k", {{Qt::Key_K, true}, {Qt::Key_K, false}}},
        {"k typed twice", {{Qt::Key_K, true}, {Qt::Key_K, false}, {Qt::Key_K, true}, {Qt::Key_K, false}}},
        {"a digit held down", {{Qt::Key_7, true}, {Qt::Key_7, true}, {Qt::Key_7, true}, {Qt::Key_7, false}}},
    };
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->chkFROM_TO->setChecked(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->txtCOM_NAME->setText({});
        s->TXTSTYLE_NO->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), s->TXTSTYLE_NO->focusProxy() ? s->TXTSTYLE_NO->focusProxy() : s->TXTSTYLE_NO);
        boxes();
        bool shift = false, down = false;
        for (const auto& [key, press] : c.keys) {
            if (key == Qt::Key_Shift) shift = press;
            const Qt::KeyboardModifiers mods = shift || key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier;
            QString text;
            if (key == Qt::Key_K) text = shift ? QStringLiteral("K") : QStringLiteral("k");
            if (key == Qt::Key_7) text = QStringLiteral("7");
            const bool again = press && down && key != Qt::Key_Shift && key == Qt::Key_7;
            if (key != Qt::Key_Shift) down = press;
            QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, mods, text, again);
            QApplication::sendEvent(QApplication::focusWidget(), &e);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes(), QStringList{"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "});
        EXPECT_EQ(s->txtCOM_NAME->Text(), "") << "nothing of the refused key in the customer box";
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
        EXPECT_TRUE(s->txtCOM_NAME->hasFocus() || s->txtCOM_NAME->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST_F(LineCorrectionsScreen, PeriodSwitchAndLeavingTheBoxes)
{
    const auto buttons = [&] {
        return QString("%1%2%3").arg(s->TXTLOT_NO->isdicbtn()).arg(s->TXTCOLOR->isdicbtn()).arg(s->TXTPAPER_NO->isdicbtn());
    };
    EXPECT_EQ(buttons(), "111");
    s->TXTLOT_NO->setText("L-1");
    s->chkFROM_TO->setValue(0);
    EXPECT_EQ(buttons(), "000") << "the period lookups offer no button without the period";
    EXPECT_EQ(s->TXTLOT_NO->Text(), "L-1") << "nothing cleared";
    s->TXTLOT_NO->LostFocus();
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "") << "no lot lookup without the period";
    s->chkFROM_TO->setValue(1);
    EXPECT_EQ(buttons(), "111");

    // Leaving a box looks its name up in the period's lines.
    s->TXTLOT_NO->LostFocus();
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L-1");
    s->TXTBRAND->setText("X");
    dialogs.answerFinder(std::nullopt, "BRAND 찾기");
    s->TXTBRAND->LostFocus();
    EXPECT_EQ(s->TXTBRAND->Text(), "") << "a brand of no line: emptied after the finder";
    s->TXTBRAND->LostFocus();
    EXPECT_EQ(s->TXTBRAND1->Text(), "");
}

// Enter on a typed name that finds nothing, the finder closed without a choice: the box is
// emptied and keeps the focus for the name to be typed again, where Enter otherwise moves on.
TEST_F(LineCorrectionsScreen, EnterOnANameFoundNowhereKeepsTheFocus)
{
    struct Case {
        const char* name;
        std::function<cText*()> box;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"customer", [&] { return s->txtCOM_NAME; }, "업체 찾기 "},
        {"brand", [&] { return s->TXTBRAND; }, "BRAND 찾기"},
        {"sale-to", [&] { return s->txtSALE_NAME; }, "판매처 찾기"},
    };
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cText* box = c.box();
        box->setFocus();
        box->setText("ZZ");
        dialogs.answerFinder(std::nullopt, c.title);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(QApplication::focusWidget(), &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(QApplication::focusWidget(), &up);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->Text(), "");
        EXPECT_TRUE(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
    }
}

// A count typed key by key: a number only begun ("-") breaks nothing and shows nothing; the whole
// number then gives the line's weight.
TEST_F(LineCorrectionsScreen, ACountTypedKeyByKey)
{
    s->Data_Query();
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SS->setFocus();
    s->SS->SetActiveCell(KNTI0237::kCount, 1);
    boxes();
    gridtest::type(*s->SS, "-");
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(marks(), ":-:61.50:0 :1:20.50:0") << "the weight and the marks wait for a number";
    gridtest::key(*s->SS, Qt::Key_Backspace);
    gridtest::type(*s->SS, "2");
    EXPECT_EQ(s->SS->GetText(KNTI0237::kKg, 1), "41.00");
    gridtest::key(*s->SS, Qt::Key_Escape);
}

// The lines come from the server's procedure with the sixteen conditions in their order, so a
// procedure kept on the server answers the screen.
TEST_F(LineCorrectionsScreen, TheQueryAsksTheServersProcedure)
{
    std::vector<std::string> args;
    db::Registry::instance().addProcedure("KNTI0237", [&](db::ProcedureContext& ctx) {
        for (std::size_t i = 0; i < ctx.args().size(); ++i) args.push_back(ctx.arg(i));
        ctx.addQuery("SELECT '2031/03/10', '0101', 'X', 'S', '1', 'W', '10001', 'Y', '0201', 'I', '0301', 'P', 'B', "
                     "'L''1', '01', 'A-01', 'A', '', '', 20.5, 2, 41, '2031031001', '0', 2, '3103000001'");
    });
    s->TXTLOT_NO1->setText(" L'1 ");
    s->Data_Query();
    yarn::sbRegisterProcessingProcedures(db::Registry::instance());
    const std::vector<std::string> expected = {"2031/03/01", s->cToDate->Text().toStdString(), "0101", "", "", "", "", "",
                                               "L'1", "", "", "", "", "", "", s->CBOSALE_CODE->Text().toStdString()};
    EXPECT_EQ(args, expected);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0237::kLot, 1), "L'1");
    EXPECT_EQ(s->ModeText(), "조회");
}

} // namespace

namespace {

// The reset puts the mill's own code "0001" back behind the customer box: the box must not go on
// showing the customer chosen before, or the next query lists the mill's lines under that name.
TEST_F(LineCorrectionsScreen, TheResetLeavesNoOtherCustomerShownOverTheMillsCode)
{
    const struct {
        const char* what;
        bool queried;
    } cases[] = {{"nothing queried", false}, {"after a query", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->cFromDate->setText("2031/03/01");
        s->txtCOM_NAME->setText("거래처 0101");
        s->TxtCom_Code->setText("0101");
        if (c.queried) {
            s->Data_Query();
            ASSERT_EQ(s->ModeText(), "조회");
            dialogs.answerMessage(platform::ID_YES);
        }
        s->Data_Insert();
        boxes();
        EXPECT_EQ(s->TxtCom_Code->Text(), "0001");
        EXPECT_EQ(s->txtCOM_NAME->Text(), "");
    }
}

// The cells the clerk acts on, the count he types and the cancel box he clicks, stay white on the
// queried lines; every other shown column carries the pale yellow of cells that take nothing.
TEST_F(LineCorrectionsScreen, OnlyTheCountAndTheCancelBoxAreWhite)
{
    s->Data_Query();
    ASSERT_EQ(s->ModeText(), "조회");
    const QColor yellow(255, 255, 202), white(255, 255, 255);
    const struct {
        int col;
        QColor colour;
    } cases[] = {{KNTI0237::kDate, yellow}, {KNTI0237::kLot, yellow}, {KNTI0237::kBoxKg, yellow},
                 {KNTI0237::kKg, yellow},   {KNTI0237::kPaper, yellow}, {KNTI0237::kCount, white},
                 {KNTI0237::kCancel, white}};
    for (const auto& c : cases)
        for (int row = 1; row <= s->SS->MaxRows(); ++row) {
            s->SS->Col = c.col;
            s->SS->Row = row;
            EXPECT_EQ(s->SS->BackColor(), c.colour) << "column " << c.col << " row " << row;
        }
}

// A line of a month settled for its customer is refused before the question, as the date window
// is, with the writer's own words: the clerk is not asked to confirm a save that cannot be made.
// The lines stay as marked and nothing is written.
TEST_F(LineCorrectionsScreen, AClosedMonthIsToldBeforeTheQuestion)
{
    platform::Settings::setOverride("system/superuser", "TESTER");
    s->Data_Query();
    s->SS->SetText(KNTI0237::kCount, 1, "1");
    s->SS_CountTyped(1);
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('2031/03/10', '0101'), '0101', 'Y'"));
    const QStringList before = rows("SELECT PAPER_NO, BOX_CNT, YARN_KG FROM MK_HS_YARN_SUB ORDER BY 1, 2");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장실패|2031/03/10 0101: 정산 마감된 자료 입니다. " + gsMsgNotSaved()}));
    EXPECT_EQ(marks(), "U:1:20.50:0 :1:20.50:0");
    EXPECT_EQ(rows("SELECT PAPER_NO, BOX_CNT, YARN_KG FROM MK_HS_YARN_SUB ORDER BY 1, 2"), before);
}

} // namespace
