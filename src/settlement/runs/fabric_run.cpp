#include "settlement/runs/fabric_run.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "app/language.h"
#include "data/settlement_period.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "fabric/shipped_kg.h"
#include "settlement/runs/dong_run.h"
#include "settlement/runs/procedure_call.h"
#include "settlement/runs/style_set.h"
#include "settlement/settlement_rules.h"

namespace settlement {

using data::Currency;
using data::Decimal;
using data::Money;

const LedgerShape& fnRoundLedger()
{
    static const LedgerShape s{"MK_MONTH_ASK_US",
                               {"PO_NO", "WS_SERL", "STEP"},
                               {"CHULGO_KG", "ASK_KG", "ASK_UNIT_PRICE", "ASK_MONEY", "ASK_TAX"},
                               "MAKE_GUBN = 'M'",
                               "COM_CODE",
                               {{"MAKE_GUBN", "'M'"}}};
    return s;
}

const LedgerShape& fnConsumeLedger()
{
    static const LedgerShape s{"MK_MONTH_CONSUME",
                               {"PO_NO", "WS_SERL", "STEP", "YARN_CODE"},
                               {"ORDER_AMT", "ORDER_LOSS", "IPGO_AMT", "CONSUME_KG", "LOSS_KG", "LOSS_RATIO"},
                               "NOT (WS_SERL = 0 AND STEP = 0)"};
    return s;
}

const LedgerShape& fnYarnLedger()
{
    static const LedgerShape s{"MK_MONTH_YARN",
                               {"PO_NO", "YARN_CODE"},
                               {"JUNWOL_KG", "IPGO_KG", "BANSONG_KG", "MIDAL_KG", "CHULGO_KG", "LOSS_KG", "LOSS_RATIO",
                                "SAMPLE_KG", "DONEOFF_KG", "WOLMAL_KG"},
                               "1 = 1",
                               "COM_CODE",
                               {{"GUBUN", "1"}},
                               {"NOTE"}};
    return s;
}

const LedgerShape& fnSampleLedger()
{
    static const LedgerShape s{"MK_MONTH_SAMPLE", {"PO_NO"}, {"SAMPLE_KG"}, "1 = 1"};
    return s;
}

namespace {

bool isWhole(const char* column) { return QLatin1String(column) == QLatin1String("WS_SERL") || QLatin1String(column) == QLatin1String("STEP"); }

// A key part as every reader forms it: numbers as whole numbers, texts trimmed.
QString keyPart(const QString& text, bool whole)
{
    return whole ? QString::number(qRound64(text.trimmed().toDouble())) : text.trimmed();
}

QString keyOf(std::initializer_list<QString> parts) { return QStringList(parts).join(QLatin1Char('|')); }

// a / b rounded once to `decimals` (0 when b is 0).
Decimal divided(const Decimal& a, const Decimal& b, int decimals)
{
    const std::optional<long long> n = a.units(6), d = b.units(6);
    if (!n || !d || *d == 0) return Decimal();
    Decimal::Int128 num = *n;
    for (int i = 0; i < decimals + 1; ++i) num *= 10; // one digit more, then rounded half away from zero
    const Decimal::Int128 q = num / *d;
    return Decimal::fromUnits(static_cast<long long>(q), decimals + 1).rounded(decimals);
}

// The rows of a query, each field's text; false with the reason in `error`.
bool readRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, std::vector<QStringList>& rows,
              QString* error)
{
    if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) {
        QStringList row;
        for (int k = 0; k < db.FieldCount(); ++k) row << db.GData(k);
        rows.push_back(row);
    }
    db.MClose();
    return true;
}

std::optional<Decimal> number(const QString& text) { return Decimal::fromValue(QVariant(text)); }

// Adds up an input of (PO_NO, YARN_CODE, kilograms) per style and yarn; `minus` books a quantity
// as leaving whatever sign it was stored with.
bool addPerYarn(const std::function<bool(std::vector<QStringList>&, QString*)>& read, const QString& po, bool minus,
                std::map<QString, Decimal>& into, QString* error)
{
    std::vector<QStringList> rows;
    if (!read(rows, error)) return false;
    for (const QStringList& r : rows) {
        if (!po.isEmpty() && r[0].trimmed() != po) continue;
        std::optional<Decimal> kg = number(r[2]);
        if (!kg) return (*error = fnWorkText({"%1 %2: 수량이 숫자가 아닙니다.", "%1 %2: số lượng không phải là số."}).arg(r[0].trimmed(), r[1].trimmed()), false);
        if (minus && kg->sign() > 0) kg = -*kg;
        into[keyOf({r[0].trimmed(), r[1].trimmed()})] += *kg;
    }
    return true;
}

struct StyleTerms {
    std::map<QString, Decimal> price, ordered; // per "WS_SERL|STEP"
    bool vat = false;
    std::map<QString, Decimal> share;          // per "WS_SERL|NAME_NO|YARN_CODE", percent
    std::map<QString, int> combinations;       // combinations per WS_SERL
    std::map<QString, Decimal> lossRatio;      // per "WS_SERL|YARN_CODE", percent
};

// The inputs of a customer's month, each as the one statement of the customer gives its rows (the
// customer's own field left out): read for the one customer, or handed out of the rows read for
// many at once.
enum class Input {
    Lots, Unbilled, StyleVat, StyleRounds, StyleShares, StyleLoss,
    Carried, Received, Returned, Shortfall, Samples, Processed, WrittenOff,
};
struct MonthReads {
    std::function<std::optional<QStringList>(QString* error)> styles;
    // `part`: the styles of a style input (a few hundred at a time)
    std::function<bool(Input, const QStringList& part, std::vector<QStringList>& rows, QString* error)> rows;
    std::function<std::optional<Decimal>(QString* error)> vat;
};

enum Bound { kFrom, kTo, kMonth, kPrevious, kFromMonth, kToMonth };
struct InputStatement {
    Input input;
    const char* columns;
    const char* from;
    const char* customer;
    QString condition; // after the customer's; a style input's ends in "PO_NO" and takes the styles
    std::vector<Bound> values;
};

const std::vector<InputStatement>& inputStatements()
{
    static const std::vector<InputStatement> all = {
        {Input::Lots, nullptr, "MK_CHULHA_LOT L", "L.COM_CODE", QStringLiteral("L.CHULHA_DATE BETWEEN ? AND ?"), {kFrom, kTo}},
        {Input::Unbilled, "YYYYMM, STD_DATE, PO_NO, WS_SERL, STEP, NOASK_KG, ASK_GUBN", "MK_NO_ASK", "COM_CODE",
         QStringLiteral("YYYYMM IN (?, ?)"), {kPrevious, kMonth}},
        {Input::StyleVat, "PO_NO, VAT_YN", "MK_JSTYLE", "COM_CODE", QStringLiteral("PO_NO"), {}},
        {Input::StyleRounds, "PO_NO, WS_SERL, STEP, UNIT_PRICE, ORDER_QTY", "MK_WS_STYLE", "COM_CODE", QStringLiteral("PO_NO"), {}},
        {Input::StyleShares, "PO_NO, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE", "MK_WS_PATTERN_SUB", "COM_CODE", QStringLiteral("PO_NO"), {}},
        {Input::StyleLoss, "PO_NO, WS_SERL, YARN_CODE, LOSS_RATIO", "MK_YARN", "COM_CODE", QStringLiteral("PO_NO"), {}},
        {Input::Carried, "PO_NO, YARN_CODE, WOLMAL_KG", "MK_MONTH_YARN", "COM_CODE", QStringLiteral("YYYYMM = ?"), {kPrevious}},
        {Input::Received, "M.PO_NO, D.YARN_CODE, D.YARN_KG",
         "MK_YARN_IPHA D INNER JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = D.IPHA_NO AND M.IPHA_DATE = D.IPHA_DATE", "M.COM_CODE",
         QStringLiteral("M.IPHA_DATE BETWEEN ? AND ?"), {kFrom, kTo}},
        {Input::Returned, "M.PO_NO, D.YARN_CODE, D.YARN_KG",
         "MK_BANSONG_SUB D INNER JOIN MK_BANSONG M ON M.PAPER_NO = D.PAPER_NO AND M.BANSONG_DATE = D.BANSONG_DATE", "M.COM_CODE",
         QStringLiteral("M.BANSONG_DATE BETWEEN ? AND ?"), {kFrom, kTo}},
        {Input::Shortfall, "PO_NO, YARN_CODE, SHORTAGE_KG", "MK_YARN_SHORT", "COM_CODE", QStringLiteral("IPHA_DATE BETWEEN ? AND ?"),
         {kFrom, kTo}},
        // An invoice's month is its date's (the invoice writer refuses a date outside it): the
        // months bound the customer's sample yarn to the period's invoices before their dates do.
        // Each line's invoice is looked up by its key (fnSampleInvoiceInPeriod).
        {Input::Samples, "S.PO_NO, S.YARN_CODE, S.YARN_KG", "MK_SMP_JUNG S", "S.COM_CODE",
         QStringLiteral("S.CHUL_YYMM BETWEEN ? AND ? AND ") + fnSampleInvoiceInPeriod(), {kFromMonth, kToMonth, kFrom, kTo}},
        {Input::Processed, "PO_NO, YARN_CODE, YARN_KG", "MK_HS_YARN_SUB", "COM_CODE", QStringLiteral("STD_DATE BETWEEN ? AND ?"),
         {kFrom, kTo}},
        {Input::WrittenOff, "PO_NO, YARN_CODE, LOSS_KG", "MK_MONTH_CONSUME", "COM_CODE",
         QStringLiteral("YYYYMM = ? AND WS_SERL = 0 AND STEP = 0"), {kMonth}},
    };
    return all;
}

const InputStatement& statementOf(Input input)
{
    for (const InputStatement& s : inputStatements())
        if (s.input == input) return s;
    Q_UNREACHABLE();
}

QStringList columnListOf(const InputStatement& s)
{
    return s.columns ? QString::fromLatin1(s.columns).split(QStringLiteral(", "))
                     : QStringList{QStringLiteral("L.PO_NO"), QStringLiteral("ISNULL(L.WS_SERL, 0)"), QStringLiteral("ISNULL(L.NAME_NO, 0)"),
                                   QStringLiteral("ISNULL(L.STEP, 0)"), fabric::fnSignedLineKg(QStringLiteral("L"))};
}

QString columnsOf(const InputStatement& s) { return columnListOf(s).join(QStringLiteral(", ")); }

QString placeholders(qsizetype n) { return QStringLiteral(" IN (") + QStringLiteral("?, ").repeated(n).chopped(2) + QLatin1Char(')'); }

bool isStyleInput(Input input)
{
    return input == Input::StyleVat || input == Input::StyleRounds || input == Input::StyleShares || input == Input::StyleLoss;
}

// The bounds of a month's statements, by Bound.
std::vector<QString> boundTexts(const QString& month, const data::SettlementPeriod& period)
{
    const QString from = period.from.toString(QStringLiteral("yyyy/MM/dd")), to = period.to.toString(QStringLiteral("yyyy/MM/dd"));
    return {from, to, month, fnPreviousMonth(month), from.left(7), to.left(7)};
}

bool isYarnMovement(Input input) { return input >= Input::Carried && input <= Input::WrittenOff; }

// The four style inputs side by side, so that one UNION ALL reads them all: seven columns (the
// input, the style, two whole numbers, a text and two numbers), each input's own columns at the
// first places of their kind and a NULL of the place's type at the others (a server matches the
// branches' types place by place). Eleven columns, one for each of the inputs' own, were half
// NULLs, and a customer's run read each of them for every row of its styles' terms.
struct StyleTermSlot {
    const char* kind;
    const char* type;
};
const std::vector<StyleTermSlot>& styleTermSlotList()
{
    static const std::vector<StyleTermSlot> all = {{"style", "VARCHAR(20)"}, {"whole", "INT"},    {"whole", "INT"},
                                                   {"text", "VARCHAR(20)"},  {"number", "FLOAT"}, {"number", "FLOAT"}};
    return all;
}

const char* styleTermKind(const QString& column)
{
    static const std::map<QString, const char*> kinds = {
        {QStringLiteral("PO_NO"), "style"},       {QStringLiteral("WS_SERL"), "whole"},        {QStringLiteral("STEP"), "whole"},
        {QStringLiteral("NAME_NO"), "whole"},     {QStringLiteral("YARN_CODE"), "text"},       {QStringLiteral("VAT_YN"), "text"},
        {QStringLiteral("UNIT_PRICE"), "number"}, {QStringLiteral("ORDER_QTY"), "number"},     {QStringLiteral("YARN_CODE_RATE"), "number"},
        {QStringLiteral("LOSS_RATIO"), "number"}};
    return kinds.at(column);
}

QStringList ownColumns(const InputStatement& s) { return QString::fromLatin1(s.columns).split(QStringLiteral(", ")); }

// The place of each of a style input's own columns, in their order.
const std::vector<int>& styleTermPlaces(const InputStatement& s)
{
    static std::map<Input, std::vector<int>> places = [] {
        std::map<Input, std::vector<int>> out;
        for (const InputStatement& one : inputStatements()) {
            if (!isStyleInput(one.input)) continue;
            std::vector<bool> taken(styleTermSlotList().size(), false);
            for (const QString& c : ownColumns(one)) {
                std::size_t at = 0;
                while (taken[at] || QLatin1String(styleTermSlotList()[at].kind) != QLatin1String(styleTermKind(c))) ++at;
                taken[at] = true;
                out[one.input].push_back(int(at));
            }
        }
        return out;
    }();
    return places.at(s.input);
}

QString styleTermSlots(const InputStatement& s)
{
    const QStringList own = ownColumns(s);
    const std::vector<int>& places = styleTermPlaces(s);
    QStringList out;
    for (std::size_t at = 0; at < styleTermSlotList().size(); ++at) {
        const auto it = std::find(places.begin(), places.end(), int(at));
        out << (it != places.end() ? own[int(it - places.begin())] : QStringLiteral("CAST(NULL AS %1)").arg(QLatin1String(styleTermSlotList()[at].type)));
    }
    return out.join(QStringLiteral(", "));
}

// A row of the side-by-side read (INPUT_NO first) as the input's own statement gives it.
QStringList fromStyleTermSlots(const InputStatement& s, const QStringList& row)
{
    QStringList out;
    for (const int at : styleTermPlaces(s)) out << row.value(at + 1);
    return out;
}

// The inputs read by rows (the lot lines, the unbilled items and the yarn's seven movements) side
// by side in one UNION ALL, as the style inputs are: four texts, three whole numbers and a
// number, each input's own columns at the first places of their kind.
const std::vector<StyleTermSlot>& rowInputSlotList()
{
    static const std::vector<StyleTermSlot> all = {{"text", "VARCHAR(20)"}, {"text", "VARCHAR(20)"}, {"text", "VARCHAR(20)"},
                                                   {"text", "VARCHAR(20)"}, {"whole", "INT"},        {"whole", "INT"},
                                                   {"whole", "INT"},        {"number", "FLOAT"}};
    return all;
}

// A kilogram column (the lot line's signed weight among them) is a number, a worksheet, a
// combination or a round a whole number, anything else a text.
const char* rowInputKind(const QString& column)
{
    if (column.contains(QLatin1String("_KG"))) return "number";
    for (const char* whole : {"WS_SERL", "NAME_NO", "STEP"})
        if (column.contains(QLatin1String(whole))) return "whole";
    return "text";
}

const std::vector<int>& rowInputPlaces(Input input)
{
    static const std::map<Input, std::vector<int>> places = [] {
        std::map<Input, std::vector<int>> out;
        for (const InputStatement& one : inputStatements()) {
            if (isStyleInput(one.input)) continue;
            std::vector<bool> taken(rowInputSlotList().size(), false);
            for (const QString& c : columnListOf(one)) {
                std::size_t at = 0;
                while (taken[at] || QLatin1String(rowInputSlotList()[at].kind) != QLatin1String(rowInputKind(c))) ++at;
                taken[at] = true;
                out[one.input].push_back(int(at));
            }
        }
        return out;
    }();
    return places.at(input);
}

QString rowInputSlots(const InputStatement& s)
{
    const QStringList own = columnListOf(s);
    const std::vector<int>& places = rowInputPlaces(s.input);
    QStringList out;
    for (std::size_t at = 0; at < rowInputSlotList().size(); ++at) {
        const auto it = std::find(places.begin(), places.end(), int(at));
        out << (it != places.end() ? own[int(it - places.begin())] : QStringLiteral("CAST(NULL AS %1)").arg(QLatin1String(rowInputSlotList()[at].type)));
    }
    return out.join(QStringLiteral(", "));
}

// The sources of the run's style set whose rows are inputs of its figures, read under the same
// conditions (the yarn carried and the unbilled items carried filtered to their nonzero rows).
constexpr unsigned kRunSourcesOfInputs =
    kFabricShipped | kCarriedUnbilled | kYarnCarried | kSampleYarnShipped | kYarnProcessed | kYarnWrittenOff;

// The inputs of the one customer: the four style inputs in one statement when the first is asked
// for, the lot lines, the unbilled items and the seven of the yarn balance in another (a run
// called for each customer in turn spent a round trip on each).
MonthReads customerReads(db::DbSession& db, const QString& month, const QString& customer, const data::SettlementPeriod& period)
{
    const std::vector<QString> texts = boundTexts(month, period);
    MonthReads reads;
    const auto statement = [customer, texts](const InputStatement& s, const QStringList& part, std::vector<db::Value>& values) {
        values.push_back(db::trimmedValue(customer));
        QString condition = s.condition;
        if (isStyleInput(s.input)) {
            condition += placeholders(part.size());
            for (const QString& po : part) values.push_back(db::trimmedValue(po));
        }
        for (Bound b : s.values) values.push_back(db::trimmedValue(texts[b]));
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4")
            .arg(columnsOf(s), QLatin1String(s.from), QLatin1String(s.customer), condition);
    };
    auto movements = std::make_shared<std::optional<std::map<Input, std::vector<QStringList>>>>();
    auto plain = std::make_shared<std::map<Input, std::vector<QStringList>>>();
    // the four terms of a part of the styles, read together when the first is asked for
    auto terms = std::make_shared<std::pair<QStringList, std::map<Input, std::vector<QStringList>>>>();
    auto termsRead = std::make_shared<bool>(false);
    reads.rows = [&db, statement, movements, plain, terms, termsRead](Input input, const QStringList& part, std::vector<QStringList>& rows,
                                                               QString* error) {
        std::vector<db::Value> values;
        if (isStyleInput(input)) {
            if (!*termsRead || terms->first != part) {
                QStringList selects;
                for (const InputStatement& s : inputStatements())
                    if (isStyleInput(s.input)) {
                        const QString one = statement(s, part, values);
                        selects << QStringLiteral("SELECT %1 AS INPUT_NO, %2%3")
                                       .arg(int(s.input))
                                       .arg(styleTermSlots(s), one.mid(one.indexOf(QStringLiteral(" FROM "))));
                    }
                std::vector<QStringList> all;
                if (!readRows(db, selects.join(QStringLiteral(" UNION ALL ")), values, all, error)) return false;
                *termsRead = true;
                terms->first = part;
                terms->second.clear();
                for (const QStringList& r : all) {
                    const Input of = Input(r[0].trimmed().toInt());
                    terms->second[of].push_back(fromStyleTermSlots(statementOf(of), r));
                }
            }
            const auto own = terms->second.find(input);
            if (own != terms->second.end()) rows.insert(rows.end(), own->second.begin(), own->second.end());
            return true;
        }
        if (!*movements) {
            // the lot lines, the unbilled items and the yarn's movements, for the style set and the
            // figures alike, read together side by side (rowInputPlaces)
            QStringList selects;
            for (const InputStatement& s : inputStatements())
                if (!isStyleInput(s.input)) {
                    const QString one = statement(s, {}, values);
                    selects << QStringLiteral("SELECT %1 AS INPUT_NO, %2%3")
                                   .arg(int(s.input))
                                   .arg(rowInputSlots(s), one.mid(one.indexOf(QStringLiteral(" FROM "))));
                }
            std::vector<QStringList> all;
            if (!readRows(db, selects.join(QStringLiteral(" UNION ALL ")), values, all, error)) return false;
            movements->emplace();
            for (const QStringList& r : all) {
                const Input of = Input(r[0].trimmed().toInt());
                QStringList own;
                for (const int at : rowInputPlaces(of)) own << r.value(at + 1);
                (isYarnMovement(of) ? (**movements)[of] : (*plain)[of]).push_back(std::move(own));
            }
        }
        if (!isYarnMovement(input)) {
            const auto read = plain->find(input);
            if (read != plain->end()) rows.insert(rows.end(), read->second.begin(), read->second.end());
            return true;
        }
        const auto own = (*movements)->find(input);
        if (own != (*movements)->end()) rows.insert(rows.end(), own->second.begin(), own->second.end());
        return true;
    };
    // The style set: the styles of the rows the run reads for its figures anyway (the lot lines,
    // the unbilled items carried, the yarn carried, the sample yarn, the processing slips and the
    // write-offs, each under the set's own condition), with one union of the sources it reads no
    // rows of. Read so, a customer's run visits each of those tables once.
    const auto rowsOf = reads.rows;
    const QString previous = fnPreviousMonth(month);
    reads.styles = [&db, month, previous, customer, period, rowsOf](QString* error) -> std::optional<QStringList> {
        const std::optional<QStringList> rest =
            fnMonthStyleSet(db, month, customer, period.from, period.to, kRunSources & ~kRunSourcesOfInputs, error);
        if (!rest) return std::nullopt;
        // the styles as the set's union compares them: blind to case and trailing blanks
        std::map<QString, QString> found;
        const auto add = [&found](const QString& text) {
            const QString po = text.trimmed();
            if (po.isEmpty()) return;
            QString& kept = found[fnCustomerKey(po)];
            if (kept.isEmpty() || po < kept) kept = po;
        };
        for (const QString& po : *rest) add(po);
        const auto nonZero = [](const QString& text) { return text.trimmed().toDouble() != 0; };
        std::vector<QStringList> rows;
        if (!rowsOf(Input::Lots, {}, rows, error)) return std::nullopt;
        for (const QStringList& r : rows) add(r[0]);
        rows.clear();
        if (!rowsOf(Input::Unbilled, {}, rows, error)) return std::nullopt;
        for (const QStringList& r : rows)
            if (r[0].trimmed() == previous && nonZero(r[5])) add(r[2]);
        for (const Input input : {Input::Carried, Input::Samples, Input::Processed, Input::WrittenOff}) {
            rows.clear();
            if (!rowsOf(input, {}, rows, error)) return std::nullopt;
            for (const QStringList& r : rows)
                if (input != Input::Carried || nonZero(r[2])) add(r[0]);
        }
        QStringList out;
        for (const auto& [key, po] : found) out << po;
        return out;
    };
    reads.vat = [&db, month](QString* error) { return fnVatRateOf(db, month, false, error); };
    return reads;
}

// The terms of every style of the set, read in one statement per table (the set goes in as
// bound values, a few hundred at a time).
bool readStyleTerms(const MonthReads& reads, const QStringList& styles, std::map<QString, StyleTerms>& terms, QString* error)
{
    const auto isYes = [](const QString& text) { return text.trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0; };
    for (int at = 0; at < styles.size(); at += 200) {
        const QStringList part = styles.mid(at, 200);
        std::vector<QStringList> rows;
        if (!reads.rows(Input::StyleVat, part, rows, error)) return false;
        for (const QStringList& r : rows) terms[r[0].trimmed()].vat = isYes(r[1]);
        rows.clear();
        if (!reads.rows(Input::StyleRounds, part, rows, error)) return false;
        for (const QStringList& r : rows) {
            StyleTerms& t = terms[r[0].trimmed()];
            const QString key = keyOf({keyPart(r[1], true), keyPart(r[2], true)});
            const std::optional<Decimal> price = number(r[3]), qty = number(r[4]);
            if (!price || !qty) return (*error = r[0].trimmed() + fnWorkText({": 단가를 읽지 못하였습니다.", ": không đọc được đơn giá."}), false);
            t.price[key] = *price;
            t.ordered[key] = *qty;
        }
        rows.clear();
        if (!reads.rows(Input::StyleShares, part, rows, error)) return false;
        std::set<QString> combos;
        for (const QStringList& r : rows) {
            StyleTerms& t = terms[r[0].trimmed()];
            const std::optional<Decimal> rate = number(r[4]);
            if (!rate) return (*error = r[0].trimmed() + fnWorkText({": 혼합율을 읽지 못하였습니다.", ": không đọc được tỷ lệ pha trộn."}), false);
            const QString ws = keyPart(r[1], true), name = keyPart(r[2], true);
            t.share[keyOf({ws, name, r[3].trimmed()})] += *rate;
            if (combos.insert(keyOf({r[0].trimmed(), ws, name})).second) ++t.combinations[ws];
        }
        rows.clear();
        if (!reads.rows(Input::StyleLoss, part, rows, error)) return false;
        for (const QStringList& r : rows) {
            const std::optional<Decimal> ratio = number(r[3]);
            if (!ratio) return (*error = r[0].trimmed() + fnWorkText({": LOSS율을 읽지 못하였습니다.", ": không đọc được tỷ lệ LOSS."}), false);
            terms[r[0].trimmed()].lossRatio[keyOf({keyPart(r[1], true), r[2].trimmed()})] = *ratio;
        }
    }
    return true;
}

const Decimal kPercent = Decimal::fromUnits(1, 2); // x 0.01

} // namespace

namespace {

// The figures of month `m` of a customer (one style when `p` is not empty) in its period, from the
// inputs `reads` gives of it.
std::optional<FabricMonth> formMonth(const QString& m, const QString& p, const MonthReads& reads, QString* error)
{
    const QString prev = fnPreviousMonth(m);
    QStringList styles;
    if (p.isEmpty()) {
        const std::optional<QStringList> set = reads.styles(error);
        if (!set) return std::nullopt;
        styles = *set;
    } else {
        styles << p;
    }
    const std::set<QString> inSet(styles.begin(), styles.end());
    const auto wanted = [&](const QString& text) { return inSet.count(text.trimmed()) > 0; };

    // the period's lot lines, per order round and combination
    std::vector<QStringList> rows;
    if (!reads.rows(Input::Lots, {}, rows, error)) return std::nullopt;
    std::map<QString, Decimal> shipped;                      // PO|WS|STEP
    std::map<QString, std::map<QString, Decimal>> lineKg;    // PO -> WS|NAME|STEP
    for (const QStringList& r : rows) {
        if (!wanted(r[0])) continue;
        const std::optional<Decimal> kg = number(r[4]);
        if (!kg) return (*error = r[0].trimmed() + fnWorkText({": 출고량이 숫자가 아닙니다.", ": lượng xuất kho không phải là số."}), std::nullopt);
        const QString ws = keyPart(r[1], true), name = keyPart(r[2], true), step = keyPart(r[3], true);
        shipped[keyOf({r[0].trimmed(), ws, step})] += *kg;
        lineKg[r[0].trimmed()][keyOf({ws, name, step})] += *kg;
    }

    // unbilled items: the latest cut-off date of each month stands for the month's end
    rows.clear();
    if (!reads.rows(Input::Unbilled, {}, rows, error)) return std::nullopt;
    std::map<QString, QString> latest;
    for (const QStringList& r : rows) latest[r[0].trimmed()] = std::max(latest[r[0].trimmed()], r[1].trimmed());
    std::map<QString, Decimal> carried, monthEnd, freeKg;
    for (const QStringList& r : rows) {
        if (r[1].trimmed() != latest[r[0].trimmed()] || !wanted(r[2])) continue;
        const std::optional<Decimal> kg = number(r[5]);
        if (!kg) return (*error = r[2].trimmed() + fnWorkText(kUnbilledNotNumberText), std::nullopt);
        const QString key = keyOf({r[2].trimmed(), keyPart(r[3], true), keyPart(r[4], true)});
        const bool isFree = r[6].trimmed() == QLatin1String("1");
        if (r[0].trimmed() == prev) {
            if (!isFree) carried[key] += *kg;
        } else {
            (isFree ? freeKg : monthEnd)[key] += *kg;
        }
    }

    const std::optional<Decimal> vat = reads.vat(error);
    if (!vat) return std::nullopt;

    FabricMonth out;
    std::map<QString, Decimal> used, loss; // PO|YARN
    std::map<QString, StyleTerms> styleTerms;
    if (!readStyleTerms(reads, styles, styleTerms, error)) return std::nullopt;
    for (const QString& style : styles) {
        StyleTerms& t = styleTerms[style];

        // the order rounds
        std::set<QString> rounds;
        for (const auto* figures : {&shipped, &carried, &monthEnd, &freeKg})
            for (const auto& [key, kg] : *figures)
                if (key.startsWith(style + QLatin1Char('|'))) rounds.insert(key);
        for (const QString& key : rounds) {
            const Decimal ship = shipped[key], billed = carried[key] + ship - monthEnd[key] - freeKg[key];
            if (ship.isZero() && billed.isZero() && carried[key].isZero() && monthEnd[key].isZero() && freeKg[key].isZero())
                continue;
            const QString round = key.section(QLatin1Char('|'), 1);
            const Decimal price = t.price[round];
            const std::optional<Money> money = Money::of(billed.rounded(2) * price, Currency::USD);
            if (!money) return (*error = style + fnWorkText(kTooLargeText), std::nullopt);
            const Money tax = t.vat ? *Money::of(money->value() * *vat, Currency::USD) : Money{0, Currency::USD};
            out.rounds[key] = {ship.rounded(2), billed.rounded(2), price.rounded(2), money->value(), tax.value()};
        }

        // the yarn used by the shipped fabric, per order round and yarn
        std::map<QString, Decimal> consumed; // WS|STEP|YARN, exact
        std::map<QString, QString> roundOfWs;
        for (const auto& [line, kg] : lineKg[style]) {
            const QStringList k = line.split(QLatin1Char('|')); // WS, NAME, STEP
            const QString prefix = keyOf({k[0], k[1]}) + QLatin1Char('|');
            for (auto it = t.share.lower_bound(prefix); it != t.share.end() && it->first.startsWith(prefix); ++it)
                consumed[keyOf({k[0], k[2], it->first.section(QLatin1Char('|'), 2)})] += kg * it->second * kPercent;
        }
        for (const auto& [key, exact] : consumed) {
            const QStringList k = key.split(QLatin1Char('|')); // WS, STEP, YARN
            const Decimal ratio = t.lossRatio[keyOf({k[0], k[2]})];
            const Decimal use = exact.rounded(2), lost = (use * ratio * kPercent).rounded(2);
            // the ordered kilograms of the yarn: the round's order times the yarn's mean share over
            // the worksheet's combinations
            Decimal shares;
            for (const auto& [sk, rate] : t.share)
                if (sk.section(QLatin1Char('|'), 0, 0) == k[0] && sk.section(QLatin1Char('|'), 2) == k[2]) shares += rate;
            const int n = std::max(1, t.combinations[k[0]]);
            const Decimal orderAmt = divided(t.ordered[keyOf({k[0], k[1]})] * shares * kPercent, Decimal(n), 2);
            out.consume[keyOf({style, k[0], k[1], k[2]})] = {orderAmt, (orderAmt * ratio * kPercent).rounded(2), Decimal(), use,
                                                             lost, ratio.rounded(2)};
            used[keyOf({style, k[2]})] += use;
            loss[keyOf({style, k[2]})] += lost;
        }
    }

    // the yarn balance per style and yarn
    std::map<QString, Decimal> junwol, received, returned, shortfall, samples, doneoff, lossLines;
    const QString pf = p; // every read below is of the customer's month; a style run keeps its own
    const auto input = [&reads](Input which) {
        return [&reads, which](std::vector<QStringList>& rows, QString* error) { return reads.rows(which, {}, rows, error); };
    };
    if (!addPerYarn(input(Input::Carried), pf, false, junwol, error) || !addPerYarn(input(Input::Received), pf, false, received, error)
        || !addPerYarn(input(Input::Returned), pf, true, returned, error)
        || !addPerYarn(input(Input::Shortfall), pf, true, shortfall, error)
        || !addPerYarn(input(Input::Samples), pf, false, samples, error)
        || !addPerYarn(input(Input::Processed), pf, false, doneoff, error)
        || !addPerYarn(input(Input::WrittenOff), pf, false, lossLines, error))
        return std::nullopt;
    std::set<QString> yarnKeys;
    for (const auto* figures : {&junwol, &received, &returned, &shortfall, &samples, &doneoff, &lossLines, &used, &loss})
        for (const auto& [key, kg] : *figures)
            if (wanted(key.section(QLatin1Char('|'), 0, 0))) yarnKeys.insert(key);
    std::map<QString, Decimal> samplePerStyle;
    for (const QString& key : yarnKeys) {
        const Decimal in = junwol[key].rounded(2), got = received[key].rounded(2), back = returned[key].rounded(2),
                      shortKg = shortfall[key].rounded(2), use = used[key], lost = loss[key] + lossLines[key].rounded(2),
                      smp = samples[key].rounded(2), off = doneoff[key].rounded(2);
        const Decimal end = in + got + back + shortKg - use - lost - smp - off;
        const std::vector<Decimal> values{in, got, back, shortKg, use, lost, divided(lost * Decimal(100), use, 2), smp, off, end};
        if (std::all_of(values.begin(), values.end(), [](const Decimal& d) { return d.isZero(); })) continue;
        out.yarn[key] = values;
        samplePerStyle[key.section(QLatin1Char('|'), 0, 0)] += smp;
    }
    for (const auto& [style, kg] : samplePerStyle)
        if (!kg.isZero()) out.samples[style] = {kg};
    return out;
}

// The customer's period of month "YYYY/MM" by its closing terms `terms` (null: they could not be
// read, `why`); nullopt with the reason.
std::optional<data::SettlementPeriod> periodOf(const QString& month, const QString& customer, const data::ClosingTerms* terms,
                                               const QString& why, QString* error)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid() || customer.isEmpty()) return (*error = fnWorkText({"정산월과 거래처를 확인하십시오.", "Hãy kiểm tra tháng quyết toán và khách hàng."}), std::nullopt);
    if (!terms) return (*error = fnWorkText({"거래처 마감조건을 읽지 못하였습니다: ", "Không đọc được điều kiện khóa sổ của khách hàng: "}) + why, std::nullopt);
    return data::fnSettlementPeriod(first.year(), first.month(), *terms);
}

std::optional<data::SettlementPeriod> periodOf(db::DbSession& db, const QString& month, const QString& customer, QString* error)
{
    data::ClosingTerms terms;
    const bool read = customer.isEmpty() || data::fnReadClosingTerms(db, customer, terms);
    return periodOf(month, customer, read ? &terms : nullptr, read ? QString() : db.ErrorText(), error);
}

// The inputs of the customers of one period, each read once for all of them (a hundred customers
// and two hundred styles a statement) and handed out per customer; a read that failed fails each
// customer's run where its own read would have.
class PeriodReads {
public:
    PeriodReads(db::DbSession& db, const QString& month, const data::SettlementPeriod& period, const QStringList& customers,
                const std::optional<Decimal>& vat, const QString& vatError, bool withWriteOffs = true)
        : vat_(vat), vatError_(vatError)
    {
        QString error;
        const std::optional<std::map<QString, QStringList>> sets =
            fnMonthStyleSets(db, month, customers, period.from, period.to, kRunSources, &error);
        if (!sets) {
            stylesError_ = error;
            return;
        }
        sets_ = *sets;
        QStringList styles;
        {
            std::set<QString> all;
            for (const auto& [key, set] : sets_) all.insert(set.begin(), set.end());
            styles = QStringList(all.begin(), all.end());
        }
        const std::vector<QString> texts = boundTexts(month, period);
        std::set<QString> keys;
        for (const QString& c : customers) keys.insert(fnCustomerKey(c));
        for (const InputStatement& s : inputStatements()) {
            if (s.input == Input::WrittenOff && !withWriteOffs) continue;
            // The lot lines and the styles' terms are read without naming the customers: the
            // period's lines are found by date and the terms by style, and on a server a list of
            // customers would be compared with every row under the case-blind collation, which
            // costs more than the few rows of customers not asked for. The other inputs are found
            // by customer.
            const bool named = s.input != Input::Lots && !isStyleInput(s.input);
            for (qsizetype at = 0; at < customers.size(); at += named ? 100 : customers.size()) {
                const QStringList who = customers.mid(at, 100);
                const bool perStyle = isStyleInput(s.input);
                for (qsizetype st = 0; st < (perStyle ? styles.size() : 1); st += 200) {
                    const QStringList part = perStyle ? styles.mid(st, 200) : QStringList();
                    std::vector<db::Value> values;
                    if (named)
                        for (const QString& c : who) values.push_back(db::trimmedValue(c));
                    QString condition = s.condition;
                    if (perStyle) {
                        condition += placeholders(part.size());
                        for (const QString& po : part) values.push_back(db::trimmedValue(po));
                    }
                    for (Bound b : s.values) values.push_back(db::trimmedValue(texts[b]));
                    const QString among = named ? QLatin1String(s.customer) + placeholders(who.size()) + QStringLiteral(" AND ") : QString();
                    std::vector<QStringList> rows;
                    if (!readRows(db,
                                  QStringLiteral("SELECT %3, %1 FROM %2 WHERE %4%5")
                                      .arg(columnsOf(s), QLatin1String(s.from), QLatin1String(s.customer), among, condition),
                                  values, rows, &error)) {
                        failed_[s.input] = error;
                        break;
                    }
                    std::map<QString, std::vector<QStringList>>& mine = rows_[s.input];
                    for (QStringList& r : rows) {
                        const QString key = fnCustomerKey(r.takeFirst());
                        if (keys.count(key)) mine[key].push_back(std::move(r));
                    }
                }
                if (failed_.count(s.input)) break;
            }
        }
    }

    MonthReads of(const QString& customer) const
    {
        const QString key = fnCustomerKey(customer);
        MonthReads reads;
        reads.styles = [this, key](QString* error) -> std::optional<QStringList> {
            if (!stylesError_.isEmpty()) return (*error = stylesError_, std::nullopt);
            const auto it = sets_.find(key);
            return it == sets_.end() ? QStringList() : it->second;
        };
        reads.rows = [this, key](Input input, const QStringList& part, std::vector<QStringList>& rows, QString* error) {
            if (const auto f = failed_.find(input); f != failed_.end()) return (*error = f->second, false);
            const auto byInput = rows_.find(input);
            if (byInput == rows_.end()) return true;
            const auto own = byInput->second.find(key);
            if (own == byInput->second.end()) return true;
            if (!isStyleInput(input)) {
                rows.insert(rows.end(), own->second.begin(), own->second.end());
                return true;
            }
            // the styles compare as the codes do
            std::set<QString> asked;
            for (const QString& po : part) asked.insert(po.trimmed().toUpper());
            for (const QStringList& r : own->second)
                if (asked.count(r[0].trimmed().toUpper())) rows.push_back(r);
            return true;
        };
        reads.vat = [this](QString* error) -> std::optional<Decimal> {
            if (!vat_) *error = vatError_;
            return vat_;
        };
        return reads;
    }

private:
    std::optional<Decimal> vat_;
    QString vatError_, stylesError_;
    std::map<QString, QStringList> sets_;
    std::map<Input, QString> failed_;
    std::map<Input, std::map<QString, std::vector<QStringList>>> rows_;
};

} // namespace

std::optional<FabricMonth> fnComputeFabricMonth(db::DbSession& db, const QString& month, const QString& customer,
                                                const QString& po, QString* error)
{
    const QString m = month.trimmed(), c = customer.trimmed();
    const std::optional<data::SettlementPeriod> period = periodOf(db, m, c, error);
    if (!period) return std::nullopt;
    return formMonth(m, po.trimmed(), customerReads(db, m, c, *period), error);
}

namespace {

// fnComputeFabricMonth with the customer's terms and the month's VAT as `rules` read them.
std::optional<FabricMonth> computeFabricMonth(db::DbSession& db, const QString& m, const QString& c, const QString& po,
                                              const MonthRules& rules, QString* error)
{
    const std::optional<data::SettlementPeriod> period = periodOf(m, c, &rules.terms, QString(), error);
    if (!period) return std::nullopt;
    MonthReads reads = customerReads(db, m, c, *period);
    reads.vat = [&rules](QString* why) { return rules.vat(why); };
    return formMonth(m, po.trimmed(), reads, error);
}

} // namespace

namespace {

// The months of `customers` as fnComputeFabricMonths forms them, each over the days of its period
// up to `upTo` (before its end: the moves dated in the days left, the month's write-off loss lines,
// booked as the month closes and on no day, left out; after it: the moves of the days after too).
std::vector<FormedMonth> formMonths(db::DbSession& db, const QString& month, const QStringList& customers, const std::optional<QDate>& upTo)
{
    const QString m = month.trimmed();
    std::vector<FormedMonth> out(std::size_t(customers.size()));
    // the customers by their periods, their terms read together
    std::map<std::pair<QDate, QDate>, std::vector<qsizetype>> byPeriod;
    std::map<QString, data::ClosingTerms> terms;
    const bool termsRead = data::fnReadClosingTermsOf(db, customers, terms);
    const QString termsError = termsRead ? QString() : db.ErrorText();
    for (qsizetype i = 0; i < customers.size(); ++i) {
        const std::optional<data::SettlementPeriod> period =
            periodOf(m, customers[i].trimmed(), termsRead ? &terms[customers[i].trimmed().toUpper()] : nullptr, termsError,
                     &out[std::size_t(i)].error);
        if (period) byPeriod[{period->from, period->to}].push_back(i);
    }
    if (byPeriod.empty()) return out;
    QString vatError;
    const std::optional<Decimal> vat = fnVatRateOf(db, m, false, &vatError);
    for (const auto& [bounds, members] : byPeriod) {
        data::SettlementPeriod period;
        period.from = bounds.first;
        period.to = bounds.second;
        const bool whole = !upTo || *upTo >= period.to;
        if (upTo) period.to = *upTo; // cut short, or carried on past its end

        QStringList who;
        for (qsizetype i : members) who << customers[i].trimmed();
        const PeriodReads reads(db, m, period, who, vat, vatError, whole);
        for (qsizetype i : members) {
            FormedMonth& f = out[std::size_t(i)];
            f.figures = formMonth(m, QString(), reads.of(customers[i].trimmed()), &f.error);
        }
    }
    return out;
}

} // namespace

std::vector<FormedMonth> fnComputeFabricMonths(db::DbSession& db, const QString& month, const QStringList& customers)
{
    return formMonths(db, month, customers, std::nullopt);
}

std::vector<FormedMonth> fnComputeFabricMonthsUpTo(db::DbSession& db, const QString& month, const QStringList& customers, const QDate& upTo)
{
    return formMonths(db, month, customers, upTo);
}

namespace {

// A stored row of `shape` read as its columns (the keys, then the figures, from field `from` on)
// into `out`; false with `error` for a figure that is not a number.
bool addLedgerRow(const LedgerShape& shape, const QStringList& r, int from, LedgerRows& out, QString* error)
{
    QStringList key;
    const int nk = int(shape.keys.size());
    for (int k = 0; k < nk; ++k) key << keyPart(r[from + k], isWhole(shape.keys[k]));
    std::vector<Decimal> figures;
    for (int v = from + nk; v < r.size(); ++v) {
        const std::optional<Decimal> d = number(r[v]);
        if (!d) return (*error = QLatin1String(shape.table) + fnWorkText({": 숫자가 아닌 값 ", ": giá trị không phải là số "}) + r[v], false);
        figures.push_back(*d);
    }
    out[key.join(QLatin1Char('|'))] = figures;
    return true;
}

QString ledgerColumns(const LedgerShape& shape)
{
    QStringList columns;
    for (const char* k : shape.keys) columns << QLatin1String(k);
    for (const char* v : shape.values) columns << QLatin1String(v);
    return columns.join(QStringLiteral(", "));
}

} // namespace

std::optional<LedgerRows> fnReadLedger(db::DbSession& db, const LedgerShape& shape, const QString& month,
                                       const QString& customer, const QString& po, QString* error)
{
    std::vector<db::Value> values{db::trimmedValue(month), db::trimmedValue(customer)};
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE YYYYMM = ? AND %4 = ? AND %3")
                      .arg(ledgerColumns(shape), QLatin1String(shape.table), QLatin1String(shape.own), QLatin1String(shape.owner));
    if (!po.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND PO_NO = ?");
        values.push_back(db::trimmedValue(po));
    }
    std::vector<QStringList> rows;
    if (!readRows(db, sql, values, rows, error)) return std::nullopt;
    LedgerRows out;
    for (const QStringList& r : rows)
        if (!addLedgerRow(shape, r, 0, out, error)) return std::nullopt;
    return out;
}

std::optional<std::map<QString, LedgerRows>> fnReadMonthLedgers(db::DbSession& db, const LedgerShape& shape, const QString& month,
                                                                QString* error)
{
    const QString sql = QStringLiteral("SELECT %4, %1 FROM %2 WHERE YYYYMM = ? AND %3")
                            .arg(ledgerColumns(shape), QLatin1String(shape.table), QLatin1String(shape.own), QLatin1String(shape.owner));
    std::vector<QStringList> rows;
    if (!readRows(db, sql, {db::trimmedValue(month)}, rows, error)) return std::nullopt;
    std::map<QString, LedgerRows> out;
    for (const QStringList& r : rows)
        if (!addLedgerRow(shape, r, 1, out[r[0].trimmed().toUpper()], error)) return std::nullopt;
    return out;
}

namespace {

using Statements = std::vector<std::pair<QString, std::vector<db::Value>>>;

// The statements that replace the run's own rows of a ledger (fnReplaceLedger), added to `out`;
// the kept columns are read here, before any of them runs.
using KeptRows = std::map<QString, QStringList>; // the kept columns of a ledger's rows, by key

QStringList keyColumnsOf(const LedgerShape& shape)
{
    QStringList out;
    for (const char* k : shape.keys) out << QLatin1String(k);
    return out;
}

QStringList keptColumnsOf(const LedgerShape& shape)
{
    QStringList out;
    for (const char* k : shape.kept) out << QLatin1String(k);
    return out;
}

// A stored row's kept columns (after the key columns from field `from` on) into `kept`.
void addKeptRow(const LedgerShape& shape, const QStringList& r, int from, KeptRows& kept)
{
    QStringList key;
    for (std::size_t k = 0; k < shape.keys.size(); ++k) key << keyPart(r[from + int(k)], isWhole(shape.keys[k]));
    kept[key.join(QLatin1Char('|'))] = r.mid(from + int(shape.keys.size()));
}

// The kept columns of the run's own rows of a ledger of a month, every owner's, per owner as the
// codes compare.
std::optional<std::map<QString, KeptRows>> monthKeptRows(db::DbSession& db, const LedgerShape& shape, const QString& month, QString* error)
{
    std::vector<QStringList> stored;
    if (!readRows(db,
                  QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE YYYYMM = ? AND %5")
                      .arg(QLatin1String(shape.owner), keyColumnsOf(shape).join(QStringLiteral(", ")), keptColumnsOf(shape).join(QStringLiteral(", ")),
                           QLatin1String(shape.table), QLatin1String(shape.own)),
                  {db::trimmedValue(month)}, stored, error))
        return std::nullopt;
    std::map<QString, KeptRows> out;
    for (const QStringList& r : stored) addKeptRow(shape, r, 1, out[fnCustomerKey(r[0])]);
    return out;
}

// `preRead`: the kept columns of the owner's rows read before (null: read here).
bool ledgerWrites(db::DbSession& db, const LedgerShape& shape, const QString& month, const QString& owner, const QString& po,
                  const LedgerRows& rows, const QString& userCode, Statements& out, QString* error, const KeptRows* preRead = nullptr)
{
    std::vector<db::Value> where{db::trimmedValue(month), db::trimmedValue(owner)};
    QString condition = QStringLiteral(" WHERE YYYYMM = ? AND %1 = ? AND %2").arg(QLatin1String(shape.owner), QLatin1String(shape.own));
    if (!po.trimmed().isEmpty()) {
        condition += QStringLiteral(" AND PO_NO = ?");
        where.push_back(db::trimmedValue(po));
    }
    const QStringList keyColumns = keyColumnsOf(shape);
    // what a person typed on a row stays with it
    KeptRows readKept;
    if (!shape.kept.empty() && !preRead) {
        std::vector<QStringList> stored;
        if (!readRows(db, QStringLiteral("SELECT %1, %2 FROM %3").arg(keyColumns.join(QStringLiteral(", ")), keptColumnsOf(shape).join(QStringLiteral(", ")),
                                                                  QLatin1String(shape.table)) + condition,
                      where, stored, error))
            return false;
        for (const QStringList& r : stored) addKeptRow(shape, r, 0, readKept);
    }
    const KeptRows& kept = preRead ? *preRead : readKept;
    out.emplace_back(QStringLiteral("DELETE FROM ") + QLatin1String(shape.table) + condition, where);
    QStringList columns{QStringLiteral("YYYYMM"), QLatin1String(shape.owner)};
    columns << keyColumns;
    for (const char* v : shape.values) columns << QLatin1String(v);
    for (const char* k : shape.kept) columns << QLatin1String(k);
    columns << QStringLiteral("INS_SCODE");
    QStringList fixedColumns, fixedValues;
    for (const auto& [column, value] : shape.fixed) {
        fixedColumns << QLatin1String(column);
        fixedValues << QLatin1String(value);
    }
    // many rows a statement: a month of a customer is a few hundred rows
    const QString head = QStringLiteral("INSERT INTO %1 (%2, %3INS_DATE) VALUES ")
                             .arg(QLatin1String(shape.table), columns.join(QStringLiteral(", ")),
                                  fixedColumns.isEmpty() ? QString() : fixedColumns.join(QStringLiteral(", ")) + QStringLiteral(", "));
    const QString one = QStringLiteral("(") + QStringLiteral("?, ").repeated(columns.size())
        + (fixedValues.isEmpty() ? QString() : fixedValues.join(QStringLiteral(", ")) + QStringLiteral(", ")) + QStringLiteral("GETDATE())");
    std::vector<db::Value> v;
    QStringList tuples;
    const auto flush = [&] {
        if (!tuples.isEmpty()) out.emplace_back(head + tuples.join(QStringLiteral(", ")), std::move(v));
        tuples.clear();
        v.clear();
    };
    for (const auto& [key, figures] : rows) {
        v.push_back(db::trimmedValue(month));
        v.push_back(db::trimmedValue(owner));
        const QStringList k = key.split(QLatin1Char('|'));
        for (std::size_t i = 0; i < shape.keys.size(); ++i)
            v.push_back(isWhole(shape.keys[i]) ? db::Value(std::int64_t(k[int(i)].toLongLong())) : db::trimmedValue(k[int(i)]));
        for (const Decimal& d : figures) v.push_back(db::trimmedValue(d.text(2)));
        const auto typed = kept.find(key);
        for (std::size_t i = 0; i < shape.kept.size(); ++i) {
            const QString text = typed == kept.end() ? QString() : typed->second.value(int(i));
            v.push_back(text.isEmpty() ? db::Value() : db::Value(text.toStdString()));
        }
        v.push_back(db::trimmedValue(userCode.left(8)));
        tuples << one;
        if (tuples.size() == 40) flush();
    }
    flush();
    return true;
}

// The statements run as one unit: on a server sent together, one round trip for them all.
bool runAll(db::DbSession& db, const Statements& statements, QString* error)
{
    return statements.empty() || db.ExecuteEach(statements) < 0 || (*error = db.ErrorText(), false);
}

} // namespace

bool fnReplaceLedger(db::DbSession& db, const LedgerShape& shape, const QString& month, const QString& owner, const QString& po,
                     const LedgerRows& rows, const QString& userCode, QString* error)
{
    Statements statements;
    return ledgerWrites(db, shape, month, owner, po, rows, userCode, statements, error) && runAll(db, statements, error);
}

bool fnRunFabricMonth(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                      const QString& userCode, bool withRounds, QString* error)
{
    // the closing, the terms and the VAT in one read
    const std::optional<MonthRules> rules = fnReadMonthRules(db, month.trimmed(), customer.trimmed(), error);
    if (!rules) return false;
    if (rules->closed) return (*error = QStringLiteral("%1 %2: 정산 마감된 자료 입니다. ").arg(month.trimmed(), customer.trimmed()), false);
    const std::optional<FabricMonth> figures = computeFabricMonth(db, month.trimmed(), customer.trimmed(), po, *rules, error);
    if (!figures) return false;
    // the four ledgers' writes sent together
    Statements writes;
    if (withRounds && !ledgerWrites(db, fnRoundLedger(), month, customer, po, figures->rounds, userCode, writes, error)) return false;
    return ledgerWrites(db, fnConsumeLedger(), month, customer, po, figures->consume, userCode, writes, error)
        && ledgerWrites(db, fnYarnLedger(), month, customer, po, figures->yarn, userCode, writes, error)
        && ledgerWrites(db, fnSampleLedger(), month, customer, po, figures->samples, userCode, writes, error)
        && runAll(db, writes, error);
}

bool fnRunFabricMonths(db::DbSession& db, const QString& month, const QStringList& customers, const QString& userCode, bool withRounds,
                       QString* error)
{
    const QString m = month.trimmed();
    const std::optional<std::set<QString>> closed = fnMonthClosedCustomers(db, m, error);
    if (!closed) return false;
    for (const QString& customer : customers)
        if (closed->count(fnCustomerKey(customer)))
            return (*error = QStringLiteral("%1 %2: 정산 마감된 자료 입니다. ").arg(m, customer.trimmed()), false);
    const std::vector<FormedMonth> formed = fnComputeFabricMonths(db, m, customers);
    std::map<const LedgerShape*, std::map<QString, KeptRows>> kept;
    for (const LedgerShape* shape : {&fnRoundLedger(), &fnConsumeLedger(), &fnYarnLedger(), &fnSampleLedger()}) {
        if (shape->kept.empty()) continue;
        std::optional<std::map<QString, KeptRows>> rows = monthKeptRows(db, *shape, m, error);
        if (!rows) return false;
        kept[shape] = std::move(*rows);
    }
    const KeptRows none;
    // every customer's writes sent together, after all the reads
    Statements writes;
    for (qsizetype i = 0; i < customers.size(); ++i) {
        const FormedMonth& f = formed[std::size_t(i)];
        if (!f.figures) return (*error = f.error, false);
        const QString customer = customers[i].trimmed(), key = fnCustomerKey(customer);
        const auto write = [&](const LedgerShape& shape, const LedgerRows& rows) {
            const KeptRows* typed = nullptr;
            if (const auto k = kept.find(&shape); k != kept.end()) {
                const auto own = k->second.find(key);
                typed = own == k->second.end() ? &none : &own->second;
            }
            return ledgerWrites(db, shape, m, customer, QString(), rows, userCode, writes, error, typed);
        };
        if ((withRounds && !write(fnRoundLedger(), f.figures->rounds)) || !write(fnConsumeLedger(), f.figures->consume)
            || !write(fnYarnLedger(), f.figures->yarn) || !write(fnSampleLedger(), f.figures->samples))
            return false;
    }
    return runAll(db, writes, error);
}

bool fnSettleCustomersOfMonth(db::DbSession& db, const QString& month, const QStringList& customers, const QString& userCode,
                              QString* error)
{
    const db::ServerSettings plans(*db.connection(), {kRunPlans});
    return fnRunFabricMonths(db, month, customers, userCode, true, error)
        && fnBuildDongBillings(db, month, customers, userCode, false, error);
}

void sbRegisterFabricRuns(db::Registry& registry)
{
    for (const bool withRounds : {true, false})
        registry.addProcedure(withRounds ? "MAGAM_FAB_NEW" : "MAGAM_FAB_NEW_1", [withRounds](db::ProcedureContext& ctx) {
            sbRunProcedure(ctx, 4, [withRounds](db::DbSession& s, const QStringList& a, QString* error) {
                return fnRunFabricMonth(s, a[0], a[1], a[2], a[3], withRounds, error);
            });
        });
}

} // namespace settlement
