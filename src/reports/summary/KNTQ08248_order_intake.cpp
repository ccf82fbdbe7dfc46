// "일 오더 수주 현황" (btnKNTQ08C4_1): the order intake of the base date. Its own date check, the
// grouping and order-kind checks that set the level to "S/#세부", the report chosen by the
// grouping, the measures and the order kind (nine fixed reports and two level families), and
// seventeen positions, or twelve for the reports of one measure and one kind other than "오더수주".
// The order kinds: 0 "수주", 1 "작지", 2 "추가", 3 "캔슬", 4 "오더수주".
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level_boxes.h"
#include "reports/summary/KNTQ08248.h"

namespace {

using reports::reading::trimmed;

enum class Measures { None, Quantity, Amount, Both };

Measures measuresOf(CheckBox* const* boxes)
{
    const bool q = boxes[0]->Value() == 1, a = boxes[1]->Value() == 1;
    return q && a ? Measures::Both : q ? Measures::Quantity : a ? Measures::Amount : Measures::None;
}

// The level heading of the two families; `single` the single-measure family's.
QString intakeTitle(const reports::OrgLevelInput& in, bool single, const QString& styleNo)
{
    reports::OrgLevelInput markAlways = in;
    markAlways.poNo.clear(); // the combined family's style detail always ends in " S/#."
    const QString combined = reports::fnOrgLevelHeading(markAlways, reports::OrgLevelTable{});
    if (!single) return combined;
    if (in.level == 5) return combined + styleNo;
    if (in.level != 4) return combined;
    // the single-measure family leaves the "all" entries out of a team's heading
    QString r = in.customerName;
    if (!in.deptText.isEmpty() && in.deptText != reports::kAllDepts) r += QLatin1Char(' ') + in.deptText;
    if (!in.partText.isEmpty() && in.partText != reports::kAllParts) r += QLatin1Char(' ') + in.partText;
    return in.teamText.isEmpty() ? r + QStringLiteral(" 팀") : r + QLatin1Char(' ') + in.teamText;
}

} // namespace

void KNTQ08248::sbWireOrderIntake()
{
    for (int i = 0; i < 5; ++i) optKNTQ08C4_1[i]->Click = [this, i] { optKNTQ08C4_1_Click(i); };
    for (int i = 0; i < 2; ++i) chkKNTQ08C4_1[i]->Click = [this, i] { chkKNTQ08C4_1_Click(i); };
    btnKNTQ08C4_1->Click = [this] {
        if (const auto req = fnOrderIntakeRequest()) fnReport_Preview(*req);
    };
}

void KNTQ08248::optKNTQ08C4_1_Click(int index)
{
    static const char* const kQuantity[] = {"일 수주량 현황", "일 작지량 현황", "일 추가량 현황", "일 캔슬량 현황", "일 오더 수주 현황"};
    static const char* const kAmount[] = {"일 수주금 현황", "일 작지금 현황", "일 추가금 현황", "일 캔슬금 현황", "일 오더 수주금 현황"};
    static const char* const kBoth[] = {"일 수주량.수주금 현황", "일 작지량.작지금 현황", "일 추가량.추가금 현황", "일 캔슬량.캔슬금 현황",
                                        "일 오더 수주 현황.오더 수주금 현황"};
    if (index < 0 || index > 4) return;
    switch (measuresOf(chkKNTQ08C4_1)) {
    case Measures::Quantity: btnKNTQ08C4_1->setCaption(QString::fromUtf8(kQuantity[index])); break;
    case Measures::Amount: btnKNTQ08C4_1->setCaption(QString::fromUtf8(kAmount[index])); break;
    case Measures::Both: btnKNTQ08C4_1->setCaption(QString::fromUtf8(kBoth[index])); break;
    case Measures::None: break;
    }
    const bool byOrder = index == 4;
    chkKNTQ08C4_1_SEBU->setEnabled(byOrder);
    if (!byOrder) chkKNTQ08C4_1_SEBU->setValue(0);
    if (optJOB_GUBUN[0]->Value()) {
        // by company the level decides: the box is the user's at the style detail only
        const bool detailLevel = CBOGUBUN_LIST->Text().trimmed() == QStringLiteral("S/#세부");
        chkKNTQ08C4_1_SEBU->setEnabled(detailLevel && byOrder);
        chkKNTQ08C4_1_SEBU->setValue(!detailLevel && byOrder ? 1 : 0);
    }
}

void KNTQ08248::chkKNTQ08C4_1_Click(int index)
{
    if (mMeasureTicking) return;
    if (chkKNTQ08C4_1[0]->Value() != 1 && chkKNTQ08C4_1[1]->Value() != 1) {
        mMeasureTicking = true;
        chkKNTQ08C4_1[index == 0 ? 1 : 0]->setValue(1);
        mMeasureTicking = false;
    }
    int kind = 0;
    for (int i = 0; i < 5; ++i)
        if (optKNTQ08C4_1[i]->Value()) {
            kind = i;
            break;
        }
    optKNTQ08C4_1_Click(kind);
}

std::optional<ReportRequest> KNTQ08248::fnOrderIntakeRequest()
{
    auto& dialogs = platform::Dialogs::current();
    const QString date = trimmed(DATNOWDate);
    if (date.isEmpty()) {
        dialogs.msgBox(QStringLiteral("조회일자를 입력하십시오.     "), platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("조회일자 누락"));
        return std::nullopt;
    }
    const QString caption = fnBaseDateText(date);
    // the grouping, then the order kind: anything but by company and by order prints style by style
    const auto reset = [&](const QString& first) {
        QString text = reports::fnScopeLevelResetText();
        text.replace(0, text.indexOf(QStringLiteral("\r\n")), first);
        dialogs.msgBox(text, platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회 조건 변경"));
        CBOGUBUN_LIST->setListIndex(5);
    };
    if (CBOGUBUN_LIST->ListIndex() != 5 && !optJOB_GUBUN[0]->Value()) reset(QStringLiteral(" '업체별' 선택 시에만 구분자 선택 하실 수 있습니다.  "));
    if (CBOGUBUN_LIST->ListIndex() != 5 && !optKNTQ08C4_1[4]->Value())
        reset(QStringLiteral(" '오더수주' 선택 시에만 구분자 선택 하실 수 있습니다.  "));

    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    const Measures m = measuresOf(chkKNTQ08C4_1);
    const bool both = m == Measures::Both, byItem = optJOB_GUBUN[1]->Value(), byCompany = optJOB_GUBUN[0]->Value();
    int kind = -1;
    for (int i = 0; i < 5; ++i)
        if (optKNTQ08C4_1[i]->Value()) kind = i;
    const bool byOrder = kind == 4, received = kind == 0;
    // the report: a fixed one, or a level family ("" prefix none)
    QString id, family;
    bool single = false;
    if (!byItem) {
        if (both && byOrder) family = QStringLiteral("KNTQ08C4_2_ALL_%1");
        else if (both) id = QStringLiteral("KNTQ08C4_2_ALL_DET_NEW");
        else if (received) id = QStringLiteral("KNTQ08C4_1");
        else if (byOrder && byCompany) family = QStringLiteral("KNTQ08C4_2_%1_NEW"), single = true;
        else if (byOrder) id = QStringLiteral("KNTQ08C4_2_NEW");
        else id = QStringLiteral("KNTQ08C4_1_DET");
    } else if (both) {
        id = byOrder ? QStringLiteral("KNTQ08C4_2_ALL_TG_NEW") : QStringLiteral("KNTQ08C4_2_ALL_DET_TG_NEW");
    } else {
        id = received ? QStringLiteral("KNTQ08C4_1_TG") : byOrder ? QStringLiteral("KNTQ08C4_2_TG_NEW") : QStringLiteral("KNTQ08C4_1_DET_TG");
    }
    QString title;
    if (!family.isEmpty()) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        id = family.arg(reports::fnOrgLevelDigit(in));
        title = intakeTitle(in, single, trimmed(TXTSTYLE_NO));
    }

    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), caption)
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("TT_NAME"), title);
    // the figures by the measures and the kind; both measures by order or of no kind keep the file's
    static const char* const kQuantity[] = {"1", "1", "2", "3", "1"};
    static const char* const kAmount[] = {"2", "4", "5", "6", "2"};
    static const char* const kBoth[] = {"4", "1", "2", "3", nullptr};
    const int k = kind < 0 ? 4 : kind;
    const char* figures = m == Measures::Quantity ? kQuantity[k] : m == Measures::Amount ? kAmount[k] : kBoth[k];
    if (figures) r.formula(QStringLiteral("RPT_GUBUN"), QLatin1String(figures));
    r.formula(QStringLiteral("RPT_GUBUN01"), QStringLiteral("0"));

    const QString grouping = byCompany ? QStringLiteral("1") : byItem ? QStringLiteral("2") : QString();
    const QString team = chkSaleTeam->Value() == 1 ? QString() : QStringLiteral("1");
    r.parameterAt(1, date)
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, in.customerCode)
        .parameterAt(5, in.poNo)
        .parameterAt(6, trimmed(CBOTG_CODE))
        .parameterAt(7, fnProgressParam());
    if (!both && !byOrder) {
        r.parameterAt(8, grouping).parameterAt(9, team).parameterAt(10, trimmed(cboTEAM_CODE)).parameterAt(11, trimmed(TXTBUY_CODE));
        r.parameterAt(12, trimmed(TXTDIV_CODE));
        return r;
    }
    r.parameterAt(8, byOrder && chkKNTQ08C4_1_SEBU->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(9, grouping)
        .parameterAt(10, team)
        .parameterAt(11, trimmed(cboTEAM_CODE))
        .parameterAt(12, trimmed(TXTBUY_CODE))
        .parameterAt(13, trimmed(TXTDIV_CODE));
    // the level block one position lower than the scope run's, and no clear of the style
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::OrgLevelTable{14, 15, 16, 17, 0, 4}, in))
        if (position > 0) r.parameterAt(position, value);
    return r;
}
