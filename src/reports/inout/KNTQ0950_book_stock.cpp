// The receipts-and-disbursements panel's daily stock of the warehouse, the floors and the rooms
// (btnKNTQ08H_8): the book or physical stock of the day at the organisation level chosen, or the
// day's differences between the physical stock, the book and the ledger (main work only, with a
// notice when another work kind is chosen), or those differences by yarn kind ("사종").
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level.h"
#include "reports/common/org_level_boxes.h"
#include "reports/common/report_access.h"
#include "reports/inout/KNTQ0950.h"

using reports::reading::trimmed;

namespace {

reports::OrgLevelInput levelInput(const KNTQ0950& p)
{
    reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*p.CBOGUBUN_LIST, *p.TxtCust_CODE, *p.txtCust_NAME, *p.cboDEPT_NAME, *p.cboPART_NAME, *p.CBOCUST_TEAM, *p.TXTPO_NO);
    in.styleNo = trimmed(p.TXTSTYLE_NO);
    return in;
}

} // namespace

KNTQ0950::ReportButton KNTQ0950::fnBookStockButton()
{
    ReportButton b;
    b.period = 1;
    // the viewer's own zoom
    b.zoom = 0;
    const auto status = [this] { return opt_Sort01[0]->Value(); };
    const auto byYarnKind = [this, status] { return !status() && chkSAJONG->Value() == 1; };
    b.checks = [this, status, byYarnKind] {
        if (!status()) {
            if (!OPTR->Value()) {
                platform::Dialogs::current().msgBox(QStringLiteral("차이현황은 '본작업'으로만 처리 됩니다. ") + QStringLiteral("\r\n") +
                                                        QString(39, QLatin1Char(' ')) + QStringLiteral("\r\n") +
                                                        QStringLiteral("'본작업'로 적용되어 출력 합니다.      "),
                                                    platform::MB_OK, QStringLiteral("조회 조건 변경"));
                OPTR->setValue(true);
            }
            if (byYarnKind()) return true;
        }
        return reports::fnOrgLevelChecked(levelInput(*this), txtCust_NAME, cboDEPT_NAME, cboPART_NAME);
    };
    b.reportId = [this, status, byYarnKind] {
        if (byYarnKind()) return QStringLiteral("KNTQ08H_8_0");
        const int digit = reports::fnOrgLevelDigit(levelInput(*this));
        if (digit == 0) return QString();
        return status() ? QStringLiteral("KNTQ08H_8_JAEGO_%1").arg(digit) : QStringLiteral("KNTQ08H_8_%1_NEW").arg(digit);
    };
    b.fill = [this, status, byYarnKind](ReportRequest& r) {
        const reports::OrgLevelInput in = levelInput(*this);
        const int level = in.level;
        r.formula(QStringLiteral("TODAY"), fnCommonFormula(QStringLiteral("TODAY")))
            .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
            .formula(QStringLiteral("COM_NAME"), fnCommonFormula(QStringLiteral("COM_NAME")))
            .formula(QStringLiteral("TT_NAME"), byYarnKind() ? QString() : reports::fnOrgLevelHeading(in, reports::kBookStockLevels))
            .formula(QStringLiteral("T_SNAME"), fnCommonFormula(QStringLiteral("T_SNAME")));
        const QString customer = level == 0 ? QString() : trimmed(TxtCust_CODE);
        if (status()) {
            const QString values[] = {trimmed(DATNOWDate), QStringLiteral("1"), customer, trimmed(TXTPO_NO), QStringLiteral("1")};
            for (int i = 0; i < 5; ++i) r.parameterAt(i + 1, values[i]);
            const QString more[] = {QStringLiteral("3"), QStringLiteral("1"), trimmed(cboTEAM_CODE), trimmed(TXTBUY_CODE), trimmed(TXTDIV_CODE)};
            for (int i = 0; i < 5; ++i) r.parameterAt(i + 7, more[i]);
            // the cascade, the level's "0", the units' clears, the customer's at level 0, the digit
            for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kBookStockLevels, in)) r.parameterAt(position, value);
            r.parameterAt(15, opt_Sort02[1]->Value() ? QStringLiteral("1") : QString());
            return;
        }
        // the scope here leaves "전체" empty (the panel's statements send "3" for it)
        const QString scope = OPTHAE->Value() ? QStringLiteral("1") : OPTSUB->Value() ? QStringLiteral("2") : QString();
        for (const QString& v : {trimmed(DATNOWDate), scope, fnWorkKindParam(), customer, trimmed(TXTPO_NO), QStringLiteral("1"),
                                 fnProgressParam(), trimmed(cboTEAM_CODE), trimmed(TXTBUY_CODE), trimmed(TXTDIV_CODE),
                                 QString::number(level + 1)})
            r.parameter(v);
        const reports::OrgCodes codes = reports::fnOrgCodes(in);
        r.parameterAt(6, codes.dept).parameterAt(12, codes.part).parameterAt(13, codes.team);
        const auto clear = [&r](int position) { r.parameterAt(position, QStringLiteral("0")).parameterAt(position, QString()); };
        if (level < 2) clear(6);
        if (level < 3) clear(12);
        if (level < 4) clear(13);
        r.parameterAt(14, byYarnKind() ? QStringLiteral("1") : QString());
        r.parameterAt(15, opt_Sort03[0]->Value() ? QStringLiteral("1") : opt_Sort03[1]->Value() ? QStringLiteral("2") : QStringLiteral("3"));
    };
    return b;
}

void KNTQ0950::sbBookStockButton_Init()
{
    btnKNTQ08H_8->Click = [this] { fnRdReportRun(fnBookStockButton()); };
}
