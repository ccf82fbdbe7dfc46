#include "production/floor_stock/floor_stock.h"

#include <QDate>
#include <cmath>

#include "app/language.h"
#include "app/messages.h"
#include "data/binding/statement_parts.h"
#include "data/date_window.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"

namespace production {

namespace {

// The placeholders are filled by position from Work::key, so both must keep this column order. The
// INSERT names its first ten columns in the same order and reuses that key.
const char* const kKeyWhere = "STD_DATE = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND YARN_CODE = ? AND SUB_COM = ? "
                              "AND FT_CODE = ? AND MAKE_COM = ? AND LOT_NO = ? AND BRAND = ?";

// The index order is shared by the column names, the captions, the typed and loaded cells and the
// SELECT in the save. Even indexes are boxes and odd ones kilograms, which readCount relies on.
struct Counts {
    double v[4] = {0, 0, 0, 0}; // JUNG_BOX, JUNG_KG, YARN_BOX, YARN_KG
    // Decides whether an item deserves a row at all: a new one with only zeros is not inserted, a
    // stored one is deleted.
    bool zero() const { return v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0; }
};
const char* const kCountColumns[4] = {"JUNG_BOX", "JUNG_KG", "YARN_BOX", "YARN_KG"};
const char* const kCountCaptions[4] = {"정사(BOX)", "정사(kg)", "잔사(BOX)", "잔사(kg)"};
// The largest values that DECIMAL(8,0) and DECIMAL(10,2) hold, so a count that is too large is
// refused as input and does not fail in the database.
constexpr double kMaxBoxes = 99999999, kMaxKg = 99999999.99;

// A count cell: empty is 0; boxes whole, kilograms at most two decimals, never negative.
bool readCount(const QString& cell, int index, double* value)
{
    if (cell.trimmed().isEmpty()) return (*value = 0, true);
    const bool boxes = index % 2 == 0;
    // The second argument is the number of decimals allowed, so "2.5" is refused for boxes and
    // accepted for kilograms.
    const auto v = fnStrictNumber(cell, boxes ? 0 : 2);
    if (!v || *v < 0 || *v > (boxes ? kMaxBoxes : kMaxKg)) return false;
    *value = *v;
    return true;
}

// Compares in hundredths, the scale of the kilogram columns, so binary rounding does not look like
// a change: 0.1 + 0.2 and 0.3 both become 30.
bool same(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

} // namespace

// Every key column is NOT NULL, so an item without maker or brand is stored with an empty string
// and can still be found with "=". The second index serves the lookup by date and place, which the
// primary key does not help beyond the date, as customer and order come next in it.
std::vector<db::SchemaObject> fnFloorStockSchema()
{
    return {
        {"MK_REAL_FAC", R"(CREATE TABLE MK_REAL_FAC (
            STD_DATE  VARCHAR(10) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            PO_NO     VARCHAR(10) NOT NULL,
            WS_SERL   VARCHAR(5) NOT NULL,
            YARN_CODE VARCHAR(5) NOT NULL,
            SUB_COM   VARCHAR(4) NOT NULL,
            FT_CODE   VARCHAR(2) NOT NULL,
            MAKE_COM  VARCHAR(4) NOT NULL,
            LOT_NO    NVARCHAR(30) NOT NULL,
            BRAND     NVARCHAR(30) NOT NULL,
            JUNG_KG   DECIMAL(10,2) NOT NULL DEFAULT 0,
            JUNG_BOX  DECIMAL(8,0) NOT NULL DEFAULT 0,
            YARN_KG   DECIMAL(10,2) NOT NULL DEFAULT 0,
            YARN_BOX  DECIMAL(8,0) NOT NULL DEFAULT 0,
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8),
            UP_DATE   DATETIME,
            UP_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_REAL_FAC PRIMARY KEY (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM,
                                                   LOT_NO, BRAND)))"},
        {"IX_MK_REAL_FAC_PLACE", "CREATE INDEX IX_MK_REAL_FAC_PLACE ON MK_REAL_FAC (STD_DATE, SUB_COM, FT_CODE)"},
    };
}

QString fnFloorStockDateMessage() { return QStringLiteral("등록일자 입력되지 않거나 잘못 입력되었습니다.     "); }

// Works in three passes: check the marked rows and build their keys, check the dates, then write
// everything in one transaction, so one refused row leaves nothing saved. Both result and error
// may be null. The result is cleared first and filled only after the commit, so a failed save
// reports no counts.
bool fnSaveFloorStock(db::DbSession& db, const FloorStockPlace& place, const std::vector<FloorStockRow>& rows,
                      const QString& user, FloorStockResult* result, QString* error)
{
    FloorStockResult counts;
    if (result) *result = counts;
    auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // The row pointer refers into the caller's vector, which must stay unchanged until the save
    // returns.
    struct Work {
        const FloorStockRow* row;
        Counts now, old;
        std::vector<db::Value> key;
    };
    std::vector<Work> work;
    for (const FloorStockRow& r : rows) {
        const QString state = r.state.trimmed();
        if (state != QLatin1String("I") && state != QLatin1String("U")) continue;
        if (!fnIsValidDate(r.stdDate.trimmed())) return refuse(fnFloorStockDateMessage());
        Work w{&r, {}, {}, {}};
        const QString* typed[4] = {&r.jungBox, &r.jungKg, &r.yarnBox, &r.yarnKg};
        const QString* loaded[4] = {&r.jungBoxOld, &r.jungKgOld, &r.yarnBoxOld, &r.yarnKgOld};
        for (int i = 0; i < 4; ++i) {
            if (!readCount(*typed[i], i, &w.now.v[i]))
                return refuse(fnWorkText({"%1 %2: '%3'은(는) 0 이상의 %4가 아닙니다.", "%1 %2: '%3' không phải là %4 từ 0 trở lên."})
                                  .arg(data::fnRowText(r.row), QString::fromUtf8(kCountCaptions[i]), typed[i]->trimmed(),
                                       i % 2 == 0 ? fnWorkText({"정수", "số nguyên"})
                                                  : fnWorkText({"숫자(소수 2자리)", "số (2 chữ số thập phân)"})));
            // The count as the query delivered it, kept as the baseline for the comparison inside
            // the transaction.
            w.old.v[i] = fnNumberValue(loaded[i]->trimmed());
        }
        // The row's own place; the screen's only where the query gave none.
        QString sub = r.subCom.trimmed(), ft = r.ftCode.trimmed();
        // The codes follow the ones KNTI0226_DAY_1 gives out: a department's rows carry
        // subcontractor '0001', and a subcontractor's rows carry department '99'.
        if (sub.isEmpty()) sub = place.subcontractor ? place.subCode.trimmed() : QStringLiteral("0001");
        if (ft.isEmpty()) ft = place.subcontractor ? QStringLiteral("99") : place.ftCode.trimmed();
        // Reached when neither the row nor the screen names a department; without one the key
        // would be incomplete.
        if (ft.isEmpty()) return refuse(data::fnRowText(r.row) + fnWorkText({": 생산과를 알 수 없습니다.", ": không xác định được bộ phận sản xuất."}));
        // Same order as kKeyWhere. The values are trimmed so that padding in a cell does not make
        // a different key.
        w.key = {db::trimmedValue(r.stdDate), db::trimmedValue(r.comCode), db::trimmedValue(r.poNo), db::trimmedValue(r.wsSerl), db::trimmedValue(r.yarnCode),
                 db::trimmedValue(sub),       db::trimmedValue(ft),        db::trimmedValue(r.makeCom), db::trimmedValue(r.lotNo), db::trimmedValue(r.brand)};
        work.push_back(std::move(w));
    }

    // Collects each date once, so the window check runs once per date and not once per row.
    QStringList dates;
    for (const Work& w : work)
        if (!dates.contains(w.row->stdDate.trimmed())) dates << w.row->stdDate.trimmed();
    // This refusal leaves the error text empty, so a caller must go by the return value and not by
    // the text.
    for (const QString& date : dates)
        if (place.dateWindow && !fnCheckDateWindow(date, 1, 1, gsMsgSaveWord())) return refuse(QString());

    // From here on failures must leave through this function and not through refuse, which would
    // leave the transaction open.
    auto failed = [&](const QString& why) {
        db.RollbackTrans();
        return refuse(QStringLiteral("저장중 에러가발생하였습니다.     ") + (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
    };
    if (!db.BeginTrans()) return failed(db.ErrorText());
    for (const Work& w : work) {
        const FloorStockRow& r = *w.row;
        if (!db.OpenResult(QStringLiteral("SELECT JUNG_BOX, JUNG_KG, YARN_BOX, YARN_KG FROM MK_REAL_FAC WHERE ") + QLatin1String(kKeyWhere),
                           w.key))
            return failed(data::fnRowText(r.row) + fnWorkText({": 저장된 재고를 확인하지 못하였습니다. ", ": không kiểm tra được tồn kho đã lưu. "})
                          + db.ErrorText());
        // An item without a row counts as four zeros, which is also what the query lists for an
        // uncounted item.
        const bool stored = !db.EOF();
        Counts current;
        for (int i = 0; stored && i < 4; ++i) current.v[i] = fnNumberValue(db.GData(i));
        db.MClose();
        // Refuses the save if the stored counts are no longer the loaded ones. Loaded as 0 and
        // meanwhile saved as 5 is refused, and so is loaded as 5 and meanwhile deleted. The same
        // key twice in one save is caught too: if the first row turns 0 into 5, the second still
        // expects 0.
        for (int i = 0; i < 4; ++i)
            if (!same(current.v[i], w.old.v[i]))
                return failed(data::fnRowText(r.row)
                              + fnWorkText({": 조회한 뒤 다른 곳에서 재고가 저장되었습니다. 다시 조회하십시오.",
                                            ": tồn kho đã được lưu ở nơi khác sau khi tra cứu. Vui lòng tra cứu lại."}));
        if (!stored) {
            if (w.now.zero()) continue;
            std::vector<db::Value> v = w.key;
            // The INSERT lists kilograms before boxes, the reverse of Counts, hence the swapped
            // indexes: {3, 60, 0, 0} is bound as 60, 3, 0, 0.
            for (int i : {1, 0, 3, 2}) v.emplace_back(w.now.v[i]);
            v.emplace_back(db::trimmedValue(user));
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, "
                                              "FT_CODE, MAKE_COM, LOT_NO, BRAND, JUNG_KG, JUNG_BOX, YARN_KG, YARN_BOX, INS_DATE, "
                                              "INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                               v))
                return failed(data::fnRowText(r.row) + QStringLiteral(": ") + db.ErrorText());
            ++counts.inserted;
        } else if (w.now.zero()) {
            // Clearing all four counts removes the item's row. Anything but exactly one deleted
            // row fails the whole save.
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_REAL_FAC WHERE ") + QLatin1String(kKeyWhere), w.key)
                || db.RowsAffected() != 1)
                return failed(data::fnRowText(r.row) + QStringLiteral(": ") + db.ErrorText());
            ++counts.deleted;
        } else {
            // Only the changed columns are set. With 3 boxes and 60 kg loaded and 62.5 kg typed,
            // the statement sets JUNG_KG alone, next to the update stamp.
            QString set;
            std::vector<db::Value> v;
            for (int i = 0; i < 4; ++i)
                if (!same(w.now.v[i], w.old.v[i])) {
                    set += QLatin1String(kCountColumns[i]) + QStringLiteral(" = ?, ");
                    v.emplace_back(w.now.v[i]);
                }
            // A marked row whose counts did not change is not written, so it keeps its update
            // stamp and is not counted in the summary.
            if (set.isEmpty()) continue;
            // The parameters follow the statement text: changed counts, then the user, then the
            // ten key values.
            v.emplace_back(db::trimmedValue(user));
            v.insert(v.end(), w.key.begin(), w.key.end());
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_REAL_FAC SET ") + set + QStringLiteral("UP_DATE = GETDATE(), UP_SCODE = ? WHERE ")
                                   + QLatin1String(kKeyWhere),
                               v)
                || db.RowsAffected() != 1)
                return failed(data::fnRowText(r.row) + QStringLiteral(": ") + db.ErrorText());
            ++counts.updated;
        }
    }
    if (!db.CommitTrans()) return failed(db.ErrorText());
    if (result) *result = counts;
    return true;
}

// Gives an empty string when nothing was written, so the caller can tell that there is nothing to
// announce. Otherwise only the kinds of change that occurred get a line.
QString fnFloorStockSummary(const FloorStockResult& r)
{
    if (r.inserted + r.updated + r.deleted == 0) return {};
    QStringList lines{QStringLiteral("저장하였습니다.     "), QString(30, QLatin1Char('-')) + QStringLiteral("     ")};
    if (r.inserted) lines << QStringLiteral("[저장] .......... %1 건").arg(r.inserted);
    if (r.updated) lines << QStringLiteral("[수정] .......... %1 건").arg(r.updated);
    if (r.deleted) lines << QStringLiteral("[삭제] .......... %1 건").arg(r.deleted);
    return lines.join(QStringLiteral("\r\n"));
}

namespace {

// A statement built in the order of its text, each value bound where it stands.
struct Sql {
    // The text and the values grow together, so the n-th placeholder belongs to the n-th value
    // even when optional conditions are left out. Both functions return the object itself, which
    // lets text and values be chained in reading order.
    QString text;
    std::vector<db::Value> params;
    Sql& operator()(const QString& part)
    {
        text += part;
        return *this;
    }
    Sql& val(const QString& v)
    {
        text += QLatin1Char('?');
        params.emplace_back(v.toStdString());
        return *this;
    }
};

// Appends a subquery without ORDER BY for the caller to wrap in parentheses. Its branches return
// the same nine columns in the same order, as the UNION and the outer query need. UNION also drops
// duplicates, so an item issued five times, or both issued and counted, is listed once.
void yarnItems(Sql& q, const QString& date, const QString& from, const QString& department, const QString& sub,
               bool subcontractor)
{
    // The items the place may hold: what was issued to it in the 30 days up to the date, and what
    // was counted for the date.
    if (!subcontractor) {
        // An empty maker or brand is turned into '' to match the NOT NULL columns of MK_REAL_FAC;
        // otherwise an issued item would neither merge with its count nor join to it.
        q(QStringLiteral("SELECT H.COM_CODE, H.PO_NO, H.WS_SERL, L.YARN_CODE, ISNULL(L.PASS_COM, '') AS MAKE_COM, L.LOT_NO, "
                         "ISNULL(L.BRAND, '') AS BRAND, M.FT_CODE, '0001' AS SUB_COM "
                         "FROM MK_INPUT_PAPER H INNER JOIN MK_YI_CONTENT L ON L.PAPER_NO = H.PAPER_NO AND L.OUT_DATE = H.OUT_DATE "
                         "INNER JOIN MK_MACHINE M ON M.MACH_CODE = H.MACH_CODE WHERE H.OUT_DATE >= "))
            .val(from)(QStringLiteral(" AND H.OUT_DATE <= "))
            .val(date);
        // An empty department means all of them. The counted half below needs the same condition,
        // or counts of other departments would appear.
        if (!department.isEmpty()) q(QStringLiteral(" AND M.FT_CODE = ")).val(department);
        // Keeps an item in the list when it was counted for the date but its last issue is more
        // than 30 days back.
        q(QStringLiteral(" UNION SELECT COM_CODE, PO_NO, WS_SERL, YARN_CODE, MAKE_COM, LOT_NO, BRAND, FT_CODE, SUB_COM "
                         "FROM MK_REAL_FAC WHERE STD_DATE = "))
            .val(date)(QStringLiteral(" AND SUB_COM = '0001'"));
        if (!department.isEmpty()) q(QStringLiteral(" AND FT_CODE = ")).val(department);
        return;
    }
    // WS_SERL is cast to the type it has in MK_REAL_FAC, so both halves of the UNION deliver text.
    // Unlike the department, the subcontractor is always a condition, so an empty code does not
    // stand for all of them.
    q(QStringLiteral("SELECT F.COM_CODE, F.PO_NO, CAST(F.WS_SERL AS VARCHAR(5)) AS WS_SERL, S.YARN_CODE, "
                     "ISNULL(S.PASS_COM, '') AS MAKE_COM, S.LOT_NO, ISNULL(S.BRAND, '') AS BRAND, '99' AS FT_CODE, F.SUB_COM "
                     "FROM MK_F2MOVE F INNER JOIN MK_F2MOVE_SUB S ON S.PAPER_NO = F.PAPER_NO AND S.MOVE_DATE = F.MOVE_DATE "
                     "WHERE S.GUBUN = 'O' AND F.MOVE_DATE >= "))
        .val(from)(QStringLiteral(" AND F.MOVE_DATE <= "))
        .val(date)(QStringLiteral(" AND F.SUB_COM = "))
        .val(sub)(QStringLiteral(" UNION SELECT COM_CODE, PO_NO, WS_SERL, YARN_CODE, MAKE_COM, LOT_NO, BRAND, FT_CODE, SUB_COM "
                                 "FROM MK_REAL_FAC WHERE STD_DATE = "))
        .val(date)(QStringLiteral(" AND SUB_COM = "))
        .val(sub)(QStringLiteral(" AND FT_CODE = '99'"));
}

} // namespace

void fnRegisterFloorStockProcedures(db::Registry& registry)
{
    // Arguments are read by position: date, customer, department, subcontractor, then three
    // switches for fabric, subcontractor and sample, and last the lot. A switch is on only for
    // "2"; any other value means yarn, department or regular work.
    registry.addProcedure("KNTI0226_DAY_1", [](db::ProcedureContext& ctx) {
        auto arg = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
        const QString date = arg(0), customer = arg(1), department = arg(2), sub = arg(3), lot = arg(7);
        const bool fabric = arg(4) == QLatin1String("2");
        const bool subcontractor = arg(5) == QLatin1String("2");
        const bool sample = arg(6) == QLatin1String("2");
        // Checked before any date arithmetic. The message is trimmed because its text ends in
        // padding spaces.
        if (!fnIsValidDate(date)) throw db::ProcedureError(fnFloorStockDateMessage().trimmed().toStdString());
        // Both ends are included, so the window spans 31 days: a count on 2024/03/31 looks back to
        // 2024/03/01.
        const QString from = data::fnDateText(data::fnReadDate(date).addDays(-30));
        // ISNULL matters for the NOT LIKE case: an item without a style would compare as unknown
        // and vanish from the list, whereas '' makes it regular work. Both queries must therefore
        // name MK_JSTYLE Z.
        const QString work = sample ? QStringLiteral(" AND ISNULL(Z.STYLE_NO, '') LIKE N'샘플%'")
                                    : QStringLiteral(" AND ISNULL(Z.STYLE_NO, '') NOT LIKE N'샘플%'");
        Sql q;
        if (!fabric) {
            q(QStringLiteral("SELECT "))
                .val(date)(QStringLiteral(
                    " AS STD_DATE, I.COM_CODE, ISNULL(D.SNAME, '') AS SNAME, I.FT_CODE, "
                    "ISNULL(FT.FT_NAME, CASE WHEN I.FT_CODE = '99' THEN N'외주' ELSE '' END) AS FT_NAME, "
                    "ISNULL(Z.STYLE_NO, '') AS STYLE_NO, I.WS_SERL, ISNULL(E.WS_NAME, '') AS WS_NAME, I.YARN_CODE, "
                    "ISNULL(Y.YARN_NAME, '') AS YARN_NAME, I.SUB_COM, I.LOT_NO, I.MAKE_COM, ISNULL(MC.SNAME, '') AS MAKE_NAME, I.BRAND, "
                    "ISNULL(R.JUNG_BOX, 0) AS JUNG_BOX, ISNULL(R.JUNG_KG, 0) AS JUNG_KG, ISNULL(R.YARN_BOX, 0) AS YARN_BOX, "
                    "ISNULL(R.YARN_KG, 0) AS YARN_KG, CASE WHEN R.STD_DATE IS NULL THEN 'I' ELSE 'U' END AS GUBUN, "
                    "ISNULL(R.JUNG_BOX, 0) AS JUNG_BOX_OLD, ISNULL(R.JUNG_KG, 0) AS JUNG_KG_OLD, "
                    "ISNULL(R.YARN_BOX, 0) AS YARN_BOX_OLD, ISNULL(R.YARN_KG, 0) AS YARN_KG_OLD, I.PO_NO FROM ("));
            yarnItems(q, date, from, department, sub, subcontractor);
            // The date and the whole key stand in the ON clause, so an item meets at most one
            // count and uncounted items stay listed with zeros. Moved to WHERE, these conditions
            // would drop them. The name tables are left joined too, so a code without a name does
            // not hide its item.
            q(QStringLiteral(") I LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = I.COM_CODE AND Z.PO_NO = I.PO_NO "
                             "LEFT JOIN TSL15 D ON D.CODE = I.COM_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = I.FT_CODE "
                             "LEFT JOIN MK_WORKSHEET E ON E.COM_CODE = I.COM_CODE AND E.PO_NO = I.PO_NO AND E.WS_SERL = I.WS_SERL "
                             "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = I.YARN_CODE LEFT JOIN TSL15 MC ON MC.CODE = I.MAKE_COM "
                             "LEFT JOIN MK_REAL_FAC R ON R.STD_DATE = "))
                .val(date)(QStringLiteral(" AND R.COM_CODE = I.COM_CODE AND R.PO_NO = I.PO_NO AND R.WS_SERL = I.WS_SERL "
                                          "AND R.YARN_CODE = I.YARN_CODE AND R.SUB_COM = I.SUB_COM AND R.FT_CODE = I.FT_CODE "
                                          "AND R.MAKE_COM = I.MAKE_COM AND R.LOT_NO = I.LOT_NO AND R.BRAND = I.BRAND WHERE 1 = 1"))(work);
            // Optional filters are simply appended, which works because the WHERE clause already
            // holds a condition.
            if (!customer.isEmpty()) q(QStringLiteral(" AND I.COM_CODE = ")).val(customer);
            if (!lot.isEmpty()) q(QStringLiteral(" AND I.LOT_NO = ")).val(lot);
            // Positions count from 1: style, worksheet, yarn name, lot and brand. A column added
            // before them shifts this sort as well as the readers that fetch by index.
            q(QStringLiteral(" ORDER BY 6, 7, 10, 12, 15"));
        } else {
            // The place's rolls neither shipped nor merged by the date, per style, fabric and lot; a
            // subcontractor's knitting leaves no rolls here.
            q(QStringLiteral("SELECT "))
                .val(date)(QStringLiteral(
                    " AS STD_DATE, O.COM_CODE, ISNULL(D.SNAME, '') AS SNAME, M.FT_CODE, ISNULL(FT.FT_NAME, '') AS FT_NAME, "
                    "ISNULL(Z.STYLE_NO, '') AS STYLE_NO, O.WS_SERL, ISNULL(E.WS_NAME, '') AS WS_NAME, O.NAME_NO, "
                    "ISNULL(P.GUBUN_NAME, '') AS GUBUN_NAME, '0001' AS SUB_COM, ISNULL(A.LOT_NO, '') AS LOT_NO, O.PO_NO, "
                    "'' AS MAKE_COM, '' AS MAKE_NAME, '' AS NOTE, COUNT(*) AS ROLL_CNT, SUM(ISNULL(A.WEIGHT, 0)) AS WEIGHT, "
                    "'I' AS GUBUN FROM MK_DAYMAKE A INNER JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE "
                    "INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE "
                    "AND O.MACH_CODE = A.MACH_CODE AND O.DAY_GUBUN = A.DAY_GUBUN AND O.ORD_SERL = A.ORD_SERL "
                    "LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = O.COM_CODE AND Z.PO_NO = O.PO_NO LEFT JOIN TSL15 D ON D.CODE = O.COM_CODE "
                    "LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = M.FT_CODE "
                    "LEFT JOIN MK_WORKSHEET E ON E.COM_CODE = O.COM_CODE AND E.PO_NO = O.PO_NO AND E.WS_SERL = O.WS_SERL "
                    "LEFT JOIN MK_WS_PATTERN P ON P.COM_CODE = O.COM_CODE AND P.PO_NO = O.PO_NO AND P.WS_SERL = O.WS_SERL "
                    "AND P.NAME_NO = O.NAME_NO WHERE A.JOB_DATE <= "))
                .val(date)(QStringLiteral(" AND ISNULL(A.CHULHA_STATUS, 'N') <> 'Y' AND ISNULL(A.CHK_STATUS, 'N') <> 'M'"))(work);
            // The false condition gives an empty result that still has its columns, so the grid
            // gets the same layout for both kinds of place.
            if (subcontractor) q(QStringLiteral(" AND 1 = 0"));
            if (!subcontractor && !department.isEmpty()) q(QStringLiteral(" AND M.FT_CODE = ")).val(department);
            if (!customer.isEmpty()) q(QStringLiteral(" AND O.COM_CODE = ")).val(customer);
            if (!lot.isEmpty()) q(QStringLiteral(" AND A.LOT_NO = ")).val(lot);
            // Every plain column of the SELECT must be grouped here, since the rolls are counted
            // and their weights summed. The sort positions are style, worksheet, NAME_NO and lot.
            q(QStringLiteral(" GROUP BY O.COM_CODE, D.SNAME, M.FT_CODE, FT.FT_NAME, Z.STYLE_NO, O.WS_SERL, E.WS_NAME, O.NAME_NO, "
                             "P.GUBUN_NAME, A.LOT_NO, O.PO_NO ORDER BY 6, 7, 9, 12"));
        }
        // The values go in the order in which the text was built, and each result set is moved on
        // to the caller of the procedure.
        for (db::ResultSet& rs : ctx.connection().run(q.text.toStdString(), q.params)) ctx.addResult(std::move(rs));
    });
}

} // namespace production
