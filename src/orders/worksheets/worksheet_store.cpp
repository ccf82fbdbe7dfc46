#include "orders/worksheets/worksheet_store.h"

#include <cmath>
#include <optional>
#include <set>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/typed_number.h"
#include "data/code_references.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "db/value.h"
#include "orders/worksheet_rules.h"
#include "platform/dialogs.h"

namespace orders {

namespace {

db::Value n(std::optional<double> d) { return d ? db::Value(*d) : db::Value(); }

void say(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, title);
}

void failedUnder(const QString& title, const QString& why)
{
    platform::Dialogs::current().msgBox(gsMsgNotSaved() + QStringLiteral("\r\n") + why, platform::MB_OK, title);
}

void failed(const QString& why) { failedUnder(QStringLiteral("저장오류"), why); }

void failed(db::DbSession& db) { failed(db.ErrorText()); }

// The copy's failure: the same text under the copy's own title.
void copyFailed(const QString& why) { failedUnder(QStringLiteral("저장실패"), why); }

// The grid-only save (원사정보수정) tells every failure under one title, a statement refused as
// much as a worksheet not stored.
void gridSaveFailed(const QString& why) { failedUnder(QStringLiteral("저장실패"), why); }

// A failure inside the transaction: rolled back first, then told, so the lock is never held
// while the box waits for the user.
void rollBackAndSay(db::DbSession& db, void (*say)(const QString&))
{
    const QString why = db.ErrorText();
    db.RollbackTrans();
    say(why);
}

// The header columns the save may write; nothing else names a column.
const std::set<QString> kHeaderTexts = {"WS_NAME", "TG_CODE", "TF_CODE", "TFS_CODE", "YARN_GUBUN", "WS_PART",
                                        "WASHING", "NAME_ETC", "BODY_GUBUN", "COMMENT"};
// Upper bounds of the header numbers (a needle count, widths in inches, weights, settings).
const QMap<QString, double> kHeaderNumbers = {{"CHIM_CNT", 9999},  {"WIDTH", 999},    {"WIDTH_ETC", 999},
                                              {"YD_WEIGHT", 99999}, {"M2_WEIGHT", 99999}, {"RPM", 999},
                                              {"CNT", 99999999},   {"ROLL_KG", 9999}, {"CHG_RATE", 100},
                                              {"MACH_INCH", 99}};
// The decimals each header number keeps in MK_WORKSHEET.
const QMap<QString, int> kHeaderScales = {{"CHIM_CNT", 0},  {"WIDTH", 1}, {"WIDTH_ETC", 1}, {"YD_WEIGHT", 1},
                                          {"M2_WEIGHT", 0}, {"RPM", 1},   {"CNT", 0},       {"ROLL_KG", 2},
                                          {"CHG_RATE", 1},  {"MACH_INCH", 0}};
// The decimals of a grid column from the loss rates on: the two loss rates, then the shares.
int gridScale(int col) { return col == kWsLossRatioCol || col == kWsLossMakeCol ? kLossScale : kRateScale; }

// What the screen calls the header numbers, for the messages.
const QMap<QString, QString> kHeaderCaptions = {{"CHIM_CNT", "침수"},        {"WIDTH", "폭(하한)"},
                                                {"WIDTH_ETC", "폭(상한)"},   {"YD_WEIGHT", "중량(g/yd)"},
                                                {"M2_WEIGHT", "중량(g/m²)"}, {"RPM", "가동RPM"},
                                                {"CNT", "COUNT"},            {"ROLL_KG", "절중량"},
                                                {"CHG_RATE", "가동율"},      {"MACH_INCH", "가마인치"}};

QString text(Spread& ss, int col, int row) { return fnSSGetText(ss, col, row).trimmed(); }
int lastYarnRow(Spread& ss) { return ss.MaxRows() - 1; }

constexpr TextPair kQueryBeforeDelete{"삭제할 작업지시서를 먼저 조회하십시오.", "Hãy tra cứu phiếu lệnh sản xuất cần xóa trước."};
constexpr TextPair kDeleteErrorTitle{"삭제오류", "Lỗi xóa"};

QString shown(double d) { return d == 0 ? QString() : QString::fromStdString(db::realToText(d)); }

bool keyFound(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params, bool& found)
{
    if (!db.OpenResult(sql, params)) return false;
    found = !db.EOF();
    db.MClose();
    return true;
}

// The combination columns are headed by their position among them.
void headCombos(Spread& ss)
{
    for (int c = kFirstComboCol; c <= ss.MaxCols(); ++c) ss.SetText(c, 0, QString::number(c - kFirstComboCol + 1));
}

// The grid labels its own rows in its cells: the combination number and name rows above the
// yarns, each yarn row's number in column 1, the consumption total in the last row.
void labelRows(Spread& ss)
{
    const int last = ss.MaxRows();
    ss.SetText(1, 1, QString());
    ss.SetText(1, 2, QString());
    ss.SetText(kWsYarnNameCol, 1, QString(27, u' ') + QStringLiteral("콤 보 순 번"));
    ss.SetText(kWsYarnNameCol, 2, QStringLiteral("원        사"));
    ss.SetText(kWsLossRatioCol, 2, QStringLiteral("LOSS"));
    ss.SetText(kWsLossMakeCol, 2, QStringLiteral("편직LOSS"));
    for (int r = kFirstYarnRow; r < last; ++r) ss.SetText(1, r, QString::number(r - kFirstYarnRow + 1));
    ss.SetText(1, last, QString());
    ss.SetText(kWsYarnNameCol, last, QString(24, u' ') + QStringLiteral("소  모  율  계"));
}

// The rows the grid labels itself are shaded apart from the shares typed between them: the
// number and name rows above, the consumption total below, a shade of their own over the
// combination columns.
void shadeWsColumn(Spread& ss, int col)
{
    const bool combo = col >= kFirstComboCol;
    const QColor head = combo ? QColor(240, 235, 243) : QColor(230, 222, 235);
    const QColor total = combo ? QColor(236, 237, 188) : QColor(224, 224, 203);
    for (int r : {1, 2}) sbSSCellColor(ss, col, r, head.red(), head.green(), head.blue());
    sbSSCellColor(ss, col, ss.MaxRows(), total.red(), total.green(), total.blue());
}

// A combination column's shares take numbers only, refused at the key (the rows added later follow
// the column); its number and name rows above them take any text.
void shareCellsTakeNumbers(Spread& ss, int col)
{
    ss.BlockMode = false;
    ss.Col = col;
    ss.Row = -1;
    ss.setTypeEditCharSet(ss::CharSetNumeric);
    for (int r : {1, 2}) {
        ss.Row = r;
        ss.setTypeEditCharSet(ss::CharSetAscii);
    }
}

} // namespace

void sbWsGrid_Reset(Spread& ss, int combos, int yarns)
{
    ss.setMaxCols(0);
    ss.setMaxRows(0);
    ss.setMaxCols(kFirstComboCol - 1 + qMax(combos, kMinComboCols));
    ss.setMaxRows(2 + qMax(yarns, kMinYarnRows) + 1);
    // Column by column: header, width; the yarn code stays in the row, hidden. The row number
    // column is a little wider than 2.5, which cuts two-digit numbers in this grid's font.
    const struct {
        const char* header;
        double width;
    } columns[] = {{" ", 3.2}, {"code", 0}, {"원 사/콤 보", 19.37}, {"콤 보", 8.5}, {" ", 8.5}};
    for (int c = 1; c < kFirstComboCol; ++c) {
        ss.SetText(c, 0, QString::fromUtf8(columns[c - 1].header));
        if (columns[c - 1].width > 0)
            ss.setColWidth(c, columns[c - 1].width);
        else
            sbSSColHidden(ss, c);
    }
    // The six designed combination columns are 12 wide; those past them 10, as the add button
    // makes them, so a worksheet read shows the same grid as one whose columns were added.
    for (int c = kFirstComboCol; c <= ss.MaxCols(); ++c)
        ss.setColWidth(c, c < kFirstComboCol + kMinComboCols ? 12 : 10);
    headCombos(ss);
    ss.setDisplayRowHeaders(false);
    labelRows(ss);
    for (int c = 1; c <= ss.MaxCols(); ++c) shadeWsColumn(ss, c);
    for (int c = kFirstComboCol; c <= ss.MaxCols(); ++c) shareCellsTakeNumbers(ss, c);
    // Shared out over the grid's width now, not at its next resize: the columns moved under the
    // user's typing when the window came back ("3.3" typed as a share went into 원사명).
    sbSSFitColWidth(ss);
}

namespace {

double columnTotal(Spread& ss, int col)
{
    const int last = ss.MaxRows();
    double total = 0;
    // Every share shown counts, also one of more decimals than the save keeps (the save refuses
    // that cell by name): left out, it would read as an empty cell in the total.
    constexpr int kAnyDecimals = 9; // more than a cell of the grid is ever typed with
    for (int r = kFirstYarnRow; r < last; ++r) total += fnEntryNumber(text(ss, col, r), kAnyDecimals).value_or(0);
    // shown at the shares' decimals, so the total reads back as typed numbers do; a column
    // without shares totals 0, shown as such (an empty total reads as one not worked out)
    const double shown = std::round(total * 1000.0) / 1000.0;
    ss.SetText(col, last, QString::fromStdString(db::realToText(shown)));
    return shown;
}

} // namespace

void sbWsGrid_Totals(Spread& ss)
{
    for (int c = kFirstComboCol; c <= ss.MaxCols(); ++c) columnTotal(ss, c);
    sbComboTotals_Mark(ss, kFirstComboCol, kFirstYarnRow);
}

double sbWsGrid_ColumnTotal(Spread& ss, int col)
{
    if (col < kFirstComboCol || col > ss.MaxCols()) return 0;
    const double total = columnTotal(ss, col);
    sbComboTotals_Mark(ss, kFirstComboCol, kFirstYarnRow);
    return total;
}

bool fnLoadWorksheetGrid(db::DbSession& db, const WorksheetKey& key, Spread& ss)
{
    const std::vector<db::Value> k{db::textValue(key.po), db::textValue(key.com), db::textValue(key.serial)};
    struct Yarn {
        QString code, name, loss, make;
    };
    std::vector<Yarn> yarns;
    std::vector<std::pair<QString, QString>> combos;
    if (!db.OpenResult(QStringLiteral("SELECT Y.YARN_CODE, ISNULL(C.YARN_NAME, ''), Y.LOSS_RATIO, Y.LOSS_MAKE FROM MK_YARN Y "
                                      "LEFT JOIN MK_YARN_CODE C ON C.YARN_CODE = Y.YARN_CODE "
                                      "WHERE Y.PO_NO = ? AND Y.COM_CODE = ? AND Y.WS_SERL = ? ORDER BY Y.YARN_CODE"),
                       k)) {
        sbErrorBox(db.ErrorText()); // a read: nothing was to be saved
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) yarns.push_back({db.GData(0), db.GData(1), db.GData(2), db.GData(3)});
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT NAME_NO, GUBUN_NAME FROM MK_WS_PATTERN "
                                      "WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? ORDER BY NAME_NO"),
                       k)) {
        sbErrorBox(db.ErrorText()); // a read: nothing was to be saved
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) combos.emplace_back(db.GData(0), db.GData(1));
    db.MClose();
    // The shares as plain rows, set into the cross table here: no data becomes a column name.
    if (!db.OpenResult(QStringLiteral("SELECT NAME_NO, YARN_CODE, YARN_CODE_RATE FROM MK_WS_PATTERN_SUB "
                                      "WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?"),
                       k)) {
        sbErrorBox(db.ErrorText()); // a read: nothing was to be saved
        return false;
    }
    struct Share {
        QString nameNo, yarn;
        double rate;
    };
    std::vector<Share> shares;
    for (; !db.EOF(); db.MoveNext()) shares.push_back({db.GData(0), db.GData(1), db.GData(2).toDouble()});
    db.MClose();

    sbWsGrid_Reset(ss, int(combos.size()), int(yarns.size()));
    QMap<QString, int> colOf, rowOf;
    for (int i = 0; i < int(combos.size()); ++i) {
        const int c = kFirstComboCol + i;
        ss.SetText(c, 1, combos[i].first);
        ss.SetText(c, 2, combos[i].second);
        colOf[combos[i].first] = c;
    }
    for (int i = 0; i < int(yarns.size()); ++i) {
        const int r = kFirstYarnRow + i;
        ss.SetText(kWsYarnCodeCol, r, yarns[i].code);
        ss.SetText(kWsYarnNameCol, r, yarns[i].name);
        ss.SetText(kWsLossRatioCol, r, yarns[i].loss);
        ss.SetText(kWsLossMakeCol, r, yarns[i].make);
        rowOf[yarns[i].code] = r;
    }
    for (const Share& s : shares)
        if (colOf.contains(s.nameNo) && rowOf.contains(s.yarn)) ss.SetText(colOf[s.nameNo], rowOf[s.yarn], shown(s.rate));
    sbWsGrid_Totals(ss);
    return true;
}

namespace {

// The header as typed: only the whitelisted columns, numbers that parse and lie in their range.
bool checkHeader(const WorksheetHeader& header)
{
    for (auto it = header.texts.cbegin(); it != header.texts.cend(); ++it)
        if (!kHeaderTexts.count(it.key())) {
            say(it.key(), QStringLiteral("저장오류"));
            return false;
        }
    for (auto it = header.numbers.cbegin(); it != header.numbers.cend(); ++it) {
        if (!kHeaderNumbers.contains(it.key())) {
            say(it.key(), QStringLiteral("저장오류"));
            return false;
        }
        if (it.value().trimmed().isEmpty()) continue;
        const std::optional<double> d = fnTypedNumber(it.value(), kHeaderScales.value(it.key()));
        if (!d || *d < 0 || *d > kHeaderNumbers[it.key()]) {
            say(fnWorkText({"%1 의 값(%2)이 잘못 입력되었습니다.", "Giá trị (%2) của %1 bị nhập sai."})
                    .arg(kHeaderCaptions.value(it.key(), it.key()), it.value()),
                QStringLiteral("입력오류"));
            return false;
        }
    }
    return true;
}

bool checkKey(const WorksheetKey& key, const WorksheetHeader& header)
{
    // A worksheet with nothing to name it by is as unclear as one without its customer or style:
    // its grid would be stored under a name no list shows.
    if (key.com.trimmed().isEmpty() || key.po.trimmed().isEmpty()
        || header.texts.value(QStringLiteral("WS_NAME")).trimmed().isEmpty()) {
        // A worksheet still to be chosen, not a fault of what was typed: the information sign.
        platform::Dialogs::current().msgBox(QStringLiteral("원단정보가 제대로 선택되지 않았습니다. 원단정보 조회후 다시 입력하시기 바랍니다."),
                                            platform::MB_INFORMATION, QStringLiteral("원단정보 불명확"));
        return false;
    }
    return true;
}

// Every combination with a share totals within the band, the yarn row `skipRow` left out.
bool combosInBand(Spread& ss, int skipRow)
{
    if (skipRow < 0) {
        sbWsGrid_Totals(ss);
        return fnCheckComboRatio(ss, 0);
    }
    for (int c = kFirstComboCol; c <= ss.MaxCols(); ++c) {
        double total = 0;
        bool used = false;
        for (int r = kFirstYarnRow; r <= lastYarnRow(ss); ++r)
            if (r != skipRow && !text(ss, c, r).isEmpty()) {
                used = true;
                total += fnTypedNumber(text(ss, c, r), kRateScale).value_or(0);
            }
        if (!used) continue;
        if (!fnComboTotalInBand(total)) {
            platform::Dialogs::current().msgBox(QStringLiteral("해당콤보의 원사 비율이 잘못 입력됐습니다. "),
                                                platform::MB_INFORMATION, QStringLiteral("합계비율 오류"));
            return false;
        }
    }
    return true;
}

// The grid as typed: combination numbers and names, loss rates and shares as numbers from 0 to
// 100 on yarn rows, and the share band; the yarn row `skipRow` (about to go) is not looked at.
bool checkGrid(Spread& ss, int skipRow = -1)
{
    const int last = lastYarnRow(ss);
    std::set<int> nameNos;
    for (int c = kFirstComboCol; c <= ss.MaxCols(); ++c) {
        const QString no = text(ss, c, 1);
        if (no.isEmpty()) continue;
        bool ok = false;
        const int nameNo = no.toInt(&ok);
        const QString where = fnComboColumnText(c - kFirstComboCol + 1);
        if (!ok || nameNo < 1 || !nameNos.insert(nameNo).second) {
            say(fnWorkText({"%1의 콤보번호(%2)가 잘못 입력되었습니다.", "%1: số combo (%2) bị nhập sai."}).arg(where, no),
                fnComboErrorTitle());
            return false;
        }
        if (text(ss, c, 2).isEmpty()) {
            say(fnComboNameMissingText(where), fnComboErrorTitle());
            return false;
        }
    }
    for (int r = kFirstYarnRow; r <= last; ++r) {
        if (r == skipRow) continue;
        const bool yarn = !text(ss, kWsYarnCodeCol, r).isEmpty();
        for (int c = kWsLossRatioCol; c <= ss.MaxCols(); ++c) {
            const QString t = text(ss, c, r);
            if (t.isEmpty()) continue;
            const std::optional<double> d = fnTypedNumber(t, gridScale(c));
            if (!yarn || !d || *d < 0 || *d > 100) {
                say(fnComboCellWrongText(r, c, t),
                    QStringLiteral("입력오류"));
                return false;
            }
        }
    }
    return combosInBand(ss, skipRow);
}

// Everything typed is checked before anything is written.
bool checkInput(const WorksheetKey& key, const WorksheetHeader& header, Spread& ss)
{
    return checkHeader(header) && checkKey(key, header) && checkGrid(ss);
}

std::vector<db::Value> join(std::vector<db::Value> a, const std::vector<db::Value>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes the header under `k` inside the caller's transaction (an update when `found`); false
// when the statement failed (the caller rolls back).
bool writeHeader(db::DbSession& db, const std::vector<db::Value>& k, bool found, const WorksheetHeader& header)
{
    // The header: every column given, text or parsed number, by the whitelist's names.
    QStringList cols;
    std::vector<db::Value> vals;
    for (auto it = header.texts.cbegin(); it != header.texts.cend(); ++it) {
        cols << it.key();
        vals.push_back(it.value().trimmed().isEmpty() ? db::Value() : db::textValue(it.value().trimmed()));
    }
    for (auto it = header.numbers.cbegin(); it != header.numbers.cend(); ++it) {
        cols << it.key();
        vals.push_back(n(fnTypedNumber(it.value(), kHeaderScales.value(it.key()))));
    }
    const std::vector<db::Value> user{db::textValue(gsUserCode)};
    bool ok;
    if (found) {
        ok = db.ExecuteSql(QStringLiteral("UPDATE MK_WORKSHEET SET ") + cols.join(QStringLiteral(" = ?, "))
                               + (cols.isEmpty() ? QString() : QStringLiteral(" = ?, "))
                               + QStringLiteral("UP_SCODE = ?, UP_DATE = GETDATE() WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?"),
                           join(join(vals, user), k))
            && db.RowsAffected() == 1;
    } else {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
        ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, ")
                               + (cols.isEmpty() ? QString() : cols.join(QStringLiteral(", ")) + QStringLiteral(", "))
                               + QStringLiteral("INS_SCODE, INS_DATE) VALUES (?, ?, ?, ")
                               + (marks.isEmpty() ? QString() : marks.join(QStringLiteral(", ")) + QStringLiteral(", "))
                               + QStringLiteral("?, GETDATE())"),
                           join(join(k, vals), user));
    }
    return ok;
}

// Writes the grid's yarns, combinations and shares under `k` inside the caller's transaction,
// the yarn row `skipRow` left out; false when a statement failed (the caller rolls back).
bool writeGrid(db::DbSession& db, const std::vector<db::Value>& k, Spread& ss, int skipRow = -1)
{
    const int last = lastYarnRow(ss);
    bool ok = true;
    for (int r = kFirstYarnRow; r <= last; ++r) {
        const QString yarn = text(ss, kWsYarnCodeCol, r);
        if (yarn.isEmpty() || r == skipRow) continue;
        const std::vector<db::Value> yk = join(k, {db::textValue(yarn)});
        const db::Value loss(fnTypedNumber(text(ss, kWsLossRatioCol, r), kLossScale).value_or(0));
        const db::Value make(fnTypedNumber(text(ss, kWsLossMakeCol, r), kLossScale).value_or(0));
        bool have = false;
        if (!keyFound(db, QStringLiteral("SELECT YARN_CODE FROM MK_YARN WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND YARN_CODE = ?"),
                      yk, have))
            return false;
        ok = have ? db.ExecuteSql(QStringLiteral("UPDATE MK_YARN SET LOSS_RATIO = ?, LOSS_MAKE = ?, UP_SCODE = ?, UP_DATE = GETDATE() "
                                                 "WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND YARN_CODE = ?"),
                                  join({loss, make, db::textValue(gsUserCode)}, yk))
                  : db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE, "
                                                 "INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                                  join(yk, {loss, make, db::textValue(gsUserCode)}));
        if (!ok) return false;
    }
    for (int c = kFirstComboCol; c <= ss.MaxCols(); ++c) {
        const QString no = text(ss, c, 1);
        if (no.isEmpty()) continue;
        const std::vector<db::Value> ck = join(k, {db::Value(std::int64_t(no.toInt()))});
        bool have = false;
        if (!keyFound(db, QStringLiteral("SELECT NAME_NO FROM MK_WS_PATTERN WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ?"),
                      ck, have))
            return false;
        ok = have ? db.ExecuteSql(QStringLiteral("UPDATE MK_WS_PATTERN SET GUBUN_NAME = ?, UP_SCODE = ?, UP_DATE = GETDATE() "
                                                 "WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ?"),
                                  join({db::textValue(text(ss, c, 2)), db::textValue(gsUserCode)}, ck))
                  : db.ExecuteSql(QStringLiteral("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, "
                                                 "INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, GETDATE())"),
                                  join(ck, {db::textValue(text(ss, c, 2)), db::textValue(gsUserCode)}));
        if (!ok) return false;
        for (int r = kFirstYarnRow; r <= last; ++r) {
            const QString yarn = text(ss, kWsYarnCodeCol, r);
            if (yarn.isEmpty() || r == skipRow) continue;
            const std::vector<db::Value> sk = join(ck, {db::textValue(yarn)});
            const std::optional<double> rate = fnTypedNumber(text(ss, c, r), kRateScale);
            bool stored = false;
            if (!keyFound(db, QStringLiteral("SELECT YARN_CODE FROM MK_WS_PATTERN_SUB WHERE PO_NO = ? AND COM_CODE = ? "
                                             "AND WS_SERL = ? AND NAME_NO = ? AND YARN_CODE = ?"),
                          sk, stored))
                return false;
            const QString where = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ? AND YARN_CODE = ?");
            // Only an emptied cell takes its share away: a 0 still in the cell at the save is a
            // share of 0, kept as typed (the grid shows it empty again once read back).
            if (!rate)
                ok = !stored || db.ExecuteSql(QStringLiteral("DELETE FROM MK_WS_PATTERN_SUB") + where, sk);
            else if (stored)
                ok = db.ExecuteSql(QStringLiteral("UPDATE MK_WS_PATTERN_SUB SET YARN_CODE_RATE = ?, UP_SCODE = ?, UP_DATE = GETDATE()") + where,
                                   join({db::Value(*rate), db::textValue(gsUserCode)}, sk));
            else
                ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, "
                                                  "YARN_CODE_RATE, INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                                   join(sk, {db::Value(*rate), db::textValue(gsUserCode)}));
            if (!ok) return false;
        }
    }
    return true;
}

// The rows the worksheet page shows of a stored worksheet, for the image compared at save.
std::vector<data::ImageQuery> imageQueries(const std::vector<db::Value>& k)
{
    const QString where = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?");
    QStringList header;
    for (const QString& c : kHeaderTexts) header << c;
    for (auto it = kHeaderNumbers.cbegin(); it != kHeaderNumbers.cend(); ++it) header << it.key();
    return {{QStringLiteral("SELECT ") + header.join(QStringLiteral(", ")) + QStringLiteral(" FROM MK_WORKSHEET") + where, k},
            {QStringLiteral("SELECT YARN_CODE, LOSS_RATIO, LOSS_MAKE FROM MK_YARN") + where + QStringLiteral(" ORDER BY YARN_CODE"), k},
            {QStringLiteral("SELECT NAME_NO, GUBUN_NAME FROM MK_WS_PATTERN") + where + QStringLiteral(" ORDER BY NAME_NO"), k},
            {QStringLiteral("SELECT NAME_NO, YARN_CODE, YARN_CODE_RATE FROM MK_WS_PATTERN_SUB") + where
                 + QStringLiteral(" ORDER BY NAME_NO, YARN_CODE"),
             k}};
}

void deleteFailed(const QString& why);

// What still names the worksheet (boxes, rounds, slips): the refusal's text, empty when nothing
// does; `unread` gets the reason when the count itself could not be read.
QString worksheetHeldBy(db::DbSession& db, const WorksheetKey& key, int serial, QString* unread)
{
    return data::fnDocumentInUse(db, QStringLiteral("MK_WORKSHEET"),
                                 {{QStringLiteral("COM_CODE"), data::SqlValue::quoted(key.com.trimmed())},
                                  {QStringLiteral("PO_NO"), data::SqlValue::quoted(key.po.trimmed())},
                                  {QStringLiteral("WS_SERL"), data::SqlValue::number(QString::number(serial))}},
                                 unread);
}

// Inside the write's transaction: whether the stored worksheet is still the one the screen read.
// False after the roll-back and the message (`sayFailure` when the read failed) when another
// workstation changed it.
bool storedAsRead(db::DbSession& db, const WorksheetKey& key, const std::vector<db::Value>& k,
                  void (*sayFailure)(const QString&) = failed)
{
    if (!key.read) return true;
    switch (data::fnCheckImage(db, imageQueries(k), *key.read)) {
    case data::ImageCheck::Same: return true;
    case data::ImageCheck::Changed:
        db.RollbackTrans();
        say(data::fnChangedElsewhereText(), gsMsgSaveFailTitle());
        return false;
    case data::ImageCheck::Failed: break;
    }
    rollBackAndSay(db, sayFailure);
    return false;
}

// Commits the write and keeps what it left as the worksheet the screen now holds. False after
// the roll-back and the message when the commit fails.
bool commitKeeping(db::DbSession& db, const WorksheetKey& key, const std::vector<db::Value>& k,
                   void (*sayFailure)(const QString&) = failed)
{
    const std::optional<QString> now = key.read ? data::fnReadImage(db, imageQueries(k)) : std::nullopt;
    if (!db.CommitTrans()) {
        rollBackAndSay(db, sayFailure);
        return false;
    }
    if (key.read) {
        if (now)
            key.read->take(*now);
        else
            key.read->clear();
    }
    return true;
}

} // namespace

bool fnReadWorksheetImage(db::DbSession& db, const WorksheetKey& key)
{
    if (!key.read) return true;
    key.read->clear();
    bool number = false;
    const int serial = key.serial.trimmed().toInt(&number);
    if (!number || key.com.trimmed().isEmpty() || key.po.trimmed().isEmpty()) return true;
    const std::optional<QString> image =
        data::fnReadImage(db, imageQueries({db::textValue(key.po.trimmed()), db::textValue(key.com.trimmed()), db::Value(std::int64_t(serial))}));
    if (!image) return false;
    key.read->take(*image);
    return true;
}

bool fnSaveWorksheet(db::DbSession& db, WorksheetKey& key, const WorksheetHeader& header, Spread& ss,
                     const std::function<bool(bool stored)>& confirm)
{
    if (!checkInput(key, header, ss)) return false;
    if (confirm) {
        const QString shown = key.serial.trimmed();
        bool stored = false;
        if (!shown.isEmpty() && key.loadedCom == key.com && key.loadedPo == key.po
            && !keyFound(db, QStringLiteral("SELECT WS_SERL FROM MK_WORKSHEET WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?"),
                         {db::textValue(key.po), db::textValue(key.com), db::Value(std::int64_t(shown.toInt()))}, stored)) {
            failed(db);
            return false;
        }
        if (!confirm(stored)) return false;
    }
    if (!db.BeginTrans()) {
        failed(db);
        return false;
    }
    const auto fail = [&] {
        rollBackAndSay(db, failed);
        return false;
    };
    QString serial = key.serial.trimmed();
    if (!serial.isEmpty() && (key.loadedCom != key.com || key.loadedPo != key.po)) serial.clear();
    bool found = false;
    if (!serial.isEmpty() && !keyFound(db, QStringLiteral("SELECT WS_SERL FROM MK_WORKSHEET WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?"),
                                       {db::textValue(key.po), db::textValue(key.com), db::Value(std::int64_t(serial.toInt()))}, found))
        return fail();
    // A serial the screen read a worksheet under and that is no longer stored was deleted by another
    // workstation since: storing the screen's worksheet again would undo that delete.
    if (!found && !serial.isEmpty()
        && !storedAsRead(db, key, {db::textValue(key.po), db::textValue(key.com), db::Value(std::int64_t(serial.toInt()))}))
        return false;
    if (!found) {
        const WsNameResult next = sbWsName_Make(db, QStringLiteral("I"), key.com, key.po, {}, {}, {}, {}, {}, {});
        if (!next.ok) {
            db.RollbackTrans();
            return false;
        }
        serial = next.serial;
    }
    const std::vector<db::Value> k{db::textValue(key.po), db::textValue(key.com), db::Value(std::int64_t(serial.toInt()))};
    if (found && !storedAsRead(db, key, k)) return false;
    if (!writeHeader(db, k, found, header) || !writeGrid(db, k, ss)) return fail();
    if (!commitKeeping(db, key, k)) return false;
    key.serial = serial;
    key.loadedCom = key.com;
    key.loadedPo = key.po;
    return true;
}

bool fnCopyWorksheet(db::DbSession& db, const WorksheetKey& source, WorksheetKey& target, const WorksheetHeader& header,
                     Spread& ss)
{
    bool number = false;
    const int sourceSerial = source.serial.trimmed().toInt(&number);
    if (!number) {
        say(fnWorkText({"복사할 작업지시서를 먼저 조회하십시오.", "Hãy tra cứu phiếu lệnh sản xuất cần sao chép trước."}), QStringLiteral("작지복사"));
        return false;
    }
    if (!checkInput(target, header, ss)) return false;
    if (!db.BeginTrans()) {
        copyFailed(db.ErrorText());
        return false;
    }
    const auto fail = [&] {
        rollBackAndSay(db, copyFailed);
        return false;
    };
    const WsNameResult next = sbWsName_Make(db, QStringLiteral("I"), target.com, target.po, {}, {}, {}, {}, {}, {});
    if (!next.ok) {
        db.RollbackTrans();
        return false;
    }
    const std::vector<db::Value> src{db::textValue(source.po), db::textValue(source.com), db::Value(std::int64_t(sourceSerial))};
    const std::vector<db::Value> k{db::textValue(target.po), db::textValue(target.com), db::Value(std::int64_t(next.serial.toInt()))};
    // The style's yarns the target style does not have yet (a copy to another style takes them along).
    if (target.po != source.po || target.com != source.com) {
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE, INS_SCODE, INS_DATE) "
                                          "SELECT ?, ?, S.YARN_CODE, ?, GETDATE() FROM MK_SYARN S "
                                          "WHERE S.PO_NO = ? AND S.COM_CODE = ? AND NOT EXISTS (SELECT * FROM MK_SYARN T "
                                          "WHERE T.PO_NO = ? AND T.COM_CODE = ? AND T.YARN_CODE = S.YARN_CODE)"),
                           {db::textValue(target.po), db::textValue(target.com), db::textValue(gsUserCode), db::textValue(source.po), db::textValue(source.com), db::textValue(target.po),
                            db::textValue(target.com)}))
            return fail();
    }
    if (!writeHeader(db, k, false, header) || !writeGrid(db, k, ss)) return fail();
    // What the screen does not show comes from the source: the status and the yarns' other columns.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_WORKSHEET SET STATUS_END = (SELECT S.STATUS_END FROM MK_WORKSHEET S "
                                      "WHERE S.PO_NO = ? AND S.COM_CODE = ? AND S.WS_SERL = ?) "
                                      "WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?"),
                       {src[0], src[1], src[2], k[0], k[1], k[2]}))
        return fail();
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE, "
                                      "LOSS_SUBCON, ACTIVE, IS_OVER, IPGO_AMT, CONSUME_AMT, INS_SCODE, INS_DATE) "
                                      "SELECT ?, ?, ?, S.YARN_CODE, S.LOSS_RATIO, S.LOSS_MAKE, S.LOSS_SUBCON, S.ACTIVE, "
                                      "S.IS_OVER, S.IPGO_AMT, S.CONSUME_AMT, ?, GETDATE() FROM MK_YARN S "
                                      "WHERE S.PO_NO = ? AND S.COM_CODE = ? AND S.WS_SERL = ? AND NOT EXISTS (SELECT * "
                                      "FROM MK_YARN T WHERE T.PO_NO = ? AND T.COM_CODE = ? AND T.WS_SERL = ? "
                                      "AND T.YARN_CODE = S.YARN_CODE)"),
                       {k[0], k[1], k[2], db::textValue(gsUserCode), src[0], src[1], src[2], k[0], k[1], k[2]}))
        return fail();
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_YARN SET LOSS_SUBCON = S.LOSS_SUBCON, ACTIVE = S.ACTIVE, IS_OVER = S.IS_OVER, "
                                      "IPGO_AMT = S.IPGO_AMT, CONSUME_AMT = S.CONSUME_AMT FROM MK_YARN S "
                                      "WHERE S.PO_NO = ? AND S.COM_CODE = ? AND S.WS_SERL = ? AND S.YARN_CODE = MK_YARN.YARN_CODE "
                                      "AND MK_YARN.PO_NO = ? AND MK_YARN.COM_CODE = ? AND MK_YARN.WS_SERL = ?"),
                       {src[0], src[1], src[2], k[0], k[1], k[2]}))
        return fail();
    if (!db.CommitTrans()) return fail();
    target.serial = next.serial;
    target.loadedCom = target.com;
    target.loadedPo = target.po;
    return true;
}

bool fnDeleteWorksheet(db::DbSession& db, const WorksheetKey& key)
{
    if (key.serial.trimmed().isEmpty() || key.com.trimmed().isEmpty() || key.po.trimmed().isEmpty()) {
        say(fnWorkText(kQueryBeforeDelete), fnWorkText(kDeleteErrorTitle));
        return false;
    }
    bool number = false;
    const int serial = key.serial.trimmed().toInt(&number);
    if (!number) {
        say(fnWorkText(kQueryBeforeDelete), fnWorkText(kDeleteErrorTitle));
        return false;
    }
    // Every message waits until the transaction is closed.
    const auto fail = [&](const QString& refusal, const QString& cause = {}) {
        const QString error = cause.isEmpty() ? db.ErrorText() : cause;
        db.RollbackTrans();
        if (!refusal.isEmpty()) {
            say(refusal, QStringLiteral("자료삭제"));
            return false;
        }
        platform::Dialogs::current().msgBox(
            QStringLiteral("자료 삭제중 에러가 발생하여 삭제되지 않았습니다, 자료확인후 다시 실행하십시오.")
                + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error),
            platform::MB_EXCLAMATION, QStringLiteral("자료 삭제 실패"));
        return false;
    };
    const std::vector<db::Value> k{db::textValue(key.po.trimmed()), db::textValue(key.com.trimmed()), db::Value(std::int64_t(serial))};
    if (!db.BeginTrans()) return fail({});
    if (!storedAsRead(db, key, k, deleteFailed)) return false;
    // Boxes, rounds and slips that name the worksheet keep it: they would point at nothing, and
    // the next worksheet given its number would take them over.
    // A count that could not be read is the delete failing, told as one under its failure title,
    // not as a refusal under the title of a delete done.
    QString unread;
    const QString held = worksheetHeldBy(db, key, serial, &unread);
    if (!unread.isEmpty()) return fail({}, unread);
    if (!held.isEmpty()) return fail(held);
    const QString where = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?");
    for (const char* table : {"MK_WS_PATTERN_SUB", "MK_WS_PATTERN", "MK_YARN"})
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM ") + QLatin1String(table) + where, k)) return fail({});
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_WORKSHEET") + where, k)) return fail({});
    if (db.RowsAffected() != 1) {
        // Another workstation deleted it since it was read.
        return fail(fnWorkText({"삭제할 작업지시서가 없습니다. 다른 사용자가 이미 삭제하였습니다.", "Không có phiếu lệnh sản xuất để xóa. Người dùng khác đã xóa rồi."}));
    }
    if (!db.CommitTrans()) return fail({});
    return true;
}

namespace {

void deleteFailed(const QString& why)
{
    platform::Dialogs::current().msgBox(
        QStringLiteral("자료 삭제중 에러가 발생하여 삭제되지 않았습니다, 자료확인후 다시 실행하십시오.")
            + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why),
        platform::MB_EXCLAMATION, QStringLiteral("자료 삭제 실패"));
}

void deleteFailed(db::DbSession& db) { deleteFailed(db.ErrorText()); }

// The key of the worksheet the grid was read for, when the header still shows it; nullopt for a
// worksheet not read (new) or shown under another customer or style.
std::optional<std::vector<db::Value>> shownKey(const WorksheetKey& key)
{
    bool number = false;
    const int serial = key.serial.trimmed().toInt(&number);
    if (!number || key.com.trimmed().isEmpty() || key.po.trimmed().isEmpty() || key.loadedCom != key.com
        || key.loadedPo != key.po)
        return std::nullopt;
    return std::vector<db::Value>{db::textValue(key.po.trimmed()), db::textValue(key.com.trimmed()), db::Value(std::int64_t(serial))};
}

bool stored(db::DbSession& db, const std::vector<db::Value>& k, bool& found)
{
    return keyFound(db, QStringLiteral("SELECT WS_SERL FROM MK_WORKSHEET WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?"),
                    k, found);
}

} // namespace

void sbWsGrid_AddCombo(Spread& ss)
{
    ss.setMaxCols(ss.MaxCols() + 1);
    ss.setColWidth(ss.MaxCols(), 10);
    headCombos(ss);
    shadeWsColumn(ss, ss.MaxCols());
    shareCellsTakeNumbers(ss, ss.MaxCols());
}

void sbWsGrid_AddYarnRow(Spread& ss)
{
    const int totals = ss.MaxRows();
    ss.setMaxRows(totals + 1);
    ss.InsertRows(totals, 1);
    labelRows(ss);
}

bool fnCheckWorksheetGrid(Spread& ss) { return checkGrid(ss); }

bool fnSaveWorksheetGrid(db::DbSession& db, const WorksheetKey& key, Spread& ss)
{
    const auto notSaved = [] {
        platform::Dialogs::current().msgBox(gsMsgNotSaved(), platform::MB_OK, QStringLiteral("저장실패"));
        return false;
    };
    const std::optional<std::vector<db::Value>> k = shownKey(key);
    if (!k) return notSaved();
    if (!checkGrid(ss)) return false;
    if (!db.BeginTrans()) {
        gridSaveFailed(db.ErrorText());
        return false;
    }
    bool found = false;
    if (!stored(db, *k, found)) {
        rollBackAndSay(db, gridSaveFailed);
        return false;
    }
    if (!found) {
        db.RollbackTrans();
        return notSaved();
    }
    if (!storedAsRead(db, key, *k, gridSaveFailed)) return false;
    if (!writeGrid(db, *k, ss)) {
        rollBackAndSay(db, gridSaveFailed);
        return false;
    }
    return commitKeeping(db, key, *k, gridSaveFailed);
}

bool fnDeleteCombination(db::DbSession& db, const WorksheetKey& key, Spread& ss, int col)
{
    if (col < kFirstComboCol || col > ss.MaxCols()) return false;
    bool number = false;
    const int nameNo = text(ss, col, 1).toInt(&number);
    // A number typed over so that it reads as none names no combination: nothing is deleted, and
    // the column stays with what is typed in it.
    if (!number) {
        deleteFailed(QString());
        return false;
    }
    if (const std::optional<std::vector<db::Value>> k = shownKey(key)) {
        const std::vector<db::Value> ck = join(*k, {db::Value(std::int64_t(nameNo))});
        const QString where = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ?");
        if (!db.BeginTrans()) {
            deleteFailed(db);
            return false;
        }
        if (!storedAsRead(db, key, *k, deleteFailed)) return false;
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_WS_PATTERN_SUB") + where, ck)
            || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_WS_PATTERN") + where, ck)) {
            rollBackAndSay(db, deleteFailed);
            return false;
        }
        if (!commitKeeping(db, key, *k, deleteFailed)) return false;
    }
    // The column leaves the grid; what is typed in the others stays.
    const int last = ss.MaxCols();
    if (col < last) ss.CopyRange(col + 1, 1, last, ss.MaxRows(), col, 1);
    if (last - kFirstComboCol + 1 > kMinComboCols) {
        ss.setMaxCols(last - 1);
    } else {
        ss.ClearRange(last, 1, last, ss.MaxRows(), true);
    }
    headCombos(ss);
    sbWsGrid_Totals(ss);
    return true;
}

bool fnDeleteYarn(db::DbSession& db, const WorksheetKey& key, Spread& ss, int row)
{
    if (row < kFirstYarnRow || row > lastYarnRow(ss) || text(ss, kWsYarnCodeCol, row).isEmpty()) return false;
    const QString yarn = text(ss, kWsYarnCodeCol, row);
    if (const std::optional<std::vector<db::Value>> k = shownKey(key)) {
        // The other yarns must make every combination without this one; they are saved with the
        // delete, so the stored shares keep their band.
        if (!checkGrid(ss, row)) return false;
        if (!db.BeginTrans()) {
            deleteFailed(db);
            return false;
        }
        bool found = false;
        const std::vector<db::Value> yk = join(*k, {db::textValue(yarn)});
        const QString where = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND YARN_CODE = ?");
        if (!storedAsRead(db, key, *k, deleteFailed)) return false;
        if (!stored(db, *k, found) || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_WS_PATTERN_SUB") + where, yk)
            || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN") + where, yk) || (found && !writeGrid(db, *k, ss, row))) {
            rollBackAndSay(db, deleteFailed);
            return false;
        }
        if (!commitKeeping(db, key, *k, deleteFailed)) return false;
        // The rest of a stored worksheet's grid went in with the delete: nothing of it is unsaved.
        if (found) ss.markEditsSaved();
    }
    // The row leaves the grid; the totals row moves up, and the grid keeps its eighteen yarn rows.
    const int totals = ss.MaxRows();
    ss.DeleteRows(row, 1);
    ss.setMaxRows(totals - 1);
    if (totals - 1 - 2 - 1 < kMinYarnRows) sbWsGrid_AddYarnRow(ss);
    labelRows(ss);
    sbWsGrid_Totals(ss);
    return true;
}

bool fnRefuseDeleteUnread(const WorksheetKey& key)
{
    if (shownKey(key)) return false;
    say(fnWorkText(kQueryBeforeDelete), fnWorkText(kDeleteErrorTitle));
    return true;
}

bool fnRefuseDeleteInUse(db::DbSession& db, const WorksheetKey& key)
{
    bool number = false;
    const int serial = key.serial.trimmed().toInt(&number);
    if (!number) return false; // no worksheet read: the delete refuses it itself
    QString unread;
    const QString held = worksheetHeldBy(db, key, serial, &unread);
    if (!unread.isEmpty()) {
        deleteFailed(unread);
        return true;
    }
    if (held.isEmpty()) return false;
    say(held, QStringLiteral("자료삭제"));
    return true;
}

bool fnDeleteWorksheetYarns(db::DbSession& db, const WorksheetKey& key)
{
    if (fnRefuseDeleteUnread(key)) return false;
    const std::optional<std::vector<db::Value>> k = shownKey(key);
    if (!db.BeginTrans()) {
        deleteFailed(db);
        return false;
    }
    if (!storedAsRead(db, key, *k, deleteFailed)) return false;
    const QString where = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?");
    for (const char* table : {"MK_WS_PATTERN_SUB", "MK_WS_PATTERN", "MK_YARN"})
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM ") + QLatin1String(table) + where, *k)) {
            rollBackAndSay(db, deleteFailed);
            return false;
        }
    return commitKeeping(db, key, *k, deleteFailed);
}

} // namespace orders
