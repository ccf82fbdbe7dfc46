/*
 * Lets the user pick a range of group codes and sends it to the report RHU01021, as a preview or
 * to the printer. The constructor builds the controls and ties their events to the methods, each
 * call wrapped in fnTrapped. Leaving a code box looks up its name and may open the finder, which
 * the box's own button and F9 open too. Printing reads the two code boxes afresh through
 * fnReportRequest, so the names beside them are for display only.
 */
#include "masters/codes/KNTR0001.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/main_window.h"
#include "app/printing/report_printer.h"
#include "app/printing/report_run.h"
#include "app/shell/status_bar.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"

namespace {

const QString kGroupTable = QStringLiteral("tcf01");
// Used by both the name lookup and the finder, so the two search the same set of groups.
// fnReportRequest passes the same "30" as its first parameter; change them together.
const QString kAreaCondition = QStringLiteral("upmugu_code = '30'");

// Gives an empty string while there is no main window, so a request can be built without one.
QString panelText(int panel) { return gfrmMain ? gfrmMain->StsBar->PanelText(panel) : QString(); }

// A titled panel: its caption along the top, its controls below.
QGridLayout* titledPanel(xPanel* panel, const QString& caption)
{
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(6, 4, 6, 6);
    auto* title = new QLabel(caption, panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    outer->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    outer->addLayout(grid);
    return grid;
}

lTitle* caption(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new lTitle(parent);
    label->setObjectName(QLatin1String(name));
    label->setCaption(text);
    label->setMinimumWidth(96);
    return label;
}

} // namespace

KNTR0001::KNTR0001() : Screen(QStringLiteral("KNTR0001"))
{
    setCaption(QStringLiteral("각종코드 내역 인쇄"));
    setAuthMode(1); // the print right of its own name; the toolbar of the screen underneath stays

    xPanelA = new xPanel(this);
    xPanelA->setObjectName(QStringLiteral("xPanelA"));
    QGridLayout* range = titledPanel(xPanelA, QStringLiteral("조회선택"));
    SSPanel9 = caption(xPanelA, QStringLiteral("분 류 코 드"), "SSPanel9");
    range->addWidget(SSPanel9, 0, 0);
    for (int i = 0; i < 2; ++i) {
        TxtBulru_Code[i] = new cText(xPanelA);
        TxtBulru_Code[i]->setObjectName(QStringLiteral("TxtBulru_Code%1").arg(i));
        TxtBulru_Code[i]->setMaxLength(2);
        TxtBulru_Code[i]->setIsdicbtn(true);
        TxtBulru_Code[i]->setFixedWidth(84);
        TxtBulru_Name[i] = new cText(xPanelA);
        TxtBulru_Name[i]->setObjectName(QStringLiteral("TxtBulru_Name%1").arg(i));
        TxtBulru_Name[i]->setEnabled(false);
        // Each code and name pair starts three columns after the one before: index 0 takes columns
        // 1 and 2, index 1 takes 4 and 5. Column 3 stays free for the tilde, and the stretch set
        // below goes to the name columns 2 and 5.
        range->addWidget(TxtBulru_Code[i], 0, 1 + 3 * i);
        range->addWidget(TxtBulru_Name[i], 0, 2 + 3 * i);
        // The index is captured by value because the handlers run long after the loop has ended; a
        // reference to it would dangle. The inner lambda may capture by reference, as it is used
        // within the call.
        TxtBulru_Code[i]->FindRequest = [this, i] { fnTrapped([&] { Bulru_Code_DicCall(i, 0); }); };
        // F9 asks for match option 2, as leaving the box does, where the box's button passes 0 and
        // so ends up with 1.
        TxtBulru_Code[i]->KeyDown = [this, i](int& KeyCode, int) {
            if (KeyCode == vbKeyF9) fnTrapped([&] { Bulru_Code_DicCall(i, 2); });
        };
        TxtBulru_Code[i]->LostFocus = [this, i] { fnTrapped([&] { TxtBulru_Code_LostFocus(i); }); };
    }
    auto* tilde = new Label(xPanelA);
    tilde->setObjectName(QStringLiteral("Label2"));
    tilde->setCaption(QStringLiteral("~"));
    range->addWidget(tilde, 0, 3);
    range->setColumnStretch(2, 1);
    range->setColumnStretch(5, 1);

    xPrtSetup = new xPanel(this);
    xPrtSetup->setObjectName(QStringLiteral("xPrtSetup"));
    QGridLayout* setup = titledPanel(xPrtSetup, QStringLiteral("인쇄설정"));
    lPrtTarget = caption(xPrtSetup, QStringLiteral("인 쇄 방 법"), "lPrtTarget");
    auto* pnlPrev = new QFrame(xPrtSetup);
    pnlPrev->setObjectName(QStringLiteral("pnlPrev"));
    pnlPrev->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    OptScreen = new OptionButton(pnlPrev);
    OptScreen->setObjectName(QStringLiteral("OptScreen"));
    OptScreen->setCaption(QStringLiteral("미리보기"));
    OptPrint = new OptionButton(pnlPrev);
    OptPrint->setObjectName(QStringLiteral("OptPrint"));
    OptPrint->setCaption(QStringLiteral("프 린 터"));
    auto* options = new QHBoxLayout(pnlPrev);
    options->setContentsMargins(6, 2, 6, 2);
    options->addWidget(OptScreen);
    options->addWidget(OptPrint);
    lPrtCopies = caption(xPrtSetup, QStringLiteral("인 쇄 매 수"), "lPrtCopies");
    cPrtCopies = new cFloat(xPrtSetup);
    cPrtCopies->setObjectName(QStringLiteral("cPrtCopies"));
    cPrtCopies->setMaxDigits(3);
    cPrtCopies->setMinValue(1);
    cPrtCopies->setText(QStringLiteral("1"));
    lPrtPort = caption(xPrtSetup, QStringLiteral("출 력 위 치"), "lPrtPort");
    auto* pnlPrtDevice = new QFrame(xPrtSetup);
    pnlPrtDevice->setObjectName(QStringLiteral("pnlPrtDevice"));
    cPrtDevice = new ComboBox(pnlPrtDevice);
    cPrtDevice->setObjectName(QStringLiteral("cPrtDevice"));
    cPrtDevice->setEditable(true);
    auto* device = new QHBoxLayout(pnlPrtDevice);
    device->setContentsMargins(0, 0, 0, 0);
    device->addWidget(cPrtDevice);
    // The driver and port lists only follow the device list.
    cPrtDriver = new ComboBox(xPrtSetup);
    cPrtDriver->setObjectName(QStringLiteral("cPrtDriver"));
    cPrtDriver->setEditable(true);
    cPrtDriver->hide();
    cPrtPort = new ComboBox(xPrtSetup);
    cPrtPort->setObjectName(QStringLiteral("cPrtPort"));
    cPrtPort->setEditable(true);
    cPrtPort->hide();
    cPrtDevice->Click = [this] { fnTrapped([this] { cPrtDevice_Click(); }); };
    setup->addWidget(lPrtTarget, 0, 0);
    setup->addWidget(pnlPrev, 0, 1, 1, 3);
    setup->addWidget(lPrtCopies, 1, 0);
    setup->addWidget(cPrtCopies, 1, 1);
    setup->addWidget(lPrtPort, 2, 0);
    setup->addWidget(pnlPrtDevice, 2, 1, 1, 3);
    setup->setColumnStretch(3, 1);

    CmdPrint = new btnButton(this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->setCaption(QStringLiteral("인   쇄"));
    CmdExit = new btnButton(this);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    CmdExit->setCaption(QStringLiteral("종   료"));
    CmdPrint->Click = [this] { fnTrapped([this] { CmdPrint_Click(); }); };
    CmdExit->Click = [this] { fnTrapped([this] { Data_Exit(); }); };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdPrint);
    buttons->addWidget(CmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(xPanelA);
    layout->addWidget(xPrtSetup);
    layout->addLayout(buttons);
    setMinimumWidth(640);
}

void KNTR0001::Form_Load() { sbPrinter_Init(*this); }

// Selects the same position in the hidden driver and port lists, so the three lists must hold
// their entries in the same order.
void KNTR0001::cPrtDevice_Click()
{
    cPrtDriver->setListIndex(cPrtDevice->ListIndex());
    cPrtPort->setListIndex(cPrtDevice->ListIndex());
}

void KNTR0001::TxtBulru_Code_LostFocus(int Index)
{
    // Focus has already moved when this runs. Going to the exit button skips the lookup, so a
    // half-typed code does not open the finder on the way out.
    if (QApplication::focusWidget() == CmdExit) return;
    // Kept before the lookup, which is handed the box itself, so that the finder below starts from
    // what the user typed.
    const QString typed = TxtBulru_Code[Index]->Text();
    // A result below 2 ends here; from 2 upward the typed text is put back and the finder opens
    // for the user to choose.
    if (fnCodeToName(*TxtBulru_Code[Index], *TxtBulru_Name[Index], kGroupTable, QStringLiteral("bulru_code"),
                     QStringLiteral("bulru_name"), 1, kAreaCondition, true)
        < 2)
        return;
    TxtBulru_Code[Index]->setText(typed);
    Bulru_Code_DicCall(Index, 2);
}

// The first character decides how the finder starts. "12" gives input mode "N" and search field
// "C"; "AB" gives "E" and "N"; a Korean syllable, being above 0x7F, gives "H" and "N".
void KNTR0001::Bulru_Code_DicCall(int Index, int matchOption)
{
    const QString text = TxtBulru_Code[Index]->Text();
    // An empty box counts as a digit, which leads to "N" and "C" and avoids calling front() on an
    // empty string.
    const QChar first = text.isEmpty() ? QLatin1Char('0') : text.front();
    QString inputMode = QStringLiteral("E");
    QString searchField = QStringLiteral("N");
    if (first.unicode() > 0x7F) {
        // The order of the tests matters little for digits, but this one has to accept everything
        // up to '9', so a leading space or hyphen is treated like a number too.
        inputMode = QStringLiteral("H");
    } else if (first.unicode() <= '9') {
        inputMode = QStringLiteral("N");
        searchField = QStringLiteral("C");
    }
    fnCodeFind(QStringLiteral("분류코드 찾기"), kGroupTable, QStringLiteral("bulru_code"), QStringLiteral("bulru_name"),
               kAreaCondition, QStringLiteral("A"), TxtBulru_Code[Index], QStringLiteral("분류코드"), 10,
               QStringLiteral("분 류 명"), 20, TxtBulru_Name[Index], false, inputMode, searchField,
               matchOption == 0 ? 1 : matchOption);
}

ReportRequest KNTR0001::fnReportRequest() const
{
    // Formulas are set by name, parameters by position: area, first code, last code. The order has
    // to stay as the sample in fnMastersReportCalls has it.
    ReportRequest request{QStringLiteral("RHU01021")};
    request.formula(QStringLiteral("OFFICE_NAME"), panelText(2))
        .formula(QStringLiteral("USER_NAME"), panelText(3))
        .formula(QStringLiteral("PGM_ID"), panelText(4));
    const QString first = TxtBulru_Code[0]->Text();
    const QString last = TxtBulru_Code[1]->Text();
    // An empty box opens its end of the range: with "10" and nothing typed, the parameters are
    // "30", "10", "99". With both boxes empty they are "30", " ", "99".
    request.parameter(QStringLiteral("30"))
        .parameter(first.isEmpty() ? QStringLiteral(" ") : first)
        .parameter(last.isEmpty() ? QStringLiteral("99") : last);
    return request;
}

void KNTR0001::CmdPrint_Click()
{
    // Lives until the method returns, so the wait cursor covers building the request as well as
    // the preview or print call.
    const data::WaitCursor wait;
    const ReportRequest request = fnReportRequest();
    // The printer lists and the copies are shown for the user's information; the report goes to
    // the default printer with its own settings.
    if (OptScreen->Value())
        fnReport_Preview(request, 0); // the viewer's own zoom
    else
        fnReport_Print(request);
}
