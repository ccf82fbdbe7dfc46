/*
 * Lists the received lines of a customer and day, gives one line's boxes to weigh, totals them,
 * and stores or deletes the weighed result. A check moves in one path: fnShortLoad hands out
 * either the stored rows or a fresh sample, together with the image of what was stored;
 * fnShortRefusal judges the typed weights; fnShortSave or fnShortDelete then compares that image
 * inside its transaction before writing. The load, save and delete find the rows of MK_YARN_SHORT
 * by the same seven-column key, so the `stored` flag, the box numbers and the image passed to a
 * save must come from one load.
 */
#include "yarn/receipts/weight_check.h"
#include "app/language.h"

#include <cfenv>
#include <cmath>
#include <QRegularExpression>

#include "db/db_session.h"
#include "db/value.h"

namespace yarn {
namespace {

// Commas are dropped wherever they stand, so "1,234.5" reads as 1234.5. Forms such as "5.", ".5",
// "+5" and "1e3" are refused, and `kg` is then left untouched.
bool typedWeight(const QString& typed, double* kg)
{
    // The minus sign is let through on purpose: fnShortRefusal can then tell a weight below 0 from
    // text that is no number.
    static const QRegularExpression form(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    const QString t = QString(typed).remove(QLatin1Char(',')).trimmed();
    if (!form.match(t).hasMatch()) return false;
    *kg = t.toDouble();
    return true;
}

// Rounds to the hundredth with halves going away from zero: 0.125 becomes 0.13 and -0.125 becomes
// -0.13.
double kg2(double kg) { return std::round(kg * 100.0) / 100.0; }

// The seven key columns of a line's check and their values.
const QString kCheckKey = QStringLiteral("IPHA_NO = ? AND PO_NO = ? AND COM_CODE = ? AND IPHA_DATE = ? AND YARN_CODE = ? "
                                         "AND WS_SERL = ? AND LOT_NO = ?");
// The values stand in the order of the markers in kCheckKey, and fnShortSave also counts on the
// lot being the last of the seven. The worksheet line goes in as a number, so an empty or
// unreadable one is looked up as 0.
std::vector<db::Value> checkKey(const ShortLine& l)
{
    return {db::trimmedValue(l.iphaNo), db::trimmedValue(l.poNo), db::trimmedValue(l.comCode), db::trimmedValue(l.iphaDate), db::trimmedValue(l.yarnCode),
            db::Value(std::int64_t(l.wsSerl.trimmed().toLongLong())), db::trimmedValue(l.lotNo)};
}

// The line's stored check as the load read it and the writers compare it: every box with who
// wrote it last.
data::ImageQuery checkImage(const ShortLine& l)
{
    // The user and date columns make a check differ even when another save wrote the same weights
    // again. The fixed order by SEQ keeps unchanged rows reading alike each time.
    return {QStringLiteral("SELECT SEQ, BOX_KG, REAL_KG, SHORTAGE_KG, INS_SCODE, UP_SCODE, UP_DATE FROM MK_YARN_SHORT WHERE ")
                + kCheckKey + QStringLiteral(" ORDER BY SEQ"),
            checkKey(l)};
}

// Inside the writer's transaction: empty when the stored check still reads as `read`, else the
// refusal (the transaction rolled back).
ShortOutcome checkUnchanged(db::DbSession& db, const ShortLine& line, const data::KeptImage& read)
{
    // Anything but Same ends the caller's transaction here, a failed read included, so the caller
    // must return at once and not roll back again.
    const data::ImageCheck check = data::fnCheckImage(db, {checkImage(line)}, read);
    if (check == data::ImageCheck::Same) return {};
    const QString why = check == data::ImageCheck::Changed ? data::fnChangedElsewhereText() : db.ErrorText();
    db.RollbackTrans();
    return {QStringLiteral("저장실패"), why};
}

} // namespace

bool fnShortLines(db::DbSession& db, const QString& customer, const QString& date, std::vector<ShortListLine>* lines)
{
    // The conditions on A1 and A2 in the WHERE drop lines without a header or a style name,
    // although both tables are left joined. Warehouse and block are not grouped by, so a lot
    // spread over several of them adds up to one line. The CASE leaves the box weight null where
    // the boxes or kilograms sum to 0, which also avoids a division by zero.
    const QString sql = QStringLiteral(
        "SELECT A.IPHA_NO, A2.STYLE_NO, A.YARN_CODE, A3.YARN_NAME, A4.WS_NAME, A.IPGO_COM, B.SNAME, A.PASS_COM, C.SNAME, A.LOT_NO, "
        "SUM(A.BOX_SUM), CASE WHEN SUM(A.BOX_SUM) <> 0 AND SUM(A.YARN_KG) <> 0 THEN SUM(A.YARN_KG) / SUM(A.BOX_SUM) END, "
        "SUM(A.YARN_KG), A3.COLOR, A1.PO_NO, A.WS_SERL, A1.COM_CODE "
        "FROM MK_YARN_IPHA A LEFT JOIN MK_YARN_IPHA_MAIN A1 ON A1.IPHA_NO = A.IPHA_NO AND A1.IPHA_DATE = A.IPHA_DATE "
        "LEFT JOIN TSL15 B ON A.IPGO_COM = B.CODE LEFT JOIN TSL15 C ON A.PASS_COM = C.CODE "
        "LEFT JOIN MK_JSTYLE A2 ON A2.PO_NO = A1.PO_NO AND A2.COM_CODE = A1.COM_CODE "
        "LEFT JOIN MK_YARN_CODE A3 ON A3.YARN_CODE = A.YARN_CODE "
        "LEFT JOIN MK_WORKSHEET A4 ON A4.PO_NO = A1.PO_NO AND A4.COM_CODE = A1.COM_CODE AND A4.WS_SERL = A.WS_SERL "
        "WHERE A.IPHA_DATE = ? AND A1.COM_CODE = ? AND A2.STYLE_NO NOT LIKE N'샘플%' AND A.TRANS_YN = 'N' "
        "GROUP BY A.IPHA_NO, A2.STYLE_NO, A.YARN_CODE, A3.YARN_NAME, A4.WS_NAME, A.IPGO_COM, B.SNAME, A.PASS_COM, C.SNAME, A.LOT_NO, "
        "A3.COLOR, A1.PO_NO, A.WS_SERL, A1.COM_CODE "
        "ORDER BY A1.COM_CODE, A.IPHA_NO, A2.STYLE_NO, A.LOT_NO, B.SNAME, C.SNAME");
    if (!db.OpenResult(sql, {db::trimmedValue(date), db::trimmedValue(customer)})) return false;
    // Cleared only once the statement has run, so a failed read leaves the caller's list as it
    // was.
    lines->clear();
    for (; !db.EOF(); db.MoveNext()) {
        // The numbers are positions in the select list above; a column put in the middle shifts
        // the later ones.
        const auto f = [&db](int i) { return db.GData(i); };
        ShortListLine l;
        l.line = {.iphaNo = f(0), .poNo = f(14), .comCode = f(16), .iphaDate = date.trimmed(), .yarnCode = f(2), .wsSerl = f(15),
                  .lotNo = f(9), .ipgoCom = f(5), .passCom = f(7), .color = f(13)};
        l.styleNo = f(1);
        l.yarnName = f(3);
        l.wsName = f(4);
        l.ipgoName = f(6);
        l.passName = f(8);
        l.boxSum = f(10);
        // 250 kg in 12 boxes shows as "20.83"; a line without an average stays blank instead of
        // showing "0.00".
        l.boxKg = f(11).isEmpty() ? QString() : QString::number(f(11).toDouble(), 'f', 2);
        l.yarnKg = f(12);
        lines->push_back(l);
    }
    db.MClose();
    return true;
}

bool fnShortLoad(db::DbSession& db, const ShortLine& line, std::vector<ShortBox>* boxes, bool* stored,
                 data::KeptImage* read)
{
    boxes->clear();
    if (read) {
        // The image is read before the rows. A change that falls between the two reads leaves an
        // image older than the rows shown, and the save is refused; in the other order the save
        // would pass and write over that change.
        const std::optional<QString> image = data::fnReadImage(db, {checkImage(line)});
        if (!image) return false;
        read->take(*image);
    }
    // Counted by the line's whole key, so another style's or customer's check is not this line's.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_YARN_SHORT WHERE ") + kCheckKey, checkKey(line))) return false;
    *stored = db.GData(0).toLongLong() > 0;
    db.MClose();
    // For a stored check the supplier, mill and colour play no part: its rows come back as they
    // are, however many there are.
    if (*stored) {
        if (!db.OpenResult(QStringLiteral("SELECT SEQ, BOX_KG, REAL_KG FROM MK_YARN_SHORT WHERE ") + kCheckKey + QStringLiteral(" ORDER BY SEQ"),
                           checkKey(line)))
            return false;
        for (; !db.EOF(); db.MoveNext()) boxes->push_back({db.GData(0).toInt(), db.GData(1), db.GData(2)});
        db.MClose();
        return true;
    }
    // The line's receipt rows, each box once however many blocks the lot lies in.
    std::vector<db::Value> params = {db::trimmedValue(line.iphaNo), db::trimmedValue(line.poNo), db::trimmedValue(line.comCode), db::trimmedValue(line.iphaDate),
                                     db::trimmedValue(line.yarnCode), db::Value(std::int64_t(line.wsSerl.trimmed().toLongLong())),
                                     db::trimmedValue(line.lotNo), db::trimmedValue(line.ipgoCom), db::trimmedValue(line.passCom)};
    // The colour "1" as the yarn master holds it: only the blanks a fixed-width column pads it
    // with are dropped, so " 1" is another colour.
    QString color = line.color;
    while (color.endsWith(QLatin1Char(' '))) color.chop(1);
    // "1" and "1  " take 4 boxes, " 1" and an empty colour take 8. A line with fewer labelled
    // boxes gives a smaller sample, and one with none an empty list, which fnShortRefusal turns
    // away.
    const int size = color == QLatin1String("1") ? 4 : 8;
    if (!db.OpenResult(QStringLiteral("SELECT TOP %1 BOX_KG FROM MK_IPGO_LOG WHERE GUBUN = '1' AND LOG_CNT = 1 AND IPHA_NO = ? "
                                      "AND PO_NO = ? AND COM_CODE = ? AND IPGO_DATE = ? AND YARN_CODE = ? AND WS_SERL = ? "
                                      "AND LOT_NO = ? AND ISNULL(IPGO_COM, '') = ? AND ISNULL(PASS_COM, '') = ? "
                                      "ORDER BY BOX_KG DESC, BARCODE")
                           .arg(size),
                       params))
        return false;
    // The real weight starts equal to the labelled one, so a box the clerk leaves alone has a
    // shortfall of 0.
    for (; !db.EOF(); db.MoveNext()) boxes->push_back({0, db.GData(0), db.GData(0)});
    db.MClose();
    return true;
}

// A weight that cannot be read adds 0 to its sum, but its row still counts in the number the
// average is divided by.
ShortTotals fnShortTotals(const std::vector<ShortBox>& boxes, long long lineBoxes)
{
    double boxKg = 0, realKg = 0;
    for (const ShortBox& b : boxes) {
        double box = 0, real = 0;
        boxKg += typedWeight(b.boxKg, &box) ? box : 0;
        realKg += typedWeight(b.realKg, &real) ? real : 0;
    }
    return fnShortTotalsOf(boxKg, realKg, int(boxes.size()), lineBoxes);
}

// With 200 kg labelled, 199 kg real, 8 samples and 50 boxes in the line, the shortfall is -1 and
// the raw average -0.125. The shown average becomes -0.13, while the line's shortfall is taken
// from the raw one: -0.125 times 50 is -6.25, not -6.50.
ShortTotals fnShortTotalsOf(double boxKg, double realKg, int samples, long long lineBoxes)
{
    ShortTotals t;
    t.boxKg = kg2(boxKg);
    t.realKg = kg2(realKg);
    t.shortKg = kg2(realKg - boxKg);
    // The shortfall is already rounded here, so a tiny remainder of binary fractions counts as
    // none; average and line shortfall then stay 0, as they do without samples.
    if (t.shortKg != 0 && samples > 0) {
        const double average = t.shortKg / double(samples);
        // A little off the average before rounding (half to even), so an average of -0.125
        // shows -0.13: the shortfall charged is never below what was weighed.
        const int mode = std::fegetround();
        // nearbyint follows the thread's current rounding mode, so the mode is set for this one
        // call and put back for the code that runs afterwards.
        std::fesetround(FE_TONEAREST);
        t.average = std::nearbyint((average - 0.001) * 100.0) / 100.0;
        std::fesetround(mode);
        t.lineShort = kg2(average * double(lineBoxes));
    }
    return t;
}

// Stops at the first row at fault and names it counting from 1. `weights` is appended to, not
// cleared, and holds only the rows before the fault after a refusal, so pass an empty list and use
// it only when the outcome is ok.
ShortOutcome fnShortRefusal(const std::vector<ShortBox>& boxes, std::vector<std::pair<double, double>>* weights)
{
    if (boxes.empty()) return {QStringLiteral("에러"), fnWorkText({"저장할 박스가 없습니다. ", "Không có thùng nào để lưu. "})};
    for (size_t i = 0; i < boxes.size(); ++i) {
        double box = 0, real = 0;
        if (!typedWeight(boxes[i].boxKg, &box) || !typedWeight(boxes[i].realKg, &real))
            return {QStringLiteral("에러"), fnWorkText({"중량을 숫자로 입력하십시오. (%1번째 행)", "Hãy nhập trọng lượng bằng số. (dòng %1)"}).arg(i + 1)};
        // A weight below 0 is a number the clerk typed, told as what it is.
        if (box < 0 || real < 0)
            return {QStringLiteral("에러"), fnWorkText({"중량은 0 이상의 숫자로 입력하십시오. (%1번째 행)", "Hãy nhập trọng lượng là số từ 0 trở lên. (dòng %1)"}).arg(i + 1)};
        // The difference is rounded before the test: equal weights pass, and so does 25.004
        // against 25, while 25.01 against 25 is refused.
        if (kg2(real - box) > 0) return {QStringLiteral("에러"), QStringLiteral("미달량은 0보다 작아야 합니다. ")};
        if (weights) weights->emplace_back(kg2(box), kg2(real));
    }
    return {};
}

// The weights are judged before the transaction opens, so a typing fault costs no database work.
// After that the boxes are written one by one, and the first failure undoes the rows already
// written.
ShortOutcome fnShortSave(db::DbSession& db, const ShortLine& line, const std::vector<ShortBox>& boxes, bool stored,
                         const QString& user, const data::KeptImage& read)
{
    std::vector<std::pair<double, double>> weights;
    if (ShortOutcome refused = fnShortRefusal(boxes, &weights); !refused.ok()) return refused;
    if (!db.BeginTrans()) return {QStringLiteral("저장실패"), db.ErrorText()};
    if (ShortOutcome changed = checkUnchanged(db, line, read); !changed.ok()) return changed;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto [box, real] = weights[i];
        std::vector<db::Value> params = {db::Value(box), db::Value(real), db::Value(kg2(real - box)), db::trimmedValue(user)};
        bool ran = false;
        if (stored) {
            const std::vector<db::Value> key = checkKey(line);
            params.insert(params.end(), key.begin(), key.end());
            params.emplace_back(std::int64_t(boxes[i].seq));
            // An update that finds no row still runs without an error, so the row count is tested
            // too: a box no longer under its SEQ fails the whole save.
            ran = db.ExecuteSql(QStringLiteral("UPDATE MK_YARN_SHORT SET BOX_KG = ?, REAL_KG = ?, SHORTAGE_KG = ?, UP_DATE = GETDATE(), "
                                               "UP_SCODE = ? WHERE ") + kCheckKey + QStringLiteral(" AND SEQ = ?"),
                                params)
                && db.RowsAffected() == 1;
        } else {
            const std::vector<db::Value> key = checkKey(line);
            // After this the list holds the key at 0 to 6, then labelled, real, shortfall and user
            // at 7 to 10. The box number put in at 6 pushes the lot to 7, which matches the column
            // list of the insert.
            params.insert(params.begin(), key.begin(), key.end());
            // The columns in the order the check's rows have always been written: the box number
            // before the lot, the stamp's time before its user.
            params.insert(params.begin() + 6, db::Value(std::int64_t(i + 1)));
            ran = db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_SHORT (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, "
                                               "SEQ, LOT_NO, BOX_KG, REAL_KG, SHORTAGE_KG, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, "
                                               "?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                                params);
        }
        if (!ran) {
            // An empty error text means the statement ran but did not touch exactly one row, hence
            // the message that the stored check has changed.
            const QString why = db.ErrorText().isEmpty() ? fnWorkText({"저장된 중량체크가 바뀌었습니다. 다시 조회하십시오.", "Dữ liệu kiểm tra trọng lượng đã lưu đã thay đổi. Vui lòng tra cứu lại."}) : db.ErrorText();
            db.RollbackTrans();
            return {QStringLiteral("저장실패"), fnWorkText({"중량체크가 저장되지 않았습니다. ", "Kiểm tra trọng lượng chưa được lưu. "}) + why};
        }
    }
    if (!db.CommitTrans()) {
        const QString why = db.ErrorText();
        db.RollbackTrans();
        return {QStringLiteral("저장실패"), why};
    }
    return {};
}

ShortOutcome fnShortDelete(db::DbSession& db, const ShortLine& line, const data::KeptImage& read)
{
    if (!db.BeginTrans()) return {QStringLiteral("자료삭제"), db.ErrorText()};
    if (ShortOutcome changed = checkUnchanged(db, line, read); !changed.ok()) return changed;
    // The commit is tried only when the delete ran, and either failure takes the same way out. The
    // number of deleted rows is not tested; the image comparison before it decides whether the
    // check is still the one read.
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN_SHORT WHERE ") + kCheckKey, checkKey(line)) || !db.CommitTrans()) {
        const QString why = db.ErrorText();
        db.RollbackTrans();
        return {QStringLiteral("자료삭제"), why};
    }
    return {};
}

} // namespace yarn
