#include "samples/tracking/sample_conditions.h"

#include <QGridLayout>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/form_boxes.h"
#include "controls/keycodes.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "platform/clock.h"
#include "samples/tracking/sample_lookups.h"

namespace samples {

QString fnSampleToday() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

namespace {

cText* box(QWidget* parent, const char* name, bool hidden = false)
{
    auto* b = new cText(parent);
    b->setObjectName(QLatin1String(name));
    if (hidden) b->hide();
    return b;
}

} // namespace

void SampleConditions::build(QWidget* panel, bool customerTradingOnly)
{
    layout = new QGridLayout(panel);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(3);
    FromDate = new dDate(panel);
    FromDate->setObjectName(QStringLiteral("FromDate"));
    ToDate = new dDate(panel);
    ToDate->setObjectName(QStringLiteral("ToDate"));
    txtCust_NAME = box(panel, "txtCust_NAME");
    TxtCust_CODE = box(panel, "TxtCust_CODE", true);
    TXTTALK_NAME = box(panel, "TXTTALK_NAME");
    TXTTALK_MAN = box(panel, "TXTTALK_MAN", true);
    CBOSMP_STATUS = new ComboBox(panel);
    CBOSMP_STATUS->setObjectName(QStringLiteral("CBOSMP_STATUS"));
    CBOSMP_STATUS->hide();
    CBOSMP_STATUS1 = new ComboBox(panel);
    CBOSMP_STATUS1->setObjectName(QStringLiteral("CBOSMP_STATUS1"));
    TXTSTYLE_NO = box(panel, "TXTSTYLE_NO");
    TXTSTYLE_NO1 = box(panel, "TXTSTYLE_NO1", true);
    TXTBUY_NAME = box(panel, "TXTBUY_NAME");
    TXTBUY_CODE = box(panel, "TXTBUY_CODE", true);
    txtDIV_NAME = box(panel, "txtDIV_NAME");
    txtDIV_CODE = box(panel, "txtDIV_CODE", true);
    TxtTeam_NAME = box(panel, "TxtTeam_NAME");
    TxtTeam_CODE = box(panel, "TxtTeam_CODE", true);

    controls::sbFormRow(layout, 0, 0, QStringLiteral("조 회 기 간"), controls::fnPeriodBox(panel, FromDate, ToDate));
    controls::sbFormRow(layout, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(layout, 0, 2, QStringLiteral("상  담  자"), TXTTALK_NAME);
    controls::sbFormRow(layout, 0, 3, QStringLiteral("상      태"), CBOSMP_STATUS1);
    controls::sbFormRow(layout, 1, 0, QStringLiteral("FILE NO"), TXTSTYLE_NO);
    controls::sbFormRow(layout, 1, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(layout, 1, 2, QStringLiteral("DIVISION"), txtDIV_NAME);
    controls::sbFormRow(layout, 1, 3, QStringLiteral("영업팀"), TxtTeam_NAME);

    using Leave = SampleLookup::Leave;
    const QString trading = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    SampleLookup customer{QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                          {QStringLiteral("거래처 찾기 "), QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명")}};
    customer.filter = [trading] { return trading; };
    // an edited customer name drops the code: the queries and the contact and file-number look-ups
    // read the code, and would go on naming a customer the box no longer shows
    customer.typing = SampleLookup::Typing::ClearsOnEdit;
    // leaving looks a typed name up as Enter does: a name left standing without its code would
    // show a customer the query does not read
    customer.leave = Leave::AsEnter;
    // The tracking screen takes a typed customer that has stopped trading too.
    if (!customerTradingOnly) customer.exactFilter = [] { return QStringLiteral("SELL_COM = 'Y' "); };
    sbSampleLookupPair(*TxtCust_CODE, *txtCust_NAME, customer);

    SampleLookup talk{QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"),
                      {QStringLiteral("상담자 찾기 "), QStringLiteral("상담자코드"), 9, QStringLiteral("상담자명"), 27, true,
                       QStringLiteral("H")}};
    talk.filter = [] { return QStringLiteral(" USE_OX = '0' AND TEAM_CODE < '3000' "); };
    talk.exactFilter = [] { return QStringLiteral(" USE_OX = '0' "); };
    talk.listsAllWhenBlank = true;
    talk.focusBack = false;
    talk.typing = SampleLookup::Typing::ClearsOnKey;
    sbSampleLookupPair(*TXTTALK_MAN, *TXTTALK_NAME, talk);

    SampleLookup buyer{QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"), QStringLiteral("BUY_NAME"),
                       {QStringLiteral("바이어 찾기"), QStringLiteral("바이어 코드"), 9, QStringLiteral("바이어명")}};
    buyer.typed = {QStringLiteral("바이어 찾기 "), QStringLiteral("바이어 코드"), 9, QStringLiteral("바이어 명")};
    // the finders offer the buyers with a buyer team whose person in charge is of the sales team
    // (any team when none is chosen), named as typed so far; a name typed exactly is any buyer's
    buyer.filter = [this] {
        return QStringLiteral("BUY_NAME LIKE '") + fnSqlLikeText(TXTBUY_NAME->Text().trimmed())
            + QStringLiteral("%' AND BUY_CODE IN (SELECT DISTINCT BUY_CODE FROM MK_DIVISION WHERE EMP_CODE IN "
                             "(SELECT EMP_CODE FROM TCFUSER WHERE TEAM_CODE LIKE '")
            + fnSqlLikeText(TxtTeam_CODE->Text().trimmed()) + QStringLiteral("%'))");
    };
    buyer.exactFilter = [] { return QString(); };
    buyer.leave = Leave::AsEnter;
    sbSampleLookupPair(*TXTBUY_CODE, *TXTBUY_NAME, buyer);

    SampleLookup division{QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"), QStringLiteral("DIVISION"),
                          {QStringLiteral("바이어 팀 찾기"), QStringLiteral("팀 코드"), 9, QStringLiteral("팀 명")}};
    division.filter = [this] { return QStringLiteral("BUY_CODE = ") + fnSqlStr(TXTBUY_CODE->Text().trimmed()); };
    division.leave = Leave::AsEnter;
    sbSampleLookupPair(*txtDIV_CODE, *txtDIV_NAME, division);

    // The mill's sales teams (the team-level units under 202), not the customers' own teams of
    // TSL157: those codes are unique only within a customer's unit, and the buyer finder above
    // takes this code as the team of the buyer team's person in charge.
    SampleLookup team{QStringLiteral("THU02"), QStringLiteral("TEAM_CODE"), QStringLiteral("TEAM_NAME"),
                      {QStringLiteral("영업팀 찾기 "), QStringLiteral("영업팀코드"), 9, QStringLiteral("영업팀명")}};
    team.filter = [] { return QStringLiteral(" buseo_level = '3' AND TEAM_CODE LIKE '202%' "); };
    team.leave = Leave::AsEnter;
    sbSampleLookupPair(*TxtTeam_CODE, *TxtTeam_NAME, team);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        TXTSTYLE_NO1->setText(QString());
        // an Enter whose finder was closed without a choice is spent in the emptied box
        if (key == vbKeyReturn && !TXTSTYLE_NO->Text().trimmed().isEmpty() && sbStyleLookup()) key = 0;
        if (key == vbKeyF9) {
            key = 0;
            styleFinder({});
        }
    };
    TXTSTYLE_NO->FindRequest = [this] { styleFinder({}); };
    CBOSMP_STATUS->Click = [this] { CBOSMP_STATUS1->setListIndex(CBOSMP_STATUS->ListIndex()); };
    CBOSMP_STATUS1->Click = [this] { CBOSMP_STATUS->setListIndex(CBOSMP_STATUS1->ListIndex()); };
}

QString SampleConditions::styleFilter() const
{
    const QString cust = TxtCust_CODE->Text().trimmed();
    return cust.isEmpty() ? QString() : QStringLiteral("COM_CODE = ") + fnSqlStr(cust);
}

bool SampleConditions::styleFinder(const QString& containing)
{
    QString cond = styleFilter();
    if (!containing.isEmpty()) {
        const QString like = QStringLiteral("STYLE_NO LIKE '%") + fnSqlLikeText(containing) + QStringLiteral("%'");
        cond = cond.isEmpty() ? like : cond + QStringLiteral(" AND ") + like;
    }
    return !fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("SMP_MAIN"), QStringLiteral("STYLE_NO"),
                       QStringLiteral("STYLE_NO"), cond, QStringLiteral("A"), TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 30,
                       QStringLiteral("STYLE 코드"), 0, TXTSTYLE_NO1, true, QStringLiteral("N"), QStringLiteral("N"));
}

bool SampleConditions::sbStyleLookup()
{
    const QString typed = TXTSTYLE_NO->Text().trimmed();
    if (fnCodeToName(*TXTSTYLE_NO, *TXTSTYLE_NO1, QStringLiteral("SMP_MAIN"), QStringLiteral("STYLE_NO"),
                     QStringLiteral("STYLE_NO"), 1, styleFilter())
        > 0)
        return false;
    // The finder sends no Tab: after a choice the Enter moves on to the next box.
    if (styleFinder(typed)) return false;
    TXTSTYLE_NO->setText(QString());
    TXTSTYLE_NO1->setText(QString());
    TXTSTYLE_NO->setFocus();
    return true;
}

void SampleConditions::fillStatus()
{
    sbCombo_FillPair(*CBOSMP_STATUS, *CBOSMP_STATUS1,
                     QStringLiteral("SELECT '' AS CODE, '전체' AS NAME, 0 AS SEQ UNION ALL "
                                    "SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME), 1 FROM TCF011 "
                                    "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '13' ORDER BY 3, 1"));
}

void SampleConditions::defaults(int statusIndex)
{
    FromDate->setText(fnSampleToday());
    ToDate->setText(fnSampleToday());
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTTALK_NAME, TXTTALK_MAN}) b->setText(QString());
    CBOSMP_STATUS->setListIndex(statusIndex);
    CBOSMP_STATUS1->setListIndex(statusIndex);
}

} // namespace samples
