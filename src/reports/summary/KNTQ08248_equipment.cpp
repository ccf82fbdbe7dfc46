// The summary panel's equipment shipment button: one day only, quantity, amount or both by its two
// boxes, its report chosen by them. It changes no condition: a refusal shows its box and ends.
//
// Its own decision: an empty date is refused as the production buttons refuse it; printed, the
// report showed a base date of blanks over no rows.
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
    for (int i = 0; i < 2; ++i) chkKNTQ0304_CHUL[i]->Click = [this, i] { chkKNTQ0304_CHUL_Click(i); };
    BTNKNTQ0304_CHUL->Click = [this] {
        if (const auto req = fnShipmentRequest()) fnReport_Preview(*req, 0);
    };
}

void KNTQ08248::chkKNTQ0304_CHUL_Click(int)
{
    if (chkKNTQ0304_CHUL[0]->Value() != 1 && chkKNTQ0304_CHUL[1]->Value() != 1) chkKNTQ0304_CHUL[0]->setValue(1);
    sbChulButton_Caption();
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
    if (!Opt_DAY->Value()) {
        refuse("선택오류", "일별만 선택 할 수 있습니다.");
        return std::nullopt;
    }
    const QString d = trimmed(DATNOWDate);
    if (d.isEmpty()) {
        refuse("조회일자 누락", "조회일자를 입력하십시오.");
        return std::nullopt;
    }
    const Measure m = measureOf(chkKNTQ0304_CHUL);
    ReportRequest r{m == Measure::Both ? QStringLiteral("KNTQ0304_CHUL_00") : QStringLiteral("KNTQ0304_CHUL_01")};
    r.formula(QStringLiteral("TEAM_NAME"), trimmed(cboTEAM_NAME))
        .formula(QStringLiteral("TODAY"), fnBaseDateText(d))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + gsUserName)
        .formula(QStringLiteral("T_SNAME"), QString::fromUtf8(kMillName))
        .formula(QStringLiteral("T_GUBUN01"), measureMark(m));
    r.parameter(d).parameter(trimmed(TxtCust_CODE)).parameter(trimmed(CBOTG_CODE)).parameter(fnScopeParam()).parameter(fnWorkKindParam());
    return r;
}
