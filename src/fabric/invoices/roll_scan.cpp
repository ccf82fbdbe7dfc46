#include "fabric/invoices/roll_scan.h"

#include <algorithm>
#include <functional>
#include <map>

#include "app/language.h"
#include "data/dates.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/value.h"
#include "fabric/invoices/invoice_numbers.h"
#include "platform/settings.h"
#include "platform/text_file.h"

namespace fabric {

namespace {

QString padded(const char* text, int width) { return QString::fromUtf8(text).leftJustified(width, QLatin1Char(' ')); }

// Runs `step` in a transaction of its own, or inside the caller's when one is open.
bool inTransaction(db::DbSession& db, const std::function<bool()>& step, QString* error)
{
    const auto fail = [&] {
        if (error) *error = db.ErrorText();
        return false;
    };
    if (db.connection()->inTransaction()) return step() || fail();
    if (!db.BeginTrans()) return fail();
    if (!step()) {
        const QString why = db.ErrorText();
        db.RollbackTrans();
        if (error) *error = why;
        return false;
    }
    return db.CommitTrans() || fail();
}

bool reserved(db::DbSession& db, const QString& roll, bool* held)
{
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_CHULHA_CHKNUM WHERE ROLL_NUM = ?"), {db::textValue(roll)})) return false;
    *held = db.GData(0).toInt() > 0;
    db.MClose();
    return true;
}

// The roll and the one merged into it (NOTE), their net kilograms added.
const QString kRollJoins = QStringLiteral(
    " LEFT JOIN MK_DAY_ORDER B ON A.JOB_DATE = B.ORDER_DATE AND A.MACH_CODE = B.MACH_CODE AND A.ORD_SERL = B.ORD_SERL "
    "AND A.DAY_GUBUN = B.DAY_GUBUN"
    " LEFT JOIN MK_JSTYLE C ON B.COM_CODE = C.COM_CODE AND B.PO_NO = C.PO_NO"
    " LEFT JOIN MK_WORKSHEET D ON B.COM_CODE = D.COM_CODE AND B.PO_NO = D.PO_NO AND B.WS_SERL = D.WS_SERL"
    " LEFT JOIN MK_WS_PATTERN E ON B.COM_CODE = E.COM_CODE AND B.PO_NO = E.PO_NO AND B.WS_SERL = E.WS_SERL "
    "AND B.NAME_NO = E.NAME_NO"
    " LEFT JOIN TSL15 F ON B.COM_CODE = F.CODE"
    " LEFT JOIN MK_MACHINE G ON A.MACH_CODE = G.MACH_CODE"
    " LEFT JOIN MK_DAYMAKE H ON A.NOTE = H.ROLL_NUM");
const QString kNetKg = QStringLiteral(
    "(ISNULL(A.WEIGHT, 0) - ISNULL(A.BAD_KG, 0)) + (ISNULL(H.WEIGHT, 0) - ISNULL(H.BAD_KG, 0)) AS Kg");
// From the customer's short name to the machine's name.
const QString kRollLine = QStringLiteral(
    "ISNULL(F.SNAME, ''), ISNULL(C.STYLE_NO, ''), ISNULL(B.SMP_NO, ''), ISNULL(D.WS_NAME, ''), ISNULL(E.GUBUN_NAME, ''), "
    "ISNULL(A.LOT_NO, ''), ISNULL(B.COM_CODE, ''), ISNULL(B.PO_NO, ''), B.WS_SERL, B.NAME_NO, A.MACH_CODE, "
    "ISNULL(G.MACH_NAME, ''), ");

QString money(double value) { return QString::number(value, 'f', 2); }

// A number box's text and a stored number compare as numbers when both are numbers.
bool sameNumberText(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const double x = a.trimmed().toDouble(&okA), y = b.trimmed().toDouble(&okB);
    if (okA && okB) return x == y;
    return a.trimmed() == b.trimmed();
}

// A claim with no roll or no invoice to claim it for.
QString noRollOrInvoice() { return fnWorkText({"단번 또는 송장번호가 없습니다.", "Không có mã cuộn hoặc số hóa đơn."}); }

} // namespace

bool InvoiceKey::valid() const
{
    return yymm.trimmed().size() == 7 && !book.trimmed().isEmpty() && !paper.trimmed().isEmpty();
}

// ---- Reservations ----

Claim fnClaimRoll(db::DbSession& db, const InvoiceKey& invoice, const QString& roll, const QString& user, QString* error)
{
    if (roll.trimmed().isEmpty() || !invoice.valid()) {
        if (error) *error = noRollOrInvoice();
        return Claim::Failed;
    }
    bool held = false;
    if (!reserved(db, roll, &held)) {
        if (error) *error = db.ErrorText();
        return Claim::Failed;
    }
    if (held) return Claim::Taken;
    QString why;
    const bool ok = inTransaction(
        db,
        [&] {
            return db.ExecuteSql(QStringLiteral("INSERT INTO MK_CHULHA_CHKNUM (ROLL_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO, INS_SCODE, "
                                                "INS_DATE) VALUES (?, ?, ?, ?, ?, GETDATE())"),
                                 {db::textValue(roll), db::textValue(invoice.yymm.trimmed()), db::textValue(invoice.book.trimmed()), db::textValue(invoice.paper.trimmed()), db::textValue(user)});
        },
        &why);
    if (ok) return Claim::Claimed;
    // Another workstation took it between the look and the insert: the key refused ours.
    if (!db.connection()->inTransaction() && reserved(db, roll, &held) && held) return Claim::Taken;
    if (error) *error = why;
    return Claim::Failed;
}

Claim fnClaimRolls(db::DbSession& db, const InvoiceKey& invoice, const QStringList& rolls, const QString& user, QString* taken,
                   QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return Claim::Failed;
    };
    if (!db.connection()->inTransaction()) return fail(QStringLiteral("no open transaction"));
    if (!invoice.valid()) return fail(noRollOrInvoice());
    std::vector<QString> free;
    constexpr qsizetype kBatch = 400;
    for (qsizetype from = 0; from < rolls.size(); from += kBatch) {
        QString marks;
        std::vector<db::Value> params;
        for (qsizetype i = from; i < std::min(rolls.size(), from + kBatch); ++i) {
            if (rolls[i].trimmed().isEmpty()) return fail(noRollOrInvoice());
            marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            params.push_back(db::textValue(rolls[i].trimmed()));
        }
        if (!db.OpenResult(QStringLiteral("SELECT ROLL_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO FROM MK_CHULHA_CHKNUM WHERE ROLL_NUM IN (")
                               + marks + QLatin1Char(')'),
                           params))
            return fail(db.ErrorText());
        std::map<QString, bool> held; // roll -> held by `invoice`
        for (; !db.EOF(); db.MoveNext())
            held[db.GData(0).trimmed()] = db.GData(1).trimmed() == invoice.yymm.trimmed() && db.GData(2).trimmed() == invoice.book.trimmed()
                && db.GData(3).trimmed() == invoice.paper.trimmed();
        db.MClose();
        // In the rolls' order, so that the roll named is the first the invoice lists.
        for (qsizetype i = from; i < std::min(rolls.size(), from + kBatch); ++i) {
            const auto h = held.find(rolls[i].trimmed());
            if (h == held.end()) {
                free.push_back(rolls[i].trimmed());
                held[rolls[i].trimmed()] = true; // a roll listed twice is claimed once
            } else if (!h->second) {
                if (taken) *taken = rolls[i].trimmed();
                return Claim::Taken;
            }
        }
    }
    std::vector<std::pair<QString, std::vector<db::Value>>> claims;
    for (const QString& roll : free)
        claims.push_back({QStringLiteral("INSERT INTO MK_CHULHA_CHKNUM (ROLL_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO, INS_SCODE, INS_DATE) "
                                         "VALUES (?, ?, ?, ?, ?, GETDATE())"),
                          {db::textValue(roll), db::textValue(invoice.yymm.trimmed()), db::textValue(invoice.book.trimmed()), db::textValue(invoice.paper.trimmed()), db::textValue(user)}});
    if (!claims.empty() && db.ExecuteEach(claims) >= 0) return fail(db.ErrorText());
    return Claim::Claimed;
}

bool fnReleaseRoll(db::DbSession& db, const InvoiceKey& invoice, const QString& roll)
{
    return db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULHA_CHKNUM WHERE ROLL_NUM = ? AND CHUL_YYMM = ? AND BOOK_NO = ? "
                                        "AND PAPER_NO = ?"),
                         {db::textValue(roll), db::textValue(invoice.yymm.trimmed()), db::textValue(invoice.book.trimmed()), db::textValue(invoice.paper.trimmed())});
}

bool fnReleaseInvoice(db::DbSession& db, const InvoiceKey& invoice, const QStringList& panelRolls, const QString& truckDate,
                      const QString& truckNo, const QString& user, QString* error)
{
    return inTransaction(
        db,
        [&] {
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULHA_CHKNUM WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                               {db::textValue(invoice.yymm.trimmed()), db::textValue(invoice.book.trimmed()), db::textValue(invoice.paper.trimmed())}))
                return false;
            if (truckNo.trimmed().isEmpty()) return true;
            for (const QString& roll : panelRolls) {
                if (roll.trimmed().isEmpty()) continue;
                if (!db.ExecuteSql(QStringLiteral("UPDATE MK_CHK_ROLLNUM SET CHULHA_CHK = 'N', UP_DATE = GETDATE(), UP_SCODE = ? "
                                                  "WHERE CHK_DATE = ? AND TRUCK_NO = ? AND ROLL_NUM = ?"),
                                   {db::textValue(user), db::textValue(truckDate.trimmed()), db::textValue(truckNo.trimmed()), db::textValue(roll.trimmed())}))
                    return false;
            }
            return true;
        },
        error);
}

bool fnReleaseAll(db::DbSession& db, QString* error)
{
    if (db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULHA_CHKNUM"))) return true;
    if (error) *error = db.ErrorText();
    return false;
}

bool fnMayResetReservations(const QString& user)
{
    if (user.isEmpty()) return false;
    // By default the superuser, in capitals and in small letters: the launcher hands the code as
    // it was typed, and every other check of the program knows the superuser either way.
    const QString super = platform::Settings::superuser().trimmed();
    const QString list = platform::Settings::text(QStringLiteral("shipment/reservationResetUsers"),
                                                  super.toUpper() + QLatin1Char(',') + super.toLower());
    for (const QString& code : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (code.trimmed() == user) return true;
    return false;
}

// ---- The roll a scan reads ----

bool fnScanRollQuery(db::DbSession& db, const QString& roll, std::optional<ScanRoll>* out, QString* error)
{
    out->reset();
    const QString sql = QStringLiteral("SELECT ") + kNetKg + QStringLiteral(", '1', A.ROLL_NUM, ") + kRollLine
        + QStringLiteral("COALESCE(D.TG_CODE, D1.TG_CODE, ''), COALESCE(D.TF_CODE, D1.TF_CODE, ''), "
                         "COALESCE(D.TFS_CODE, D1.TFS_CODE, ''), '' AS REMARK, ISNULL(J.ROLL_NUM, ''), "
                         "ISNULL(E.LL_F, 0), ISNULL(E.LL_B, 0), ISNULL(E.LL_T, 0), ISNULL(A.CHULHA_STATUS, ''), "
                         "ISNULL(A.CHK_STATUS, ''), D.CHIM_CNT, D1.P_CHIMSU FROM MK_DAYMAKE A")
        + kRollJoins
        + QStringLiteral(" LEFT JOIN SMP_REQ D1 ON B.SMP_NO = D1.SMP_NO AND B.BODY_GUBUN = D1.BODY_GUBUN AND B.WS_SERL = D1.SERL"
                         " LEFT JOIN MK_CHULHA_CHKNUM J ON A.ROLL_NUM = J.ROLL_NUM WHERE A.ROLL_NUM = ?");
    if (!db.OpenResult(sql, {db::textValue(roll)})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    if (!db.EOF()) {
        ScanRoll r;
        for (int i = 0; i < kScanNeedles; ++i) r.fields << db.GData(i).trimmed();
        r.fields[kScanKg] = money(r.fields[kScanKg].toDouble());
        for (int i : {kScanLoopF, kScanLoopB, kScanLoopT}) r.fields[i] = money(r.fields[i].toDouble());
        // The needle count of the worksheet, else of the sample request, as a whole number.
        QString needles = db.GData(kScanNeedles).trimmed();
        if (needles.isEmpty()) needles = db.GData(kScanNeedles + 1).trimmed();
        bool numeric = false;
        const double n = needles.toDouble(&numeric);
        r.fields << (numeric ? QString::number(qRound64(n)) : needles);
        *out = r;
    }
    db.MClose();
    return true;
}

ScanRefusal fnScanCheck(const ScanLine& line, const QString& entry, const QStringList& earlier, const std::optional<ScanRoll>& roll)
{
    if (earlier.contains(entry)) return ScanRefusal::Duplicate;
    if (!roll) return ScanRefusal::NotProduced;
    const ScanRoll& r = *roll;
    const QString shipped = r.field(kScanShipped);
    if (line.shipment ? shipped == QLatin1String("Y") : shipped == QLatin1String("N"))
        return line.shipment ? ScanRefusal::Shipped : ScanRefusal::NotShipped;
    const QString inspected = r.field(kScanInspected);
    if (inspected == QLatin1String("M")) return ScanRefusal::Merged;
    if (!fnIsSampleStyle(line.styleNo)) {
        if (!sameNumberText(line.needles, r.field(kScanNeedles))) return ScanRefusal::Needles;
        if (line.tg.trimmed() != r.field(kScanTg) || line.tf.trimmed() != r.field(kScanTf) || line.tfs.trimmed() != r.field(kScanTfs))
            return ScanRefusal::FabricClass;
        if (money(line.loopF) != r.field(kScanLoopF) || money(line.loopB) != r.field(kScanLoopB)
            || money(line.loopT) != r.field(kScanLoopT))
            return ScanRefusal::Loops;
    }
    static const QStringList kUninspectedGroups = {QStringLiteral("HTX04"), QStringLiteral("HTX07"), QStringLiteral("HTX08")};
    if (!kUninspectedGroups.contains(r.field(kScanTg)) && inspected == QLatin1String("N")) return ScanRefusal::NotInspected;
    if (!r.field(kScanReserved).isEmpty()) return ScanRefusal::Reserved;
    if (line.lot.trimmed() != r.field(kScanLot)) return ScanRefusal::Lot;
    return ScanRefusal::None;
}

QString fnScanMessage(ScanRefusal refusal, const QString& entry)
{
    struct Text {
        bool roll;
        const char *korean, *vietnamese;
        int width;
    };
    static const std::map<ScanRefusal, Text> texts = {
        {ScanRefusal::Duplicate, {true, "은 중복 단번 입니다. 확인하세요! ", "Ma cuon bi trung", 56}},
        {ScanRefusal::NotProduced, {true, "은 생산되지 않았습니다. ", "Chua san xuat", 47}},
        {ScanRefusal::Shipped, {true, "은 출고된 단번 입니다. ", "Ma cuon da xuat kho", 46}},
        {ScanRefusal::NotShipped, {true, "은 출고된 단번 아닙니다. ", "Khong phai ma cuon da xuat kho", 48}},
        {ScanRefusal::Merged, {true, "은 병합된 단번 입니다. ", "La ma cuon vai noi", 46}},
        {ScanRefusal::Needles, {false, "침수가 불일치 하면 등록 하실수 없습니다. ", "khong the khai bao neu so kim khong clong nhat ", 0}},
        {ScanRefusal::FabricClass,
         {false, "원단분류가 불일치 하면 등록 하실수 없습니다. ", "Neu viec phan loai vai khong dong nhat thi khong khai bao duoc ", 0}},
        {ScanRefusal::Loops,
         {false, "Loop 장이 불일치 하면 등록 하실수 없습니다. ", "Neu do dai Loop khong dong nhat thi khong khai bao duoc ", 0}},
        {ScanRefusal::NotInspected, {true, "은 미검단 원단 입니다. ", "La ma cuon vai chua kiem", 46}},
        {ScanRefusal::Reserved, {true, "은 출고 등록된 단번 입니다. ", "Ma cuon da duoc khai bao xuat", 51}},
        {ScanRefusal::Lot, {false, "LOT NO가 불일치 하면 등록 하실수 없습니다. ", "Neu so LOT khong dong nhat thi khong khai bao duoc ", 0}},
    };
    const auto it = texts.find(refusal);
    if (it == texts.end()) return {};
    const Text& t = it->second;
    return (t.roll ? QStringLiteral("단번 : ") + entry : QString()) + QString::fromUtf8(t.korean) + QStringLiteral("\r\n\r\n")
         + padded(t.vietnamese, t.width);
}

// ---- Moving the taken rolls ----

MoveResult fnMoveRolls(const std::vector<PanelRow>& rows, bool shipment)
{
    MoveResult out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].entry != rows[i].roll) {
            out.badRow = int(i) + 1;
            return out;
        }
    for (const PanelRow& r : rows) {
        if (r.tick != QLatin1String("1")) continue;
        if (int(out.placed.size()) == kGridRolls) {
            out.dropped << r.roll;
            continue;
        }
        const int n = int(out.placed.size());
        const double kg = r.kg.trimmed().toDouble();
        out.placed.push_back({1 + 2 * (n / kGridRollRows), 1 + n % kGridRollRows, r.roll, money(shipment ? kg : -kg)});
    }
    return out;
}

// ---- Truck loading lists ----

bool fnTruckListQuery(db::DbSession& db, const QString& checkDate, const QString& truckNo, std::vector<QStringList>* rows,
                      QString* error)
{
    rows->clear();
    const QString sql = QStringLiteral("SELECT AA.ROLL_NUM, ") + kNetKg + QStringLiteral(", '0', ") + kRollLine
        + QStringLiteral("ISNULL(D.TG_CODE, ''), ISNULL(D.TF_CODE, ''), ISNULL(D.TFS_CODE, ''), '' AS REMARK "
                         "FROM MK_CHK_ROLLNUM AA JOIN MK_DAYMAKE A ON AA.ROLL_NUM = A.ROLL_NUM")
        + kRollJoins
        + QStringLiteral(" WHERE AA.CHK_DATE = ? AND AA.TRUCK_NO = ? AND AA.CHULHA_CHK = 'N' ORDER BY AA.ROLL_NUM");
    if (!db.OpenResult(sql, {db::textValue(checkDate.trimmed()), db::textValue(truckNo.trimmed())})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        QStringList row;
        for (int i = 0; i < db.FieldCount(); ++i) row << db.GData(i).trimmed();
        row[1] = money(row[1].toDouble());
        rows->push_back(row);
    }
    db.MClose();
    return true;
}

TruckMark fnTruckMark(db::DbSession& db, const QString& checkDate, const QString& truckNo, const QString& roll, bool take,
                      const QString& user)
{
    // Taking tests the old value: of two clerks ticking one row, the second changes nothing.
    const QString sql = take ? QStringLiteral("UPDATE MK_CHK_ROLLNUM SET CHULHA_CHK = 'Y', UP_DATE = GETDATE(), UP_SCODE = ? "
                                              "WHERE CHK_DATE = ? AND TRUCK_NO = ? AND ROLL_NUM = ? AND CHULHA_CHK = 'N'")
                             : QStringLiteral("UPDATE MK_CHK_ROLLNUM SET CHULHA_CHK = 'N', UP_DATE = GETDATE(), UP_SCODE = ? "
                                              "WHERE CHK_DATE = ? AND TRUCK_NO = ? AND ROLL_NUM = ?");
    if (!db.ExecuteSql(sql, {db::textValue(user), db::textValue(checkDate.trimmed()), db::textValue(truckNo.trimmed()), db::textValue(roll.trimmed())})) return TruckMark::Failed;
    return take && db.RowsAffected() == 0 ? TruckMark::Taken : TruckMark::Done;
}

bool fnImportTruckLists(db::DbSession& db, const QString& text, int* stored, QStringList* problems)
{
    *stored = 0;
    problems->clear();
    struct Row {
        QString date, truck, roll;
        QString where;
    };
    std::vector<Row> rows;
    // A truck list's line is one row whatever the case of its truck and roll, as the key compares.
    std::map<QString, int> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        const QStringList parts = line.split(QLatin1Char(','));
        const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(platform::fnQuotedLine(line));
        if (parts.size() != 3) {
            *problems << where + QStringLiteral(" (not \"date, truck, roll\")");
            continue;
        }
        Row r{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed(), where};
        if (!data::fnIsStrictDate(r.date) || r.date.size() != 10 || r.date[4] != QLatin1Char('/')) *problems << where + QStringLiteral(" (no date YYYY/MM/DD)");
        else if (r.truck.isEmpty() || r.truck.size() > 20) *problems << where + QStringLiteral(" (no truck number of up to 20 characters)");
        else {
            bool produced = false;
            if (r.roll.size() == 13 && db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_DAYMAKE WHERE ROLL_NUM = ?"), {db::textValue(r.roll)})) {
                produced = db.GData(0).toInt() > 0;
                db.MClose();
            }
            const QString key = (r.date + QLatin1Char('\t') + r.truck + QLatin1Char('\t') + r.roll).toUpper();
            bool stored = false;
            if (produced && db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_CHK_ROLLNUM WHERE CHK_DATE = ? AND TRUCK_NO = ? AND ROLL_NUM = ?"),
                                          {db::textValue(r.date), db::textValue(r.truck), db::textValue(r.roll)})) {
                stored = db.GData(0).toInt() > 0;
                db.MClose();
            }
            if (!produced) *problems << where + QStringLiteral(" (no label roll)");
            else if (const auto twice = seen.find(key); twice != seen.end())
                *problems << where + QStringLiteral(" (the same as line %1)").arg(twice->second);
            else if (stored) *problems << where + QStringLiteral(" (stored already)");
            else seen.emplace(key, i + 1);
        }
        rows.push_back(r);
    }
    if (!problems->isEmpty()) return false;
    QString error;
    const Row* failed = nullptr;
    const bool ok = inTransaction(
        db,
        [&] {
            for (const Row& r : rows)
                if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) "
                                                  "VALUES (?, ?, ?, 'N')"),
                                   {db::textValue(r.date), db::textValue(r.truck), db::textValue(r.roll)})) {
                    failed = &r;
                    return false;
                }
            return true;
        },
        &error);
    if (!ok) {
        // Another workstation's list stored meanwhile, say: the line it stopped at, with the reason.
        *problems << (failed ? failed->where + QStringLiteral(" (") + error + QLatin1Char(')') : error);
        return false;
    }
    *stored = int(rows.size());
    return true;
}

// ---- Idle watch ----

bool IdleWatch::tick(qint64 lastInput, bool paused)
{
    const bool input = !previous_ || *previous_ != lastInput;
    previous_ = lastInput;
    if (input) {
        countdown_ = limit_ + 1;
        return false;
    }
    if (paused) return false;
    return --countdown_ == 0;
}

} // namespace fabric
