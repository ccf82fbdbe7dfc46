/*
 * Checks, saves, zeroes and reads one order round of a style's worksheet combination, where the
 * round's header lives in MK_WS_STYLE and its allocation lines in MK_WS_STYLE_SUB. Loading a round
 * also takes an image of what is stored; a save or zeroing compares that image again inside its
 * own transaction and stops if the data changed meanwhile. Writes run in a fixed order: header
 * row, allocation lines, then the header's sums, which are computed from those lines. Round keys
 * are bound by position, so the shared WHERE text and its parameter list must stay in step.
 */
#include "orders/worksheets/round_store.h"
#include "app/language.h"
#include "data/code_references.h"

#include <climits>
#include <cmath>
#include <optional>
#include <set>

#include <QDate>

#include "data/numbering.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "db/value.h"
#include "orders/worksheet_rules.h"

namespace orders {

namespace {

db::Value whole(long long n) { return db::Value(std::int64_t(n)); }
// Empty text becomes NULL, which is how missing dates and an empty ship-to are stored; queries on
// OUT_COM therefore wrap it in ISNULL before comparing.
db::Value textOrNull(const QString& s) { return s.isEmpty() ? db::Value() : db::textValue(s); }

// Parsing and then formatting back accepts one spelling only: 2024/05/13 passes, while 2024/02/30
// is no real day and 2024/5/3 does not come back the same. The fixed width matters elsewhere,
// since dates are compared as strings and cut by position.
bool isDate(const QString& s)
{
    const QDate d = QDate::fromString(s, QStringLiteral("yyyy/MM/dd"));
    return d.isValid() && d.toString(QStringLiteral("yyyy/MM/dd")) == s;
}

// The decimals the round keeps: MK_WS_STYLE.UNIT_PRICE, VND_PRICE and MK_WS_STYLE_SUB.ALLOC_KG.
constexpr int kUnitPriceScale = 4, kVndPriceScale = 2, kKgScale = 2;

// A typed amount for a column of `scale` decimals: empty stays empty (nullopt with ok), a number
// not below 0 is taken.
struct Amount {
    bool ok = true;
    std::optional<double> value;
};
// Callers must look at `ok` as well as `value`: empty input gives ok without a value, while text
// that is no number, a negative or a non-finite number gives ok = false. The finite check is
// separate because NaN is not below 0 and would pass the sign test.
Amount amount(const QString& typed, int scale)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return {};
    const std::optional<double> v = fnTypedNumber(t, scale);
    if (!v || *v < 0 || !std::isfinite(*v)) return {false, {}};
    return {true, v};
}

// Kilograms and cuts are stored as whole numbers, halves away from zero.
std::optional<long long> wholeAmount(const QString& typed, int scale)
{
    // Empty and refused input both come back as nullopt, so this relies on fnRoundEntryRefusal
    // having turned bad input away first. The scale is applied before rounding: 12.5 kg becomes
    // 13, and 0.4 becomes 0.
    const Amount a = amount(typed, scale);
    if (!a.value) return std::nullopt;
    return std::llround(*a.value);
}

// The one place that turns an empty knitter of a line into the mill's code, so the duplicate check
// and the save work with the same key.
QString knitterOf(const AllocationLine& line)
{
    const QString k = line.knitter.trimmed();
    return k.isEmpty() ? QString::fromLatin1(kMillCode) : k;
}

// The order PO_NO, COM_CODE, WS_SERL, STEP must match the placeholders of kRoundWhere. The status
// functions take the customer before the style, so this list cannot be reused for them.
std::vector<db::Value> roundParams(const RoundCell& c)
{
    return {db::textValue(c.po), db::textValue(c.com), whole(c.serial), whole(c.step)};
}
// Selects the whole round, all combinations included; a query on one combination appends NAME_NO
// and its parameter after these four.
const QString kRoundWhere = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND STEP = ?");

// Joins parameter lists left to right, so a call reads in the order of the placeholders in its SQL
// text: SET values first, then the keys of the WHERE.
std::vector<db::Value> operator+(std::vector<db::Value> a, const std::vector<db::Value>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The sums of the round over every combination; NULL without allocation rows.
bool setRoundSums(db::DbSession& db, const RoundCell& c, const QString& user)
{
    // The subqueries leave NAME_NO out: with 100 kg in one combination and 50 in another,
    // ORDER_QTY becomes 150. Run it after the allocation writes and in the same transaction, or
    // the header keeps the earlier sums. The user is bound first because its placeholder stands
    // before those of kRoundWhere.
    return db.ExecuteSql(QStringLiteral("UPDATE MK_WS_STYLE SET ORDER_QTY = (SELECT SUM(S.ALLOC_KG) FROM MK_WS_STYLE_SUB S "
                                        "WHERE S.PO_NO = MK_WS_STYLE.PO_NO AND S.COM_CODE = MK_WS_STYLE.COM_CODE AND "
                                        "S.WS_SERL = MK_WS_STYLE.WS_SERL AND S.STEP = MK_WS_STYLE.STEP), "
                                        "CUT_SUM = (SELECT SUM(S.CUT_CNT) FROM MK_WS_STYLE_SUB S "
                                        "WHERE S.PO_NO = MK_WS_STYLE.PO_NO AND S.COM_CODE = MK_WS_STYLE.COM_CODE AND "
                                        "S.WS_SERL = MK_WS_STYLE.WS_SERL AND S.STEP = MK_WS_STYLE.STEP), "
                                        "UP_DATE = GETDATE(), UP_SCODE = ?")
                             + kRoundWhere,
                         std::vector<db::Value>{db::textValue(user)} + roundParams(c));
}

// What counts as a change by someone else: the header's dates, prices and status, this
// combination's allocation lines, and its current status and status date. ORDER_QTY and CUT_SUM
// are left out, so a save of another combination that only moves the sums does not block this one.
// Reading and checking both use this list, so the two images stay comparable.
std::vector<data::ImageQuery> imageQueries(const RoundCell& c)
{
    // Customer first, then style: the argument order of the status functions, unlike that of
    // roundParams. The list is bound twice, once for each function.
    const std::vector<db::Value> chk{db::textValue(c.com), db::textValue(c.po), whole(c.serial), whole(c.nameNo), whole(c.step)};
    // The allocation query is sorted because row order without ORDER BY is not fixed, and the same
    // rows in another order could look like a change.
    return {{QStringLiteral("SELECT ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE, STATUS, STAT_DATE FROM MK_WS_STYLE") + kRoundWhere,
             roundParams(c)},
            {QStringLiteral("SELECT SUBCON_COM, ISNULL(OUT_COM, ''), ALLOC_KG, CUT_CNT FROM MK_WS_STYLE_SUB") + kRoundWhere
                 + QStringLiteral(" AND NAME_NO = ? ORDER BY SUBCON_COM, OUT_COM"),
             roundParams(c) + std::vector<db::Value>{whole(c.nameNo)}},
            {QStringLiteral("SELECT DBO.FN_STATUS_CHK1(?, ?, ?, ?, ?, ''), DBO.FN_STATUS_CHK2(?, ?, ?, ?, ?, '')"),
             chk + chk}};
}

// All five keys count, so an image of round 2 says nothing about round 3 of the same combination.
bool sameCell(const RoundCell& a, const RoundCell& b)
{
    return a.com == b.com && a.po == b.po && a.serial == b.serial && a.nameNo == b.nameNo && a.step == b.step;
}

// Inside the write's transaction: whether the combination is stored as the page read it (true
// when no image was taken for this cell); else `error` says why.
bool storedAsRead(db::DbSession& db, const RoundCell& c, const RoundImage* read, QString& error)
{
    // An image taken for another cell cannot be compared with this one, as when the entry names a
    // different round than the one loaded; the write then goes ahead without the comparison.
    if (!read || !sameCell(read->cell, c)) return true;
    switch (data::fnCheckImage(db, imageQueries(c), read->image)) {
    case data::ImageCheck::Same: return true;
    case data::ImageCheck::Changed: error = data::fnChangedElsewhereText(); return false;
    // `error` is left as it is here; inTransaction fills an empty one with the database's own
    // text.
    case data::ImageCheck::Failed: break;
    }
    return false;
}

// Runs `write` in one transaction of `db`: committed when it succeeds, else rolled back.
bool inTransaction(db::DbSession& db, QString& error, const std::function<bool()>& write)
{
    // Without an open transaction `write` is not run at all, so its statements cannot be stored
    // one by one.
    if (!db.BeginTrans()) {
        error = db.ErrorText();
        return false;
    }
    if (!write()) {
        // A message set by `write` itself, such as the one for data changed elsewhere, is kept.
        // The database text is fetched before the rollback so that the rollback cannot replace it.
        if (error.isEmpty()) error = db.ErrorText();
        db.RollbackTrans();
        return false;
    }
    // A failed commit is reported as a failure even though `write` succeeded, so callers must
    // judge by the return value and not by what the lambda stored in their variables.
    if (!db.CommitTrans()) {
        error = db.ErrorText();
        db.RollbackTrans();
        return false;
    }
    return true;
}

} // namespace

// Lines holding only spaces count as blank and are skipped by both check and save. One filled box
// is enough to make a line count: a ship-to alone is checked, with the mill as its knitter.
bool AllocationLine::blank() const
{
    return knitter.trimmed().isEmpty() && kg.trimmed().isEmpty() && cuts.trimmed().isEmpty()
        && shipTo.trimmed().isEmpty();
}

// Returns the first reason found, or an empty string when the entry may be saved. It reads no
// database, and its order matters: the date comparison needs dates already known to be well
// formed.
QString fnRoundEntryRefusal(const RoundEntry& e)
{
    if (e.cell.po.trimmed().isEmpty() || e.cell.com.trimmed().isEmpty())
        return fnWorkText({"거래처와 STYLE을 선택하십시오.", "Hãy chọn khách hàng và STYLE."});
    if (e.cell.serial <= 0 || e.cell.nameNo <= 0)
        return fnWorkText({"차수 표에서 원단과 콤보를 선택하십시오.", "Hãy chọn vải và combo trong bảng đợt."});
    if (e.cell.step <= 0) return fnWorkText({"차수는 1 이상의 숫자로 입력하십시오.", "Hãy nhập đợt là số từ 1 trở lên."});
    // The table refers to the entry's own strings, so the message can quote the date exactly as
    // typed.
    const struct {
        const QString& value;
        TextPair caption;
    } dates[] = {{e.orderDate, {"접수일", "Ngày nhận đơn"}}, {e.deliDate, {"납기일", "Ngày giao hàng"}}, {e.statDate, {"상태일자", "Ngày trạng thái"}}};
    // An empty date is allowed and is stored as NULL.
    for (const auto& d : dates)
        if (!d.value.isEmpty() && !isDate(d.value))
            return fnWorkText({"%1(%2)는 2024/05/13 처럼 날짜로 입력하십시오.", "%1 (%2): hãy nhập ngày theo dạng 2024/05/13."}).arg(fnWorkText(d.caption), d.value);
    // Comparing text is enough here because the loop above let only yyyy/MM/dd through:
    // "2024/05/13" sorts before "2024/06/01". Equal dates pass, and with either date empty there
    // is nothing to compare.
    if (!e.orderDate.isEmpty() && !e.deliDate.isEmpty() && e.deliDate < e.orderDate)
        return fnWorkText({"납기일(%1)이 접수일(%2)보다 앞섭니다.", "Ngày giao hàng (%1) sớm hơn ngày nhận đơn (%2)."}).arg(e.deliDate, e.orderDate);
    if (!amount(e.unitPrice, kUnitPriceScale).ok) return fnWorkText({"단가(US$)는 0 이상의 숫자로 입력하십시오.", "Hãy nhập đơn giá (US$) là số từ 0 trở lên."});
    if (!amount(e.vndPrice, kVndPriceScale).ok) return fnWorkText({"단가(VND)는 0 이상의 숫자로 입력하십시오.", "Hãy nhập đơn giá (VND) là số từ 0 trở lên."});
    if (!fnStatusLetters().contains(e.status)) return fnWorkText({"오더진행상태를 선택하십시오.", "Hãy chọn trạng thái tiến độ đơn hàng."});
    // Knitter and ship-to together identify a stored line of the combination. If a pair came
    // twice, the later line would overwrite the amounts of the earlier one.
    std::set<std::pair<QString, QString>> seen;
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        const AllocationLine& line = e.lines[i];
        if (line.blank()) continue;
        const int row = int(i) + 1;
        if (!amount(line.kg, kKgScale).ok) return fnWorkText({"%1행의 편직량은 0 이상의 숫자로 입력하십시오.", "Dòng %1: hãy nhập lượng dệt là số từ 0 trở lên."}).arg(row);
        if (!amount(line.cuts, 0).ok) return fnWorkText({"%1행의 컷트수는 0 이상의 숫자로 입력하십시오.", "Dòng %1: hãy nhập số cắt là số từ 0 trở lên."}).arg(row);
        // The key is compared in upper case and with the mill filled in, so an empty knitter and
        // the typed mill code collide when the ship-to is the same.
        if (!seen.insert({knitterOf(line).toUpper(), line.shipTo.trimmed().toUpper()}).second)
            return fnWorkText({"%1행의 편직처와 출고처가 앞의 행과 같습니다.", "Dòng %1: nơi dệt và nơi xuất hàng trùng với dòng trước."}).arg(row);
    }
    return {};
}

// Gives the four serials a new round receives: within the year and the month, over all customers
// and for this customer alone. Each is the highest stored one plus 1, zero-padded: "0041" leads to
// "0042". On a failed read `out` may be partly filled, so it counts only when true is returned.
bool fnReceiptSerials(db::DbSession& db, const QString& com, const QString& orderDate, ReceiptSerials& out,
                      QString& error)
{
    // These starting values stay when there is no order date, since no year or month can be
    // matched.
    out = {QStringLiteral("0001"), QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("001")};
    if (orderDate.isEmpty()) return true;
    // `prefix` is how much of the order date defines the period: for 2024/05/13, 4 characters give
    // the year "2024" and 7 give the month "2024/05". `width` is the number of digits kept.
    const struct {
        const char* column;
        int width, prefix;
        bool customer;
        QString* target;
    } scopes[] = {{"TOT_SERL", 4, 4, false, &out.total},
                  {"M_SERL", 3, 7, false, &out.month},
                  {"CUST_SERL", 3, 4, true, &out.customer},
                  {"M_CUST_SERL", 3, 7, true, &out.customerMonth}};
    for (const auto& s : scopes) {
        const QString column = QString::fromLatin1(s.column);
        std::vector<db::Value> params{db::textValue(orderDate.left(s.prefix))};
        QString sql = QStringLiteral("SELECT MAX(%1) FROM MK_WS_STYLE WHERE SUBSTRING(ORDER_DATE, 1, %2) = ?")
                          .arg(column)
                          .arg(s.prefix);
        if (s.customer) {
            sql += QStringLiteral(" AND COM_CODE = ?");
            params.push_back(db::textValue(com));
        }
        if (!db.OpenResult(sql, params)) {
            error = db.ErrorText();
            return false;
        }
        // MAX over zero-padded text of equal width also finds the highest number, as "0042" sorts
        // after "0009".
        const QString highest = db.GData(0).trimmed();
        db.MClose();
        // The serials only count a round within its year or month in the printed receipt number
        // (the round's key is its style, worksheet and round): past the last one they go round,
        // cut to their digits, so a busy customer's thousandth round of a year is still taken.
        bool numeric = false;
        // Text that is no number, including an empty result, counts as 0, so the first round of a
        // period gets serial 1.
        const qlonglong stored = highest.toLongLong(&numeric);
        // Becomes 10 to the power of `width`: 10000 for four digits, 1000 for three.
        qlonglong scope = 1;
        for (int i = 0; i < s.width; ++i) scope *= 10;
        *s.target = QStringLiteral("%1").arg(((numeric && stored > 0 ? stored : 0) + 1) % scope, s.width, 10, QLatin1Char('0'));
    }
    return true;
}

// Builds SQL text, not a value; `a` is the table alias and is placed in front of each column. With
// SMP_GUBN 'J', date 2024/05/13, serials 0042, 007, 003, 001 and customer ABC, the query yields
// "HS 24.0042.05.007 - ABC.003.1.001". A query that groups must list all these columns in its
// GROUP BY.
QString fnReceiptNoExpr(const QString& a)
{
    return QStringLiteral("CASE WHEN %1.SMP_GUBN = 'J' THEN 'HS ' ELSE 'SM ' END + SUBSTRING(%1.ORDER_DATE, 3, 2) + '.' "
                          "+ %1.TOT_SERL + '.' + SUBSTRING(%1.ORDER_DATE, 6, 2) + '.' + %1.M_SERL + ' - ' + %1.COM_CODE "
                          "+ '.' + %1.CUST_SERL + '.1.' + %1.M_CUST_SERL")
        .arg(a);
}

// Returns 0 when no number could be had or it does not fit an int. The error text is not passed
// on, so the caller has to test for 0; an entry with that step would be refused by
// fnRoundEntryRefusal.
int fnNextStep(db::DbSession& db, const QString& com, const QString& po, int serial)
{
    // A round number that allocations, statuses or change records still name is not given again.
    QString error;
    const qlonglong next = data::fnNextDocumentSerial(db, QStringLiteral("MK_WS_STYLE"),
                                                      {{QStringLiteral("COM_CODE"), data::SqlValue::quoted(com.trimmed())},
                                                       {QStringLiteral("PO_NO"), data::SqlValue::quoted(po.trimmed())},
                                                       {QStringLiteral("WS_SERL"), data::SqlValue::number(QString::number(serial))}},
                                                      &error);
    return next > 0 && next <= INT_MAX ? int(next) : 0;
}

// On false `letter` keeps its former content, so the caller must not read it as a status.
bool fnCurrentStatus(db::DbSession& db, const RoundCell& c, QString& letter)
{
    if (!db.OpenResult(QStringLiteral("SELECT DBO.FN_STATUS_CHK1(?, ?, ?, ?, ?, '')"),
                       {db::textValue(c.com), db::textValue(c.po), whole(c.serial), whole(c.nameNo), whole(c.step)}))
        return false;
    letter = db.GData(0).trimmed();
    db.MClose();
    return true;
}

// Stores the header, the combination's lines and the status as one unit: a failure at any step
// undoes them all. Stored lines that are missing from the entry are not deleted or changed and
// still count in the sums.
bool fnSaveRound(db::DbSession& db, const RoundEntry& e, const QString& user, QString& error)
{
    error = fnRoundEntryRefusal(e);
    if (!error.isEmpty()) return false;
    const RoundCell& c = e.cell;
    const std::vector<db::Value> round = roundParams(c);
    // An empty price is stored as 0, unlike an empty date, which is stored as NULL.
    auto price = [](const QString& typed, int scale) { return db::Value(amount(typed, scale).value.value_or(0)); };
    return inTransaction(db, error, [&] {
        // Compared inside the transaction and ahead of the first write, so a refusal leaves
        // nothing to undo.
        if (!storedAsRead(db, c, &e.read, error)) return false;
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_WS_STYLE") + kRoundWhere, round)) return false;
        const bool stored = db.GData(0).toInt() > 0;
        db.MClose();
        // The header may already exist through another combination, because its key has no
        // NAME_NO. Serials are drawn only for a new header; the UPDATE further down leaves them
        // alone, so a later change of the order date does not renumber the round.
        if (!stored) {
            ReceiptSerials serials;
            if (!fnReceiptSerials(db, c.com, e.orderDate, serials, error)) return false;
            // The sums are set below, once the allocations are written.
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, "
                                              "DELI_DATE, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN, TOT_SERL, M_SERL, "
                                              "CUST_SERL, M_CUST_SERL, INS_DATE, INS_SCODE, STAT_DATE) VALUES (?, ?, ?, "
                                              "?, ?, ?, ?, ?, ?, 'J', ?, ?, ?, ?, GETDATE(), ?, ?)"),
                               round
                                   + std::vector<db::Value>{textOrNull(e.orderDate), textOrNull(e.deliDate),
                                                            price(e.unitPrice, kUnitPriceScale), price(e.vndPrice, kVndPriceScale), db::textValue(e.status),
                                                            db::textValue(serials.total), db::textValue(serials.month),
                                                            db::textValue(serials.customer), db::textValue(serials.customerMonth),
                                                            db::textValue(user), textOrNull(e.statDate)}))
                return false;
        }
        // The four round keys plus NAME_NO, in the order in which kRoundWhere and the appended
        // condition ask for them.
        const std::vector<db::Value> combo = round + std::vector<db::Value>{whole(c.nameNo)};
        for (const AllocationLine& line : e.lines) {
            if (line.blank()) continue;
            const QString knitter = knitterOf(line), shipTo = line.shipTo.trimmed();
            const long long kg = wholeAmount(line.kg, kKgScale).value_or(0), cuts = wholeAmount(line.cuts, 0).value_or(0);
            const std::vector<db::Value> key = combo + std::vector<db::Value>{db::textValue(knitter), db::textValue(shipTo)};
            // ISNULL lets an empty ship-to find the row that was stored with NULL.
            const QString where = kRoundWhere + QStringLiteral(" AND NAME_NO = ? AND SUBCON_COM = ? AND ISNULL(OUT_COM, '') = ?");
            if (!db.OpenResult(QStringLiteral("SELECT ALLOC_KG, CUT_CNT FROM MK_WS_STYLE_SUB") + where, key)) return false;
            const bool found = !db.EOF();
            // Compared after rounding: 12.5 typed over a stored 13 is the same amount. An
            // unchanged line is not written, so its UP_DATE and UP_SCODE still tell who last
            // changed it.
            const bool same = found && db.GData(0).toDouble() == double(kg) && db.GData(1).toDouble() == double(cuts);
            db.MClose();
            // A stored line typed down to 0 is updated to 0 and its row stays. A new pair gets a
            // row only with kilograms above 0 after rounding, so 0.4 kg adds none.
            if (found && !same) {
                if (!db.ExecuteSql(QStringLiteral("UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = ?, CUT_CNT = ?, UP_DATE = "
                                                  "GETDATE(), UP_SCODE = ?")
                                       + where,
                                   std::vector<db::Value>{whole(kg), whole(cuts), db::textValue(user)} + key))
                    return false;
            } else if (!found && kg > 0) {
                // The columns in the order the old allocation writer named them.
                if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, "
                                                  "ALLOC_KG, CUT_CNT, OUT_COM, SUBCON_COM, INS_DATE, INS_SCODE) VALUES "
                                                  "(?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                                   std::vector<db::Value>{round[0], round[1], round[2], whole(c.nameNo), round[3], whole(kg),
                                                          whole(cuts), textOrNull(shipTo), db::textValue(knitter),
                                                          db::textValue(user)}))
                    return false;
            }
        }
        // Needs both the header row, which it updates, and the finished allocation lines, which it
        // adds up.
        if (!setRoundSums(db, c, user)) return false;
        // Runs for a new header as well, repeating the values just inserted, so both cases end in
        // the same state.
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_WS_STYLE SET ORDER_DATE = ?, DELI_DATE = ?, UNIT_PRICE = ?, "
                                          "VND_PRICE = ?, STAT_DATE = ?, STATUS = ?, UP_DATE = GETDATE(), UP_SCODE = ?")
                               + kRoundWhere,
                           std::vector<db::Value>{textOrNull(e.orderDate), textOrNull(e.deliDate), price(e.unitPrice, kUnitPriceScale),
                                                  price(e.vndPrice, kVndPriceScale), textOrNull(e.statDate), db::textValue(e.status), db::textValue(user)}
                               + round))
            return false;
        // Still inside the transaction: if the status cannot be written, the amounts and the
        // header are rolled back too.
        return fnWriteRoundStatus(db, c, e.statDate, e.status, user);
    });
}

namespace {

// Shared by zeroing one line and zeroing the whole combination; without `one` the condition ends
// at NAME_NO. Returns 1 when rows were zeroed, 0 when none is stored and -1 on failure with
// `error` set. The rows are kept with amounts of 0, not deleted.
int zero(db::DbSession& db, const RoundCell& c, const std::optional<std::pair<QString, QString>>& one,
         const QString& user, QString& error, const RoundImage* read)
{
    QString where = kRoundWhere + QStringLiteral(" AND NAME_NO = ?");
    std::vector<db::Value> key = roundParams(c) + std::vector<db::Value>{whole(c.nameNo)};
    if (one) {
        where += QStringLiteral(" AND SUBCON_COM = ? AND ISNULL(OUT_COM, '') = ?");
        key.push_back(db::textValue(one->first));
        key.push_back(db::textValue(one->second));
    }
    // Starts as failure, so each path that leaves the lambda early with false needs no assignment
    // of its own.
    int outcome = -1;
    const bool ok = inTransaction(db, error, [&] {
        if (!storedAsRead(db, c, read, error)) return false;
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_WS_STYLE_SUB") + where, key)) return false;
        const int rows = db.GData(0).toInt();
        db.MClose();
        if (rows == 0) {
            // Nothing stored is an outcome and not an error: returning true avoids the rollback
            // path, and the caller can tell the user.
            outcome = 0;
            return true;
        }
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = 0, CUT_CNT = 0, UP_DATE = GETDATE(), "
                                          "UP_SCODE = ?")
                               + where,
                           std::vector<db::Value>{db::textValue(user)} + key)
            || !setRoundSums(db, c, user))
            return false;
        outcome = 1;
        return true;
    });
    // `ok` decides first, because `outcome` may already be 1 when the commit fails.
    return ok ? outcome : -1;
}

} // namespace

int fnZeroAllocations(db::DbSession& db, const RoundCell& c, const QString& user, QString& error, const RoundImage* read)
{
    return zero(db, c, std::nullopt, user, error, read);
}

int fnZeroAllocation(db::DbSession& db, const RoundCell& c, const QString& knitter, const QString& shipTo,
                     const QString& user, QString& error, const RoundImage* read)
{
    // The same replacement by the mill as in knitterOf, so an allocation line with an empty
    // knitter finds the row the save wrote for it.
    const QString k = knitter.trimmed().isEmpty() ? QString::fromLatin1(kMillCode) : knitter.trimmed();
    return zero(db, c, std::make_pair(k, shipTo.trimmed()), user, error, read);
}

bool fnReadRoundImage(db::DbSession& db, const RoundCell& c, RoundImage& out)
{
    out = {};
    // The cell is kept beside the image because storedAsRead compares only when the cell written
    // is the cell read.
    out.cell = c;
    const std::optional<QString> image = data::fnReadImage(db, imageQueries(c));
    if (!image) return false;
    out.image.take(*image);
    return true;
}

// True means the reads worked, not that a round was found: the two flags tell that. hasAllocations
// stands for lines of this combination, headerFound alone for a round that exists without them.
bool fnLoadRoundDetail(db::DbSession& db, const RoundCell& c, RoundDetail& out)
{
    out = {};
    // Taken before the reads: a change made meanwhile refuses the save rather than being lost.
    if (!fnReadRoundImage(db, c, out.read)) return false;
    // This text goes into the query twice, once for each status function, so fnArgs is bound twice
    // ahead of the keys. The receipt number between them has no placeholders.
    const QString chk = QStringLiteral("(?, ?, ?, ?, ?, '')");
    const std::vector<db::Value> fnArgs{db::textValue(c.com), db::textValue(c.po), whole(c.serial), whole(c.nameNo), whole(c.step)};
    const QString sql =
        QStringLiteral("SELECT A.STEP, B.ORDER_DATE, B.DELI_DATE, SUM(A.ALLOC_KG) AS ALLOC_KG, SUM(A.CUT_CNT) AS CUT_CNT, "
                       "B.UNIT_PRICE, B.VND_PRICE, DBO.FN_STATUS_CHK1")
        + chk + QStringLiteral(" AS STATUS, ") + fnReceiptNoExpr(QStringLiteral("B"))
        + QStringLiteral(" AS JUBSU_NO, DBO.FN_STATUS_CHK2") + chk
        + QStringLiteral(" AS STAT_DATE FROM MK_WS_STYLE_SUB A LEFT JOIN MK_WS_STYLE B ON A.PO_NO = B.PO_NO AND "
                         "A.COM_CODE = B.COM_CODE AND A.WS_SERL = B.WS_SERL AND A.STEP = B.STEP "
                         "WHERE A.PO_NO = ? AND A.COM_CODE = ? AND A.WS_SERL = ? AND A.STEP = ? AND A.NAME_NO = ? "
                         "GROUP BY A.STEP, B.ORDER_DATE, B.DELI_DATE, B.UNIT_PRICE, B.VND_PRICE, B.SMP_GUBN, B.TOT_SERL, "
                         "B.M_SERL, B.COM_CODE, B.CUST_SERL, B.M_CUST_SERL");
    // A read that fails is no round without allocations: the dates and prices alone, under the
    // status a new allocation shows, would be saved over the stored status.
    if (!db.OpenResult(sql, fnArgs + fnArgs + roundParams(c) + std::vector<db::Value>{whole(c.nameNo)})) return false;
    // Because of GROUP BY, a combination without lines gives no row at all, not a row of empty
    // sums, and control falls to the header query below. The columns are read by position: 0 is
    // STEP, and the sums at 3 and 4 cover this combination only.
    if (!db.EOF()) {
        out.hasAllocations = out.headerFound = true;
        out.orderDate = db.GData(1);
        out.deliDate = db.GData(2);
        out.kg = db.GData(3);
        out.cuts = db.GData(4);
        out.unitPrice = db.GData(5);
        out.vndPrice = db.GData(6);
        out.status = db.GData(7).trimmed();
        out.statusName = fnStatusName(out.status);
        out.receiptNo = db.GData(8);
        out.statDate = db.GData(9);
        db.MClose();
        return true;
    }
    db.MClose();
    // Reached when the combination has no lines in this round. Only dates and prices are filled;
    // amounts, status and receipt number stay as `out` was reset.
    if (!db.OpenResult(QStringLiteral("SELECT ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE FROM MK_WS_STYLE") + kRoundWhere,
                       roundParams(c)))
        return false;
    if (!db.EOF()) {
        out.headerFound = true;
        out.orderDate = db.GData(0);
        out.deliDate = db.GData(1);
        out.unitPrice = db.GData(2);
        out.vndPrice = db.GData(3);
    }
    db.MClose();
    return true;
}

} // namespace orders
