// The summary panel's three equipment buttons: the machines' production and order intake by item
// class (btnKNTI0115_MACH), the machines' production by department or item class in quantity,
// amount or both (BTNKNTQ0304_AMT) and the shipments by item class (BTNKNTQ0304_CHUL). One day
// only; each chooses its report from its own controls and changes no condition: a refusal shows
// its box and ends.
//
// Its own decision: the shipment button refuses an empty date as the machine button refuses it;
// printed, the report showed a base date of blanks over no rows.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/summary/KNTQ08248.h"

namespace {

using reports::reading::trimmed;

// the frame's fixed name of the mill
const char* const kMillName = "공장명 : 베트남 (주)해솔섬유";

void refuse(const char* title, const char* text)
{
    platform::Dialogs::current().msgBox(QString::fromUtf8(text), platform::MB_OK, QString::fromUtf8(title));
}

// Every equipment report is of one day, and needs it: the trimmed date, or nullopt after the
// refusal of a period that is not 일별, then of an empty date (its box's title and text).
template <class DateBox>
std::optional<QString> reportDay(const OptionButton* daily, const DateBox* date, const char* title, const char* text)
{
    if (!daily->Value()) {
        refuse("선택오류", "일별만 선택 할 수 있습니다.");
        return std::nullopt;
    }
    const QString d = trimmed(date);
    if (d.isEmpty()) refuse(title, text);
    return d.isEmpty() ? std::nullopt : std::optional<QString>(d);
}

// the keep-one rule of a measure pair: "수량" ticked again when both are clear
void keepOne(CheckBox* const* boxes)
{
    if (boxes[0]->Value() != 1 && boxes[1]->Value() != 1) boxes[0]->setValue(1);
}

enum class Measure { Both, Quantity, Amount };

// at least one box stays ticked, so neither counts as the quantity
Measure measureOf(CheckBox* const* boxes)
{
    const bool q = boxes[0]->Value() == 1, a = boxes[1]->Value() == 1;
    return q && a ? Measure::Both : a && !q ? Measure::Amount : Measure::Quantity;
}

// the formula T_GUBUN01: a blank for both, "1" quantity, "2" amount
QString measureMark(Measure m) { return m == Measure::Both ? QStringLiteral(" ") : m == Measure::Quantity ? QStringLiteral("1") : QStringLiteral("2"); }

} // namespace

void KNTQ08248::sbWireEquipmentButtons()
{
    for (int i = 0; i < 2; ++i) {
        chkKNTQ0304_CHUL[i]->Click = [this, i] { chkKNTQ0304_CHUL_Click(i); };
        chkKNTQ0304_MACH[i]->Click = [this, i] { chkKNTQ0304_MACH_Click(i); };
    }
    Opt_hoki_amt->Click = [this] { sbAmtButton_Caption(); };
    Opt_tg_amt->Click = [this] { sbAmtButton_Caption(); };
    btnKNTI0115_MACH->Click = [this] {
        if (const auto req = fnMachineProductionRequest()) fnReport_Preview(*req, 0);
    };
    BTNKNTQ0304_AMT->Click = [this] {
        if (const auto req = fnProductionRequest()) fnReport_Preview(*req, 0);
    };
    BTNKNTQ0304_CHUL->Click = [this] {
        if (const auto req = fnShipmentRequest()) fnReport_Preview(*req, 0);
    };
}

void KNTQ08248::chkKNTQ0304_CHUL_Click(int)
{
    keepOne(chkKNTQ0304_CHUL);
    sbChulButton_Caption();
}

void KNTQ08248::chkKNTQ0304_MACH_Click(int)
{
    keepOne(chkKNTQ0304_MACH);
    sbAmtButton_Caption();
}

void KNTQ08248::sbAmtButton_Caption()
{
    const QString by = Opt_tg_amt->Value() ? QStringLiteral("품목별") : QStringLiteral("과별");
    switch (measureOf(chkKNTQ0304_MACH)) {
    case Measure::Both: BTNKNTQ0304_AMT->setCaption(by + QStringLiteral(" 일 설비 생산수량 생산금액 현황") + QString(7, ' ')); break;
    case Measure::Quantity: BTNKNTQ0304_AMT->setCaption(by + QStringLiteral(" 일 설비 생산수량 현황") + QString(16, ' ')); break;
    case Measure::Amount: BTNKNTQ0304_AMT->setCaption(by + QStringLiteral(" 일 설비 생산금액 현황") + QString(16, ' ')); break;
    }
}

std::optional<ReportRequest> KNTQ08248::fnMachineProductionRequest()
{
    const std::optional<QString> day = reportDay(Opt_DAY, DATNOWDate, "조회일자 누락", "조회일자를 입력하십시오.");
    if (!day) return std::nullopt;
    const QString& d = *day;
    ReportRequest r{QStringLiteral("KNTI0115_MACH")};
    r.formula(QStringLiteral("TODAY"), fnBaseDateText(d))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("T_SNAME"), QString::fromUtf8(kMillName))
        .formula(QStringLiteral("T_TITLE_GUBUN"), OPTR->Value() ? QStringLiteral("본작업") : OPTS->Value() ? QStringLiteral("샘플") : QStringLiteral("본작업.샘플"));
    r.parameter(d).parameter(QStringLiteral("1"));
    return r;
}

std::optional<ReportRequest> KNTQ08248::fnProductionRequest()
{
    const std::optional<QString> day = reportDay(Opt_DAY, DATNOWDate, "생산일 누락", "생산일을 입력하십시오.");
    if (!day) return std::nullopt;
    const QString& d = *day;
    // the item class box as it stands, a blank counting: a class belongs to the grouping by class
    const bool byClass = Opt_tg_amt->Value();
    if (!CBOTG_CODE->Text().isEmpty() && !byClass) {
        refuse("품목선택 오류", "품목별일때만 품목을 선택합니다.");
        return std::nullopt;
    }
    const Measure m = measureOf(chkKNTQ0304_MACH);
    const QString unit = trimmed(byClass ? CBOTG_CODE : CBOTEAM_CODE1);
    const QString id = QStringLiteral("KNTQ0304_MACH_") + (byClass ? QStringLiteral("TG") : QStringLiteral("FT")) + (unit.isEmpty() ? QStringLiteral("_ALL") : QString())
        + (m == Measure::Both ? QStringLiteral("_03") : m == Measure::Quantity ? QStringLiteral("_01") : QStringLiteral("_02"));
    ReportRequest r{id};
    sbEquipmentFormulas(r, d, measureMark(m));
    r.parameter(d).parameter(trimmed(TxtCust_CODE)).parameter(trimmed(CBOTEAM_CODE1)).parameter(trimmed(CBOTG_CODE)).parameter(fnWorkKindParam());
    r.parameter(byClass ? QStringLiteral("2") : QStringLiteral("1"));
    return r;
}

void KNTQ08248::sbEquipmentFormulas(ReportRequest& r, const QString& date, const QString& measure)
{
    r.formula(QStringLiteral("TEAM_NAME"), trimmed(cboTEAM_NAME))
        .formula(QStringLiteral("TODAY"), fnBaseDateText(date))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + gsUserName)
        .formula(QStringLiteral("T_SNAME"), QString::fromUtf8(kMillName))
        .formula(QStringLiteral("T_GUBUN01"), measure);
}

void KNTQ08248::sbChulButton_Caption()
{
    switch (measureOf(chkKNTQ0304_CHUL)) {
    case Measure::Both: BTNKNTQ0304_CHUL->setCaption(QStringLiteral("품목별 일 출고수량 출고금액 현황") + QString(7, ' ')); break;
    case Measure::Quantity: BTNKNTQ0304_CHUL->setCaption(QStringLiteral("품목별 일 출고수량 현황") + QString(16, ' ')); break;
    case Measure::Amount: BTNKNTQ0304_CHUL->setCaption(QStringLiteral("품목별 일 출고금액 현황") + QString(16, ' ')); break;
    }
}

std::optional<ReportRequest> KNTQ08248::fnShipmentRequest()
{
    const std::optional<QString> day = reportDay(Opt_DAY, DATNOWDate, "조회일자 누락", "조회일자를 입력하십시오.");
    if (!day) return std::nullopt;
    const QString& d = *day;
    const Measure m = measureOf(chkKNTQ0304_CHUL);
    ReportRequest r{m == Measure::Both ? QStringLiteral("KNTQ0304_CHUL_00") : QStringLiteral("KNTQ0304_CHUL_01")};
    sbEquipmentFormulas(r, d, measureMark(m));
    r.parameter(d).parameter(trimmed(TxtCust_CODE)).parameter(trimmed(CBOTG_CODE)).parameter(fnScopeParam()).parameter(fnWorkKindParam());
    return r;
}
