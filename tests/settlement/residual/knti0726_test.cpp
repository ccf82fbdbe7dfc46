// KNTI0726: the write-offs or the offsets of a processing date and customer listed, marked by one
// rule after every click, key and "선택해제", and the marked rows saved; the shading of the style
// groups; the refusals of the query and the save.
#include "settlement/residual/residual_fixture.h"
#include "number_refusal.h"
#include "pointer_at_boxes.h"

#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/grid_test_util.h"
#include "controls/labels.h"
#include "data/binding/form_save.h"
#include "settlement/residual/KNTI0726.h"
#include "settlement/residual/residual_stock.h"

#include <QApplication>
#include <QTimer>
#include <optional>

#include "db/registry.h"

namespace {

using namespace residualtest;

class Knti0726 : public ResidualMonth {
public:
    void SetUp() override
    {
        ResidualMonth::SetUp();
        ASSERT_TRUE(save("2024/05/20", {{"0001", "A", "10001", "12.35", "first"}, {"0001", "B", "10001", "-2.10", ""}}))
            << error.toStdString();
        s = open<KNTI0726>("KNTI0726");
        ASSERT_NE(s, nullptr);
    }
    void query(const QString& date)
    {
        s->DATMONTH->setText(date);
        s->TxtCust_CODE->setText("0001");
        s->txtCust_NAME->setText("Alpha");
        s->Data_Query();
    }
    QStringList marks()
    {
        QStringList out;
        Spread& g = *s->CurrentGrid();
        for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(0, r);
        return out;
    }
    QString selection() { return s->lblSEL_CNT->text() + " " + s->lblSEL_TOT->text(); }
    // Saves with `answer` to the question; the boxes shown after it.
    QStringList saveAnswering(int answer)
    {
        dialogs.answerMessage(answer, "수정.삭제를 하시겠습니까?     ");
        s->Data_Save();
        QStringList shown = messages();
        EXPECT_EQ(shown.value(0), "수정.삭제 확인|수정.삭제를 하시겠습니까?     ");
        return shown.mid(1);
    }
    KNTI0726* s = nullptr;
};

TEST_F(Knti0726, WriteOffsAreMarkedByOneRuleAndSaved)
{
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"수정.삭제 확인|수정.삭제할 데이타가 없습니다.     "});
    query("2024/05/20");
    ASSERT_EQ(s->ModeText(), gsModeQuery);
    EXPECT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->SS->GetText(KNTI0726::kStyleNo, 1), "ST-A");
    EXPECT_EQ(s->lblTOT_KG->text(), "10.2500");
    EXPECT_EQ(marks(), (QStringList{"1", "2"}));

    // ticked: "D", counted; moving onto its note cell keeps it ticked and counted
    s->SS_Click(KNTI0726::kStyleNo, 2);
    EXPECT_EQ(marks(), (QStringList{"1", "D"}));
    EXPECT_EQ(selection(), "1 -2.1000");
    EXPECT_TRUE(s->lblSEL_TOT->styleSheet().contains("255, 0, 0")) << "a negative selection is red";
    s->SS_Typed(2, false);
    EXPECT_EQ(marks(), (QStringList{"1", "D"}));
    s->SS_Click(KNTI0726::kStyleNo, 1);
    EXPECT_EQ(selection(), "2 10.2500");
    EXPECT_FALSE(s->lblSEL_TOT->styleSheet().contains("255, 0, 0"));
    s->SS_Click(KNTI0726::kNote, 1); // the note cell is typed into, never ticks
    EXPECT_EQ(selection(), "2 10.2500");

    // a ticked row edited: unticked, "U", recounted at once
    s->SS->SetText(KNTI0726::kNote, 1, "second");
    s->SS_Typed(1, true);
    EXPECT_EQ(marks(), (QStringList{"U", "D"}));
    EXPECT_EQ(selection(), "1 -2.1000");
    // edited, ticked, then released by "선택해제": "U" again
    s->SS_Click(KNTI0726::kStyleNo, 1);
    EXPECT_EQ(marks(), (QStringList{"D", "D"}));
    s->btnButton1->click();
    EXPECT_EQ(marks(), (QStringList{"U", "2"}));
    EXPECT_EQ(selection(), "0 0.0000");
    // typed back to the queried note, blanks aside: the number again
    s->SS->SetText(KNTI0726::kNote, 1, " first ");
    s->SS_Typed(1, true);
    EXPECT_EQ(marks(), (QStringList{"1", "2"}));

    // nothing marked
    EXPECT_EQ(saveAnswering(platform::ID_YES), QStringList{"저장완료|저장할 내용이 없습니다.     "});
    EXPECT_EQ(s->ModeText(), gsModeQuery);

    s->SS->SetText(KNTI0726::kNote, 1, "second");
    s->SS_Typed(1, true);
    s->SS_Click(KNTI0726::kStyleNo, 2);
    EXPECT_EQ(saveAnswering(platform::ID_YES), QStringList{"저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                      "[수정] .......... 1 건\r\n[삭제] .......... 1 건"});
    EXPECT_EQ(writeOffs(), QStringList{"2024/05|2024/05/20|0001|A|10001|12.35|second|TESTER"});
    EXPECT_EQ(lossLines().size(), 1);
    EXPECT_EQ(s->SS->MaxRows(), 1) << "listed again";
    EXPECT_EQ(marks(), QStringList{"1"});
}

// Over typed marks the unsaved-input question is the query's one question, whatever its answer:
// saved or let go, the rows are listed again without "다시 조회하시겠습니까?" after it.
TEST_F(Knti0726, QueryOverTypedMarksAsksOneQuestion)
{
    const struct {
        int answer;
        const char* stored; // the note after the query
    } cases[] = {{platform::ID_NO, "first"}, {platform::ID_YES, "second"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        if (s->ModeText() == gsModeQuery) dialogs.answerMessage(platform::ID_YES, "다시 조회하시겠습니까?");
        query("2024/05/20");
        ASSERT_EQ(s->ModeText(), gsModeQuery);
        messages();
        s->SS->SetText(KNTI0726::kNote, 1, "second");
        s->SS_Typed(1, true);
        s->SS->noteUserEdit();
        ASSERT_TRUE(s->fnHasUnsavedInput());
        dialogs.answerMessage(c.answer, "입력 내용 확인");
        if (c.answer == platform::ID_YES) dialogs.answerMessage(platform::ID_YES, "수정.삭제를 하시겠습니까?     ");
        s->Data_Query();
        for (const QString& m : messages()) EXPECT_FALSE(m.startsWith("조회 확인|")) << m.toStdString();
        EXPECT_EQ(s->ModeText(), gsModeQuery);
        EXPECT_EQ(s->SS->GetText(KNTI0726::kNote, 1), c.stored) << "listed again";
        EXPECT_FALSE(s->fnHasUnsavedInput());
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

// A reset or a switch of mode over typed marks asks the unsaved-input question, from which the
// corrections can be saved; over rows left as listed, the screen's own question. Staying (Cancel
// there, No here) keeps the mode, the rows and their marks; letting them go resets or switches.
TEST_F(Knti0726, ResetOrModeSwitchOverTypedMarksOffersTheSave)
{
    const struct {
        const char* what;
        bool reset; // else the switch to the offsets
        bool noteTyped, ticked;
        int answer;
        const char* title;
        QStringList after; // marks() once answered
        QString mode;
        bool offsets;
    } cases[] = {
        {"reset, note typed", true, true, false, platform::ID_CANCEL, "입력 내용 확인", {"U", "2"}, gsModeQuery, false},
        {"reset, row ticked", true, false, true, platform::ID_CANCEL, "입력 내용 확인", {"1", "D"}, gsModeQuery, false},
        {"reset, row ticked, let go", true, false, true, platform::ID_NO, "입력 내용 확인", {""}, gsModeInsert, false},
        {"reset, nothing marked", true, false, false, platform::ID_NO, "신규 확인", {"1", "2"}, gsModeQuery, false},
        {"switch, note typed", false, true, false, platform::ID_CANCEL, "입력 내용 확인", {"U", "2"}, gsModeQuery, false},
        {"switch, row ticked", false, false, true, platform::ID_CANCEL, "입력 내용 확인", {"1", "D"}, gsModeQuery, false},
        {"switch, note typed, let go", false, true, false, platform::ID_NO, "입력 내용 확인", {""}, gsModeInsert, true},
    };
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (s->ModeText() == gsModeQuery) {
            s->sbMarkSaved();
            dialogs.answerMessage(platform::ID_YES, "조회된 데이타를 지우겠습니까?");
            s->Data_Insert();
        }
        s->optGUBUN[0]->setValue(true);
        query("2024/05/20");
        ASSERT_EQ(marks(), (QStringList{"1", "2"}));
        if (c.noteTyped) {
            gridtest::focusCell(*s, *s->SS, KNTI0726::kNote, 1);
            gridtest::type(*s->SS, "x");
            gridtest::key(*s->SS, Qt::Key_Return);
        }
        if (c.ticked) gridtest::clickCell(*s->SS, KNTI0726::kStyleNo, 2);
        QApplication::processEvents();
        messages();
        dialogs.answerMessage(c.answer);
        if (c.reset) s->Data_Insert();
        else s->optGUBUN[1]->setValue(true);
        EXPECT_EQ(messages().value(0).section(QLatin1Char('|'), 0, 0), QString::fromUtf8(c.title));
        EXPECT_EQ(marks(), c.after);
        EXPECT_EQ(s->ModeText(), c.mode);
        EXPECT_EQ(s->OffsetMode(), c.offsets);
        EXPECT_EQ(s->optGUBUN[1]->Value(), c.offsets);
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST_F(Knti0726, OffsetsAreShadedByStyleAndChangedOrCancelled)
{
    const settlement::OffsetSide c{"C", "1", "10001", "ST-C"};
    const struct {
        settlement::OffsetSide from, to;
        const char* kg;
    } offsets[] = {{a, b, "10"}, {a, c, "4"}, {b, a, "3"}, {c, a, "2"}, {c, b, "1"}};
    for (const auto& o : offsets) {
        db::DbSession db(gobjConnHolder->Connection());
        ASSERT_TRUE(settlement::fnSaveOffset(db, "2024/05/10", "0001", o.from, o.to, o.kg, "TESTER", &error)) << error.toStdString();
    }
    // a mode switch with nothing listed asks nothing
    s->optGUBUN[1]->setValue(true);
    EXPECT_TRUE(s->OffsetMode());
    EXPECT_EQ(s->lTitle6->text(), "상계처리계");
    query("2024/05/10");
    ASSERT_EQ(s->SS1->MaxRows(), 5);
    EXPECT_EQ(s->lblTOT_KG->text(), "20.00");
    QStringList shades;
    for (int r = 1; r <= 5; ++r) {
        s->SS1->Col = KNTI0726::kPStyleNo;
        s->SS1->Row = r;
        shades << s->SS1->GetText(KNTI0726::kPStyleNo, r) + ":" + QString::number(s->SS1->BackColor().blue());
    }
    EXPECT_EQ(shades, (QStringList{"ST-A:128", "ST-A:128", "ST-B:192", "ST-C:128", "ST-C:128"}));

    // a switch with rows listed asks; No keeps the mode and the rows
    dialogs.answerMessage(platform::ID_NO, "조회된 데이타를 지우고 다시 조회하시겠습니까?     ");
    s->optGUBUN[0]->setValue(true);
    EXPECT_EQ(messages(), QStringList{"조회 확인|조회된 데이타를 지우고 다시 조회하시겠습니까?     "});
    EXPECT_TRUE(s->OffsetMode());
    EXPECT_TRUE(s->optGUBUN[1]->Value());
    EXPECT_EQ(s->SS1->MaxRows(), 5);

    // row 1 (A -> B, 10 kg) to 12.5, row 3 (B -> A) cancelled
    s->SS1->SetText(KNTI0726::kYarnKg, 1, "12.5");
    s->SS_Typed(1, true);
    s->SS_Click(KNTI0726::kOSname, 3);
    EXPECT_EQ(marks(), (QStringList{"U", "2", "D", "4", "5"}));
    EXPECT_EQ(selection(), "1 3.00");
    EXPECT_EQ(saveAnswering(platform::ID_YES), QStringList{"저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                      "[수정] .......... 1 건\r\n[삭제] .......... 1 건"});
    EXPECT_EQ(s->SS1->MaxRows(), 4);
    EXPECT_EQ(one("SELECT YARN_KG FROM MK_SETOFF WHERE P_PO_NO = 'A' AND C_PO_NO = 'B'").toDouble(), 12.5);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SETOFF WHERE P_PO_NO = 'B'"), "0");
    EXPECT_EQ(findings(), QStringList());

    // a negative weight is refused as the offset screen refuses it
    s->SS1->SetText(KNTI0726::kYarnKg, 1, "-1");
    s->SS_Typed(1, true);
    EXPECT_EQ(saveAnswering(platform::ID_YES), QStringList{"입력항목 오류|중량을 0보다 작은 값을 입력할 수 없습니다.\n"
                                      "반품 S/#과 입고 S/#를 바꾸고 0보다 큰값으로 입력하십시오."});
    EXPECT_EQ(marks().first(), "U") << "the marks stay after a refusal";
}

TEST_F(Knti0726, TheQueryNeedsItsConditions)
{
    s->DATMONTH->setText("");
    s->Data_Query();
    s->DATMONTH->setText("2024/05/20");
    s->Data_Query();
    EXPECT_EQ(messages(), (QStringList{"정산월 누락|정산월을 입력하여 주십시오.", "업체 누락|업체를 입력하여 주십시오."}));
    // another date of the month lists nothing: the mode stays "추가"
    query("2024/05/21");
    EXPECT_EQ(s->ModeText(), gsModeInsert);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->lblTOT_KG->text(), "0.0000");
}

// The busy panel and the hourglass of the query: shown (and the screen's pending work done once)
// before the statement, gone after it; the hourglass while the save writes, gone before its box.
// A query the database cannot run: the old words, then the database's reason; the rows stay.
TEST_F(Knti0726, AQueryTheDatabaseCannotRunSaysWhyAndKeepsTheRows)
{
    query("2024/05/20");
    ASSERT_EQ(s->SS->MaxRows(), 2);
    messages();
    ASSERT_TRUE(exec("DROP TABLE MK_JANSA_OFF"));
    dialogs.answerMessage(platform::ID_YES, "조회된 데이타를 지우고 다시 조회하시겠습니까?");
    query("2024/05/20");
    const QString words = QStringLiteral("조회실패|조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n");
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith(words)) << shown.join('\n').toStdString();
    EXPECT_GT(shown.last().trimmed().size(), words.trimmed().size()) << "no reason given";
    EXPECT_EQ(s->SS->MaxRows(), 2);
}

TEST_F(Knti0726, TheQueryAndTheSaveShowTheyAreBusy)
{
    const auto pointer = [] { return pointertest::hourglassShown(); };
    std::optional<bool> shown, hourglass;
    // run by the one pass over the pending work before the statement
    QTimer::singleShot(0, s, [&] {
        shown = s->xPanel4->isVisibleTo(s);
        hourglass = pointer();
    });
    query("2024/05/20");
    EXPECT_EQ(shown, std::optional<bool>(true));
    EXPECT_EQ(hourglass, std::optional<bool>(true));
    EXPECT_FALSE(s->xPanel4->isVisibleTo(s));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(s->SS->MaxRows(), 2);

    // the offsets' save: the hourglass while its procedure runs
    {
        db::DbSession db(gobjConnHolder->Connection());
        ASSERT_TRUE(settlement::fnSaveOffset(db, "2024/05/10", "0001", a, b, "10", "TESTER", &error)) << error.toStdString();
    }
    dialogs.answerMessage(platform::ID_YES, "조회된 데이타를 지우고 다시 조회하시겠습니까?");
    s->optGUBUN[1]->setValue(true);
    ASSERT_TRUE(s->OffsetMode());
    query("2024/05/10");
    ASSERT_EQ(s->SS1->MaxRows(), 1);
    ASSERT_EQ(s->ModeText(), gsModeQuery);
    messages();
    s->SS1->SetText(KNTI0726::kYarnKg, 1, "12.5");
    s->SS_Typed(1, true);
    std::optional<bool> saving;
    db::Registry::instance().addProcedure("MAGAM_SETOFF", [&](db::ProcedureContext&) { saving = pointer(); });
    {
        settlementtest::BusyNotingDialogs noting;
        noting.answerMessage(platform::ID_YES, "수정.삭제를 하시겠습니까?");
        s->Data_Save();
        EXPECT_TRUE(noting.boxes.value(1).startsWith("저장완료|저장하였습니다.")) << noting.boxes.join('\n');
        EXPECT_FALSE(noting.boxes.value(1).endsWith(" (busy)"));
    }
    settlement::sbRegisterResidualProcedures(db::Registry::instance());
    EXPECT_EQ(saving, std::optional<bool>(true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
