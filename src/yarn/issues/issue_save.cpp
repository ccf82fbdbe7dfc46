/*
 * Checks one yarn issue and writes it as a header, a line per stock group and an out-log row per
 * box. fnIssueSave trims the input in place, refuses bad input before it sends a statement, builds
 * the paper number and hands over to fnIssueWrite inside a transaction. fnIssueWrite runs the
 * steps in a fixed order and passes one Outcome along, so the first step that is not ok stops
 * those after it. A Picked entry carries what the stock lookup found for a group to the steps that
 * write its line and boxes.
 */
#include "yarn/issues/issue_save.h"
#include "app/language.h"
#include "data/dates.h"

#include <QRegularExpression>

#include "app/messages.h"
#include "db/db_session.h"
#include "yarn/box_pick.h"
#include "yarn/store_steps.h"
#include "yarn/subcontract/subcon_common.h"

namespace yarn {

// Puts a full width of zeros in front and cuts from the right, so short and long texts take the
// same path: "12" gives "000012", "12-3" gives "000012-3", and "1234567" loses its first digit and
// gives "234567".
QString fnIssuePaperTail(const QString& typed)
{
    const QString t = typed.trimmed();
    const int width = t.contains(QLatin1Char('-')) ? 8 : 6;
    return (QString(width, QLatin1Char('0')) + t).right(width);
}

// With date "2024/03/15" and typed "12" the result is "0315" + "000012" = "0315000012". The year
// is not in the number, which is why the statements here look a paper up by number and OUT_DATE
// together.
QString fnIssuePaperNo(const QString& date, const QString& typed)
{
    // The strict date test has to come before the cutting, since mid(5, 2) and right(2) pick month
    // and day by position alone.
    const QString d = date.trimmed();
    if (!data::fnIsStrictDate(d) || typed.trimmed().isEmpty()) return {};
    return d.mid(5, 2) + d.right(2) + fnIssuePaperTail(typed);
}

// Empty text, decimals and values beyond 64 bits give false, and `value` is then 0, so a caller
// must test the result before using the number.
bool fnIssueWholeNumber(const QString& text, long long* value)
{
    bool ok = false;
    *value = text.trimmed().toLongLong(&ok);
    return ok;
}

namespace {

using steps::txt;

// A refusal with its own title, for input or stock the clerk can correct; failed() below is for
// statement errors and for mismatches that have no title of their own.
Outcome refused(const QString& title, const QString& text) { return {false, title, text}; }
// The failure box of the save, with what went wrong on a line of its own.
Outcome failed(const QString& detail = {})
{
    return {false, gsMsgSaveFailTitle(), gsMsgNotSaved() + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail)};
}

// Work record of one group with ticked boxes. `group` points into in.groups, so that vector must
// not be changed while these entries live. The other fields stay empty until pickGroup fills them,
// and insertLine and writeBox depend on them.
struct Picked {
    const IssueGroup* group;
    QStringList barcodes;
    double kg = 0;
    QString sunyum;
};

// Finds or creates the header. An existing one is reused as it stands: its carrier, receiver, note
// and machine are not updated from the input.
Outcome writeHeader(db::DbSession& s, const IssueInput& in, long long ws, long long nameNo)
{
    steps::Row row;
    if (!steps::readRow(s, QStringLiteral("SELECT PO_NO FROM MK_INPUT_PAPER WHERE PAPER_NO = ? AND OUT_DATE = ?"),
                        {txt(in.paperNo), txt(in.date)}, &row))
        return failed(s.ErrorText());
    // An empty row means that no header has this number and date; a failed read has already
    // returned above.
    if (!row.isEmpty()) {
        // Only the stored side is trimmed here, so the order's poNo must arrive trimmed.
        // fnIssueSave does that; another caller of fnIssueWrite has to do it itself.
        if (row.value(QStringLiteral("PO_NO")).trimmed() != in.order.poNo)
            return refused(QString::fromUtf8(kIssueDuplicateTitle),
                           QStringLiteral(" 송장번호 '") + in.paperNo + QStringLiteral("' 는 이미 존재합니다."));
        return {true, {}, {}}; // the lines join the style's header of this number and date
    }
    // WS_SERL is bound as text because the header stores it so, while the out-log row takes the
    // same serial as a number. Passing it through `ws` first drops leading zeros: "007" is stored
    // as "7".
    if (!s.ExecuteSql(QStringLiteral("INSERT INTO MK_INPUT_PAPER (PAPER_NO, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, "
                                     "OUT_DATE, CARRY_ID, GOT_ID, NOTE, SMP_NO, BODY_GUBUN, INS_DATE, INS_SCODE) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                      {txt(in.paperNo), txt(in.order.poNo), txt(in.order.comCode), QString::number(ws).toStdString(), nameNo,
                       txt(in.order.machCode), txt(in.date), fnBindTextOrNull(in.carryId.trimmed()),
                       fnBindTextOrNull(in.gotId.trimmed()), fnBindTextOrNull(in.note.trimmed()), fnBindText(in.order.smpNo),
                       fnBindText(in.order.bodyGubun), txt(in.user)}))
        return failed(s.ErrorText());
    return {true, {}, {}};
}

// The group's ticked boxes, each still in the group's stock, their kilograms and the yarn's dyed flag.
Outcome pickGroup(db::DbSession& s, Picked& p)
{
    const IssueGroup& g = *p.group;
    // All nine columns together identify the group, so a ticked barcode that now lies under
    // another lot, location or brand does not count as this group's box.
    const std::vector<GroupColumn> columns{
        {QStringLiteral("PO_NO"), txt(g.poNo)},     {QStringLiteral("COM_CODE"), txt(g.comCode)},
        {QStringLiteral("YARN_CODE"), txt(g.yarnCode)}, {QStringLiteral("CG_CODE"), txt(g.cgCode)},
        {QStringLiteral("BL_CODE"), txt(g.blCode)}, {QStringLiteral("LOT_NO"), txt(g.lotNo)},
        {QStringLiteral("BRAND"), txt(g.brand)},    {QStringLiteral("IPGO_COM"), txt(g.ipgoCom)},
        {QStringLiteral("PASS_COM"), txt(g.passCom)}};
    const BoxPick pick = fnPickListedBoxes(s, columns, g.barcodes);
    // A lookup that failed and boxes that are no longer there are told apart: the first reports
    // the database error, the second lists the missing barcodes.
    if (!pick.error.isEmpty()) return failed(pick.error);
    if (!pick.ok) return refused(QString(), QString::fromUtf8(kIssueNoStock) + QStringLiteral("\n") + pick.missing.join(QStringLiteral(", ")));
    p.barcodes = pick.barcodes;
    // Builds one placeholder per barcode, "?, ?, ?" for three boxes, with the values pushed in the
    // same order. The barcodes are bound, not written into the statement.
    QString marks;
    std::vector<db::Value> params;
    for (const QString& b : p.barcodes) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        params.push_back(txt(b));
    }
    // The weight is summed from stock now, not taken from the screen, so the line agrees with the
    // box weights that writeBox copies. This has to happen before the out-log rows take the boxes
    // out of stock.
    steps::Row row;
    if (!steps::readRow(s, QStringLiteral("SELECT SUM(YARN_KG) AS KG FROM MK_BLOCKSTATUS WHERE BARCODE IN (") + marks + QStringLiteral(")"),
                        params, &row))
        return failed(s.ErrorText());
    p.kg = fnKg(row.value(QStringLiteral("KG")).toDouble());
    if (!steps::readRow(s, QStringLiteral("SELECT ISNULL(COLOR, '') AS COLOR FROM MK_YARN_CODE WHERE YARN_CODE = ?"),
                        {txt(g.yarnCode)}, &row))
        return failed(s.ErrorText());
    // The dyed flag comes from the yarn master: a blank or NULL COLOR gives "N", any other text
    // "Y". A yarn code without a master row also ends as "N".
    p.sunyum = row.value(QStringLiteral("COLOR")).trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
    return {true, {}, {}};
}

// Refused when the line of the group exists already under this number, date, style and machine.
Outcome checkLine(db::DbSession& s, const IssueInput& in, const Picked& p)
{
    // Supplier and brand are compared through ISNULL because a line may hold NULL there;
    // insertLine itself stores a blank brand as NULL. Without it such a line would not match an
    // empty value and the duplicate would go unnoticed.
    const IssueGroup& g = *p.group;
    steps::Row row;
    if (!steps::readRow(s, QStringLiteral("SELECT PAPER_NO FROM MK_YI_CONTENT WHERE PAPER_NO = ? AND PO_NO = ? AND COM_CODE = ? "
                                          "AND MACH_CODE = ? AND OUT_DATE = ? AND YARN_CODE = ? AND LOT_NO = ? "
                                          "AND ISNULL(IPGO_COM, '') = ? AND CG_CODE = ? AND BL_CODE = ? AND ISNULL(BRAND, '') = ?"),
                        {txt(in.paperNo), txt(in.order.poNo), txt(g.comCode), txt(in.order.machCode), txt(in.date),
                         txt(g.yarnCode), txt(g.lotNo), txt(g.ipgoCom), txt(g.cgCode), txt(g.blCode), txt(g.brand)},
                        &row))
        return failed(s.ErrorText());
    if (!row.isEmpty())
        return failed(fnWorkText({"이미 저장된 투입 내역입니다: %1 LOT %2 %3-%4", "Chi tiết cấp sợi này đã được lưu: %1 LOT %2 %3-%4"}).arg(g.yarnCode, g.lotNo, g.cgCode, g.blCode));
    return {true, {}, {}};
}

// Needs pickGroup to have run: the box count, kilograms and dyed flag come from the Picked entry.
// The cone count, JANSA_YN and the note are left NULL.
Outcome insertLine(db::DbSession& s, const IssueInput& in, const Picked& p)
{
    const IssueGroup& g = *p.group;
    if (!s.ExecuteSql(QStringLiteral("INSERT INTO MK_YI_CONTENT (PAPER_NO, PO_NO, COM_CODE, MACH_CODE, OUT_DATE, YARN_CODE, LOT_NO, "
                                     "IPGO_COM, PASS_COM, BRAND, BOX_CNT, CONE_CNT, WEIGHT, JANSA_YN, SUNYUM, CG_CODE, BL_CODE, SMP, "
                                     "NOTE, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, NULL, ?, ?, ?, 'N', "
                                     "NULL, GETDATE(), ?)"),
                      {txt(in.paperNo), txt(g.poNo), txt(g.comCode), txt(in.order.machCode), txt(in.date), txt(g.yarnCode),
                       txt(g.lotNo), txt(g.ipgoCom), txt(g.passCom), fnBindTextOrNull(g.brand.trimmed()),
                       static_cast<long long>(p.barcodes.size()), p.kg, txt(p.sunyum), txt(g.cgCode), txt(g.blCode),
                       txt(in.user)}))
        return failed(s.ErrorText());
    return {true, {}, {}};
}

// Copies the box from its stock row into the out-log in one statement, so its lot, weight and
// receipt date are those in stock at that moment. The box's own worksheet serial goes to
// IPGO_WS_SERL, while WS_SERL receives the serial of the order it is issued to.
Outcome writeBox(db::DbSession& s, const IssueInput& in, long long ws, const QString& barcode)
{
    if (!s.ExecuteSql(QStringLiteral("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, "
                                     "SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, CHULGO_DATE, CG_CODE, BL_CODE, "
                                     "IPHA_NO, HS_YN, SMP_YN, LONG_YN, WS_SERL, SMP_NO, BODY_GUBUN, IPGO_WS_SERL, INS_DATE, INS_SCODE) "
                                     "SELECT ?, '0', BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, "
                                     "LOT_NO, BRAND, YARN_KG, IPGO_DATE, ?, CG_CODE, BL_CODE, IPHA_NO, HS_YN, SMP_YN, LONG_YN, ?, ?, ?, "
                                     "WS_SERL, GETDATE(), ? FROM MK_BLOCKSTATUS WHERE BARCODE = ? AND COM_CODE = ? AND PO_NO = ?"),
                      {txt(in.paperNo), txt(in.date), ws, fnBindText(in.order.smpNo), fnBindText(in.order.bodyGubun), txt(in.user),
                       txt(barcode), txt(in.order.comCode), txt(in.order.poNo)}))
        return failed(s.ErrorText());
    // The INSERT succeeds even when its SELECT finds nothing, so the row count is the only sign
    // that the box has left stock since pickGroup saw it. Refusing here makes the whole issue
    // fail.
    if (s.RowsAffected() != 1) return refused(QString(), QString::fromUtf8(kIssueNoStock) + QStringLiteral("\n") + barcode);
    return {true, {}, {}};
}

} // namespace

Outcome fnIssueSave(db::DbSession& s, IssueInput& in)
{
    IssueOrder& o = in.order;
    // Trimmed in the caller's own input, because the tests and comparisons below and the steps of
    // fnIssueWrite use these fields as they stand.
    for (QString* t : {&in.date, &o.machCode, &o.styleNo, &o.comCode, &o.poNo, &o.wsSerl, &o.nameNo}) *t = t->trimmed();
    if (in.date.isEmpty()) return refused(QStringLiteral("투입일자 미입력"), QStringLiteral("투입일자를 입력하십시오. ") + gsMsgNotSaved());
    // A screen that has no department leaves the optional unset and passes; only one that is given
    // but blank is refused.
    if (in.department && in.department->trimmed().isEmpty())
        return refused(QString::fromUtf8(kIssueNoDepartmentTitle), QStringLiteral("생산과을 선택하지 않았습니다. ") + gsMsgNotSaved());
    if (o.machCode.isEmpty()) return refused(QStringLiteral("자료선택"), QStringLiteral("저장할 자료가 존재하지 않습니다. "));
    if (in.paperTyped.trimmed().isEmpty())
        return refused(QStringLiteral("송장번호 미입력"), QStringLiteral("송장번호를 입력하지 않았습니다. ") + gsMsgNotSaved());
    // The typed part is known not to be blank by now, so an empty result can only come from the
    // date, and the message speaks of the date alone.
    in.paperNo = fnIssuePaperNo(in.date, in.paperTyped);
    if (in.paperNo.isEmpty()) return refused(fnWorkText({"투입일자 오류", "Lỗi ngày cấp sợi"}), fnWorkText({"투입일자는 YYYY/MM/DD 형식입니다. ", "Ngày cấp sợi phải có dạng YYYY/MM/DD. "}) + gsMsgNotSaved());
    long long ws = 0, nameNo = 0;
    if (!fnIssueWholeNumber(o.wsSerl, &ws) || !fnIssueWholeNumber(o.nameNo, &nameNo))
        return refused(QStringLiteral("입력값 확인"), fnWorkText({"작지 일련번호와 콤보순번은 정수여야 합니다. ", "Số thứ tự lệnh sản xuất và số thứ tự combo phải là số nguyên. "}) + gsMsgNotSaved());

    std::vector<Picked> picked;
    long long ticked = 0;
    for (const IssueGroup& g : in.groups)
        if (!g.barcodes.isEmpty()) {
            picked.push_back({&g, {}, 0, {}});
            ticked += g.barcodes.size();
        }
    // A negative count means that the caller keeps no summary, so the ticks count as chosen. With
    // chosen = 5 and 4 boxes ticked the save is refused below; with chosen = 0 it is refused as
    // nothing chosen, whatever is ticked.
    const long long chosen = in.chosen < 0 ? ticked : in.chosen;
    if (chosen == 0)
        return refused(QStringLiteral("투입원사 미선택"), QStringLiteral("투입할 원사를 선택하지 않았습니다. ") + gsMsgNotSaved());
    if (ticked != chosen)
        return refused(QStringLiteral("BOX수 불일치"), QStringLiteral("입력된 BOX수와 선택된 BOX의 수가 일치하지 않아  ") + gsMsgNotSaved());
    // The line is written with the group's customer and style, but writeBox looks the box up by
    // the order's, so the two must agree before anything is written.
    for (const Picked& p : picked)
        if (p.group->comCode.trimmed() != o.comCode || p.group->poNo.trimmed() != o.poNo)
            return failed(fnWorkText({"투입 원사가 작업지시의 거래처, 스타일과 다릅니다.", "Sợi cấp khác với khách hàng và style của lệnh sản xuất."}));

    return steps::inTransaction(s, [&]() { return fnIssueWrite(s, in); });
}

// Can be called directly by a caller that has its own transaction. It does not repeat the tests of
// department, box count or group against order. When it returns not ok, earlier steps may already
// have written rows, so the caller must roll back.
Outcome fnIssueWrite(db::DbSession& s, IssueInput& in)
{
    const IssueOrder& o = in.order;
    long long ws = 0, nameNo = 0;
    if (!fnIssueWholeNumber(o.wsSerl, &ws) || !fnIssueWholeNumber(o.nameNo, &nameNo))
        return refused(QStringLiteral("입력값 확인"), fnWorkText({"작지 일련번호와 콤보순번은 정수여야 합니다. ", "Số thứ tự lệnh sản xuất và số thứ tự combo phải là số nguyên. "}) + gsMsgNotSaved());
    std::vector<Picked> picked;
    for (const IssueGroup& g : in.groups)
        if (!g.barcodes.isEmpty()) picked.push_back({&g, {}, 0, {}});
    {
        // The month closing is tested first, before the header or any line is touched.
        Outcome r = steps::closedMonth(s, in.date, {o.comCode});
        if (r.ok) r = writeHeader(s, in, ws, nameNo);
        // Each step runs for all groups before the next one starts. checkLine thus sees only lines
        // stored before this call, and every weight is read from stock before the first box leaves
        // it.
        for (const Picked& p : picked)
            if (r.ok) r = checkLine(s, in, p);
        for (Picked& p : picked)
            if (r.ok) r = pickGroup(s, p);
        for (const Picked& p : picked)
            if (r.ok) r = insertLine(s, in, p);
        for (const Picked& p : picked)
            for (const QString& b : p.barcodes)
                if (r.ok) r = writeBox(s, in, ws, b);
        return r;
    }
}

} // namespace yarn
