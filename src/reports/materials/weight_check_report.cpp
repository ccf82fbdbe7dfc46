/*
 * Decides what the weight check button does, from a choice already read from the boxes. The
 * dispatch refuses any progress but the whole, then sends the check sheet and the single style one
 * way and the day and period reports the other. Each way checks its inputs in order and returns at
 * the first refusal; otherwise it fills a request with formulas and positions. The day and period
 * way also turns the output form into a number from 1 to 9, which picks the required boxes, the
 * conditions counted and the report id.
 */
#include "reports/materials/weight_check_report.h"

#include "reports/common/report_access.h"

namespace reports {
namespace {

// Texts and titles are Korean and so read as UTF-8; the focus is a plain object name. Left out, it
// is empty and the focus stays where it is.
ButtonOutcome refused(const char* text, const char* title, const char* focus = "")
{
    ButtonOutcome out;
    out.refusal = ButtonRefusal{QString::fromUtf8(text), QString::fromUtf8(title), QString::fromLatin1(focus)};
    return out;
}

ButtonOutcome fnWeightStyle(const WeightCheckChoice& c)
{
    if (c.date.trimmed().isEmpty()) return refused("조회일자를 입력하십시오.", "조회일자 누락");
    if (c.custName.trimmed().isEmpty()) return refused("거래처를 입력하십시오.", "거래처 누락");
    if (c.styleNo.trimmed().isEmpty()) return refused("스타일넘버를 입력하십시오.", "스타일넘버 누락");
    QString id = QStringLiteral("KNTQ02281");
    // The check list keeps the bare id. Otherwise the id becomes KNTQ02281_1, or KNTQ02281_1_UNION
    // for the representative style.
    if (!c.checkList) id += c.representative ? QStringLiteral("_1_UNION") : QStringLiteral("_1");
    ReportRequest r{id};
    r.formula(QStringLiteral("USER"), c.userName).formula(QStringLiteral("STYLE"), c.styleNo.trimmed());
    r.parameter(c.date.trimmed()).parameter(c.custCode.trimmed()).parameter(c.poNo.trimmed());
    // the representative files read every member's source: the position keeps its default
    if (!c.representative) r.parameter(c.receiptSource.trimmed());
    // only the sheet is kept from the printer of a user off the list; saving it is the viewer's
    if (c.checkList) r.mayPrint = fnWeightCheckUser(c.userCode);
    ButtonOutcome out;
    out.request = r;
    out.zoom = 150;
    return out;
}

bool filled(const QString& s) { return !s.isEmpty(); }

ButtonOutcome fnWeightShortage(const WeightCheckChoice& c)
{
    if (c.date.trimmed().isEmpty()) return refused("시작일자를 입력하십시오.", "조회일자 누락", "DATNOWDate");
    if (c.date2.trimmed().isEmpty()) return refused("종료일자를 입력하십시오.", "조회일자 누락", "DATNOWDate2");
    // A text not in the list gives index -1 and so form 0, which the next check refuses. The
    // second entry has index 1 and becomes form 2.
    const int form = int(fnWeightOutputForms().indexOf(c.form.trimmed())) + 1;
    // a text that is none of the nine (the list offers no other) is no output form either
    if (c.form.trimmed().isEmpty() || form == 0) return refused("출력양식을 선택하십시오.", "출력양식 누락", "cborptgu");
    if (form >= 6 && c.custCode.trimmed().isEmpty()) return refused("업체명을 입력하십시오.", "업체명 누락", "TxtCust_NAME");
    if (form == 8 && c.team.trimmed().isEmpty()) return refused("팀을 입력하십시오.", "팀 누락", "cboTEAM_NAME");
    if (form == 9 && c.buyer.trimmed().isEmpty()) return refused("바이어를 입력하십시오.", "바이어 누락", "TXTBUY_NAME");
    // Three conditions still pass and the fourth is refused. The count comes after the checks for
    // required boxes because it takes the team of form 8 and the buyer of form 9 as given.
    if (fnWeightConditionCount(c, form) > 3) return refused("조회조건을 3가지를 초과하여 출력 할 수 없습니다.", "");

    ReportRequest r{fnWeightShortageId(form, c.day)};
    r.formula(QStringLiteral("USER"), c.userName).formula(QStringLiteral("STYLE"), c.styleNo.trimmed());
    const QString work = c.workKind == 1 ? QStringLiteral("1") : c.workKind == 2 ? QStringLiteral("2") : QStringLiteral("3");
    // The order of this list is the order of the report's positions. The empty text in the twelfth
    // place holds that position open; without it the dyeing class and all after it would move up
    // by one.
    for (const QString& v : {c.date.trimmed(), c.date2.trimmed(), QString::number(form), c.day ? QStringLiteral("1") : QStringLiteral("2"), work,
                             c.custCode.trimmed(), c.poNo.trimmed(), c.lot.trimmed(), c.spinner.trimmed(), c.brand.trimmed(),
                             c.warehouseCode.trimmed(), QString(), c.dyeCode.trimmed(), c.yarnName.trimmed(), c.deptName.trimmed(),
                             c.buyer.trimmed(), c.division.trimmed(), c.team.trimmed()})
        r.parameter(v);
    ButtonOutcome out;
    out.request = r;
    out.zoom = 0;
    return out;
}

} // namespace

QStringList fnWeightOutputForms()
{
    return {QStringLiteral("창고별"), QStringLiteral("사종별"),  QStringLiteral("방직처별"), QStringLiteral("거래처별"), QStringLiteral("거래처 사업부별"),
            QStringLiteral("업체별"), QStringLiteral("사업부별"), QStringLiteral("팀별"),    QStringLiteral("바이어별")};
}

QString fnWeightShortageId(int form, bool day)
{
    if (form < 1 || form > 9) return {};
    // These two forms have one file for both day and period; the report learns which it is from
    // its fourth position.
    if (form == 5 || form == 6) return QStringLiteral("KNTI02281_1_%1").arg(form);
    // Forms 7 to 9 share file 7 and are told apart by the form number in the third position. Form
    // 8 by day gives KNTI02281_1_7, by period KNTI02281_2_7.
    const int file = form >= 7 ? 7 : form;
    return QStringLiteral("KNTI02281_%1_%2").arg(day ? 1 : 2).arg(file);
}

int fnWeightConditionCount(const WeightCheckChoice& c, int form)
{
    // the conditions each form counts, in the order the form names them
    enum Cond { Warehouse, Spinner, Yarn, CustName, Dept, Buyer, Team, Customer };
    // One row per form, found at form - 1, so the rows have to stay in the order of
    // fnWeightOutputForms. Forms 1 to 4 leave out the condition they list by: the first has no
    // Warehouse, the second no Yarn.
    static const QList<QList<Cond>> counted = {
        {Yarn, Spinner, CustName, Dept, Buyer, Team},      {Warehouse, Spinner, CustName, Dept, Buyer, Team},
        {Yarn, CustName, Warehouse, Dept, Buyer, Team},    {Warehouse, Spinner, Yarn, Dept, Buyer, Team},
        {Warehouse, Spinner, Yarn, Dept, Buyer, Team},     {Warehouse, Spinner, Yarn, Dept, Buyer, Team},
        {Customer, Warehouse, Spinner, Yarn, Buyer, Team}, {Customer, Team, Warehouse, Spinner, Yarn, Buyer},
        {Customer, Buyer, Warehouse, Spinner, Yarn, Team},
    };
    if (form < 1 || form > 9) return 0;
    int n = 0;
    for (Cond k : counted[form - 1]) {
        switch (k) {
        case Warehouse: n += filled(c.warehouse); break;
        case Spinner: n += filled(c.spinner); break;
        case Yarn: n += filled(c.yarnCode); break;
        case CustName: n += filled(c.custName); break;
        case Dept: n += filled(c.dept); break;
        // a condition the form requires has passed its check: it counts
        case Buyer: n += form == 9 || filled(c.buyer); break;
        case Team: n += form == 8 || filled(c.team); break;
        case Customer: n += 1; break;
        }
    }
    // These four count for every form. Form 8 with a warehouse and a lot makes 4: customer, team,
    // warehouse and lot, one more than fnWeightShortage lets through.
    for (const QString* common : {&c.styleNo, &c.lot, &c.brand, &c.division}) n += filled(*common);
    return n;
}

ButtonOutcome fnWeightCheckOutcome(const WeightCheckChoice& c)
{
    if (!c.progressAll) return refused("진행 또는 완료를 선택 할 수 없습니다. 전체를 선택하세요.", "선택오류");
    if (c.checkList || c.styleKind) return fnWeightStyle(c);
    return fnWeightShortage(c);
}

} // namespace reports
