/*
 * Saves, deletes and repeats sample receipts: one SMP_MAIN row per receipt, its fabrics in SMP_REQ
 * and each fabric's combination grid. Input is checked and turned into column lists before a
 * transaction begins; inside it the stored rows are compared with what the screen had read, then
 * written, and the commit comes last. Once a transaction has begun, a way out either commits or
 * rolls back, and the database's error text is fetched before the rollback. The screen passes its
 * values in by column name and gets the new number, serial or outcome back only after the commit.
 */
#include "samples/receipts/sample_store.h"

#include <map>

#include "data/binding/form_save.h"
#include "data/binding/statement_parts.h"

#include <set>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/typed_number.h"
#include "data/code_references.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "orders/worksheet_rules.h"
#include "platform/dialogs.h"
#include "samples/receipts/bound_values.h"

namespace samples {

namespace {

// The columns a save may write, text or number; nothing else names a column.
const std::set<QString> kHeaderTexts = {"SMP_GUBN",   "RECEIPT_DATE", "COM_CODE",       "BUY_CODE",  "DIV_CODE",
                                        "DEPT_CODE",  "PART_CODE",    "TEAM_CODE",      "CHARGE_MAN", "RECEIPT_METHOD",
                                        "TALK_MAN",   "SMP_SEASON",   "SMP_TYPE",       "REF_SMP_NO", "SUB_COM",
                                        "SMP_STATUS", "CANCEL_DATE",  "CANCEL_NOTE",    "ORIGIN_YN", "STYLE_NO",
                                        "EMP_CODE"};
// The number columns with the decimals each keeps.
const std::map<QString, int> kHeaderNumbers = {{"SMP_FREQUENCY", 0}};
// SMP_NO, BODY_GUBUN and SERL are not in these lists: they form the fabric's key and are passed to
// the insert or update apart, so a screen that hands one over as a plain column is refused.
const std::set<QString> kFabricTexts = {"WS_NAME",     "TG_CODE",   "TF_CODE",      "TFS_CODE",     "YARN_GUBUN",
                                        "CHULHA_COM",  "REQUEST_DATE", "PLAN_DATE", "YARN_INCOME",  "REQUEST_NOTE",
                                        "ORIGIN",      "ASK_GUBN"};
// The decimals go to fnTypedNumber along with the typed text. A column must stand in one of the
// two lists only, as the text list is searched first.
const std::map<QString, int> kFabricNumbers = {{"WIDTH", 1},     {"WIDTH_ETC", 1},  {"GYD", 2},        {"B_WEIGHT", 2},
                                               {"A_WEIGHT", 2},  {"ETC_WEIGHT", 2}, {"COMBO_CNT", 0},  {"DOSU", 0},
                                               {"ORDER_KG", 2},  {"P_CHIMSU", 0},   {"UNIT_PRICE", 2}, {"SMP_AMT", 2}};

void say(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
}

QString notSaved(const char* text) { return QString::fromUtf8(text) + gsMsgNotSaved(); }

// "자료저장(<page> )에 실패하였습니다." (or 자료삭제), then the database's words on a line of their own.
QString fnFabricFailText(const char* lead, const QString& page, const QString& error)
{
    return QString::fromUtf8(lead) + page + QStringLiteral(" )에 실패하였습니다.")
        + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error);
}

// Inside the transaction: the fabric's combination grid still as the screen loaded it; else the
// transaction is rolled back after the refusal (or the failure) is told.
bool combosAsRead(db::DbSession& db, const FabricKey& key, const data::KeptImage& read)
{
    // A false return means the transaction is already rolled back and the user told, so callers
    // return at once. That differs from fnFormStoredAsRead, after which the callers here roll back
    // themselves.
    switch (data::fnCheckImage(db, fnComboGridImage(key), read)) {
    case data::ImageCheck::Same: return true;
    case data::ImageCheck::Changed:
        db.RollbackTrans();
        data::sbRefuseChangedRow();
        return false;
    case data::ImageCheck::Failed: break;
    }
    // Taken before the rollback, which is a database call of its own and could replace the text.
    const QString error = db.ErrorText();
    db.RollbackTrans();
    say(gsMsgNotSaved() + QStringLiteral("\r\n") + error, gsMsgSaveFailTitle());
    return false;
}

// Whether the fabric form was filled from the stored fabric of this key (its key fields as read):
// such a fabric, gone since, is refused rather than stored again as a new one.
bool fabricReadAsStored(const std::vector<FieldControlInfo>& fields, const QString& smpNo, const QString& body, int serial)
{
    // Same order as `names` below; index 2, the serial, is the one compared as a number.
    const QString want[] = {smpNo.trimmed(), body.trimmed(), QString::number(serial)};
    const QString names[] = {QStringLiteral("SMP_NO"), QStringLiteral("BODY_GUBUN"), QStringLiteral("SERL")};
    int matched = 0;
    for (const FieldControlInfo& f : fields)
        for (int k = 0; k < 3; ++k)
            if (fnHasFlag(f.Flags, FLD_KEY) && f.FieldName.compare(names[k], Qt::CaseInsensitive) == 0) {
                // The serial goes through toInt, so a box read as "02" matches serial 2. A key
                // field that was never read, or was read with another value, settles the answer as
                // false: the form then does not show this stored fabric.
                const QString read = f.Read.read.trimmed();
                if (!f.Read.taken || (k == 2 ? QString::number(read.toInt()) : read) != want[k]) return false;
                ++matched;
            }
    // Each of the three key fields has to be bound exactly once; a form lacking one, or binding
    // one twice, does not count as read from the store.
    return matched == 3;
}

// The two lists run in parallel: vals[i] belongs to cols[i]. Whatever is added to one must be
// added to the other in the same order, because the statements bind by position.
struct WrittenSampleStore {
    QStringList cols;
    std::vector<db::Value> vals;
};

// The columns given, by the whitelists; a number that does not parse is refused by name.
std::optional<WrittenSampleStore> written(const Columns& given, const std::set<QString>& texts, const std::map<QString, int>& numbers,
                               QString& refused)
{
    // Stops at the first column it cannot take, so a save never goes on with part of the input. On
    // nullopt `refused` holds the text to show.
    WrittenSampleStore w;
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        const QString value = it.value().trimmed();
        if (texts.count(it.key())) {
            // As every bound form stores a text: without its leading blanks, its trailing ones
            // kept; blanks alone are none.
            w.cols << it.key();
            // "  ab " is stored as "ab ", and "   " as an empty value.
            w.vals.push_back(data::fnTrim(it.value()).isEmpty() ? db::Value() : db::textValue(data::fnLTrim(it.value())));
        } else if (numbers.count(it.key())) {
            // A blank number box is no error and is stored as an empty value, not as 0; only text
            // that is there and does not parse is refused.
            const std::optional<double> d = fnTypedNumber(value, numbers.at(it.key()));
            if (!value.isEmpty() && !d) {
                refused = fnWorkText({"%1 의 값(%2)이 숫자가 아닙니다.", "Giá trị (%2) của %1 không phải là số."}).arg(it.key(), value);
                return std::nullopt;
            }
            w.cols << it.key();
            w.vals.push_back(d ? db::Value(*d) : db::Value());
        } else {
            // A column in neither list never reaches the SQL text. Column names are joined into
            // the statements as they stand, so these lists are what decides which names can appear
            // there.
            refused = it.key();
            return std::nullopt;
        }
    }
    return w;
}

// marks(3) gives "?, ?, ?".
QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

bool insertRow(db::DbSession& db, const QString& table, const QStringList& keyCols, const std::vector<db::Value>& keys,
               const WrittenSampleStore& w)
{
    // The values must follow this order: keys, given columns, user. INS_DATE is added outside
    // `cols` because GETDATE() is an expression and takes no mark; three keys, two columns and the
    // user make six marks.
    const QStringList cols = keyCols + w.cols + QStringList{QStringLiteral("INS_SCODE")};
    return db.ExecuteSql(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(QStringLiteral(", "))
                             + QStringLiteral(", INS_DATE) VALUES (") + marks(int(cols.size()))
                             + QStringLiteral(", GETDATE())"),
                         keys + w.vals + std::vector<db::Value>{db::textValue(gsUserCode)});
}

bool updateRow(db::DbSession& db, const QString& table, const QString& where, const std::vector<db::Value>& keys,
               const WrittenSampleStore& w)
{
    QString set;
    // Each column brings its own trailing comma, so the statement stays valid with no columns at
    // all. The values bind in the order of the text: the SET columns, the user, then the keys of
    // `where`.
    for (const QString& c : w.cols) set += c + QStringLiteral(" = ?, ");
    return db.ExecuteSql(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set
                             + QStringLiteral("UP_SCODE = ?, UP_DATE = GETDATE()") + where,
                         w.vals + std::vector<db::Value>{db::textValue(gsUserCode)} + keys)
        && db.RowsAffected() == 1;
}

} // namespace

// The first missing entry wins, so the order here is the order in which the user is asked. A
// column absent from `h` counts as empty. The frequency only has to be present: "0" passes, which
// fnRepeatSample relies on for its placeholder.
std::optional<Refusal> fnSampleHeaderRefusal(const Columns& h)
{
    const auto empty = [&](const char* col) { return h.value(QLatin1String(col)).trimmed().isEmpty(); };
    if (empty("RECEIPT_DATE")) return Refusal{notSaved("접수일자를 입력하십시오. "), QStringLiteral("접수일자 누락")};
    if (empty("COM_CODE")) return Refusal{notSaved("거래처를 입력하십시오. "), QStringLiteral("거래처 누락")};
    if (empty("BUY_CODE")) return Refusal{notSaved("바이어를 입력하십시오. "), QStringLiteral("바이어 누락")};
    if (empty("DIV_CODE")) return Refusal{notSaved("DIVISION 을 입력하십시오. "), QStringLiteral("바이어 팀 누락")};
    if (empty("SMP_FREQUENCY"))
        return Refusal{QStringLiteral("차수가 입력되지 않았습니다.  "), QStringLiteral("차수 누락")};
    // Only status "04" requires a cancel date; with other statuses the date may stay empty.
    if (h.value(QStringLiteral("SMP_STATUS")).trimmed() == QLatin1String("04") && empty("CANCEL_DATE"))
        return Refusal{notSaved("취소일자가 누락되었습니다.  "), QStringLiteral("취소일자 누락")};
    return std::nullopt;
}

// The body part comes apart from the columns because it belongs to the fabric's key.
std::optional<Refusal> fnSampleFabricRefusal(const QString& body, const Columns& fabric)
{
    if (body.trimmed().isEmpty()) return Refusal{notSaved("부위구분을 입력하십시오. "), QStringLiteral("부위구분 누락")};
    if (fabric.value(QStringLiteral("TG_CODE")).trimmed().isEmpty())
        return Refusal{notSaved("원단분류를 입력하십시오. "), QStringLiteral("원단분류 누락")};
    return std::nullopt;
}

// The sub-structure is left out together with its blank: "CM30", "" and "Single" give "CM30
// Single", not two blanks in a row. The last trim removes the leading blank left by an empty yarn
// kind, so three empty parts give "".
QString fnSampleFabricName(const QString& yarnKind, const QString& subStructureName, const QString& structureName)
{
    QString name = yarnKind.trimmed() + QLatin1Char(' ');
    if (!subStructureName.trimmed().isEmpty()) name += subStructureName.trimmed() + QLatin1Char(' ');
    return (name + structureName.trimmed()).trimmed();
}

// "12.5" and "3.2" give "40.00". A box without a readable number counts as 0, so the result is
// "0.00" and never blank.
QString fnSampleAmount(const QString& kilograms, const QString& unitPrice)
{
    // Computed at every key: an entry cut short ("24.", ".5") counts as the box reads it when left.
    const double amount = fnEntryNumber(kilograms, 2).value_or(0) * fnEntryNumber(unitPrice, 2).value_or(0);
    return QString::number(amount, 'f', 2);
}

std::optional<SavedSample> fnSaveSample(db::DbSession& db, const SampleSave& save)
{
    // What can be refused without the database is refused before BeginTrans: no locks are held
    // while a message box waits for these, and there is nothing to roll back.
    if (const auto r = fnSampleHeaderRefusal(save.header)) {
        say(r->text, r->title);
        return std::nullopt;
    }
    if (const auto r = fnSampleFabricRefusal(save.body, save.fabric)) {
        say(r->text, r->title);
        return std::nullopt;
    }
    if (!save.newReceipt && save.smpNo.trimmed().isEmpty()) {
        say(notSaved("접수번호가 누락되었습니다. "), QStringLiteral("접수번호 누락"));
        return std::nullopt;
    }
    QString refused;
    // Both calls share `refused`, and the fabric is not tried once the header has failed, so the
    // message belongs to the first column refused.
    const std::optional<WrittenSampleStore> header = written(save.header, kHeaderTexts, kHeaderNumbers, refused);
    const std::optional<WrittenSampleStore> fabric = header ? written(save.fabric, kFabricTexts, kFabricNumbers, refused) : std::nullopt;
    if (!header || !fabric) {
        say(refused + QStringLiteral("\r\n") + gsMsgNotSaved(), QStringLiteral("입력오류"));
        return std::nullopt;
    }
    // A null `combos` means the save leaves the combination grid alone: it is neither checked nor
    // written.
    if (save.combos && !fnComboGrid_Check(*save.combos)) return std::nullopt;

    if (!db.BeginTrans()) {
        say(gsMsgNotSaved() + QStringLiteral("\r\n") + db.ErrorText(), gsMsgSaveFailTitle());
        return std::nullopt;
    }
    // The error text can be empty here: updateRow also fails when its statement ran but did not
    // hit exactly one row, and then the message has no second line.
    const auto fail = [&]() -> std::optional<SavedSample> {
        const QString error = db.ErrorText();
        db.RollbackTrans();
        say(gsMsgNotSaved() + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error), gsMsgSaveFailTitle());
        return std::nullopt;
    };
    // From the fabric on, a failure names the page in front, with the database's words.
    const auto fabricFail = [&]() -> std::optional<SavedSample> {
        if (save.page.isEmpty()) return fail();
        const QString error = db.ErrorText();
        db.RollbackTrans();
        say(fnFabricFailText("자료저장(", save.page, error), gsMsgSaveFailTitle());
        return std::nullopt;
    };
    SavedSample out;
    if (save.newReceipt) {
        const QString date = save.header.value(QStringLiteral("RECEIPT_DATE"));
        const QString cust = save.header.value(QStringLiteral("COM_CODE"));
        // Read after BeginTrans, so the serials and the insert that uses them belong to one
        // transaction.
        const std::optional<SampleSerials> s = fnNextSampleSerials(db, date, cust);
        // The reason has been shown by fnNextSampleSerials already; going through `fail` would
        // show a second message.
        if (!s) {
            db.RollbackTrans();
            return std::nullopt;
        }
        out.serials = *s;
        // The number is fixed here once. A later save of the receipt keeps it and its serial
        // columns even if the date, customer or fabric group changes, since the header lists do
        // not contain them.
        out.smpNo = fnSmpNoCompose(date, cust, save.fabric.value(QStringLiteral("TG_CODE")), *s);
        const WrittenSampleStore serials{{"TOT_SERL", "M_SERL", "CUST_SERL", "M_CUST_SERL"},
                              {db::textValue(s->year), db::textValue(s->month), db::textValue(s->cust), db::textValue(s->monthCust)}};
        WrittenSampleStore all = *header;
        all.cols += serials.cols;
        all.vals = all.vals + serials.vals;
        if (!insertRow(db, QStringLiteral("SMP_MAIN"), {QStringLiteral("SMP_NO")}, {db::textValue(out.smpNo)}, all)) return fail();
    } else {
        out.smpNo = save.smpNo.trimmed();
        // Has to come before the update, which would overwrite another workstation's change and
        // make the comparison meaningless. Without `headerRead` the update runs unchecked.
        if (save.headerRead && !fnFormStoredAsRead(db, QStringLiteral("SMP_MAIN"), *save.headerRead)) {
            db.RollbackTrans();
            return std::nullopt;
        }
        if (!updateRow(db, QStringLiteral("SMP_MAIN"), QStringLiteral(" WHERE SMP_NO = ?"), {db::textValue(out.smpNo)}, *header))
            return fail();
        // STAT_DATE is not among the columns a screen may hand over; it is stamped here from the
        // server's clock. Style 111 writes "YYYY/MM/DD", the form the receipt date has.
        if (save.statusChanged
            && !(db.ExecuteSql(QStringLiteral("UPDATE SMP_MAIN SET STAT_DATE = CONVERT(CHAR(10), GETDATE(), 111), "
                                              "UP_DATE = GETDATE(), UP_SCODE = ? WHERE SMP_NO = ?"),
                               {db::textValue(gsUserCode), db::textValue(out.smpNo)})
                 && db.RowsAffected() == 1))
            return fail();
    }

    // The fabric: a new one takes the next serial of the whole receipt, whatever its body part.
    const QString body = save.body.trimmed();
    // toInt gives 0 for a blank or for "추가", so anything but a positive number asks for a new
    // fabric.
    int serial = save.serial.trimmed().toInt();
    const bool inFront = serial > 0; // not "추가": the fabric the screen shows
    bool stored = false;
    if (inFront) {
        if (!db.OpenLocked(QStringLiteral("SELECT SERL FROM SMP_REQ WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ?"),
                           {db::textValue(out.smpNo), db::textValue(body), db::Value(std::int64_t(serial))}))
            return fabricFail();
        // Decides between update and insert further down. With no row under this key the fabric is
        // inserted with the serial shown, unless the next test finds that it had been read from
        // the store.
        stored = !db.EOF();
        db.MClose();
    } else {
        if (!db.OpenResult(QStringLiteral("SELECT MAX(SERL) FROM SMP_REQ WHERE SMP_NO = ?"), {db::textValue(out.smpNo)}))
            return fabricFail();
        // If a receipt holds serials 1 and 2 for one body part and 3 for another, the next fabric
        // is 4. A receipt just inserted has none and starts at 1.
        serial = (db.EOF() ? 0 : db.GData(0).toInt()) + 1;
        db.MClose();
    }
    out.serial = QString::number(serial);
    // The key test tells a deleted fabric from one that was never stored under this number. When a
    // form read from an older receipt is saved as a new receipt, its read SMP_NO differs from the
    // new one, so the fabric is inserted.
    if (inFront && !stored && save.fabricRead && fabricReadAsStored(*save.fabricRead, out.smpNo, body, serial)) {
        // another workstation deleted the fabric on screen since it was read
        db.RollbackTrans();
        data::sbRefuseChangedRow();
        return std::nullopt;
    }
    if (stored && save.fabricRead && !fnFormStoredAsRead(db, QStringLiteral("SMP_REQ"), *save.fabricRead)) {
        db.RollbackTrans();
        return std::nullopt;
    }
    // Number, body part, serial: both the WHERE clause and the insert's key columns bind in this
    // order.
    const std::vector<db::Value> fk{db::textValue(out.smpNo), db::textValue(body), db::Value(std::int64_t(serial))};
    const bool fabricOk = stored
        ? updateRow(db, QStringLiteral("SMP_REQ"), QStringLiteral(" WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ?"), fk,
                    *fabric)
        : insertRow(db, QStringLiteral("SMP_REQ"),
                    {QStringLiteral("SMP_NO"), QStringLiteral("BODY_GUBUN"), QStringLiteral("SERL")}, fk, *fabric);
    if (!fabricOk) return fabricFail();
    // The comparison must come before fnComboGrid_Write, which changes the stored grid. It is made
    // only for a fabric already stored, as a new one has no earlier grid to compare. No rollback
    // follows here because combosAsRead has done it.
    if (stored && save.combos && save.combosRead && !combosAsRead(db, FabricKey{out.smpNo, body, out.serial}, *save.combosRead))
        return std::nullopt;
    if (save.combos && !fnComboGrid_Write(db, FabricKey{out.smpNo, body, out.serial}, *save.combos)) return fabricFail();
    // `out` goes back only after the commit, so the screen never shows a number or serial that was
    // rolled back.
    if (!db.CommitTrans()) return fail();
    return out;
}

std::optional<Refusal> fnSampleFabricKeyRefusal(const FabricKey& key)
{
    if (key.smpNo.trimmed().isEmpty())
        return Refusal{QStringLiteral("접수번호가 누락되었습니다. 삭제되지 않았습니다. "), QStringLiteral("접수번호 누락")};
    if (key.body.trimmed().isEmpty())
        return Refusal{QStringLiteral("부위구분이 누락되었습니다. 삭제되지 않았습니다. "), QStringLiteral("부위구분 누락")};
    // "추가" also ends here, as toInt makes it 0: a fabric not yet stored has nothing to delete.
    if (key.serial.trimmed().isEmpty() || key.serial.trimmed().toInt() <= 0)
        return Refusal{QStringLiteral("원단명이 누락되었습니다. 삭제되지 않았습니다. "), QStringLiteral("원단명 누락")};
    return std::nullopt;
}

FabricDelete fnDeleteSampleFabric(db::DbSession& db, const FabricKey& key, bool receiptToo,
                                  std::vector<FieldControlInfo>* fabricRead, const data::KeptImage* combosRead,
                                  const QString& page)
{
    if (const std::optional<Refusal> refused = fnSampleFabricKeyRefusal(key)) {
        say(refused->text, refused->title);
        return FabricDelete::Failed;
    }
    if (!db.BeginTrans()) {
        say(gsMsg(3) + QStringLiteral("\r\n") + db.ErrorText(), QStringLiteral("삭제실패"));
        return FabricDelete::Failed;
    }
    const auto fail = [&] {
        const QString error = db.ErrorText();
        db.RollbackTrans();
        say(gsMsg(3) + QStringLiteral("\r\n") + error, QStringLiteral("삭제실패"));
        return FabricDelete::Failed;
    };
    // The fabric's own delete names the page in front, with the database's words.
    const auto fabricFail = [&] {
        if (page.isEmpty()) return fail();
        const QString error = db.ErrorText();
        db.RollbackTrans();
        say(fnFabricFailText("자료삭제(", page, error), gsMsgSaveFailTitle());
        return FabricDelete::Failed;
    };
    // A null `fabricRead` or `combosRead` skips its comparison. Both run before the first DELETE,
    // while the stored rows can still be compared.
    if (fabricRead && !fnFormStoredAsRead(db, QStringLiteral("SMP_REQ"), *fabricRead)) {
        db.RollbackTrans();
        return FabricDelete::Failed;
    }
    if (combosRead && !combosAsRead(db, key, *combosRead)) return FabricDelete::Failed;
    const QString no = key.smpNo.trimmed();
    // The combinations go before the fabric they belong to, and either failure takes back both.
    if (!fnComboGrid_DeleteAll(db, key)
        || !db.ExecuteSql(QStringLiteral("DELETE FROM SMP_REQ WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ?"),
                          {db::textValue(no), db::textValue(key.body.trimmed()), db::Value(std::int64_t(key.serial.trimmed().toInt()))}))
        return fabricFail();
    FabricDelete outcome = FabricDelete::Deleted;
    if (receiptToo) {
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = ?"), {db::textValue(no)})) return fail();
        // Counted after the fabric's DELETE in the same transaction, so it no longer includes that
        // fabric: a receipt with two fabrics gives 1 and stays, one with a single fabric gives 0
        // and goes on to its own delete.
        const int left = db.EOF() ? 0 : db.GData(0).toInt();
        db.MClose();
        if (left == 0) {
            // A receipt that yarn receipts still name stays, and so does its last fabric. A count
            // that could not be read is the delete failing, told with the failure's own words.
            QString unreadCount;
            const QString held = data::fnDocumentInUse(db, QStringLiteral("SMP_MAIN"),
                                                       {{QStringLiteral("SMP_NO"), data::SqlValue::quoted(no)}}, &unreadCount);
            // Looked at before `held`, so that a failed count cannot pass for a receipt not in
            // use.
            if (!unreadCount.isEmpty()) {
                db.RollbackTrans();
                say(gsMsg(3) + QStringLiteral("\r\n") + unreadCount, QStringLiteral("삭제실패"));
                return FabricDelete::Failed;
            }
            if (!held.isEmpty()) {
                db.RollbackTrans();
                say(held, QStringLiteral("삭제실패"));
                return FabricDelete::Failed;
            }
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM SMP_MAIN WHERE SMP_NO = ?"), {db::textValue(no)})) return fail();
            outcome = FabricDelete::DeletedWithReceipt;
        }
    }
    if (!db.CommitTrans()) return fail();
    return outcome;
}

std::optional<RepeatedSample> fnRepeatSample(db::DbSession& db, const QString& oldNo, Columns header,
                                             const QString& fabricGroup, bool* cancelled)
{
    const QString old = oldNo.trimmed();
    // The reference names the first receipt of the chain, not the one repeated: repeating A gives
    // a receipt referring to A, and repeating that one gives A again. That keeps the count below
    // over the whole chain.
    QString ref = header.value(QStringLiteral("REF_SMP_NO")).trimmed();
    if (ref.isEmpty()) ref = old;
    header[QStringLiteral("REF_SMP_NO")] = ref;
    header[QStringLiteral("SMP_FREQUENCY")] = QStringLiteral("0"); // the chain's count is read below
    if (const auto r = fnSampleHeaderRefusal(header)) {
        say(r->text, r->title);
        return std::nullopt;
    }
    QString refused;
    // A trial run whose result is dropped: unfit input is refused before the user is asked and
    // before a transaction begins.
    if (!written(header, kHeaderTexts, kHeaderNumbers, refused)) {
        say(refused + QStringLiteral("\r\n") + gsMsgNotSaved(), QStringLiteral("입력오류"));
        return std::nullopt;
    }
    // The repeat inserts a new receipt: the insert's own question, as a save of a new receipt asks.
    if (platform::Dialogs::current().msgBox(gsMsg(6), platform::MB_OKCANCEL | platform::MB_QUESTION,
                                            QStringLiteral("자료입력"))
        != platform::ID_OK) {
        data::sbStatusLine(gsMsg(9));
        say(gsMsgNotSaved(), gsMsgSaveFailTitle());
        // `cancelled` may be null. It is set when the user declines and when a step inside the
        // transaction fails; the refusals before the question leave it untouched, so the screen
        // can keep its input.
        if (cancelled) *cancelled = true;
        return std::nullopt;
    }
    if (!db.BeginTrans()) {
        say(gsMsgNotSaved() + QStringLiteral("\r\n") + db.ErrorText(), gsMsgSaveFailTitle());
        return std::nullopt;
    }
    const auto fail = [&]() -> std::optional<RepeatedSample> {
        const QString error = db.ErrorText();
        db.RollbackTrans();
        say(gsMsgNotSaved() + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error), gsMsgSaveFailTitle());
        if (cancelled) *cancelled = true;
        return std::nullopt;
    };
    RepeatedSample out;
    if (!db.OpenResult(QStringLiteral("SELECT MAX(SMP_FREQUENCY) FROM SMP_MAIN WHERE REF_SMP_NO = ? OR SMP_NO = ?"),
                       {db::textValue(ref), db::textValue(ref)}))
        return fail();
    // The chain's first receipt is matched by SMP_NO, its repeats by REF_SMP_NO. With frequencies
    // 0, 1 and 2 stored, the new one gets 3.
    out.frequency = (db.EOF() ? 0 : db.GData(0).toInt()) + 1;
    db.MClose();
    header[QStringLiteral("SMP_FREQUENCY")] = QString::number(out.frequency);
    const QString date = header.value(QStringLiteral("RECEIPT_DATE"));
    const QString cust = header.value(QStringLiteral("COM_CODE"));
    const std::optional<SampleSerials> s = fnNextSampleSerials(db, date, cust);
    if (!s) {
        // A repeat that cannot be numbered fails after its question like any other: the screen
        // starts an empty new receipt.
        db.RollbackTrans();
        if (cancelled) *cancelled = true;
        return std::nullopt;
    }
    out.smpNo = fnSmpNoCompose(date, cust, fabricGroup, *s);
    // Run again to take in the frequency just counted. Dereferenced without a test because the
    // trial run accepted the same columns, and the only one changed since is now a whole number.
    WrittenSampleStore all = *written(header, kHeaderTexts, kHeaderNumbers, refused);
    all.cols += QStringList{"TOT_SERL", "M_SERL", "CUST_SERL", "M_CUST_SERL"};
    all.vals = all.vals + std::vector<db::Value>{db::textValue(s->year), db::textValue(s->month), db::textValue(s->cust), db::textValue(s->monthCust)};
    if (!insertRow(db, QStringLiteral("SMP_MAIN"), {QStringLiteral("SMP_NO")}, {db::textValue(out.smpNo)}, all)) return fail();
    // Copies from the receipt repeated, not from the chain's first. SERL and BODY_GUBUN are kept,
    // so each fabric has the same key under the new number. The two column lists match by
    // position: a column added to one must be added at the same place in the other. The marks bind
    // the new number, the user and the old number, in that order.
    if (!db.ExecuteSql(QStringLiteral(
                           "INSERT INTO SMP_REQ (SMP_NO, SERL, BODY_GUBUN, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN,\n"
                           " WIDTH, WIDTH_ETC, GYD, B_WEIGHT, A_WEIGHT, ETC_WEIGHT, COMBO_CNT, ORDER_KG, CHULHA_COM, REQUEST_DATE,\n"
                           " P_CHIMSU, PLAN_DATE, YARN_INCOME, REQUEST_NOTE, ORIGIN, UNIT_PRICE, INS_DATE, INS_SCODE)\n"
                           "SELECT ?, SERL, BODY_GUBUN, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, WIDTH, WIDTH_ETC, GYD,\n"
                           " B_WEIGHT, A_WEIGHT, ETC_WEIGHT, COMBO_CNT, ORDER_KG, CHULHA_COM, REQUEST_DATE, P_CHIMSU, PLAN_DATE,\n"
                           " YARN_INCOME, REQUEST_NOTE, ORIGIN, UNIT_PRICE, GETDATE(), ?\n"
                           " FROM SMP_REQ WHERE SMP_NO = ?"),
                       {db::textValue(out.smpNo), db::textValue(gsUserCode), db::textValue(old)}))
        return fail();
    if (!db.CommitTrans()) return fail();
    return out;
}

} // namespace samples
