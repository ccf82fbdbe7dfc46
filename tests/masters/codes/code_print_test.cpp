// The common code list print: opened modally from KNTI0001's Print, its rights check, the group
// lookups of its two boxes, and the report it previews with the range typed.
#include "app/printing/report_call.h"
#include "masters/masters_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/registry_values.h"
#include "app/printing/report_run.h"
#include "app/printing/report_view.h"
#include "app/printing/screen_modal.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "masters/codes/KNTI0001.h"
#include "masters/codes/KNTR0001.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "report/report.h"
#include "report/report_fixture.h"

namespace {

using namespace masterstest;

// Starts every test with the code screen KNTI0001 open and the print dialog's right granted, over
// a temporary folder that holds both the registry file and the report.
class CodePrintTest : public MastersTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The report is copied under the folder that REG_HTTPLOC names below, so the preview
        // depends on nothing installed on the machine.
        const QString web = tmp.filePath("web/SORPT_VIET");
        QDir().mkpath(web);
        ASSERT_TRUE(QFile::copy(report_fixture::reportPath("RHU01021"), web + "/RHU01021.RPT"));
        // The same path that KNT_REGISTRY was given when the fixture was built. The values are
        // written and synced before the screen is opened, so they are in place for whatever reads
        // them from then on.
        platform::RegistryWriter writer(tmp.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", tmp.filePath("app"));
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
        ASSERT_TRUE(writer.sync());
        platform::Settings::setOverride("system/superuser", "ADMIN");
        // Area 10 has a group 13 too, with another name: a lookup or report that forgot the area
        // would bring up "다른 영역".
        ASSERT_TRUE(exec("INSERT INTO TCF01 VALUES ('30', '04', '결재방법'), ('30', '13', '샘플상태'), "
                         "('30', '20', '부위구분'), ('10', '13', '다른 영역')"));
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                         "('30', '04', '001', '현금'), ('30', '13', '01', '진행중'), ('30', '13', '02', '완료'), "
                         "('30', '20', '01', '몸판'), ('10', '13', '01', '다른 영역')"));
        ASSERT_TRUE(shell_->grant("KNTR0001", "0001"));
        codes = open<KNTI0001>("KNTI0001");
        ASSERT_NE(codes, nullptr);
    }
    // Presses Print on the code screen; `interact` works the print dialog.
    void print(const std::function<void(KNTR0001&)>& interact)
    {
        // The answer is set before Print is pressed, because the dialog is modal and the press
        // does not return until it is closed. The callback works the dialog in the meantime; if no
        // dialog opens, the expectations in `interact` never run.
        dialogs.answerWindow([&](QDialog& dialog) {
            auto* screen = dialog.findChild<KNTR0001*>();
            // Leaves the callback alone, not the test that called print().
            ASSERT_NE(screen, nullptr);
            interact(*screen);
        });
        press(BTN_PRINT);
    }
    // The groups and codes the report read, as "group:code" in its order.
    static QStringList reportRows()
    {
        QStringList out;
        // No report yet means no rows, so a print that never ran fails on the comparison rather
        // than on a null pointer.
        if (!gobjReport) return out;
        const report::ReportData& data = gobjReport->data();
        // Columns are found by name, so the check does not depend on their order in the report's
        // data.
        const int group = data.column("BULRU_CODE");
        const int code = data.column("CLASS_CODE");
        for (const auto& row : data.rows) out << db::valueToQString(row[group]) + ":" + db::valueToQString(row[code]);
        return out;
    }
    QStringList useLog() { return rows("SELECT PGM_ID + '|' + INS_SCODE FROM MK_PRT_USE"); }

    // Must stay declared before `registry`, whose initializer asks it for a path: members are
    // built in the order of their declaration.
    QTemporaryDir tmp;
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
    KNTI0001* codes = nullptr;
};

TEST_F(CodePrintTest, PreviewsTheCodesOfTheGroupsTyped)
{
    // Set inside the preview's callback and checked at the end; without it the test could pass
    // over a preview that never opened.
    bool viewed = false;
    print([&](KNTR0001& dialog) {
        EXPECT_EQ(gfrmMain->StsBar->PanelText(4), "KNTR0001") << "activated with its own name";
        EXPECT_TRUE(dialog.OptScreen->Value());
        EXPECT_EQ(dialog.cPrtDevice->Text(), "윈도우즈 기본프린터");
        dialog.TxtBulru_Code[0]->setText("13");
        // Setting the text does not stand in for leaving the box, so the handler that looks up the
        // group's name is called here.
        dialog.TxtBulru_Code_LostFocus(0);
        EXPECT_EQ(dialog.TxtBulru_Name[0]->Text(), "샘플상태") << "the group of area 30";
        // A second answer, set from within the first: the preview opens while the print dialog is
        // still up, so this has to be in place before CmdPrint is clicked.
        dialogs.answerWindow([&](QDialog& view) {
            viewed = true;
            auto* viewer = dynamic_cast<FrmRptView*>(&view);
            ASSERT_NE(viewer, nullptr);
            EXPECT_EQ(viewer->CRViewer1->zoomLevel(), 100) << "the code list sets no zoom";
            // With KNT_SCREENSHOT_DIR set, the preview is kept there to look at.
            if (const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR"); !dir.isEmpty()) {
                view.resize(1100, 800);
                QCoreApplication::processEvents();
                view.grab().save(dir + "/RHU01021.png");
            }
        });
        // Compares the undeclared part of the dialog's request with an empty text, so that a
        // failure prints what was left undeclared.
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTR0001", dialog.fnReportRequest()).toStdString(), "");
        dialog.CmdPrint->click();
    });
    EXPECT_TRUE(viewed);
    ASSERT_TRUE(gobjReport);
    EXPECT_EQ(gobjReport->name(), "RHU01021");
    // The three parameters are the area, the first group and the last group.
    EXPECT_EQ(gobjReport->parameterValue(1), "30");
    EXPECT_EQ(gobjReport->parameterValue(2), "13");
    EXPECT_EQ(gobjReport->parameterValue(3), "99") << "an empty last group reaches to 99";
    // From 13 to 99 in area 30: group 04 lies below the range, and the 13:01 of area 10 would show
    // as a second 13:01 if the area were not applied.
    EXPECT_EQ(reportRows(), (QStringList{"13:01", "13:02", "20:01"}));
    const report::PrintContext here;
    EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("PGM_ID", here)), "KNTR0001");
    EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("USER_NAME", here)), "시험 사용자");
    EXPECT_EQ(useLog(), (QStringList{"RHU01021|TESTER"}));
    // No override cursor may be left on the application once the print is over.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CodePrintTest, BothBoxesEmptyGiveTheWidestRangeAndUnknownGroupsStayAsTyped)
{
    print([&](KNTR0001& dialog) {
        // Area 30 has the groups 04, 13 and 20, so 15 finds no name; the box keeps it and the name
        // stays blank.
        dialog.TxtBulru_Code[1]->setText("15");
        dialog.TxtBulru_Code_LostFocus(1);
        EXPECT_EQ(dialog.TxtBulru_Code[1]->Text(), "15");
        EXPECT_EQ(dialog.TxtBulru_Name[1]->Text(), "");
        dialog.TxtBulru_Code[1]->setText("");
        // Takes the preview and does nothing in it; the report is examined after the dialog has
        // gone.
        dialogs.answerWindow([](QDialog&) {});
        dialog.CmdPrint_Click();
    });
    // A blank sorts before every digit, so " " to "99" takes in all three groups, 04 included.
    EXPECT_EQ(gobjReport->parameterValue(2), " ");
    EXPECT_EQ(gobjReport->parameterValue(3), "99");
    EXPECT_EQ(reportRows(), (QStringList{"04:001", "13:01", "13:02", "20:01"}));
}

TEST_F(CodePrintTest, TheFinderFillsABoxAndExitClosesTheDialog)
{
    print([&](KNTR0001& dialog) {
        // Set before the request, since the finder is answered while FindRequest runs.
        dialogs.answerFinderByCode("20", "분류코드 찾기");
        dialog.TxtBulru_Code[0]->FindRequest();
        EXPECT_EQ(dialog.TxtBulru_Code[0]->Text(), "20");
        EXPECT_EQ(dialog.TxtBulru_Name[0]->Text(), "부위구분");
        EXPECT_EQ(dialogs.shown().last().rows.size(), 3) << "the groups of area 30 only";
        // A plain QDialog is rejected by Escape, so the dialog has to hold the key back itself.
        QTest::keyClick(dialog.window(), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isLoaded()) << "Escape does nothing";
        dialog.CmdExit->click();
        EXPECT_FALSE(dialog.isLoaded());
    });
    EXPECT_TRUE(codes->isLoaded()) << "the code screen underneath stays";
}

// The function keys typed in the print dialog reach no operation of the code screen behind it:
// its Save would run under the dialog, its Print open the dialog again over itself.
TEST_F(CodePrintTest, FunctionKeysInTheDialogReachNothingBehindIt)
{
    // A group is chosen first, so that the code screen behind has codes loaded and a key that got
    // through would have something to work on.
    ASSERT_TRUE(codes->TrvBulru->SelectNode("B13"));
    codes->TrvBulru_Click();
    // Reading the boxes also empties the list, so the check after the print sees only what the
    // keys brought up.
    boxes();
    print([&](KNTR0001& dialog) {
        dialog.TxtBulru_Code[0]->setFocus();
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_F5, Qt::NoModifier}, {Qt::Key_F10, Qt::NoModifier},
                                             {Qt::Key_P, Qt::ControlModifier}, {Qt::Key_F2, Qt::NoModifier}})
            QTest::keyClick(dialog.TxtBulru_Code[0], key, modifiers);
        EXPECT_TRUE(dialog.isLoaded());
        dialog.CmdExit->click();
    });
    EXPECT_EQ(boxes(), QStringList{});
    int windows = 0;
    // Adds one for each dialog shown that is a window. A Print that got through would have opened
    // a second one.
    for (const platform::ShownDialog& d : dialogs.shown()) windows += d.kind == platform::DialogKind::Window;
    EXPECT_EQ(windows, 1) << "the print dialog alone";
    EXPECT_TRUE(codes->isLoaded());
}

// Without the print right the dialog is refused before it loads: nothing of it is shown.
TEST_F(CodePrintTest, WithoutThePrintRightTheDialogIsNotShown)
{
    // The row changed here is the one SetUp's grant made for KNTR0001.
    ASSERT_TRUE(exec("UPDATE TCFPMS SET PMS_PRINT = '0' WHERE PRG_CODE = 'KNTR0001'"));
    // Pressed directly instead of through print(), which would set an answer for a window that
    // must not open.
    press(BTN_PRINT);
    EXPECT_EQ(boxes(), (QStringList{"사용권한|해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."}));
    for (const platform::ShownDialog& d : dialogs.shown()) EXPECT_NE(d.kind, platform::DialogKind::Window);
}

TEST_F(CodePrintTest, TheSuperuserLeavesNoUseLog)
{
    // Changed after SetUp has opened the code screen, so only the print runs under this name. It
    // differs from the "ADMIN" set in SetUp by case alone, so the superuser must be known whatever
    // the case.
    gsUserCode = "admin";
    print([&](KNTR0001& dialog) {
        dialogs.answerWindow([](QDialog&) {});
        dialog.CmdPrint_Click();
    });
    EXPECT_TRUE(useLog().isEmpty());
    // Put back so that nothing run later in this process finds the superuser's name.
    gsUserCode = "TESTER";
}

} // namespace
