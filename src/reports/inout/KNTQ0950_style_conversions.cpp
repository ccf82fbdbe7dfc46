// The receipts-and-disbursements panel's style conversion statement (btnYARN_CONV): the customers'
// requested conversions summed per customer, one customer's pairs, per headquarters and division
// or per sales team, or the log of the mill's internal conversions. Each grouping prints at one
// organisation level, which the button sets (with a notice) when the list shows another.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/report_access.h"
#include "reports/inout/KNTQ0950.h"

using reports::reading::chosen;
using reports::reading::trimmed;

namespace {

// per grouping of optYARN_CONV: the level row it prints at and the notice's lines
struct ConversionLevel {
    // Index in CBOGUBUN_LIST that the grouping requires.
    int row;
    const char* first;
    // Length of the line of spaces put between the two texts of the notice.
    int blanks;
    const char* second;
};
// Indexed by the number of the chosen optYARN_CONV button, so the entries must keep the order of
// the buttons. Grouping 2, for example, takes the third entry and needs list row 3.
const ConversionLevel kLevels[] = {
    {0, "'거래처' 선택 시에는 조건구분자가 '거래처' 일때 출력 가능합니다.  ", 66,
     "'거래처'로 적용되어 출력 합니다.                                  "},
    {1, "'업체별' 선택 시에는 조건구분자가 '업체' 일때 출력 가능합니다.  ", 64,
     "'업체'로 적용되어 출력 합니다.                                  "},
    {3, "'사업부별' 선택 시에는 조건구분자가 '사업부' 일때 출력 가능합니다.  ", 68,
     "'사업부'로 적용되어 출력 합니다.                                    "},
    {5, "'영업팀별' 선택 시에는 조건구분자가 'S/#세부' 일때 출력 가능합니다.  ", 69,
     "'S/#세부'로 적용되어 출력 합니다.                                    "},
};

// an item code as three digits, "" without a row chosen
QString threeDigits(const ComboBox& list)
{
    // Pads with zeros to at least three places: item 7 gives "007", while 1234 would keep its four
    // digits.
    const int i = list.ListIndex();
    return i < 0 ? QString() : QStringLiteral("%1").arg(list.ItemData(i), 3, 10, QLatin1Char('0'));
}

} // namespace

// Describes the report for fnRdReportRun. The lambdas hold only the panel and read its controls
// when they are called, so checks can still change what fill sends.
KNTQ0950::ReportButton KNTQ0950::fnStyleConversionButton()
{
    ReportButton b;
    b.period = 1;
    b.checks = [this] {
        const int grouping = chosen(optYARN_CONV, 4);
        // A negative grouping means that no button is chosen; it must be tested first, because it
        // cannot index kLevels.
        if (grouping >= 0 && CBOGUBUN_LIST->ListIndex() != kLevels[grouping].row) {
            const ConversionLevel& l = kLevels[grouping];
            platform::Dialogs::current().msgBox(QString::fromUtf8(l.first) + QStringLiteral("\r\n") + QString(l.blanks, QLatin1Char(' ')) +
                                                    QStringLiteral("\r\n") + QString::fromUtf8(l.second),
                                                platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회 조건 변경"));
            // fill reads the list again and sends its index plus one, so grouping 2 sets row 3
            // here and sends "4".
            CBOGUBUN_LIST->setListIndex(l.row);
        }
        const bool requested = optYARN_CONV1[0]->Value();
        // The requested conversions need a customer for groupings 1 and 2, the internal log only
        // for grouping 1. Both code and name must be filled.
        const bool needsCustomer = requested ? grouping == 1 || grouping == 2 : grouping == 1;
        if (needsCustomer && (trimmed(TxtCust_CODE).isEmpty() || trimmed(txtCust_NAME).isEmpty())) {
            platform::Dialogs::current().msgBox(QStringLiteral("거래처를 선택하십시오.     "), platform::MB_OK | platform::MB_EXCLAMATION,
                                                QStringLiteral("거래처 누락"));
            return false;
        }
        return true;
    };
    // The log is decided first, whatever the grouping. Among the requested conversions, groupings
    // 2 and 3 share the last report and differ through their parameters.
    b.reportId = [this] {
        if (!optYARN_CONV1[0]->Value()) return QStringLiteral("YARN_CONV_LOG");
        if (optYARN_CONV[0]->Value()) return QStringLiteral("YARN_CONV_STAT_CUST");
        if (optYARN_CONV[1]->Value()) return QStringLiteral("YARN_CONV_STAT_COM");
        return QStringLiteral("YARN_CONV_STAT_DEPT");
    };
    b.common = {QStringLiteral("TODAY"), QStringLiteral("USER"), QStringLiteral("COM_NAME"), QStringLiteral("STYLE"), QStringLiteral("T_SNAME")};
    b.fill = [this](ReportRequest& r) {
        const int grouping = chosen(optYARN_CONV, 4);
        // Values go by position, so the empty texts hold places. The order is that of arguments 1
        // to 6 in styleConversions, whose argument 0 is the form. The last value is "1" for
        // grouping 0, which makes the log ignore the customer.
        if (!optYARN_CONV1[0]->Value()) {
            for (const QString& v : {trimmed(DATNOWDate), trimmed(TxtCust_CODE), QString(), fnProgressParam(), QString(),
                                     grouping == 0 ? QStringLiteral("1") : QString()})
                r.parameter(v);
            return;
        }
        const bool byDivision = grouping == 2;
        // Division part and team narrow the statement only for grouping 2 with Chk_Team1 ticked;
        // otherwise both codes go out empty.
        const bool units = byDivision && Chk_Team1->Value() == 1;
        // Groupings 0 to 2 become "1" to "3". Grouping 3 sends an empty text, which
        // styleConversions takes as the listing by sales team.
        const QString groupingParam = grouping >= 0 && grouping < 3 ? QString::number(grouping + 1) : QString();
        // These follow arguments 1 to 13 of styleConversions. The sixth is "1" only for grouping 2
        // with chkYARN_CONV unticked; left empty, it puts the buyer's name ahead of the customer
        // in the sort order.
        for (const QString& v : {trimmed(DATNOWDate), trimmed(TxtCust_CODE), trimmed(TXTPO_NO), QString(), fnProgressParam(),
                                 byDivision && chkYARN_CONV->Value() != 1 ? QStringLiteral("1") : QString(), groupingParam,
                                 trimmed(cboTEAM_CODE), trimmed(TXTBUY_CODE), trimmed(TXTDIV_CODE),
                                 QString::number(CBOGUBUN_LIST->ListIndex() + 1), units ? threeDigits(*cboPART_NAME) : QString(),
                                 units ? threeDigits(*CBOCUST_TEAM) : QString()})
            r.parameter(v);
    };
    return b;
}

void KNTQ0950::sbStyleConversionButton_Init()
{
    // The description is built anew on each click, so nothing is carried over from an earlier run.
    btnYARN_CONV->Click = [this] { fnRdReportRun(fnStyleConversionButton()); };
}
