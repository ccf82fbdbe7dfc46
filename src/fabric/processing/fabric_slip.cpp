/*
 * Defines the tables of fabric processing slips, the checks and references that describe them to
 * the rest of the program, and the one writer that stores a slip. A save first passes the refusal
 * check, which needs no database, then the column widths, and from there runs in a single
 * transaction: header, month close, lines, and last the removal of a header left without lines.
 * The entry screen inserts, updates or deletes lines by comparing them with what is stored, while
 * the correction screen touches a line just when it still holds the values it was loaded with.
 * Quantities are compared as whole rolls and whole hundredths of a kilogram throughout.
 */
#include "fabric/processing/fabric_slip.h"

#include <cmath>

#include "app/area_checks.h"
#include "app/language.h"
#include "app/messages.h"
#include "data/code_references.h"
#include "data/dates.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "yarn/receipts/receipt_save.h"

namespace fabric {

namespace {

using Params = std::vector<db::Value>;


const QString kSaveFailed = QStringLiteral("저장중 에러가발생하여 저장되지 않았습니다. ");
const QString kFailTitle = QStringLiteral("저장실패");
const QString kInputErrorTitle = QStringLiteral("입력 오류");

// The largest rolls and kilograms a line holds (the grid's number cells), and the amount.
constexpr double kMaxRolls = 99999999.0;
// The largest value TOT_KG DECIMAL(10,2) takes: eight digits before the point and two after it.
constexpr double kMaxKg = 99999999.99;
// Fourteen digits, the width of SALE_AMT DECIMAL(14,0).
constexpr double kMaxAmount = 99999999999999.0;

// The nine placeholders stand in the order in which lineKey builds its values; a change to one
// needs the same change in the other.
const QString kLineKeyWhere = QStringLiteral(
    "SALE_DATE = ? AND PAPER_NO = ? AND IPT_CODE = ? AND SUB_COM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
    "AND NAME_NO = ? AND LOT_NO = ?");

// WS_SERL and NAME_NO are INT columns and go in as whole numbers, the other parts as trimmed text.
Params lineKey(const QString& date, const QString& paperNo, const SaleLineKey& k)
{
    return {db::trimmedValue(date), db::trimmedValue(paperNo), db::trimmedValue(k.iptCode), db::trimmedValue(k.subCom), db::trimmedValue(k.comCode), db::trimmedValue(k.poNo), db::wholeValue(k.wsSerl),
            db::wholeValue(k.nameNo), db::trimmedValue(k.lotNo)};
}

// A line's values read strictly: rolls whole, kilograms in hundredths.
struct Quantities {
    qint64 rolls = 0;
    // Hundredths of a kilogram, so 12.34 kg is 1234; whole numbers make the comparison with the
    // stored line exact.
    qint64 cents = 0;
    bool bad = false;
    // The defect flag does not count: a line with the flag ticked but no rolls and no kilograms is
    // still empty.
    bool zero() const { return rolls == 0 && cents == 0; }
    bool operator==(const Quantities&) const = default;
};

// Returns nothing when a cell is not a number, has too many decimals or passes the maximum; a
// blank cell is a valid 0. Callers rely on that difference, because a mistyped cell read as 0
// could delete a stored line.
std::optional<Quantities> quantities(const SaleLineValues& v)
{
    Quantities q;
    q.bad = v.bad;
    if (!v.rolls.trimmed().isEmpty()) {
        const auto r = fnStrictNumber(v.rolls, 0);
        if (!r || std::fabs(*r) > kMaxRolls) return std::nullopt;
        q.rolls = qint64(std::llround(*r));
    }
    if (!v.kg.trimmed().isEmpty()) {
        const auto k = fnStrictNumber(v.kg, 2);
        if (!k || std::fabs(*k) > kMaxKg) return std::nullopt;
        // Rounds instead of truncating, since a product of doubles can fall just short: 0.29 *
        // 100.0 gives 28.999999999999996, which must become 29 and not 28.
        q.cents = qint64(std::llround(*k * 100.0));
    }
    return q;
}

QString rollsRefusal(int row, const QString& value)
{
    // The typed text is filled in last, so a percent sign in it is not taken for a place marker.
    return fnWorkText({"%1행의 절수는 정수, 총중량(KG)은 소수 둘째 자리까지의 숫자여야 합니다: %2",
                       "Dòng %1: số cuộn phải là số nguyên, tổng trọng lượng (KG) là số có tối đa hai chữ số thập phân: %2"})
        .arg(row)
        .arg(value.trimmed());
}

// A blank amount is 0; a fraction or a value beyond the maximum gives nothing, which
// fnSaleSlipRefusal turns into a message.
std::optional<qint64> amountOf(const QString& s)
{
    if (s.trimmed().isEmpty()) return 0;
    const auto v = fnStrictNumber(s, 0);
    if (!v || std::fabs(*v) > kMaxAmount) return std::nullopt;
    return qint64(std::llround(*v));
}

// An amount as a screen read it back from the database (decimals as the backend gives them).
qint64 amountRead(const QString& s)
{
    // Blank counts as 0, the same as the ISNULL in the save's header query, so a header read
    // without an amount matches a stored NULL.
    if (s.trimmed().isEmpty()) return 0;
    const auto v = fnStrictNumber(s, 6);
    // An unreadable amount becomes -1, which differs from a stored amount of zero or more, so the
    // save then takes the header as changed.
    return v ? qint64(std::llround(*v)) : -1;
}

bool keyComplete(const SaleLineKey& k)
{
    // A cell holding just spaces counts as empty; the text is not checked further here.
    for (const QString* v : {&k.iptCode, &k.subCom, &k.comCode, &k.nameNo, &k.lotNo, &k.poNo, &k.wsSerl})
        if (v->trimmed().isEmpty()) return false;
    return true;
}

// The caption of the first empty key cell, as the grid shows it.
QString emptyKeyCell(const SaleLineKey& k)
{
    // The order decides which caption the user sees: a row missing both 편직처 and LOT NO is reported
    // for 편직처.
    const std::pair<const QString*, const char*> cells[] = {
        {&k.iptCode, "검단실"}, {&k.subCom, "편직처"}, {&k.comCode, "거래처"}, {&k.poNo, "STYLE NO"},
        {&k.wsSerl, "원단명"},  {&k.nameNo, "콤보명"}, {&k.lotNo, "LOT NO"}};
    for (const auto& [v, caption] : cells)
        if (v->trimmed().isEmpty()) return QString::fromUtf8(caption);
    return {};
}

// Brings a key to the form in which the database compares it. The two numbers pass through an
// integer, so "01" and "1" become the same key, as they would in the INT columns.
SaleLineKey trimmed(const SaleLineKey& k)
{
    return {k.iptCode.trimmed(), k.subCom.trimmed(), k.comCode.trimmed(), k.poNo.trimmed(),
            QString::number(k.wsSerl.trimmed().toLongLong()), QString::number(k.nameNo.trimmed().toLongLong()),
            k.lotNo.trimmed()};
}

// The rows the entry writes: complete keys (rows with an empty key cell and no quantity are
// passed over; the refusal has caught the others).
std::vector<const SaleLine*> writtenLines(const SaleSlip& slip)
{
    // The pointers lead into slip.lines, so the slip must outlive the returned list and its lines
    // must not be changed meanwhile.
    std::vector<const SaleLine*> out;
    for (const SaleLine& l : slip.lines)
        if (keyComplete(l.key)) out.push_back(&l);
    return out;
}

SlipSaveResult refused(const QString& message, const QString& title)
{
    // A fresh result with just message and title, so that counts gathered before a rollback do not
    // reach the caller.
    SlipSaveResult r;
    r.message = message;
    r.title = title;
    return r;
}

} // namespace

// The primary key of the detail table is made of the same nine columns as kLineKeyWhere, so that
// condition meets at most one row, and the save can expect exactly one affected row for a line
// that exists.
std::vector<db::SchemaObject> fnSaleSchema()
{
    return {
        {"MK_FAB_SALE", R"(CREATE TABLE MK_FAB_SALE (
            SALE_DATE VARCHAR(10) NOT NULL,
            PAPER_NO  VARCHAR(10) NOT NULL,
            SALE_CODE VARCHAR(3),
            SALE_COM  VARCHAR(4),
            SALE_AMT  DECIMAL(14,0) DEFAULT 0,
            SALE_MAN  VARCHAR(8),
            NOTE      NVARCHAR(50),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8),
            UP_DATE   DATETIME,
            UP_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_FAB_SALE PRIMARY KEY (SALE_DATE, PAPER_NO)))"},
        // The number holds its date: it is unique on its own, which refuses a second slip under it.
        {"UX_MK_FAB_SALE_PAPER", "CREATE UNIQUE INDEX UX_MK_FAB_SALE_PAPER ON MK_FAB_SALE (PAPER_NO)"},
        {"MK_FAB_SALE_DET", R"(CREATE TABLE MK_FAB_SALE_DET (
            SALE_DATE VARCHAR(10) NOT NULL,
            PAPER_NO  VARCHAR(10) NOT NULL,
            IPT_CODE  VARCHAR(2) NOT NULL,
            SUB_COM   VARCHAR(4) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            PO_NO     VARCHAR(10) NOT NULL,
            WS_SERL   INT NOT NULL,
            NAME_NO   INT NOT NULL,
            LOT_NO    NVARCHAR(30) NOT NULL,
            ROLL_CNT  INT NOT NULL DEFAULT 0,
            TOT_KG    DECIMAL(10,2) NOT NULL DEFAULT 0,
            BAD_CHECK CHAR(1) NOT NULL DEFAULT '0',
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8),
            UP_DATE   DATETIME,
            UP_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_FAB_SALE_DET PRIMARY KEY (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL,
                                                       NAME_NO, LOT_NO)))"},
        // The stock statements and the lookups read the lines of an order line.
        {"IX_MK_FAB_SALE_DET_ORDER", "CREATE INDEX IX_MK_FAB_SALE_DET_ORDER ON MK_FAB_SALE_DET (COM_CODE, PO_NO, WS_SERL, NAME_NO)"},
    };
}

// Each entry names a table and its columns, then the table and columns they refer to, paired by
// position, and the document name that goes with them. A style is known by customer and number
// together, so both columns form one reference. The last entry ties the lines to their header.
std::vector<app::CodeReference> fnSaleReferences()
{
    const QStringList customer{QStringLiteral("CODE")};
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    const QString slip = QStringLiteral("원단 처리 전표");
    const QString head = QStringLiteral("MK_FAB_SALE"), det = QStringLiteral("MK_FAB_SALE_DET");
    const QStringList key{QStringLiteral("SALE_DATE"), QStringLiteral("PAPER_NO")};
    return {
        {head, {QStringLiteral("SALE_COM")}, QStringLiteral("TSL15"), customer, slip},
        {head, {QStringLiteral("SALE_MAN")}, QStringLiteral("TCFUSER"), {QStringLiteral("EMP_CODE")}, slip},
        {det, {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), customer, slip},
        {det, {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, slip},
        {det, style, QStringLiteral("MK_JSTYLE"), style, slip},
        {det, {QStringLiteral("IPT_CODE")}, QStringLiteral("MK_INSPECT"), {QStringLiteral("IPT_CODE")}, slip},
        {det, key, head, key, QStringLiteral("원단 처리 내역")},
    };
}

std::vector<app::DocumentKind> fnSaleDocuments()
{
    return {{QStringLiteral("MK_FAB_SALE"), {QStringLiteral("SALE_DATE"), QStringLiteral("PAPER_NO")},
             QStringLiteral("원단 처리 전표")}};
}

namespace {

// Takes the table alias through arg and builds the label a finding starts with, the slip's date
// and number.
const QString kSlipName = QStringLiteral("%1.SALE_DATE + ' ' + %1.PAPER_NO");

// Each query returns the slips that break one rule, so an empty result means the rule holds. The
// save keeps the first two rules by writing header and lines in one transaction. The third wants
// ten characters, the date's digits and then 01 to 99: a slip of 2024/03/05 may be numbered
// 2024030501 to 2024030599.
std::vector<app::FindingQuery> slipShape()
{
    return {
        {QStringLiteral("processing slip lines without their header"),
         QStringLiteral("SELECT ") + kSlipName.arg(QLatin1String("D"))
             + QStringLiteral(", COUNT(*) AS LINES FROM MK_FAB_SALE_DET D WHERE NOT EXISTS (SELECT 1 "
                              "FROM MK_FAB_SALE H WHERE H.SALE_DATE = D.SALE_DATE AND H.PAPER_NO = D.PAPER_NO) "
                              "GROUP BY D.SALE_DATE, D.PAPER_NO")},
        {QStringLiteral("processing slip header without lines"),
         QStringLiteral("SELECT ") + kSlipName.arg(QLatin1String("H"))
             + QStringLiteral(", H.SALE_COM FROM MK_FAB_SALE H WHERE NOT EXISTS (SELECT 1 FROM "
                              "MK_FAB_SALE_DET D WHERE D.SALE_DATE = H.SALE_DATE AND D.PAPER_NO = H.PAPER_NO)")},
        {QStringLiteral("processing slip number not of its date"),
         QStringLiteral("SELECT ") + kSlipName.arg(QLatin1String("H"))
             + QStringLiteral(", H.PAPER_NO AS PAPER_NO FROM MK_FAB_SALE H WHERE LEN(RTRIM(H.PAPER_NO)) <> 10 "
                              "OR LEFT(H.PAPER_NO, 8) <> LEFT(H.SALE_DATE, 4) + SUBSTRING(H.SALE_DATE, 6, 2) "
                              "+ SUBSTRING(H.SALE_DATE, 9, 2) OR RIGHT(RTRIM(H.PAPER_NO), 2) NOT BETWEEN '01' AND '99'")},
    };
}

} // namespace

std::vector<app::AreaCheck> fnSaleChecks() { return {app::fnQueryCheck("processing-slips", slipShape())}; }

// What a stored slip looked like, header first and then lines; the entry save runs these queries
// again and compares the result with the image in the slip. The lines are sorted by their full
// key, so the same content comes back in the same order. The header's last change time is
// included, so a save from the entry screen that altered no value still makes older images out of
// date.
std::vector<data::ImageQuery> fnSaleImageQueries(const QString& date, const QString& paperNo)
{
    const Params key{db::trimmedValue(date), db::trimmedValue(paperNo)};
    return {{QStringLiteral("SELECT SALE_DATE, PAPER_NO, SALE_CODE, SALE_COM, SALE_AMT, SALE_MAN, NOTE, "
                            "ISNULL(UP_DATE, INS_DATE) FROM MK_FAB_SALE WHERE SALE_DATE = ? AND PAPER_NO = ?"),
             key},
            {QStringLiteral("SELECT IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG, BAD_CHECK "
                            "FROM MK_FAB_SALE_DET WHERE SALE_DATE = ? AND PAPER_NO = ? "
                            "ORDER BY IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO"),
             key}};
}

// Returns an empty text when the slip may go on to the save, otherwise the message, with its
// caption in title; title is written just on a refusal and must not be null. It looks at nothing
// but the slip itself, so what depends on stored data is left to fnSaveSaleSlip.
QString fnSaleSlipRefusal(const SaleSlip& slip, QString* title)
{
    const bool entry = slip.screen == SlipScreen::Entry;
    const bool isNew = entry && slip.paperNo.trimmed().isEmpty();
    const auto stop = [title](const QString& t, const QString& message) {
        *title = t;
        return message;
    };
    // Every number first: a cell that is no number must not count as 0 below.
    for (const SaleLine& l : slip.lines) {
        // Once this loop has passed, each line's quantities are known to be readable, and both the
        // code below and the save dereference the optional without asking again.
        if (!quantities(l.now)) return stop(kInputErrorTitle, rollsRefusal(l.row, l.now.rolls + QStringLiteral(" / ") + l.now.kg));
    }
    if (!amountOf(slip.saleAmt))
        return stop(kInputErrorTitle, fnWorkText({"판매금액은 정수여야 합니다: %1", "Số tiền bán phải là số nguyên: %1"}).arg(slip.saleAmt.trimmed()));

    // Asked of a new slip only. On a stored slip all quantities may be zero, which is how the
    // entry screen removes its lines.
    if (isNew) {
        // A new slip needs rolls and kilograms on it: every row counts, as the total boxes show
        // them, so that rows typed with a key cell forgotten are named below, not called nothing.
        qint64 rolls = 0, cents = 0;
        for (const SaleLine& line : slip.lines) {
            const Quantities q = *quantities(line.now);
            rolls += q.rolls;
            cents += q.cents;
        }
        // Either total at zero stops the save: 3 rolls typed without kilograms are refused just
        // like an empty grid.
        if (rolls == 0 || cents == 0) return stop(QStringLiteral("저장 확인"), QStringLiteral("저장할 자료가 없습니다."));
    }
    if (slip.date.trimmed().isEmpty()) return stop(QStringLiteral("판매일자 누락"), QStringLiteral("판매일자가 입력되지 않았습니다. "));
    if (!data::fnIsStrictDate(slip.date.trimmed()))
        return stop(fnWorkText({"판매일자 오류", "Lỗi ngày bán"}),
                    fnWorkText({"판매일자가 올바르지 않습니다: %1", "Ngày bán không hợp lệ: %1"}).arg(slip.date.trimmed()));
    // The correction save writes neither partner nor sale code, so those two are required of the
    // entry alone.
    if (entry) {
        if (slip.saleCom.trimmed().isEmpty()) return stop(QStringLiteral("판매처 누락"), QStringLiteral("판매처가 선택되지 않았습니다. "));
        if (!isNew && slip.paperNo.trimmed().isEmpty())
            return stop(QStringLiteral("송장번호 누락"), QStringLiteral("송장번호가 선택되지 않았습니다. "));
        if (slip.saleCode.trimmed().isEmpty())
            return stop(QStringLiteral("판매구분 누락"), QStringLiteral("판매구분 선택되지 않았습니다. "));
    } else if (slip.paperNo.trimmed().isEmpty()) {
        return stop(QStringLiteral("송장번호 누락"), QStringLiteral("송장번호가 선택되지 않았습니다. "));
    }

    // A correction needs no key check here: its lines are matched against stored rows, and a key
    // that meets none is refused in the save.
    if (!entry) return {};
    // Rows with a quantity need every key cell; two rows of one line would overwrite each other.
    std::vector<std::pair<SaleLineKey, int>> seen;
    for (const SaleLine& l : slip.lines) {
        if (!keyComplete(l.key)) {
            // A row without any quantity is passed over however much of its key is filled in;
            // writtenLines leaves it out in the same way.
            if (quantities(l.now)->zero()) continue;
            return stop(kInputErrorTitle,
                        fnWorkText({"%1행의 %2이(가) 입력되지 않았습니다. ", "Dòng %1: chưa nhập %2. "}).arg(l.row).arg(emptyKeyCell(l.key)));
        }
        // Compared in normalised form: row 2 with WS_SERL "1" and row 5 with "01", otherwise
        // alike, are one line, and the message names 2 and then 5.
        const SaleLineKey k = trimmed(l.key);
        for (const auto& [other, row] : seen)
            if (other == k)
                return stop(kInputErrorTitle, fnWorkText({"%1행과 %2행이 같은 줄(검단실, 편직처, 거래처, STYLE, 콤보, LOT)입니다. "
                                                          "한 줄로 입력하십시오. ",
                                                          "Dòng %1 và dòng %2 là cùng một dòng (phòng kiểm vải, nơi dệt, khách hàng, "
                                                          "STYLE, combo, LOT). Hãy nhập thành một dòng. "})
                                                  .arg(row)
                                                  .arg(l.row));
        seen.emplace_back(k, l.row);
    }
    return {};
}

// Returns ok with the slip's number and the counts of what was written, or a message and caption
// with nothing written. Once the transaction has begun, every way out must be either fail, which
// rolls back, or the commit at the end. An empty number from the entry screen means a new slip; a
// correction always needs a number.
SlipSaveResult fnSaveSaleSlip(db::DbSession& db, const SaleSlip& slip, const QString& user)
{
    QString title;
    if (const QString r = fnSaleSlipRefusal(slip, &title); !r.isEmpty()) return refused(r, title);
    const bool entry = slip.screen == SlipScreen::Entry;
    const bool isNew = entry && slip.paperNo.trimmed().isEmpty();
    const QString date = slip.date.trimmed();
    // The refusal check has already read this amount, so the optional holds a value.
    const qint64 amount = *amountOf(slip.saleAmt);
    // The entry leaves out rows with an incomplete key, while a correction takes every line it was
    // given, so that none is dropped silently.
    const std::vector<const SaleLine*> lines = entry ? writtenLines(slip) : [&] {
        std::vector<const SaleLine*> all;
        for (const SaleLine& l : slip.lines) all.push_back(&l);
        return all;
    }();

    // The declared widths of every text written.
    {
        // Checked before the transaction begins, so text that is too long is reported by its
        // column, and for a line by its row, instead of as a general save failure.
        const data::ColumnLimits head(QStringLiteral("MK_FAB_SALE"), db.connection());
        const std::pair<const char*, const QString*> headTexts[] = {
            {"SALE_CODE", &slip.saleCode}, {"SALE_COM", &slip.saleCom}, {"SALE_MAN", &slip.saleMan}, {"NOTE", &slip.note}};
        for (const auto& [column, value] : headTexts)
            if (const QString r = head.refusal(QLatin1String(column), value->trimmed()); !r.isEmpty()) return refused(r, kInputErrorTitle);
        const data::ColumnLimits det(QStringLiteral("MK_FAB_SALE_DET"), db.connection());
        for (const SaleLine* l : lines) {
            const std::pair<const char*, const QString*> texts[] = {{"IPT_CODE", &l->key.iptCode}, {"SUB_COM", &l->key.subCom},
                                                                    {"COM_CODE", &l->key.comCode}, {"PO_NO", &l->key.poNo},
                                                                    {"LOT_NO", &l->key.lotNo}};
            for (const auto& [column, value] : texts)
                if (const QString r = det.refusal(QLatin1String(column), value->trimmed(), {}, QStringLiteral("(%1행)").arg(l->row));
                    !r.isEmpty())
                    return refused(r, kInputErrorTitle);
        }
    }

    SlipSaveResult out;
    if (!db.BeginTrans()) return refused(kSaveFailed, kFailTitle);
    // Ends the transaction before the message goes back, so the caller can show it without keeping
    // anything locked.
    const auto fail = [&db](const QString& message, const QString& t = kFailTitle) {
        db.RollbackTrans();
        return refused(message, t);
    };
    const QString notSaved = entry ? kSaveFailed : gsMsgNotSaved();

    // The month close is asked for the partner and for the customer of each line; on a stored slip
    // the stored partner joins them below.
    QStringList customers{slip.saleCom};
    for (const SaleLine* l : lines) customers << l->key.comCode;
    QString paperNo = slip.paperNo.trimmed();
    if (!isNew) {
        // The partner is the stored one (the screens lock it on a stored slip).
        if (!db.OpenResult(QStringLiteral("SELECT SALE_COM, ISNULL(SALE_MAN, ''), ISNULL(SALE_AMT, 0), ISNULL(NOTE, '') "
                                          "FROM MK_FAB_SALE WHERE SALE_DATE = ? AND PAPER_NO = ?"),
                           {db::trimmedValue(date), db::trimmedValue(paperNo)}))
            return fail(notSaved);
        const bool found = !db.EOF();
        const QString storedCom = found ? db.GData(0).trimmed() : QString();
        const QString storedMan = found ? db.GData(1).trimmed() : QString();
        const qint64 storedAmt = found ? qint64(std::llround(db.GData(2).toDouble())) : 0;
        const QString storedNote = found ? db.GData(3).trimmed() : QString();
        // The values are copied out above and the result is closed before the next statement runs
        // on the same session.
        db.MClose();
        // The header is gone, or stands under another date, so there is nothing to update. It is
        // not created again, as that would bring back a slip deleted elsewhere.
        if (!found) return fail(data::fnChangedElsewhereText() + QStringLiteral("\r\n") + notSaved);
        customers << storedCom;

        if (entry) {
            // A slip that carries no image skips this comparison.
            if (slip.image) {
                switch (data::fnCheckImage(db, fnSaleImageQueries(date, paperNo), *slip.image)) {
                case data::ImageCheck::Same: break;
                case data::ImageCheck::Changed: return fail(data::fnChangedElsewhereText());
                case data::ImageCheck::Failed: return fail(notSaved);
                }
            }
            // The entry writes the header even when nothing in it differs, which renews UP_DATE.
            // Partner, sale code and note stay as stored.
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_FAB_SALE SET SALE_AMT = ?, SALE_MAN = ?, UP_DATE = GETDATE(), UP_SCODE = ? "
                                              "WHERE SALE_DATE = ? AND PAPER_NO = ?"),
                               {db::Value(std::int64_t(amount)), db::trimmedOrNull(slip.saleMan), db::trimmedValue(user), db::trimmedValue(date), db::trimmedValue(paperNo)})
                || db.RowsAffected() != 1)
                return fail(notSaved);
            out.headerUpdated = true;
        } else {
            // The header must still be as the finder read it; then it is written when it differs.
            if (slip.headerRead
                && (storedMan != slip.headerRead->saleMan.trimmed() || storedAmt != amountRead(slip.headerRead->saleAmt)
                    || storedNote != slip.headerRead->note.trimmed()))
                return fail(data::fnChangedElsewhereText());
            // A correction that changes just a line leaves the header and its UP_DATE alone. The
            // comparison uses trimmed text and a rounded amount, so trailing spaces cause no
            // write.
            if (storedMan != slip.saleMan.trimmed() || storedAmt != amount || storedNote != slip.note.trimmed()) {
                if (!db.ExecuteSql(QStringLiteral("UPDATE MK_FAB_SALE SET SALE_MAN = ?, SALE_AMT = ?, NOTE = ?, UP_DATE = GETDATE(), "
                                                  "UP_SCODE = ? WHERE SALE_DATE = ? AND PAPER_NO = ?"),
                                   {db::trimmedOrNull(slip.saleMan), db::Value(std::int64_t(amount)), db::trimmedValue(slip.note), db::trimmedValue(user),
                                    db::trimmedValue(date), db::trimmedValue(paperNo)})
                    || db.RowsAffected() != 1)
                    return fail(notSaved);
                out.headerUpdated = true;
            }
        }
    }
    // Comes after the header was read because the stored partner is needed, and before a number is
    // drawn or a line touched. A closed month also rolls back the header update made above.
    if (const QString closed = yarn::fnMonthsClosedRefusal(db, date, customers); !closed.isEmpty())
        return fail(closed + gsMsgNotSaved());

    if (isNew) {
        QString error;
        // From here on paperNo holds the new number, which the line keys below use; an empty one
        // means that none could be given.
        paperNo = fnDailyPaperNo(db, QStringLiteral("MK_FAB_SALE"), date, &error);
        if (paperNo.isEmpty()) return fail(error + QStringLiteral("\r\n") + notSaved);
        // An insert, never an update: a number another workstation took fails on its key.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO, SALE_CODE, SALE_COM, SALE_AMT, SALE_MAN, "
                                          "INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                           {db::trimmedValue(date), db::trimmedValue(paperNo), db::trimmedValue(slip.saleCode), db::trimmedValue(slip.saleCom), db::Value(std::int64_t(amount)),
                            db::trimmedOrNull(slip.saleMan), db::trimmedValue(user)}))
            return fail(notSaved);
    }

    // Lines are written one by one in the slip's order, and the first that fails undoes the
    // earlier ones and the header with them.
    for (const SaleLine* l : lines) {
        const Quantities now = *quantities(l->now);
        const Params key = lineKey(date, paperNo, l->key);
        // Parameters must follow the placeholders: the values to set, the nine key parts, then the
        // guard. Returns the rows affected, or -1 when the database refused the statement, so that
        // 0 can mean that no row matched.
        const auto write = [&](const QString& sqlHead, Params p, const QString& where, const Params& guard) {
            p.insert(p.end(), key.begin(), key.end());
            p.insert(p.end(), guard.begin(), guard.end());
            return db.ExecuteSql(sqlHead + kLineKeyWhere + where, p) ? db.RowsAffected() : -1;
        };
        const Params values{db::Value(std::int64_t(now.rolls)), db::Value(double(now.cents) / 100.0),
                            db::trimmedValue(now.bad ? QStringLiteral("1") : QStringLiteral("0")), db::trimmedValue(user)};
        const QString update = QStringLiteral("UPDATE MK_FAB_SALE_DET SET ROLL_CNT = ?, TOT_KG = ?, BAD_CHECK = ?, "
                                              "UP_DATE = GETDATE(), UP_SCODE = ? WHERE ");
        // The correction screen has no insert, and a quantity typed as zero is stored as zero;
        // only the cancel mark deletes a line.
        if (!entry) {
            // The line as it was loaded: another workstation's change is never written over.
            const Quantities read = l->read ? quantities(*l->read).value_or(Quantities{-1, -1, false}) : Quantities{-1, -1, false};
            // Without readable loaded values the guard is -1 rolls and -0.01 kg, which matches no
            // line of zero or positive quantities, so such a line is refused and not overwritten.
            const Params guard{db::Value(std::int64_t(read.rolls)), db::Value(double(read.cents) / 100.0),
                               db::trimmedValue(read.bad ? QStringLiteral("1") : QStringLiteral("0"))};
            // The weight is passed as a double, so it is matched within half a hundredth and not
            // by equality; two different weights at two decimals are at least 0.01 apart.
            const QString guarded = QStringLiteral(" AND ROLL_CNT = ? AND ABS(TOT_KG - ?) < 0.005 AND BAD_CHECK = ?");
            const long long n = l->cancel ? write(QStringLiteral("DELETE FROM MK_FAB_SALE_DET WHERE "), {}, guarded, guard)
                                          : write(update, values, guarded, guard);
            if (n < 0) return fail(notSaved);
            // No row matched key and guard. A line loaded with 5 rolls that now holds 4 ends here,
            // and the whole save is undone with the row and LOT named.
            if (n != 1)
                return fail(fnWorkText({"%1행 (LOT %2): ", "Dòng %1 (LOT %2): "}).arg(l->row).arg(l->key.lotNo.trimmed())
                            + data::fnChangedElsewhereText()

                            + QStringLiteral("\r\n") + notSaved);
            ++(l->cancel ? out.deleted : out.updated);
            continue;
        }

        // The entry knows just what was typed, so the stored line decides between delete, update,
        // nothing and insert.
        if (!db.OpenResult(QStringLiteral("SELECT ROLL_CNT, TOT_KG, BAD_CHECK FROM MK_FAB_SALE_DET WHERE ") + kLineKeyWhere, key))
            return fail(notSaved);
        const bool found = !db.EOF();
        // Brought to the same whole units as the typed values, so that == tells a real change; a
        // flag other than "0" counts as a defect.
        const Quantities stored = found ? Quantities{db.GData(0).toLongLong(), qint64(std::llround(db.GData(1).toDouble() * 100.0)),
                                                     db.GData(2).trimmed() != QLatin1String("0")}
                                        : Quantities{};
        db.MClose();
        if (found) {
            // Clearing both rolls and kilograms of a stored line is how the entry deletes it. With
            // 0 rolls but some kilograms left, it is an update. An unchanged line is not written
            // and keeps its UP_DATE.
            if (now.zero()) {
                if (write(QStringLiteral("DELETE FROM MK_FAB_SALE_DET WHERE "), {}, {}, {}) != 1) return fail(notSaved);
                ++out.deleted;
            } else if (!(now == stored)) {
                if (write(update, values, {}, {}) != 1) return fail(notSaved);
                ++out.updated;
            }
            continue;
        }
        // A line not stored yet needs rolls. A row with a full key and no quantity also arrives
        // here, so it stops the whole save instead of being passed over.
        if (now.rolls == 0) return fail(QStringLiteral("절수가 입력되지 않았습니다. "), QStringLiteral("입력 누락"));
        // Nine key parts, then rolls, kilograms and flag, then the user, in the order of the
        // columns below.
        Params p = key;
        p.insert(p.end(), values.begin(), values.end() - 1);
        p.push_back(db::trimmedValue(user));
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, "
                                          "WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG, BAD_CHECK, INS_DATE, INS_SCODE) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                           p))
            return fail(notSaved);
        ++out.inserted;
    }

    // A slip without lines is no slip.
    QString error;
    // Runs after the lines and inside the transaction, so it counts the deletions just made: when
    // the last line was cancelled or cleared, the header goes too, and headerDeleted tells the
    // caller.
    if (!data::fnDropDocumentWhenFree(db, QStringLiteral("MK_FAB_SALE"),
                                      {{QStringLiteral("SALE_DATE"), data::SqlValue::quoted(date)},
                                       {QStringLiteral("PAPER_NO"), data::SqlValue::quoted(paperNo)}},
                                      &error, &out.headerDeleted))
        return fail(notSaved);
    if (!db.CommitTrans()) return fail(notSaved);
    // Set just after the commit succeeded. The number goes back as well, since the caller of a new
    // slip does not know it yet and needs it for a later correction.
    out.ok = true;
    out.paperNo = paperNo;
    return out;
}

} // namespace fabric
