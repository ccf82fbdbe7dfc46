/*
 * Lays out, fills, checks and stores the grid that crosses one fabric's combinations (columns)
 * with its yarns (rows), the shares standing where they meet. Rows 1 and 2 hold a combination's
 * number and name, and the last row holds the totals, so its position moves with the row count.
 * Loading reads three tables into memory, sizes the grid from them and can keep an image of the
 * stored rows for later comparison. A save runs the check first and then the write, which relies
 * on the caller's transaction. Deleting one combination or one yarn opens its own transaction and
 * compares that image before touching anything.
 */
#include "samples/receipts/combo_grid.h"

#include <cmath>
#include <set>

#include "app/globals.h"
#include "app/language.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "data/binding/statement_parts.h"
#include "db/db_session.h"
#include "db/value.h"
#include "orders/worksheet_rules.h"
#include "platform/dialogs.h"
#include "samples/receipts/bound_values.h"

namespace samples {

// The share check is handed the grid without a layout, so it finds the columns and rows by the
// worksheet's own constants. Moving one layout without the other stops the build here.
static_assert(kComboFirstCol == orders::kFirstComboCol && kComboYarnFirstRow == orders::kFirstYarnRow,
              "the share check reads the worksheet grid's layout");

namespace {

QString text(Spread& ss, int col, int row) { return fnSSGetText(ss, col, row).trimmed(); }
// Yarn rows run from kComboYarnFirstRow up to, but not including, this row. A value taken before
// MaxRows changes is stale afterwards.
int totalsRow(Spread& ss) { return ss.MaxRows(); }
QString shown(double d) { return d == 0 ? QString() : QString::fromStdString(db::realToText(d)); }

void comboGridNotice(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, title);
}

// The order matches the three placeholders of kWhere. The serial is bound as a number: " 3 " gives
// 3, and text that is no number gives 0.
std::vector<db::Value> keyValues(const FabricKey& k)
{
    return {db::textValue(k.smpNo.trimmed()), db::textValue(k.body.trimmed()), db::Value(std::int64_t(k.serial.trimmed().toInt()))};
}

// Callers append further conditions to this text, so their extra values must follow the three key
// values. In an UPDATE the SET values come before the key.
const QString kWhere = QStringLiteral(" WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ?");

// Success and presence are reported apart: false means the read failed, while `have` tells whether
// a row exists. Merging the two would turn a failed read into an INSERT. The result is closed
// before the caller runs its next statement.
bool found(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params, bool& have)
{
    if (!db.OpenResult(sql, params)) return false;
    have = !db.EOF();
    db.MClose();
    return true;
}

// The header shows the column's position, not the combination number typed in row 1: the first
// combination column is headed 1 even when its number is 7.
void colourCombo(Spread& ss, int col)
{
    const int last = totalsRow(ss);
    sbSSCellColor(ss, col, 1, 240, 235, 243);
    sbSSCellColor(ss, col, 2, 240, 235, 243);
    sbSSCellColor(ss, col, last, 236, 237, 188);
    ss.SetText(col, 0, QString::number(col - kComboFirstCol + 1));
}

// The design width of a combination column: the six of the design 12, every one added later 10.
void comboWidth(Spread& ss, int col) { ss.setColWidth(col, col < kComboFirstCol + kComboMinCols ? 12 : 10); }

// The combination columns hold numbers from the first yarn row down to the totals.
void numberCells(Spread& ss)
{
    // The whole block is typed again, not just a new column or row, so both Add functions can call
    // this after growing the grid. It leaves Col and Row at the start of the block.
    ss.Col = kComboFirstCol;
    ss.Col2 = ss.MaxCols();
    ss.Row = kComboYarnFirstRow;
    ss.Row2 = totalsRow(ss);
    ss.BlockMode = true;
    ss.setCellType(ss::CellTypeFloat);
    ss.setTypeFloatDecimalPlaces(2);
    ss.setTypeFloatMin(-99999999.99);
    ss.setTypeFloatMax(99999999.99);
    // Block mode has to end here, or later cell settings would still apply to the whole block.
    ss.BlockMode = false;
}

// Safe to repeat after the row count changes: the totals row is looked up afresh and the yarns are
// renumbered from the top, row 3 showing 1, row 4 showing 2.
void labels(Spread& ss)
{
    const int last = totalsRow(ss);
    for (int r = kComboYarnFirstRow; r < last; ++r) ss.SetText(1, r, QString::number(r - 2));
    // Blanks the number cell of the totals row, which is not a yarn.
    ss.SetText(1, last, QString());
    ss.SetText(kComboYarnNameCol, 1, QStringLiteral("                           콤 보 순 번"));
    ss.SetText(kComboYarnNameCol, 2, QStringLiteral("원        사"));
    ss.SetText(kComboLossCol, 2, QStringLiteral("LOSS"));
    ss.SetText(kComboLossMakeCol, 2, QStringLiteral("편직LOSS"));
    ss.SetText(kComboYarnNameCol, last, QStringLiteral("소  모  율  계"));
    for (int c = 1; c < kComboFirstCol; ++c) {
        sbSSCellColor(ss, c, 1, 230, 222, 235);
        sbSSCellColor(ss, c, 2, 230, 222, 235);
        sbSSCellColor(ss, c, last, 235, 228, 222);
    }
    for (int c = kComboFirstCol; c <= ss.MaxCols(); ++c) colourCombo(ss, c);
}

// The design widths shared out over the grid's width again, as a resize shares them: a layout
// that set them back would leave the page's grid narrower than its place until the next resize.
void fitWidths(Spread& ss)
{
    // The current cell is remembered and put back, so the fit does not leave Col and Row somewhere
    // else for the caller.
    const int col = ss.Col, row = ss.Row;
    sbSSFitColWidth(ss);
    ss.Col = col;
    ss.Row = row;
}

} // namespace

// The counts are minimums to make room for, never fewer than the design's. With 8 combinations the
// first six columns are 12 wide and the last two 10.
void sbComboGrid_Reset(Spread& ss, int combos, int yarns)
{
    // Shrinking to nothing first drops the previous fabric's texts, colours and cell types, so
    // that none of them show through in the new grid.
    ss.setMaxCols(0);
    ss.setMaxRows(0);
    ss.setMaxCols(kComboFirstCol - 1 + qMax(combos, kComboMinCols));
    // Two heading rows, the yarns, and one totals row. This must be set before labels and
    // numberCells, which find the totals row through MaxRows.
    ss.setMaxRows(2 + qMax(yarns, kComboMinYarns) + 1);
    const char* heads[] = {"", "SERL", "원 사/콤 보", "콤 보", ""};
    for (int c = 1; c < kComboFirstCol; ++c) ss.SetText(c, 0, QString::fromUtf8(heads[c - 1]));
    const double widths[] = {2.5, 5.5, 19.37, 8.5, 8.5};
    // No row headers: column 1 numbers the yarns, and the header of rows 1 and 2 would number them too.
    ss.setColWidth(0, 0);
    for (int c = 1; c < kComboFirstCol; ++c) ss.setColWidth(c, widths[c - 1]);
    for (int c = kComboFirstCol; c <= ss.MaxCols(); ++c) comboWidth(ss, c);
    numberCells(ss);
    labels(ss);
    fitWidths(ss);
}

// Changes the grid alone. The new column has no combination number yet, and until one is typed the
// write passes over it.
void sbComboGrid_AddCombo(Spread& ss)
{
    ss.setMaxCols(ss.MaxCols() + 1);
    colourCombo(ss, ss.MaxCols());
    comboWidth(ss, ss.MaxCols());
    numberCells(ss);
    fitWidths(ss);
}

void sbComboGrid_AddYarn(Spread& ss)
{
    const int last = totalsRow(ss);
    // The extra row is added at the bottom first, so the insert has room to push the totals down.
    // With 9 rows, MaxRows becomes 10, the blank row goes in at 9 and the totals move to 10;
    // without the growth they would be pushed off the grid.
    ss.setMaxRows(last + 1);
    ss.InsertRows(last, 1);
    labels(ss);
    numberCells(ss);
}

// Stops before the totals row, so an old total is never added to itself. A blank or unreadable
// cell counts as 0. The rounding removes the tail of binary addition: 99.99999999999999 becomes
// 100.
double fnComboGrid_ColumnTotal(Spread& ss, int col)
{
    double total = 0;
    for (int r = kComboYarnFirstRow; r < totalsRow(ss); ++r) total += fnTypedNumber(text(ss, col, r), kRateScale).value_or(0);
    // at the shares' decimals, so the total shown reads back as typed numbers do
    return std::round(total * 1000.0) / 1000.0;
}

// Totals do not go through shown(), so a column without shares gets its zero written instead of a
// blank.
void sbComboGrid_Totals(Spread& ss)
{
    for (int c = kComboFirstCol; c <= ss.MaxCols(); ++c)
        ss.SetText(c, totalsRow(ss), QString::fromStdString(db::realToText(fnComboGrid_ColumnTotal(ss, c))));
    sbComboTotals_Mark(ss, kComboFirstCol, kComboYarnFirstRow);
}

// Used both when the grid is loaded and when a delete compares, so both sides read the same
// columns in the same order. The ORDER BY keeps unchanged rows from looking different. The update
// user and time are included, so a rewrite by someone else counts even if the values end up equal.
// Yarn names are left out, so renaming a yarn is no change to the fabric.
std::vector<data::ImageQuery> fnComboGridImage(const FabricKey& key)
{
    const std::vector<db::Value> k = keyValues(key);
    return {{QStringLiteral("SELECT NAME_NO, GUBUN_NAME, UP_SCODE, UP_DATE FROM SMP_PATTERN") + kWhere + QStringLiteral(" ORDER BY NAME_NO"), k},
            {QStringLiteral("SELECT YARN_CODE, LOSS_RATIO, LOSS_MAKE, UP_SCODE, UP_DATE FROM SMP_YARN") + kWhere
                 + QStringLiteral(" ORDER BY YARN_CODE"),
             k},
            {QStringLiteral("SELECT NAME_NO, YARN_CODE, YARN_CODE_RATE, UP_SCODE, UP_DATE FROM SMP_PATTERN_SUB") + kWhere
                 + QStringLiteral(" ORDER BY NAME_NO, YARN_CODE"),
             k}};
}

// Returns false after showing the error itself. `read` may be null when the caller keeps no image.
bool fnComboGrid_Load(db::DbSession& db, const FabricKey& key, Spread& ss, data::KeptImage* read)
{
    const std::vector<db::Value> k = keyValues(key);
    std::vector<std::pair<QString, QString>> combos;
    struct Yarn {
        QString code, name, loss, make;
    };
    std::vector<Yarn> yarns;
    struct Share {
        QString nameNo, yarn;
        double rate;
    };
    std::vector<Share> shares;
    // Shared by the failing reads: it empties the grid and the kept image together, so that
    // neither a half-read fabric nor an image without its grid stays behind.
    const auto fail = [&] {
        comboGridNotice(fnWorkText({"콤보 정보를 읽지 못했습니다.\r\n", "Không đọc được thông tin combo.\r\n"}) + db.ErrorText(),
                        QStringLiteral("조회실패"));
        sbComboGrid_Reset(ss);
        if (read) read->clear();
        return false;
    };
    if (read) {
        // Taken first: a change another workstation makes while the grid is filled is one since.
        // Not taken, the save would compare nothing and write over such a change.
        if (const std::optional<QString> image = data::fnReadImage(db, fnComboGridImage(key)))
            read->take(*image);
        else
            return fail();
    }
    // The three reads go into vectors before the grid is touched, because its size depends on the
    // counts. The order by number decides which column a combination gets.
    if (!db.OpenResult(QStringLiteral("SELECT NAME_NO, GUBUN_NAME FROM SMP_PATTERN") + kWhere
                           + QStringLiteral(" ORDER BY NAME_NO, GUBUN_NAME"),
                       k))
        return fail();
    for (; !db.EOF(); db.MoveNext()) combos.emplace_back(db.GData(0).trimmed(), db.GData(1));
    db.MClose();
    // The left join keeps a yarn whose code is not in MK_YARN_CODE and shows it with an empty
    // name; an inner join would drop it from the grid. The aliases are why the condition is
    // written out instead of taken from kWhere.
    if (!db.OpenResult(QStringLiteral("SELECT Y.YARN_CODE, ISNULL(C.YARN_NAME, ''), Y.LOSS_RATIO, Y.LOSS_MAKE FROM SMP_YARN Y "
                                      "LEFT JOIN MK_YARN_CODE C ON C.YARN_CODE = Y.YARN_CODE "
                                      "WHERE Y.SMP_NO = ? AND Y.BODY_GUBUN = ? AND Y.SERL = ? ORDER BY Y.YARN_CODE"),
                       k))
        return fail();
    for (; !db.EOF(); db.MoveNext()) yarns.push_back({db.GData(0).trimmed(), db.GData(1), db.GData(2), db.GData(3)});
    db.MClose();
    // The shares as plain rows, set into the cross table here: no data becomes a column name.
    if (!db.OpenResult(QStringLiteral("SELECT NAME_NO, YARN_CODE, YARN_CODE_RATE FROM SMP_PATTERN_SUB") + kWhere, k))
        return fail();
    // No order is needed here, since each share finds its cell by its two keys.
    for (; !db.EOF(); db.MoveNext()) shares.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).toDouble()});
    db.MClose();

    // Combinations without yarns are not shown: the grid stays the empty one of a reset.
    sbComboGrid_Reset(ss, yarns.empty() ? kComboMinCols : int(combos.size()), int(yarns.size()));
    if (yarns.empty()) return true;
    // Maps from stored key to grid position. Combinations 2 and 5 stand in the first and second
    // combination columns, so a share of combination 5 is looked up, not placed by its number.
    QMap<QString, int> colOf, rowOf;
    for (int i = 0; i < int(combos.size()); ++i) {
        const int c = kComboFirstCol + i;
        ss.SetText(c, 1, combos[i].first);
        ss.SetText(c, 2, combos[i].second);
        colOf[combos[i].first] = c;
    }
    for (int i = 0; i < int(yarns.size()); ++i) {
        const int r = kComboYarnFirstRow + i;
        ss.SetText(kComboYarnCodeCol, r, yarns[i].code);
        ss.SetText(kComboYarnNameCol, r, yarns[i].name);
        ss.SetText(kComboLossCol, r, yarns[i].loss);
        ss.SetText(kComboLossMakeCol, r, yarns[i].make);
        rowOf[yarns[i].code] = r;
    }
    // A share whose combination or yarn was not read has no cell and is passed over. The contains
    // tests come first because operator[] on a missing key would add it with position 0.
    for (const Share& s : shares)
        if (colOf.contains(s.nameNo) && rowOf.contains(s.yarn)) ss.SetText(colOf[s.nameNo], rowOf[s.yarn], shown(s.rate));
    sbComboGrid_Totals(ss);
    return true;
}

// Stops at the first problem, with its message shown. The headings are checked before the cells,
// and the shares' sums last. The write converts numbers without testing them, so it depends on
// this having passed.
bool fnComboGrid_Check(Spread& ss)
{
    const int last = totalsRow(ss);
    std::set<int> numbers;
    for (int c = kComboFirstCol; c <= ss.MaxCols(); ++c) {
        const QString where = orders::fnComboColumnText(c - kComboFirstCol + 1);
        const QString no = text(ss, c, 1);
        bool shares = false;
        // Any text counts here, a typed 0 included, so a column holding nothing but zeros still
        // needs a number.
        for (int r = kComboYarnFirstRow; r < last; ++r) shares = shares || !text(ss, c, r).isEmpty();
        if (no.isEmpty()) {
            if (shares) {
                comboGridNotice(fnWorkText({"%1에 콤보순번을 입력하십시오.", "%1: hãy nhập số thứ tự combo."}).arg(where),
                                orders::fnComboErrorTitle());
                return false;
            }
            continue;
        }
        bool ok = false;
        const int nameNo = no.toInt(&ok);
        // Duplicates are compared as numbers, so "1" and "01" clash. insert() reports false in
        // second when the number was already taken by an earlier column.
        if (!ok || nameNo < 1 || nameNo > 9999 || !numbers.insert(nameNo).second) {
            comboGridNotice(fnWorkText({"%1의 콤보순번(%2)이 잘못 입력되었습니다.", "%1: số thứ tự combo (%2) bị nhập sai."}).arg(where, no),
                            orders::fnComboErrorTitle());
            return false;
        }
        if (text(ss, c, 2).isEmpty()) {
            comboGridNotice(orders::fnComboNameMissingText(where), orders::fnComboErrorTitle());
            return false;
        }
    }
    // Loss cells and shares are tested in one sweep, which needs the two loss columns to stand
    // directly before the combinations; the column decides which scale applies.
    for (int r = kComboYarnFirstRow; r < last; ++r) {
        const bool yarn = !text(ss, kComboYarnCodeCol, r).isEmpty();
        for (int c = kComboLossCol; c <= ss.MaxCols(); ++c) {
            const QString t = text(ss, c, r);
            if (t.isEmpty()) continue;
            const std::optional<double> d = fnTypedNumber(t, c <= kComboLossMakeCol ? kLossScale : kRateScale);
            // A value beside an empty yarn code is refused because the write skips such rows and
            // the value would be lost. The limits are inclusive: 0 and 100 pass, 100.5 does not.
            if (!yarn || !d || *d < 0 || *d > 100) {
                comboGridNotice(orders::fnComboCellWrongText(r, c, t), QStringLiteral("입력오류"));
                return false;
            }
        }
    }
    // The totals are refreshed so that what the clerk sees matches the shares being judged.
    sbComboGrid_Totals(ss);
    return fnCheckComboRatio(ss, 0);
}

// Opens no transaction and returns false at the first failed statement, leaving earlier ones in
// place, so the caller has to hold a transaction and roll it back. Apart from emptied shares
// nothing is removed: a stored combination or yarn absent from the grid stays stored.
bool fnComboGrid_Write(db::DbSession& db, const FabricKey& key, Spread& ss)
{
    const std::vector<db::Value> k = keyValues(key);
    const std::vector<db::Value> user{db::textValue(gsUserCode)};
    const int last = totalsRow(ss);
    for (int c = kComboFirstCol; c <= ss.MaxCols(); ++c) {
        const QString no = text(ss, c, 1);
        if (no.isEmpty()) continue;
        const std::vector<db::Value> ck = k + std::vector<db::Value>{db::Value(std::int64_t(no.toInt()))};
        const QString where = kWhere + QStringLiteral(" AND NAME_NO = ?");
        bool have = false;
        if (!found(db, QStringLiteral("SELECT NAME_NO FROM SMP_PATTERN") + where, ck, have)) return false;
        const std::vector<db::Value> name{db::textValue(text(ss, c, 2))};
        // Placeholders are positional, so the two branches join the same parts differently: name,
        // user, key for the UPDATE, and key, name, user for the INSERT.
        const bool ok = have
            ? db.ExecuteSql(QStringLiteral("UPDATE SMP_PATTERN SET GUBUN_NAME = ?, UP_SCODE = ?, UP_DATE = GETDATE()") + where,
                            name + user + ck)
            : db.ExecuteSql(QStringLiteral("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME, INS_SCODE, "
                                           "INS_DATE) VALUES (?, ?, ?, ?, ?, ?, GETDATE())"),
                            ck + name + user);
        if (!ok) return false;
    }
    for (int r = kComboYarnFirstRow; r < last; ++r) {
        const QString yarn = text(ss, kComboYarnCodeCol, r);
        if (yarn.isEmpty()) continue;
        const std::vector<db::Value> yk = k + std::vector<db::Value>{db::textValue(yarn)};
        const QString where = kWhere + QStringLiteral(" AND YARN_CODE = ?");
        // A blank loss is stored as 0, unlike a blank share, which has no row.
        const std::vector<db::Value> losses{db::Value(fnTypedNumber(text(ss, kComboLossCol, r), kLossScale).value_or(0)),
                                            db::Value(fnTypedNumber(text(ss, kComboLossMakeCol, r), kLossScale).value_or(0))};
        bool have = false;
        if (!found(db, QStringLiteral("SELECT YARN_CODE FROM SMP_YARN") + where, yk, have)) return false;
        bool ok = have
            ? db.ExecuteSql(QStringLiteral("UPDATE SMP_YARN SET LOSS_RATIO = ?, LOSS_MAKE = ?, UP_SCODE = ?, UP_DATE = GETDATE()")
                                + where,
                            losses + user + yk)
            : db.ExecuteSql(QStringLiteral("INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE, "
                                           "INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                            yk + losses + user);
        if (!ok) return false;
        // Combinations were written above and this yarn just now, so a share is never stored ahead
        // of the two rows it refers to.
        for (int c = kComboFirstCol; c <= ss.MaxCols(); ++c) {
            const QString no = text(ss, c, 1);
            if (no.isEmpty()) continue;
            const std::vector<db::Value> sk = k + std::vector<db::Value>{db::Value(std::int64_t(no.toInt())), db::textValue(yarn)};
            const QString shareWhere = kWhere + QStringLiteral(" AND NAME_NO = ? AND YARN_CODE = ?");
            const std::optional<double> rate = fnTypedNumber(text(ss, c, r), kRateScale);
            bool stored = false;
            if (!found(db, QStringLiteral("SELECT YARN_CODE FROM SMP_PATTERN_SUB") + shareWhere, sk, stored)) return false;
            // Only an emptied cell takes its share away (leaving a cell of 0 empties it): a 0 still
            // in the cell at the save is a share of 0, kept as typed; it reads back as an empty cell.
            if (!rate)
                ok = !stored || db.ExecuteSql(QStringLiteral("DELETE FROM SMP_PATTERN_SUB") + shareWhere, sk);
            else if (stored)
                ok = db.ExecuteSql(QStringLiteral("UPDATE SMP_PATTERN_SUB SET YARN_CODE_RATE = ?, UP_SCODE = ?, UP_DATE = GETDATE()")
                                       + shareWhere,
                                   std::vector<db::Value>{db::Value(*rate)} + user + sk);
            else
                ok = db.ExecuteSql(QStringLiteral("INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE, "
                                                  "YARN_CODE_RATE, INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                                   sk + std::vector<db::Value>{db::Value(*rate)} + user);
            if (!ok) return false;
        }
    }
    return true;
}

namespace {

const QString kDeleteFailed =
    QStringLiteral("자료 삭제중 에러가 발생하여 삭제되지 않았습니다, 자료확인후 다시 실행하십시오.");

// `read`: the grid as loaded, compared inside the transaction before anything is deleted.
bool deleteInTrans(db::DbSession& db, const FabricKey& key, const data::KeptImage* read, const std::function<bool()>& work)
{
    // Nothing was opened when this fails, so there is nothing to roll back.
    if (!db.BeginTrans()) {
        comboGridNotice(kDeleteFailed + QStringLiteral("\r\n") + db.ErrorText(), QStringLiteral("자료 삭제 실패"));
        return false;
    }
    // Without an image the comparison is skipped and the delete goes ahead as if nothing had
    // changed.
    const data::ImageCheck check = read ? data::fnCheckImage(db, fnComboGridImage(key), *read) : data::ImageCheck::Same;
    if (check == data::ImageCheck::Changed) {
        db.RollbackTrans();
        data::sbRefuseChangedRow();
        return false;
    }
    // The order of the tests matters: a failed comparison keeps work() from running, and a failed
    // work() keeps the commit from running.
    if (check == data::ImageCheck::Failed || !work() || !db.CommitTrans()) {
        // The error text is copied before the rollback, which could replace it. The rollback comes
        // before the message, so no locks are held while the box waits for the clerk.
        const QString error = db.ErrorText();
        db.RollbackTrans();
        comboGridNotice(kDeleteFailed + QStringLiteral("\r\n") + error, QStringLiteral("자료 삭제 실패"));
        return false;
    }
    return true;
}

} // namespace

// Removes the combination's shares before the combination itself; the fabric's yarns stay, even
// those no other combination uses.
bool fnComboGrid_DeleteCombo(db::DbSession& db, const FabricKey& key, int nameNo, const data::KeptImage* read)
{
    const std::vector<db::Value> ck = keyValues(key) + std::vector<db::Value>{db::Value(std::int64_t(nameNo))};
    const QString where = kWhere + QStringLiteral(" AND NAME_NO = ?");
    return deleteInTrans(db, key, read, [&] {
        return db.ExecuteSql(QStringLiteral("DELETE FROM SMP_PATTERN_SUB") + where, ck)
            && db.ExecuteSql(QStringLiteral("DELETE FROM SMP_PATTERN") + where, ck);
    });
}

// Takes the yarn out of every combination of this fabric, shares first and then the yarn row with
// its losses. The combinations stay.
bool fnComboGrid_DeleteYarn(db::DbSession& db, const FabricKey& key, const QString& yarnCode, const data::KeptImage* read)
{
    const std::vector<db::Value> yk = keyValues(key) + std::vector<db::Value>{db::textValue(yarnCode.trimmed())};
    const QString where = kWhere + QStringLiteral(" AND YARN_CODE = ?");
    return deleteInTrans(db, key, read, [&] {
        return db.ExecuteSql(QStringLiteral("DELETE FROM SMP_PATTERN_SUB") + where, yk)
            && db.ExecuteSql(QStringLiteral("DELETE FROM SMP_YARN") + where, yk);
    });
}

// Unlike the two deletes above, this neither opens a transaction nor compares an image, and shows
// no message: it is meant to run as one step of a caller's work. A false return can leave some
// tables already emptied until that caller rolls back.
bool fnComboGrid_DeleteAll(db::DbSession& db, const FabricKey& key)
{
    const std::vector<db::Value> k = keyValues(key);
    // Shares go first, then the combinations and yarns they refer to. The table names come from
    // this fixed list, so no data enters the statement text.
    for (const char* table : {"SMP_PATTERN_SUB", "SMP_PATTERN", "SMP_YARN"})
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM ") + QLatin1String(table) + kWhere, k)) return false;
    return true;
}

} // namespace samples
