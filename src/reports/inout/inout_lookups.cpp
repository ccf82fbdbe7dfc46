#include "reports/inout/inout_lookups.h"

#include <QDate>
#include <QPalette>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "platform/dialogs.h"
#include "reports/common/condition_lookups.h"
#include "samples/receipts/sample_no.h"
#include "settlement/runs/style_set.h"

namespace reports {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// the yarn master with the yarns of the styles, so that the customer and style can narrow it
const QString kYarnTable = QStringLiteral("MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE ");
const QString kPlainStyles = QStringLiteral("MK_JSTYLE A");
const QString kUnionStyles = QStringLiteral("MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE AND A.MPO_NO = B.PO_NO ");

FinderLook fnLook(const char* title, const char* mode, const char* field, bool tab = false)
{
    return {QString::fromUtf8(title), {}, 0, QString::fromLatin1(mode), QString::fromLatin1(field), tab};
}

// keys that may change the text of a box (all but Tab, Shift, Enter and F9)
bool fnTyping(int key) { return key != vbKeyTab && key != vbKeyShift && key != vbKeyReturn && key != vbKeyF9; }

// "like" after the condition: the typed text as the beginning of `column`
std::function<QString(const QString&)> fnPrefix(const char* column)
{
    return [column](const QString& typed) {
        return QLatin1String(column) + QStringLiteral(" LIKE '") + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%' ") + kCrLf;
    };
}

} // namespace

QString fnInoutStyleWhere(const StyleFindInput& in)
{
    const QString c = fnSqlStr(in.customer.trimmed());
    QString w = QStringLiteral("a.COM_CODE = ") + c;
    if (in.representative) return in.all ? w : w + QStringLiteral(" AND USE_YN = 'Y' ");
    if (in.all) return w;
    const QString from = fnSqlStr(in.from.trimmed()), to = fnSqlStr(in.to.trimmed());
    const QString month = in.queryDate.trimmed().left(7);
    // the month before, formed on dates; a query date that is no month compares with nothing
    const QString previous = fnSqlStr(settlement::fnPreviousMonth(month));
    const QString period = QStringLiteral(" BETWEEN ") + from + QStringLiteral(" AND ") + to + QStringLiteral(" ");
    // A worksheet change's day as a range of its time: the day of each line formed as a text made
    // the server convert every change of the year before it looked at the customer (3 s on the
    // volume year against 10 ms). A period that is no pair of days compares the texts as they stand.
    const QString dayFormat = QStringLiteral("yyyy/MM/dd");
    const QDate first = QDate::fromString(in.from.trimmed(), dayFormat), last = QDate::fromString(in.to.trimmed(), dayFormat);
    const QString changedIn = first.isValid() && last.isValid()
                                  ? QStringLiteral("   WHERE INS_DATE >= CONVERT(DATETIME, ") + from + QStringLiteral(") AND INS_DATE < CONVERT(DATETIME, ")
                                        + fnSqlStr(last.addDays(1).toString(dayFormat)) + QStringLiteral(") ")
                                  : QStringLiteral("   WHERE CONVERT(VARCHAR(10), INS_DATE, 111)") + period;
    // the sources dated within the period: each its PO_NOs of the customer
    QStringList lines;
    const auto dated = [&](const char* select, const char* customer, const char* day) {
        if (!lines.isEmpty()) lines << QStringLiteral("   UNION ");
        lines << QStringLiteral("   ") + QLatin1String(select)
              << QStringLiteral("   WHERE ") + QLatin1String(customer) + QStringLiteral(" = ") + c + QStringLiteral(" ")
              << QStringLiteral("     AND ") + QLatin1String(day) + period;
    };
    dated("SELECT PO_NO FROM MK_YARN_IPHA_MAIN ", "COM_CODE", "IPHA_DATE");
    dated("SELECT C_PO_NO AS PO_NO FROM MK_SYARN_CONV ", "C_COM_CODE", "CHANGE_DATE");
    dated("SELECT P_PO_NO AS PO_NO FROM MK_SYARN_CONV ", "P_COM_CODE", "CHANGE_DATE");
    dated("SELECT PO_NO FROM MK_CHULHA_LOT  ", "COM_CODE", "CHULHA_DATE");
    dated("SELECT PO_NO FROM MK_BANSONG  ", "COM_CODE", "BANSONG_DATE");
    lines << QStringList{
        QStringLiteral("   UNION "),
        QStringLiteral("   SELECT PO_NO FROM MK_MONTH_YARN "),
        QStringLiteral("   WHERE YYYYMM = ") + previous + QStringLiteral(" "),
        QStringLiteral("     AND COM_CODE = ") + c + QStringLiteral(" "),
        QStringLiteral("     AND WOLMAL_KG <> 0 "),
        QStringLiteral("   UNION "),
        QStringLiteral("   SELECT PO_NO FROM MK_WS_CHANGE_SUB "),
        changedIn,
        QStringLiteral("     AND COM_CODE = ") + c + QStringLiteral(" "),
        QStringLiteral("   UNION "),
        QStringLiteral("   SELECT PO_NO FROM MK_MONTH_SAMPLE "),
        QStringLiteral("   WHERE YYYYMM = ") + fnSqlStr(month) + QStringLiteral(" "),
        QStringLiteral("     AND COM_CODE = ") + c + QStringLiteral(" AND SAMPLE_KG <> 0 "),
        QStringLiteral("   UNION "),
        QStringLiteral("   SELECT A.PO_NO FROM MK_MONTH_ASK A INNER JOIN MK_WS_STYLE B "),
        QStringLiteral("   ON A.PO_NO = B.PO_NO AND A.COM_CODE = B.COM_CODE "),
        QStringLiteral("     AND A.WS_SERL = B.WS_SERL AND A.STEP = B.STEP "),
        QStringLiteral("   WHERE A.COM_CODE = ") + c + QStringLiteral(" "),
        QStringLiteral("     AND  YYYYMM = ") + previous + QStringLiteral(" "),
        QStringLiteral("   GROUP BY A.PO_NO "),
        QStringLiteral("   Having SUM(IsNull(A.ASK_KG, 0)) < SUM(IsNull(ORDER_QTY, 0)) "),
    };
    w += QStringLiteral(" AND PO_NO IN ( ") + kCrLf;
    for (const QString& line : lines) w += line + kCrLf;
    return w + QStringLiteral(" )") + kCrLf;
}

void sbInoutSampleDefs(std::vector<LookupColumnDef>& defs, QWidget* shortNo, QWidget* smpNo, QWidget* style)
{
    struct Def {
        const char* field;
        const char* caption;
        QString expr;
        const char* kind;
        int width, decimals, sort;
        QWidget* target;
    };
    const Def list[] = {
        {"SMP_FREQUENCY", "차수", {}, "F", 3, 0, 0, nullptr},
        {"A.SERL", "순번", {}, "F", 3, 0, 0, nullptr},
        {"RECEIPT_DATE", "등록일", {}, "C", 10, 0, 1, nullptr},
        {"WS_STYLE", "샘플 번호", QStringLiteral(" ") + samples::fnSmpShortNoSql(QStringLiteral("SMP_MAIN.SMP_NO")) + QStringLiteral(" ") + kCrLf, "C", 9,
         0, 0, shortNo},
        {"WS_NAME", "샘플번호", QStringLiteral(" SMP_MAIN.SMP_NO "), "C", 0, 0, 0, smpNo},
        {"A.BODY_GUBUN", "BODY_GUBUN", {}, "C", 0, 0, 0, nullptr},
        {"D.CLASS_NAME", "부위 구분", {}, "C", 10, 0, 0, nullptr},
        {"NAME_NO", "콤보코드", QStringLiteral(" 0 "), "C", 0, 0, 0, nullptr},
        {"GUBUN_NAME", "콤보명", QStringLiteral(" '' "), "C", 0, 0, 0, nullptr},
        {"A.TG_CODE", "원단분류코드", {}, "C", 0, 0, 0, nullptr},
        {"B.TG_NAME", "원단분류", {}, "C", 7, 0, 0, nullptr},
        {"SUB_COM", "편직처코드", QStringLiteral(" ISNULL(SMP_MAIN.SUB_COM,'0001') "), "C", 0, 0, 0, nullptr},
        {"SNAME", "편직처", QStringLiteral(" ISNULL(C.SNAME, '베트남해솔비나') "), "C", 8, 0, 0, nullptr},
        {"A.ORDER_KG", "ORDER량", {}, "F", 8, 2, 0, nullptr},
        {"style_no", "샘플FILE_NO", {}, "C", 20, 0, 2, style},
    };
    defs.clear();
    int n = 0;
    for (const Def& d : list)
        sbDic_AddDef(defs, QLatin1String(d.field), QLatin1String(d.kind), QString::fromUtf8(d.caption), d.width, d.decimals, n, d.target, d.sort,
                     d.expr, d.target != nullptr);
}

QString fnInoutSampleFrom(const QString& customer, const QString& shortNo)
{
    const QString lines[] = {
        QStringLiteral(" FROM SMP_MAIN "),
        QStringLiteral("   LEFT OUTER JOIN SMP_REQ A ON "),
        QStringLiteral("     SMP_MAIN.SMP_NO = A.SMP_NO "),
        QStringLiteral("   LEFT OUTER JOIN MK_TEXTILE_GROUP B ON "),
        QStringLiteral("     A.TG_CODE = B.TG_CODE "),
        QStringLiteral("   LEFT OUTER JOIN TSL15 C ON ISNULL(SMP_MAIN.SUB_COM, '0001') = C.CODE "),
        QStringLiteral("   LEFT OUTER JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' "),
        QStringLiteral("     AND A.BODY_GUBUN = D.CLASS_CODE "),
        // the customer code as a beginning: a shorter code takes in every customer it begins
        QStringLiteral("   WHERE SMP_MAIN.COM_CODE LIKE '") + fnSqlLikeText(customer.trimmed()) + QStringLiteral("%' "),
        QStringLiteral("   AND ") + samples::fnSmpShortNoSql(QStringLiteral("SMP_MAIN.SMP_NO")) + QStringLiteral("  like '")
            + fnSqlLikeText(shortNo.trimmed()) + QStringLiteral("%' "),
    };
    QString w;
    for (const QString& line : lines) w += line + kCrLf;
    return w;
}

PanelLookup fnSalesStaffLookup(cText& code, cText& name)
{
    PanelLookup l = fnPanelLookup(code, name, QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"),
                                  QStringLiteral("담당자코드"), QStringLiteral("담당자명"), 9,
                                  [] { return QStringLiteral(" USE_OX = '0' AND team_code LIKE '202%' "); });
    // after a choice the focus moves on
    l.find = l.fallback = fnLook("담당자 찾기 ", "H", "N", true);
    l.fallbackMatch = fnPrefix("EMP_KNAME");
    l.keys = PanelLookup::KeyRule::EveryKey;
    // an empty name lists every sales person; a name matched by none stays, with no code
    l.emptyGoesOn = true;
    l.missEmptiesName = false;
    l.keepFocus = false;
    return l;
}

InoutLookups::InoutLookups(const InoutConditionBoxes& boxes) : b(boxes)
{
    using Rule = PanelLookup::KeyRule;

    // the customer: its style and organisation lists belong to it
    mCustomer = fnReportCustomerLookup(b.custCode, b.custName, b.styleNo, b.poNo);
    mCustomer.pair.codeWidth = 9;
    mCustomer.find = mCustomer.fallback = fnLook("거래처 찾기 ", "E", "N");
    const auto styleRule = mCustomer.afterEnter;
    mCustomer.afterFind = [this, styleRule](const QString& before) {
        styleRule(before);
        // chosen or not, the lists read again for the code in the box
        fnOrgLists().clear();
        sbFillDeptCombo();
    };
    mCustomer.afterEnter = [this, styleRule](const QString& before) {
        styleRule(before);
        OrgLists l = fnOrgLists();
        const QString now = b.custCode.Text().trimmed();
        if (mCustBlank || now.isEmpty()) {
            b.deptCode.setText({});
            l.clear();
            // a name found by none still offers "사업본부 전체"; an emptied one nothing
            if (!mCustBlank) sbFillDeptCombo();
            return;
        }
        // another customer's division and team would narrow the next report: emptied with it
        if (now != before.trimmed()) {
            l.clear();
            sbFillDeptCombo();
        } else if (b.dept.ListCount() == 0) {
            sbFillDeptCombo();
        }
    };

    mBuyer = fnReportBuyerLookup(b.buyCode, b.buyName, b.divCode, b.divName);
    mDivision = fnReportDivisionLookup(b.divCode, b.divName, b.buyCode);
    mSales = fnSalesStaffLookup(b.saleCode, b.saleName);

    // the yarn kind, count and mix ratio: the typed box and the confirmed one hold the same value
    mYarnGroup = fnPanelLookup(b.yarnGroupCode, b.yarnGroupName, kYarnTable, QStringLiteral("A.YARN_GROUP_NAME"), QStringLiteral("A.YARN_GROUP_NAME"),
                               QStringLiteral("사종"), QStringLiteral("사종"), 30, [this] { return fnYarn_Where(); });
    mYarnGroup.find = mYarnGroup.fallback = fnLook("사종 찾기", "E", "C");
    mYarnGroup.fallbackMatch = fnPrefix("YARN_GROUP_NAME");
    mThick = fnPanelLookup(b.thickCode, b.thickName, kYarnTable, QStringLiteral("THICK"), QStringLiteral("THICK"), QStringLiteral("번수"),
                           QStringLiteral("번수"), 30, [this] { return fnYarn_ThickWhere(); });
    mThick.find = fnLook("번수 찾기 ", "N", "C");
    mThick.fallback = fnLook("번수 찾기", "N", "C");
    mThick.fallbackMatch = fnPrefix("THICK");
    mRatio = fnPanelLookup(b.ratioCode, b.ratioName, kYarnTable, QStringLiteral("MIX_RATIO"), QStringLiteral("MIX_RATIO"), QStringLiteral("혼합율"),
                           QStringLiteral("혼합율"), 30, [this] { return fnYarn_RatioWhere(); });
    mRatio.find = mRatio.fallback = fnLook("혼합율 찾기", "N", "C");
    mRatio.fallbackMatch = fnPrefix("MIX_RATIO");
    for (PanelLookup* l : {&mYarnGroup, &mThick, &mRatio}) l->pair.nameWidth = 0;

    // a code stays until Enter or leaving looks its name up again (the sales person: every key)
    for (PanelLookup* l : {&mCustomer, &mBuyer, &mDivision, &mYarnGroup, &mThick, &mRatio}) l->keys = Rule::NoKey;
    for (const PanelLookup* l : {&mCustomer, &mBuyer, &mDivision, &mSales, &mYarnGroup, &mThick, &mRatio}) sbWirePanelLookup(*l);

    // the sales person is looked up on leaving only when a typed name has no code yet
    const auto salesEnter = std::make_shared<bool>(false);
    b.saleName.LostFocus = [this, salesEnter] {
        if (*salesEnter || !b.saleCode.Text().trimmed().isEmpty() || b.saleName.Text().trimmed().isEmpty()) return;
        *salesEnter = true;
        fnTrapped([&] { fnPanelLookup_Enter(mSales); });
        *salesEnter = false;
    };
    // A typed name whose finder closed without a choice: the Enter is spent, so the focus stays with
    // the name and leaving the box does not open the same finder a second time.
    const auto salesKeys = b.saleName.KeyDown;
    b.saleName.KeyDown = [this, salesKeys](int& key, int shift) {
        const bool typed = key == vbKeyReturn && !b.saleName.Text().trimmed().isEmpty();
        salesKeys(key, shift);
        if (typed && key != 0 && b.saleCode.Text().trimmed().isEmpty() && !b.saleName.Text().trimmed().isEmpty()
            && b.saleName.hasFocus() && !gbQueryBusy)
            key = 0;
    };

    // whether the customer's name was blank when Enter or leaving began
    sbNoteBlankName(b.custName, mCustBlank);
    b.dept.Click = [this] {
        fnTrapped([&] {
            if (b.dept.ListIndex() >= 0) return fnOrgLists().deptClicked();
            // no entry chosen (a reset): the lower lists offered again, nothing read
            b.part.Clear();
            b.part.AddItem(kAllParts);
            b.part.setItemData(b.part.NewIndex(), kAllEntry);
            b.part.setEnabled(true);
            b.team.setEnabled(true);
        });
    };
    b.part.Click = [this] {
        fnTrapped([&] {
            if (b.part.ListIndex() >= 0) return fnOrgLists().partClicked();
            b.team.Clear();
            b.team.AddItem(QString());
            b.team.setItemData(b.team.NewIndex(), kAllEntry);
            b.team.setEnabled(true);
        });
    };
    // the monthly period follows the customer
    b.custCode.Change = [this] {
        if (b.monthly && b.monthly() && b.periodRefresh) b.periodRefresh();
    };

    sbWireLookup(&b.styleNo, &b.poNo, [this] { sbStyle_Find(); }, [this] { sbStyle_Enter(); });

    // the sample receipt: only the finder fills the full number, and typing over the short number or
    // the style drops it, so the work order never prints another sample than the boxes show
    sbInoutSampleDefs(mSampleDefs, &b.smpShort, &b.smpNo, &b.smpStyle);
    b.smpShort.FindRequest = [this] { fnTrapped([&] { sbSmpNo_Find(); }); };
    b.smpShort.KeyDown = [this](int& key, int) {
        if (fnTyping(key)) b.smpNo.setText({});
        if (key == vbKeyF9) fnTrapped([&] { sbSmpNo_Find(); });
        if (key != vbKeyReturn) return;
        if (b.smpShort.Text().trimmed().isEmpty()) b.smpNo.setText({});
        else fnTrapped([&] { sbSmpNo_Find(); });
    };
    b.smpStyle.KeyDown = [this](int& key, int) {
        if (fnTyping(key)) b.smpNo.setText({});
        if (key == vbKeyReturn) fnTrapped([&] { sbSmpNo_Find(); });
    };

    // the count and mix ratio ask for a yarn kind first; Tab and Shift+Tab pass on as everywhere
    for (PanelLookup* l : {&mThick, &mRatio}) {
        cText& name = *l->pair.name;
        const auto plain = name.KeyDown;
        sbNeedsYarnGroup(*l, b.yarnGroupName, b.yarnGroupCode);
        const auto checked = name.KeyDown;
        name.KeyDown = [plain, checked](int& key, int shift) {
            if (key == vbKeyTab || key == vbKeyShift) plain(key, shift);
            else checked(key, shift);
        };
    }
}

OrgLists InoutLookups::fnOrgLists() const { return {b.db, b.custCode, b.dept, b.part, b.team}; }

void InoutLookups::sbFillDeptCombo() { fnOrgLists().fillDepts(); }

QString InoutLookups::fnStyleFindWhere() const
{
    return fnInoutStyleWhere({b.custCode.Text(), b.representative.Value() == 1, b.all.Value() == 1, b.fromDate ? b.fromDate() : QString(),
                              b.toDate ? b.toDate() : QString(), b.queryDate ? b.queryDate() : QString()});
}

QString InoutLookups::fnYarn_Where() const
{
    return fnYarnGroupFilter(b.custCode.Text(), b.poNo.Text(), b.gradeName.Text(), b.gradeCode.Text());
}

QString InoutLookups::fnYarn_ThickWhere() const
{
    return fnYarn_Where() + QStringLiteral(" AND YARN_GROUP_NAME = ") + fnSqlStr(b.yarnGroupCode.Text().trimmed()) + QStringLiteral(" ") + kCrLf;
}

void InoutLookups::sbStyle_Find()
{
    const bool rep = b.representative.Value() == 1;
    // the finder narrows to the moved styles in the monthly view only
    const QString where = b.monthly && b.monthly() ? fnStyleFindWhere() : QString();
    if (rep)
        fnCodeFind(QStringLiteral("대표 STYLE 코드 찾기"), kUnionStyles, QStringLiteral("A.MPO_NO"), QStringLiteral("B.STYLE_NO"), where, QStringLiteral("A"),
                   &b.poNo, QStringLiteral("대표 PO NO "), 9, QStringLiteral("대표 STYLE NO"), 27, &b.styleNo, true, QStringLiteral("N"),
                   QStringLiteral("N"));
    else
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), kPlainStyles, QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), where, QStringLiteral("A"), &b.poNo,
                   QStringLiteral("PO NO "), 9, QStringLiteral("STYLE NO"), 27, &b.styleNo, true, QStringLiteral("N"), QStringLiteral("N"));
}

void InoutLookups::sbStyle_Enter()
{
    const QString typed = b.styleNo.Text().trimmed();
    if (typed.isEmpty()) {
        b.poNo.setText({});
        return;
    }
    const bool rep = b.representative.Value() == 1, all = b.all.Value() == 1;
    const QString& table = rep ? kUnionStyles : kPlainStyles;
    const QString codeCol = rep ? QStringLiteral("A.MPO_NO") : QStringLiteral("PO_NO");
    const QString nameCol = rep ? QStringLiteral("B.STYLE_NO") : QStringLiteral("STYLE_NO");
    const QString where = fnStyleFindWhere();
    // a choice among equal style numbers stands while its number is shown
    if (!b.poNo.Text().trimmed().isEmpty() && fnPairStands(b.poNo, b.styleNo, table, codeCol, nameCol, where)) return;
    if (fnCodeToName(b.poNo, b.styleNo, table, codeCol, nameCol, 2, where) == 1) return;
    if (!b.poNo.Text().trimmed().isEmpty()) return; // several equal numbers: the first taken
    // the typed text anywhere in the style number, among the customer's styles
    const QString c = fnSqlStr(b.custCode.Text().trimmed());
    const QString like = fnSqlLikeText(typed);
    const QString find = rep ? QStringLiteral("A.COM_CODE = ") + c + (all ? QString() : QStringLiteral(" AND USE_YN = 'Y'"))
                                   + QStringLiteral(" AND B.STYLE_NO LIKE '%") + like + QStringLiteral("%' ")
                             : QStringLiteral("COM_CODE = ") + c + QStringLiteral(" AND STYLE_NO LIKE '%") + like
                                   + (all ? QStringLiteral("%' ") : QStringLiteral("%' AND IS_OVER = 'N'"));
    fnCodeFind(rep ? QStringLiteral("대표 STYLE 코드 찾기") : QStringLiteral("STYLE 코드 찾기"), table, codeCol, nameCol, find, QStringLiteral("A"), &b.poNo,
               rep ? QStringLiteral("대표 PO NO ") : QStringLiteral("PO NO "), 9, rep ? QStringLiteral("대표 STYLE NO") : QStringLiteral("STYLE NO"), 27,
               &b.styleNo, false, QStringLiteral("N"), QStringLiteral("N"));
    if (b.poNo.Text().trimmed().isEmpty()) {
        b.styleNo.setText({});
        if (!gbQueryBusy) b.styleNo.setFocus();
    }
}

void InoutLookups::sbSmpNo_Find()
{
    const QString customer = b.custCode.Text().trimmed();
    if (customer.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("거래처를 입력하세요!"), platform::MB_OK, QStringLiteral("거래처 입력"));
        b.custName.setFocus();
        return;
    }
    fnCodeFindMulti(mSampleDefs, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"), fnInoutSampleFrom(customer, b.smpShort.Text()),
                    QStringLiteral("A"), 1, false, QStringLiteral("E"), 1);
}

void sbSetWorkKindControls(btnButton& workOrder, cText& smpShort, cText& smpStyle, lTitle& shortLabel, lTitle& styleLabel, bool sample,
                           bool all)
{
    workOrder.setEnabled(!all);
    for (cText* box : {&smpShort, &smpStyle}) {
        box->setEnabled(sample);
        box->setStyleSheet(sample ? QStringLiteral("background-color: #FFFFFF") : QStringLiteral("background-color: #E0E0E0"));
    }
    smpShort.setReadOnly(!sample);
    for (lTitle* label : {&shortLabel, &styleLabel}) {
        label->setEnabled(sample);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, sample ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
        label->setPalette(p);
    }
}

} // namespace reports
