// The summary panel's fixed-scope buttons: reports that take the detail level, own and
// subcontracted work together, no customer and (some) main work only. The run sets those
// conditions on the screen and tells the user of each change, then goes on; the changes stay.
#include <algorithm>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/summary/KNTQ08248.h"

namespace {

using reports::reading::chosen;
using reports::reading::trimmed;

// line 1, a line of 47 blanks, line 2, each with its trailing blanks
QString changeText(const char* first, const char* second)
{
    return QString::fromUtf8(first) + QStringLiteral("\r\n") + QString(47, ' ') + QStringLiteral("\r\n") + QString::fromUtf8(second);
}

// The box has only an OK button and its result is dropped, so the user is informed but cannot stop
// the change that follows.
void tell(const QString& text) { platform::Dialogs::current().msgBox(text, platform::MB_OK, QStringLiteral("조회 조건 변경")); }

QString orderBalanceCaption(int grouping)
{
    switch (grouping) {
    case 0: return QStringLiteral("품목별 침수별 오더잔량 현황");
    case 1: return QStringLiteral("품목별 조직별 오더잔량 현황");
    case 2: return QStringLiteral("업체별 스타일 오더잔량 현황");
    }
    // A grouping outside 0 to 2 ends here with an empty caption; sbOrderBalanceCaption keeps -1
    // away by its own test.
    return {};
}

// grouping 0 침수별 / 1 조직별; runStop 0 가동, 1 정지, 2 both
QString machineCaption(int grouping, int runStop)
{
    const QString by = grouping == 0 ? QStringLiteral("침수별") : QStringLiteral("조직별");
    const QString what = runStop == 0 ? QStringLiteral("기계가동") : runStop == 1 ? QStringLiteral("기계정지") : QStringLiteral("기계정지.기계가동");
    // Grouping 1 with runStop 2, for example, gives "품목별 조직별 기계정지.기계가동 현황".
    return QStringLiteral("품목별 ") + by + ' ' + what + QStringLiteral(" 현황");
}

} // namespace

void KNTQ08248::sbWireFixedScopeButtons()
{
    for (OptionButton* o : btnKNTI0115_3_Opt_Gubn) o->Click = [this] { sbOrderBalanceCaption(); };
    for (OptionButton* o : btnKNTI0115_4_1_Opt_Gubn) o->Click = [this] { sbMachineRunCaption(); };
    // The -1 says that the grouping was clicked, so the handler reads the running/stopped choice
    // off its own group.
    for (OptionButton* o : btnKNTI0115_4_Opt_Gubn) o->Click = [this] { sbMachineStopCaption(-1); };
    for (int i = 0; i < 3; ++i) btnKNTI0115_4_Opt_Gubn1[i]->Click = [this, i] { sbMachineStopCaption(i); };
    btnKNTI0115_3->Click = [this] {
        if (const auto req = fnOrderBalanceRequest()) fnReport_Preview(*req, 0);
    };
    btnKNTI0115_4_1->Click = [this] {
        if (const auto req = fnMachineRequest(false)) fnReport_Preview(*req, 0);
    };
    btnKNTQ08C4_8_1->Click = [this] {
        if (const auto req = fnYarnStockRequest()) fnReport_Preview(*req, 0);
    };
    btnKNTI0115_4->Click = [this] {
        if (const auto req = fnMachineRequest(true)) fnReport_Preview(*req, 0);
    };
}

void KNTQ08248::sbOrderBalanceCaption()
{
    const int g = chosen(btnKNTI0115_3_Opt_Gubn, 3);
    // With no option chosen the index is negative and the button keeps the caption it has.
    if (g >= 0) btnKNTI0115_3->setCaption(orderBalanceCaption(g));
}

void KNTQ08248::sbMachineRunCaption()
{
    const int g = chosen(btnKNTI0115_4_1_Opt_Gubn, 2);
    // This button covers running machines only, hence the fixed 0 for the run state.
    if (g >= 0) btnKNTI0115_4_1->setCaption(machineCaption(g, 0));
}

// runStopIndex: the running/stopped option clicked (anything but 0 and 1 counts as both), -1 when
// the grouping was clicked (then read off the group, neither 가동 nor 정지 counting as both)
void KNTQ08248::sbMachineStopCaption(int runStopIndex)
{
    const int g = chosen(btnKNTI0115_4_Opt_Gubn, 2);
    if (g < 0) return;
    // A click on the third option passes 2 and stays 2. A grouping click passes -1 and is resolved
    // from the options: the second one ticked gives 1, neither of the first two gives 2.
    int runStop = runStopIndex;
    if (runStop < 0) runStop = btnKNTI0115_4_Opt_Gubn1[0]->Value() ? 0 : btnKNTI0115_4_Opt_Gubn1[1]->Value() ? 1 : 2;
    else if (runStop > 1) runStop = 2;
    btnKNTI0115_4->setCaption(machineCaption(g, runStop));
}

std::optional<ReportRequest> KNTQ08248::fnFixedScopeRequest(const FixedScopeSettings& settings)
{
    // Both checks come before any condition is touched, so a refusal leaves the screen as the user
    // set it.
    if (!fnCheckReportInput(1)) return std::nullopt;
    if (!fnCheckReportPeriod(int(reports::ReportPeriod::Day))) return std::nullopt;
    const QString d = trimmed(DATNOWDate);
    const QString caption = fnBaseDateText(d);
    // Each condition below is tested first, so a screen that already fits brings up no box and a
    // second press of the button is silent.
    if (CBOGUBUN_LIST->ListIndex() != 5) {
        tell(changeText("'S/#세부'로만 선택 가능합니다.                 ", "'S/#세부'로 적용되어 출력 합니다.              "));
        CBOGUBUN_LIST->setListIndex(5);
    }
    if (!OPTALL->Value()) {
        tell(changeText("'자체, 외주'구분으로 선택하실수 없습니다.      ", "'전체'로 적용되어 출력 합니다.                 "));
        OPTALL->setValue(true);
    }
    // The machine requests leave mainWorkOnly false, so the work kind the user chose stands for
    // them.
    if (settings.mainWorkOnly && !OPTR->Value()) {
        tell(changeText("'본작업'구분으로만 선택 가능 합니다.           ", "'본작업'로 적용되어 출력 합니다.               "));
        OPTR->setValue(true);
    }
    // Either half of the customer is enough to trigger the change, and both are cleared together
    // so that no code stays behind without its name or the reverse.
    if (!trimmed(TxtCust_CODE).isEmpty() || !trimmed(txtCust_NAME).isEmpty()) {
        tell(changeText("'거래처'를 선택하실수 없습니다.                ", "'거래처'로 미선택으로 적용되어 출력 합니다.    "));
        TxtCust_CODE->setText(QString());
        txtCust_NAME->setText(QString());
    }
    // An item class counts only with a row selected in the code list and text in the name list;
    // otherwise the report without a class is taken.
    const bool itemClass = CBOTG_CODE->ListIndex() != -1 && !CBOTG_NAME->Text().isEmpty();
    ReportRequest r{itemClass ? settings.idWith : settings.idWithout};
    r.formula(QStringLiteral("TODAY"), caption)
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME))
        .formula(QStringLiteral("TT_NAME"), QString());
    // The positions are built only now because their functions read the screen: called before the
    // changes above, they would send the old scope, work kind and customer.
    const QStringList positions = settings.positions(d);
    // Empty entries are sent too, since each value is known by its place; dropping one would shift
    // those after it.
    for (int i = 0; i < positions.size(); ++i) r.parameterAt(i + 1, positions[i]);
    return r;
}

std::optional<ReportRequest> KNTQ08248::fnOrderBalanceRequest()
{
    // Rows are the grouping, columns without and with an item class. Grouping 1 with a class
    // prints KNTI0115_3_4 and sends "2" at position 7.
    static const char* const ids[3][2] = {{"KNTI0115_3_1", "KNTI0115_3_2"}, {"KNTI0115_3_3", "KNTI0115_3_4"}, {"KNTI0115_3_5", "KNTI0115_3_6"}};
    // No option chosen falls back to the first grouping, which also keeps the index inside the
    // table.
    const int g = std::max(chosen(btnKNTI0115_3_Opt_Gubn, 3), 0);
    FixedScopeSettings s;
    s.mainWorkOnly = true;
    s.idWithout = QLatin1String(ids[g][0]);
    s.idWith = QLatin1String(ids[g][1]);
    s.positions = [this, g](const QString& d) {
        return QStringList{d, QString(), trimmed(CBOTG_CODE), QString(), QStringLiteral("0"), QStringLiteral("0"), QString::number(g + 1)};
    };
    return fnFixedScopeRequest(s);
}

std::optional<ReportRequest> KNTQ08248::fnMachineRequest(bool stoppage)
{
    static const char* const running[2][2] = {{"KNTI0115_4_1_1", "KNTI0115_4_2_1"}, {"KNTI0115_4_3_1", "KNTI0115_4_4_1"}};
    static const char* const stopped[2][2] = {{"KNTI0115_4_1", "KNTI0115_4_2"}, {"KNTI0115_4_3", "KNTI0115_4_4"}};
    // Each button has its own grouping options, so the group read must match the table picked on
    // the next line. Grouping 1 with a class gives KNTI0115_4_4 for stoppage and KNTI0115_4_4_1
    // for running.
    const int g = std::max(chosen(stoppage ? btnKNTI0115_4_Opt_Gubn : btnKNTI0115_4_1_Opt_Gubn, 2), 0);
    const auto& ids = stoppage ? stopped : running;
    FixedScopeSettings s;
    s.idWithout = QLatin1String(ids[g][0]);
    s.idWith = QLatin1String(ids[g][1]);
    s.positions = [this, g, stoppage](const QString& d) {
        // the stoppage button sends no work kind, and its running / stopped / both choice at 7
        const int runStop = chosen(btnKNTI0115_4_Opt_Gubn1, 3);
        // The third option and no option at all both send an empty state.
        const QString state = runStop == 0 ? QStringLiteral("1") : runStop == 1 ? QStringLiteral("2") : QString();
        return QStringList{d,
                           trimmed(CBOTG_CODE),
                           QStringLiteral("0"),
                           QStringLiteral("0"),
                           QString::number(g + 1),
                           stoppage ? QString() : fnWorkKindParam(),
                           stoppage ? state : QStringLiteral("1")};
    };
    return fnFixedScopeRequest(s);
}

std::optional<ReportRequest> KNTQ08248::fnYarnStockRequest()
{
    FixedScopeSettings s;
    s.mainWorkOnly = true;
    // a dyeing class counts as chosen when both of its lists show text
    const bool grade = !trimmed(CBOYCODE).isEmpty() && !trimmed(CBOYNAME).isEmpty();
    // Both ids are the same, so the item class test in fnFixedScopeRequest makes no difference
    // here; the dyeing class alone decides the report.
    s.idWithout = s.idWith = grade ? QStringLiteral("KNTQ08C4_8_1_4") : QStringLiteral("KNTQ08C4_8_1_3");
    s.positions = [this](const QString& d) {
        // Thirteen positions, the team at 7 and the dyeing class at 13. The customer at 4 is read
        // after the run has cleared it.
        return QStringList{d,         fnScopeParam(), fnWorkKindParam(), trimmed(TxtCust_CODE), QString(), QString(), trimmed(cboTEAM_CODE),
                           QString(), QString(),      QString(),         QString(),             QString(), trimmed(CBOYCODE)};
    };
    return fnFixedScopeRequest(s);
}
