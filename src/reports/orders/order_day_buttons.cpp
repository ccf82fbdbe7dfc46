// The level buttons of the order report panel: "일 오더관리 현황" (BTNKNTQ08A56) and "일 콤보별 필요량
// 현황" (btnKNTQ08C4_22). Each checks the date, then the level's conditions (reports/common/
// org_level.h), and hands its report the heading, the formula fields and the positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level_boxes.h"
#include "reports/orders/KNTQ0910.h"

namespace {

QString trimmed(const cText* box) { return box->Text().trimmed(); }
QString trimmed(const ComboBox* box) { return box->Text().trimmed(); }

} // namespace

reports::OrgLevelInput KNTQ0910::fnOrgLevelInput() const
{
    return reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
}

bool KNTQ0910::fnLevelButton_Check(const reports::OrgLevelInput& in)
{
    return reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT_NAME, cboPART_NAME);
}

// Tests only that the date is not blank, not its form. It shows the message itself, so callers
// just return nullopt.
bool KNTQ0910::fnLevelButton_DateGiven()
{
    if (!DATNOWDate->Text().trimmed().isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("조회일자를 입력하십시오."), platform::MB_OK, QStringLiteral("조회일자 누락"));
    return false;
}

// Neither option set gives an empty text, which leaves the work kind open.
QString KNTQ0910::fnWorkKindValue() const
{
    return OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString();
}

// The job and the representative box choose the report id, and with it the conditions checked and
// the positions passed. Only the jobs by customer (without the representative box) and by sales
// team go through the level check, and only they fill the TT_NAME heading; for the others it stays
// empty.
std::optional<ReportRequest> KNTQ0910::fnOrderDayRequest()
{
    if (!fnLevelButton_DateGiven()) return std::nullopt;
    const int job = fnJobGubun();
    const bool representative = CHK_UNION->Value() == 1;
    const reports::OrgLevelInput in = fnOrgLevelInput();
    QString id, heading;
    bool byLevel = false;
    // The two representative cases have to be tested first, since the plain branches below match
    // the same jobs and would take them.
    if (job == ByItem && representative) {
        // The item report depends on whether a fabric group is given, and the customer report in
        // the next branch on whether a customer is: with a customer code it is "_2_UNION", without
        // one "_3_UNION".
        id = trimmed(CBOTG_CODE).isEmpty() ? QStringLiteral("KNTQ08A56_1_UNION") : QStringLiteral("KNTQ08A56_UNION");
    } else if (job == ByCustomer && representative) {
        id = in.customerCode.isEmpty() ? QStringLiteral("KNTQ08A56_3_UNION") : QStringLiteral("KNTQ08A56_2_UNION");
    } else if (job == ByItem || job == ByNeedles) {
        id = QStringLiteral("KNTQ08C4_19_NEW");
    } else if (job == ByCustomer || job == BySalesTeam) {
        byLevel = true;
    } else {
        return std::nullopt; // "S/#별" has no report of this button (the panel keeps it off)
    }
    if (byLevel) {
        if (!fnLevelButton_Check(in)) return std::nullopt;
        // The level's digit ends the id, so level 1 asks for "KNTQ08C4_19_COM_1". The digit is
        // taken only after the check has accepted the input.
        id = QStringLiteral("KNTQ08C4_19_COM_") + QString::number(reports::fnOrgLevelDigit(in));
        heading = reports::fnOrgLevelHeading(in);
    }
    std::optional<int> needles;
    // This condition is the exact opposite of the one that returns early further down. The two
    // must stay so, because the code after that return reads `needles` without testing it again.
    if (!representative || byLevel) {
        // read only where the report takes it, so a bad count refuses only there
        needles = reports::fnNeedleCount(txtCHIM_CNT->Text().trimmed());
        if (!needles) return std::nullopt;
    }
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("TG_NAME"), trimmed(CBOTG_NAME))
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("TT_NAME"), heading)
        .formula(QStringLiteral("T_SNAME"), QStringLiteral("공장명 : ") + gsSName);
    // All orders are an empty text here but "3" in fnComboNeedRequest. The order balance narrows
    // only on "1" and "2", so it treats both alike.
    const QString progress = OPT1->Value() ? QString() : OPT2->Value() ? QStringLiteral("1") : QStringLiteral("2");
    // Positions 1 to 6, common to all the reports of this button. The empty second value holds its
    // place so that the work kind lands on position 3.
    r.parameter(DATNOWDate->Text().trimmed())
        .parameter(QString())
        .parameter(fnWorkKindValue())
        .parameter(in.customerCode)
        .parameter(in.poNo)
        .parameter(trimmed(CBOTG_CODE));
    // The short form ends here with eight positions: the six above, progress and the grouping
    // digit.
    if (representative && !byLevel) {
        r.parameter(progress).parameter(job == ByItem ? QStringLiteral("0") : QStringLiteral("1"));
        return r;
    }
    // The sales team job has no digit of its own and passes an empty grouping.
    const QString grouping = job == ByCustomer ? QStringLiteral("1") : job == ByItem ? QStringLiteral("2") : job == ByNeedles ? QStringLiteral("3") : QString();
    // Positions 7 to 15 in order, needle count to amount kind. Two of them are inverted: a ticked
    // detail box and a ticked sales team box each pass an empty text, an unticked one "1".
    r.parameter(QString::number(*needles))
        .parameter(progress)
        .parameter(chkKNTQ08A56_SEBU->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(grouping)
        .parameter(chkSaleTeam->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        .parameter(optAmt_Gu[0]->Value() ? QStringLiteral("1") : QStringLiteral("2"));
    // The level values carry their own position numbers, which depend on the job's block, so they
    // are set by number and not appended.
    for (const auto& [position, value] : reports::fnOrgLevelBlock(job == ByCustomer ? reports::kOrderDayBlockA : reports::kOrderDayBlockB, in))
        r.parameterAt(position, value);
    return r;
}

// Every job goes through the level check here, and the id always ends in the level's digit, as in
// "KNTQ08C4_22_1". The needle count is not read.
std::optional<ReportRequest> KNTQ0910::fnComboNeedRequest()
{
    if (!fnLevelButton_DateGiven()) return std::nullopt;
    const reports::OrgLevelInput in = fnOrgLevelInput();
    if (!fnLevelButton_Check(in)) return std::nullopt;
    ReportRequest r{QStringLiteral("KNTQ08C4_22_") + QString::number(reports::fnOrgLevelDigit(in))};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("TT_NAME"), reports::fnOrgLevelHeading(in))
        .formula(QStringLiteral("T_SNAME"), QStringLiteral("공장명 : ") + gsSName);
    const int job = fnJobGubun();
    // The daily box wins: with both boxes ticked the detail is "2". The empty text is a value of
    // its own, asking for the yarn lines, and must not be replaced by a default.
    const QString detail = chkKNTQ08C4_6_DAY->Value() == 1 ? QStringLiteral("2") : chkKNTQ08C4_6_SEBU->Value() == 1 ? QString() : QStringLiteral("1");
    // Fourteen positions in the procedure's order, the sixth unused but kept. The grouping digits
    // are not those of fnOrderDayRequest: by item is "3" here and "2" there.
    r.parameter(DATNOWDate->Text().trimmed())
        .parameter(QString())
        .parameter(fnWorkKindValue())
        .parameter(in.customerCode)
        .parameter(in.poNo)
        .parameter(QString())
        .parameter(OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QStringLiteral("3"))
        .parameter(detail)
        .parameter(job == ByCustomer ? QStringLiteral("1") : job == ByItem ? QStringLiteral("3") : QStringLiteral("2"))
        .parameter(chkSaleTeam->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        .parameter(trimmed(CBOTG_CODE));
    // The level block follows from position 15 on, set by the numbers it carries.
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kComboNeedLevels, in)) r.parameterAt(position, value);
    return r;
}
