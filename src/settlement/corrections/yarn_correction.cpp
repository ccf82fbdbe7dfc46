// The post-shipment yarn correction (KNTI0242): the list of a source's issued boxes and the save.
// Each chosen box leaves its issue line, is converted to the target order by the customer
// conversion writer (dated the new input date, logged under the document), and the document's
// converted boxes are issued again on a paper numbered as the document, to the source machine,
// under the target's worksheet and combination; MK_STUIP_CONV logs the whole.
#include "settlement/corrections/corrections.h"
#include "app/language.h"
#include "settlement/corrections/correction_steps.h"

#include <map>

#include "app/messages.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "yarn/issues/issue_correction.h"
#include "yarn/issues/issue_save.h"
#include "yarn/store_steps.h"

namespace settlement {

using yarn::Outcome;
using yarn::steps::Row;
using yarn::steps::txt;

namespace {


// The refusal for a box that no longer stands where the list showed it: either its issue line or
// its stock row was not found.
Outcome moved(const QString& barcode)
{
    return {false, gsMsgSaveFailTitle(),
            fnWorkText({"%1 박스는 조회 후 다른 사용자가 옮겼습니다. 다시 조회하십시오.\n", "Thùng %1 đã bị người dùng khác chuyển sau khi tra cứu. Vui lòng tra cứu lại.\n"}).arg(barcode.trimmed()) + gsMsgNotSaved()};
}

} // namespace

// Handles one box and expects c.doc to be numbered already, because the conversion is logged under
// c.doc.paperNo. The order of steps matters: find the line, check its date, take the box off the
// issue, then convert it.
Outcome fnYarnCorrectionTuip(db::DbSession& db, const YarnCorrection& c, const ListedIssueBox& box)
{
    Row row;
    // The line is looked up again by paper and barcode and also by the source order, combination,
    // machine and yarn. A box that was moved since the list was read, or that belongs to another
    // source, therefore gives no row.
    if (!yarn::steps::readRow(db,
                              QStringLiteral("SELECT L.CHULGO_DATE FROM MK_CHULGO_LOG L INNER JOIN MK_INPUT_PAPER H ON H.PAPER_NO = "
                                             "L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE WHERE L.OUT_GUBUN = '0' AND L.PAPER_NO = ? "
                                             "AND L.BARCODE = ? AND H.COM_CODE = ? AND H.PO_NO = ? AND H.WS_SERL = ? AND H.NAME_NO = ? "
                                             "AND H.MACH_CODE = ? AND L.YARN_CODE = ?"),
                              {txt(box.paperNo), txt(box.barcode), txt(c.from.comCode), txt(c.from.poNo), db::wholeValue(c.from.wsSerl),
                               db::wholeValue(c.from.nameNo), txt(c.machCode), txt(c.from.yarnCode)},
                              &row))
        return fnStatementFailed(db);
    if (row.isEmpty()) return moved(box.barcode);
    // The line's own issue date is checked here, since fnYarnCorrectionSave checks just the start
    // of the period and the new date. It has to come before the box is taken off the issue.
    if (Outcome o = fnClosedRefusal(db, row.value(QStringLiteral("CHULGO_DATE")), {c.from.comCode}); !o.ok) return o;
    if (Outcome o = yarn::fnTakeBoxOffIssue(db, box.paperNo, box.barcode, c.machCode); !o.ok) return o;
    // Read once the box is off the issue, so the conversion starts from the order that the stock
    // row names at that point.
    Row stock;
    if (!yarn::steps::readRow(db, QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, BODY_GUBUN FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
                              {txt(box.barcode)}, &stock))
        return fnStatementFailed(db);
    if (stock.isEmpty()) return moved(box.barcode);
    auto s = [&](const char* k) { return stock.value(QLatin1String(k)); };
    yarn::ConvTarget target;
    // The order fields come from the correction's target, while BODY_GUBUN is carried over from
    // the box's stock row.
    target.order = {c.to.comCode, c.to.poNo, c.to.yarnCode, c.to.wsSerl, s("BODY_GUBUN")};
    // The box's present order is taken from its stock row rather than from c.from.
    const yarn::ListedBox listed{box.barcode, {s("COM_CODE"), s("PO_NO"), QString(), s("WS_SERL"), QString()}};
    // The new date and the document number passed here are the pair by which fnYarnCorrectionIpgo
    // finds the converted boxes again.
    return yarn::fnCustomerConvBoxes(db, {c.newDate, c.user}, target, {listed}, c.doc.paperNo);
}

// Runs after the last box has gone through fnYarnCorrectionTuip. It reads its boxes from the
// conversion log of the document, not from c.boxes, so what is issued is what was converted.
Outcome fnYarnCorrectionIpgo(db::DbSession& db, const YarnCorrection& c)
{
    if (!db.OpenResult(QStringLiteral("SELECT S.BARCODE, S.COM_CODE, S.PO_NO, S.YARN_CODE, S.LOT_NO, S.IPGO_COM, S.BRAND, S.CG_CODE, "
                                      "S.BL_CODE, S.PASS_COM FROM MK_SYARN_CONV C INNER JOIN MK_BLOCKSTATUS S ON S.BARCODE = "
                                      "C.BARCODE WHERE C.C_PAPER_NO = ? AND C.CHANGE_DATE = ? ORDER BY S.BARCODE"),
                       {txt(c.doc.paperNo), txt(c.newDate)}))
        return fnStatementFailed(db);
    // Boxes that agree in all nine columns after the barcode share one issue group. Three boxes
    // alike but for the lot, two of lot A and one of lot B, give two groups with 2 and 1 barcodes.
    // The query's order keeps the barcodes of a group sorted.
    std::map<QStringList, yarn::IssueGroup> groups;
    for (; !db.EOF(); db.MoveNext()) {
        // Key entry 0 is result column 1 (COM_CODE), as column 0 holds the barcode; the
        // assignments below follow the order of the SELECT.
        QStringList key;
        for (int i = 1; i <= 9; ++i) key << db.GData(i);
        // The first box of a key creates the group; later ones write the same values again and add
        // their barcode.
        yarn::IssueGroup& g = groups[key];
        g.comCode = key[0], g.poNo = key[1], g.yarnCode = key[2], g.lotNo = key[3], g.ipgoCom = key[4], g.brand = key[5];
        g.cgCode = key[6], g.blCode = key[7], g.passCom = key[8];
        g.barcodes << db.GData(0);
    }
    // The result is closed before the same session is used for writing.
    db.MClose();
    if (groups.empty()) return {false, gsMsgSaveFailTitle(), fnWorkText({"전환된 원사가 없습니다.\n", "Không có sợi nào được chuyển.\n"}) + gsMsgNotSaved()};
    yarn::IssueInput in;
    // The paper carries the new input date; the document's own date goes into PAPER_DATE of the
    // log below.
    in.date = c.newDate;
    in.paperNo = c.doc.paperNo;
    in.user = c.user;
    in.order = {c.machCode, QString(), c.to.comCode, c.to.poNo, c.to.wsSerl, c.to.nameNo, QString(), QString()};
    for (auto& [key, g] : groups) in.groups.push_back(g);
    if (Outcome o = yarn::fnIssueWrite(db, in); !o.ok) return o;
    // Box count and kilograms are summed from the conversion log itself. Without a GROUP BY the
    // SELECT gives exactly one row, and ISNULL makes a missing sum 0. The first fourteen
    // parameters fill the leading columns, the fifteenth is the user, and the last two belong to
    // the WHERE clause.
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_STUIP_CONV (CHANGE_DATE, P_PAPER_NO, PAPER_DATE, P_COM_CODE, P_PO_NO, P_WS_SERL, "
                                      "P_NAME_NO, P_YARN_CODE, MACH_CODE, C_COM_CODE, C_PO_NO, C_WS_SERL, C_NAME_NO, C_YARN_CODE, "
                                      "TOT_BOX, TOT_KG, INS_DATE, INS_SCODE) SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, COUNT(*), "
                                      "ROUND(ISNULL(SUM(YARN_KG), 0), 2), GETDATE(), ? FROM MK_SYARN_CONV WHERE C_PAPER_NO = ? AND CHANGE_DATE = ?"),
                       {txt(c.newDate), txt(c.doc.paperNo), txt(c.doc.date), txt(c.from.comCode), txt(c.from.poNo),
                        db::wholeValue(c.from.wsSerl), db::wholeValue(c.from.nameNo), txt(c.from.yarnCode), txt(c.machCode), txt(c.to.comCode),
                        txt(c.to.poNo), db::wholeValue(c.to.wsSerl), db::wholeValue(c.to.nameNo), txt(c.to.yarnCode), txt(c.user),
                        txt(c.doc.paperNo), txt(c.newDate)}))
        return fnStatementFailed(db);
    return {true, {}, {}};
}

// Takes the values by position: period from and to, customer, style, worksheet, combination, yarn,
// machine, then the optional paper and lot.
BoundQuery fnYarnCorrectionList(const QStringList& values)
{
    // A position beyond the end of the list reads as blank, so a short list leaves out the
    // optional conditions but still binds the first eight.
    auto in = [&](int i) { return i < values.size() ? values[i].trimmed() : QString(); };
    BoundQuery q;
    // The pattern name is a MAX subquery, so several pattern rows cannot repeat a box, and the
    // left joins keep a box whose style, machine, worksheet or supplier row is missing.
    q.sql = QStringLiteral(
        "SELECT L.CHULGO_DATE AS OUT_DATE, L.PAPER_NO, J.STYLE_NO, M.MACH_NAME, W.WS_NAME, "
        "(SELECT MAX(P.GUBUN_NAME) FROM MK_WS_PATTERN P WHERE P.COM_CODE = H.COM_CODE AND P.PO_NO = H.PO_NO "
        "AND P.WS_SERL = H.WS_SERL AND P.NAME_NO = H.NAME_NO) AS GUBUN_NAME, L.IPGO_COM, C.SNAME, L.LOT_NO, L.BRAND, "
        "L.BOX_KG AS WEIGHT, L.CG_CODE, L.BL_CODE, L.BARCODE, 0 AS CHK, H.PO_NO, H.WS_SERL "
        "FROM MK_CHULGO_LOG L INNER JOIN MK_INPUT_PAPER H ON H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE "
        "LEFT JOIN MK_JSTYLE J ON J.COM_CODE = H.COM_CODE AND J.PO_NO = H.PO_NO "
        "LEFT JOIN MK_MACHINE M ON M.MACH_CODE = H.MACH_CODE "
        "LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = H.COM_CODE AND W.PO_NO = H.PO_NO AND W.WS_SERL = H.WS_SERL "
        "LEFT JOIN TSL15 C ON C.CODE = L.IPGO_COM "
        "WHERE L.OUT_GUBUN = '0' AND L.CHULGO_DATE >= ? AND L.CHULGO_DATE <= ? AND H.COM_CODE = ? AND H.PO_NO = ? "
        "AND H.WS_SERL = ? AND H.NAME_NO = ? AND L.YARN_CODE = ? AND H.MACH_CODE = ?");
    // The parameters follow the order of the question marks in the text above, where the yarn
    // comes before the machine.
    q.params = {txt(in(0)), txt(in(1)), txt(in(2)), txt(in(3)), db::wholeValue(in(4)), db::wholeValue(in(5)), txt(in(6)), txt(in(7))};
    // Each optional condition adds its text and its parameter together. With the paper blank and a
    // lot given there are nine parameters, and the ninth belongs to LOT_NO.
    if (!in(8).isEmpty()) {
        q.sql += QStringLiteral(" AND L.PAPER_NO = ?");
        q.params.push_back(txt(in(8)));
    }
    if (!in(9).isEmpty()) {
        q.sql += QStringLiteral(" AND L.LOT_NO = ?");
        q.params.push_back(txt(in(9)));
    }
    // Added last, because the optional conditions extend the WHERE clause.
    q.sql += QStringLiteral(" ORDER BY L.CHULGO_DATE, L.PAPER_NO, L.BARCODE");
    return q;
}

// Reports the first problem found, in the order of the table. The target's customer is not in it,
// as the save copies it from the source.
Outcome fnYarnCorrectionRefusal(const YarnCorrection& c)
{
    // The values are references into c, so the table is good for this call alone.
    const struct {
        const QString& value;
        const char* title;
        const char* text;
    } checks[] = {
        {c.from.comCode, "거래처 선택", "거래처를 선택하지 않았습니다. "},
        {c.from.poNo, "스타일 선택", "스타일번호를 선택하지 않았습니다. "},
        {c.from.wsSerl, "원단명 선택", "원단명을 선택하지 않았습니다. "},
        {c.from.nameNo, "콤보명 선택", "콤보명을 선택하지 않았습니다. "},
        {c.from.yarnCode, "원사명 선택", "원사명을 선택하지 않았습니다. "},
        {c.newDate, "투입일자 선택", "변경될 투입일자를 선택하지 않았습니다. "},
        {c.to.poNo, "스타일 선택", "변경될 스타일번호를 선택하지 않았습니다. "},
        {c.to.wsSerl, "원단명 선택", "변경될 원단명을 선택하지 않았습니다. "},
        {c.to.nameNo, "콤보명 선택", "변경될 콤보명을 선택하지 않았습니다. "},
        {c.to.yarnCode, "원사명 선택", "변경될 원사명을 선택하지 않았습니다. "},
    };
    for (const auto& k : checks)
        if (k.value.trimmed().isEmpty()) return {false, QString::fromUtf8(k.title), QString::fromUtf8(k.text) + gsMsgNotSaved()};
    // Comes after the blank checks, so an empty date gets the message to choose one and not the
    // one about its format.
    if (!data::fnIsStrictDate(c.newDate.trimmed()))
        return {false, QStringLiteral("투입일자 선택"), fnWorkText({"투입일자는 YYYY/MM/DD 형식입니다. ", "Ngày đưa vào sản xuất phải theo dạng YYYY/MM/DD. "}) + gsMsgNotSaved()};
    return fnNothingChosen(c.boxes.size());
}

// Changes c: its texts are trimmed in place, and c.doc holds the new document after a success and
// is empty after a failure within the transaction.
Outcome fnYarnCorrectionSave(db::DbSession& db, YarnCorrection& c)
{
    for (QString* t : {&c.periodFrom, &c.newDate, &c.machCode, &c.from.comCode, &c.from.poNo, &c.from.wsSerl, &c.from.nameNo,
                       &c.from.yarnCode, &c.to.poNo, &c.to.wsSerl, &c.to.nameNo, &c.to.yarnCode})
        *t = t->trimmed();
    // A correction stays within one customer, whatever the caller put here. The copy follows the
    // trimming, so the target gets the trimmed code.
    c.to.comCode = c.from.comCode;
    if (Outcome o = fnYarnCorrectionRefusal(c); !o.ok) return o;
    CorrectionDoc doc;
    const Outcome done = yarn::steps::inTransaction(db, [&]() -> Outcome {
        // Both dates are checked before a document number is drawn.
        for (const QString& date : {c.periodFrom, c.newDate})
            if (Outcome o = fnClosedRefusal(db, date, {c.from.comCode}); !o.ok) return o;
        QString error;
        if (!fnCorrectionPaperNo(db, QStringLiteral("T"), &doc, &error)) return {false, gsMsgSaveFailTitle(), error};
        // Set before the loop, since both steps below read the number from c.doc.
        c.doc = doc;
        // The first box that fails ends the save, and the document is not issued.
        for (const ListedIssueBox& box : c.boxes)
            if (Outcome o = fnYarnCorrectionTuip(db, c, box); !o.ok) return o;
        return fnYarnCorrectionIpgo(db, c);
    });
    // The number may already have been put into c when a later step failed; clearing it keeps the
    // caller from showing a document that was not saved.
    if (!done.ok) c.doc = {};
    return done;
}

} // namespace settlement
