#include "reports/inout/daily/book_stock.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "data/dates.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/server_settings.h"
#include "db/snapshot_reads.h"
#include "db/value.h"
#include "fabric/stock/fabric_stock.h"
#include "fabric/stock/physical_stock.h"
#include "production/floor_stock/floor_yarn.h"
#include "settlement/runs/subcon_run.h"
#include "settlement/runs/yarn_days.h"
#include "yarn/stock/stock_day.h"

namespace reports {

namespace {

using data::Decimal;

Decimal bookNumber(const QString& text) { return Decimal::parse(text.trimmed()).value_or(Decimal(0)); }

// A style the conditions keep, with its customer's and units' names.
struct BookKeptStyle {
    QString customer, customerName, dept, deptName, part, partName, team, teamName, styleNo;
};
struct BookKeptYarn {
    QString name, kind, count;
};

struct BookKept {
    std::map<std::pair<QString, QString>, BookKeptStyle> styles; // customer in capitals, PO
    std::map<QString, BookKeptYarn> yarns;
    bool yarnConditions = false;
    QStringList customers;

    const BookKeptStyle* style(const QString& customer, const QString& po) const
    {
        const auto it = styles.find({customer.toUpper(), po});
        return it == styles.end() ? nullptr : &it->second;
    }
    // a yarn the yarn conditions keep (any yarn without them, in the master or not); the rooms'
    // fabric line (no yarn) only without them
    bool yarn(const QString& code) const { return !yarnConditions || (!code.isEmpty() && yarns.count(code) > 0); }
};

BookKept keptOf(db::DbSession& s, const StatementConditions& c, const QString& day)
{
    BookKept k;
    const auto text = [&](int col) { return s.GData(col).trimmed(); };
    StatementConditions styleOnly = c;
    styleOnly.yarnGrade = styleOnly.yarnKind = styleOnly.mixRatio = styleOnly.count = styleOnly.colour = {};
    const StatementRowKeys keys{QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), {}, {}, {}, {}};
    const data::SqlFilter sf = fnStatementFilter(styleOnly, keys, day.toStdString());
    const QString styleSql =
        QStringLiteral("SELECT D.COM_CODE, C.SNAME, Z.DEPT_CODE, DP.DEPT_NAME, Z.PART_CODE, PT.PART_NAME, Z.TEAM_CODE, CT.TEAM_NAME, D.PO_NO, "
                       "Z.STYLE_NO FROM MK_JSTYLE D")
        + fnStatementJoins(keys)
        + QStringLiteral(" LEFT JOIN TSL15 C ON C.CODE = D.COM_CODE LEFT JOIN TSL154 DP ON DP.CUST_CODE = D.COM_CODE AND DP.DEPT_CODE = Z.DEPT_CODE "
                         "LEFT JOIN TSL155 PT ON PT.CUST_CODE = D.COM_CODE AND PT.DEPT_CODE = Z.DEPT_CODE AND PT.PART_CODE = Z.PART_CODE "
                         "LEFT JOIN TSL157 CT ON CT.CUST_CODE = D.COM_CODE AND CT.DEPT_CODE = Z.DEPT_CODE AND CT.PART_CODE = Z.PART_CODE "
                         "AND CT.TEAM_CODE = Z.TEAM_CODE WHERE 1 = 1")
        + sf.sql;
    if (!s.OpenResult(styleSql, sf.params)) throw db::ProcedureError(s.ErrorText().toStdString());
    std::set<QString> seen;
    for (; !s.EOF(); s.MoveNext()) {
        k.styles[{text(0).toUpper(), text(8)}] = {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(9)};
        if (seen.insert(text(0).toUpper()).second) k.customers << text(0);
    }
    s.MClose();

    StatementConditions yarnOnly;
    yarnOnly.yarnGrade = c.yarnGrade, yarnOnly.yarnKind = c.yarnKind, yarnOnly.mixRatio = c.mixRatio, yarnOnly.count = c.count,
    yarnOnly.colour = c.colour;
    k.yarnConditions = !(c.yarnGrade.empty() && c.yarnKind.empty() && c.mixRatio.empty() && c.count.empty() && c.colour.empty());
    const data::SqlFilter yf = fnStatementFilter(yarnOnly, {{}, {}, {}, {}, QStringLiteral("SY.YARN_CODE"), {}}, day.toStdString());
    if (!s.OpenResult(QStringLiteral("SELECT SY.YARN_CODE, SY.YARN_NAME, SY.YARN_GROUP_NAME, SY.THICK FROM MK_YARN_CODE SY WHERE 1 = 1") + yf.sql,
                      yf.params))
        throw db::ProcedureError(s.ErrorText().toStdString());
    for (; !s.EOF(); s.MoveNext()) k.yarns[text(0)] = {text(1), text(2), text(3)};
    s.MClose();
    return k;
}

// the places' names: warehouses, sections, inspection rooms
std::map<std::pair<QString, QString>, QString> bookPlaceNames(db::DbSession& s)
{
    std::map<std::pair<QString, QString>, QString> names;
    const char* const reads[][2] = {{"1", "SELECT CG_CODE, CG_NAME FROM MK_CHANGGO"},
                                    {"2", "SELECT FT_CODE, FT_NAME FROM MK_FACTORY"},
                                    {"3", "SELECT IPT_CODE, IPT_NAME FROM MK_INSPECT"}};
    for (const auto& r : reads) {
        if (!s.OpenResult(QString::fromLatin1(r[1]))) throw db::ProcedureError(s.ErrorText().toStdString());
        for (; !s.EOF(); s.MoveNext()) names[{QString::fromLatin1(r[0]), s.GData(0).trimmed()}] = s.GData(1).trimmed();
        s.MClose();
    }
    names[{QStringLiteral("3"), QString()}] = QStringLiteral("미검단");
    // a knitter's floor by its name, where no section has its code
    if (!s.OpenResult(QStringLiteral("SELECT CODE, SNAME FROM TSL15"))) throw db::ProcedureError(s.ErrorText().toStdString());
    for (; !s.EOF(); s.MoveNext()) names.emplace(std::pair{QStringLiteral("2"), s.GData(0).trimmed()}, s.GData(1).trimmed());
    s.MClose();
    return names;
}

// The three places of a key, each empty where that side has no such place.
struct BookSides {
    std::optional<Decimal> place[3];
    std::optional<Decimal> total; // a side without places (the ledger) has only this
    Decimal sum() const
    {
        if (total) return *total;
        Decimal s;
        for (const auto& p : place)
            if (p) s += *p;
        return s;
    }
    bool any() const
    {
        for (const auto& p : place)
            if (p && !p->isZero()) return true;
        return total && !total->isZero();
    }
};

db::Value bookKg(const std::optional<Decimal>& v)
{
    if (!v) return db::Value();
    const std::optional<long long> u = v->units(2);
    return u ? db::Value(double(*u) / 100) : db::Value();
}

void bookStock(db::ProcedureContext& ctx)
{
    const auto arg = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    const QString day = arg(0);
    if (!data::fnIsStrictDate(day)) throw db::ProcedureError("KNTQ0950_BOOK_STOCK: the date is no date");
    const StatementConditions c = fnStatementConditions(ctx, 1);
    const bool differences = arg(17) == QLatin1String("D");
    const QString form = arg(18);
    const QString lines = arg(19);
    db::DbSession s(ctx.connection().shared_from_this());
    const BookKept kept = keptOf(s, c, day);
    const std::map<std::pair<QString, QString>, QString> places = bookPlaceNames(s);

    // the sides per key: the line's key (customer in capitals, PO, yarn, place kind, place) and
    // its kilograms in yarn and as fabric
    using Key = std::tuple<QString, QString, QString, QString, QString>;
    struct Stock {
        QString customer;
        Decimal yarnKg, fabricKg;
        QString countDate;
    };
    std::map<Key, Stock> stock;
    // per customer, style and yarn: [0] physical, [1] book, [2] ledger
    using Item = std::tuple<QString, QString, QString>;
    std::map<Item, std::array<BookSides, 3>> sides;
    std::map<Item, QString> itemCustomer;

    const bool physicalForm = !differences && form == QLatin1String("1");
    const bool needBook = !physicalForm && !(differences && form == QLatin1String("3"));
    const bool needPhysical = physicalForm || (differences && form != QLatin1String("2"));
    const bool needLedger = differences && form != QLatin1String("1");
    QString error;
    if (needBook) {
        const std::optional<std::vector<BookStockLine>> book = fnBookStockOfDay(s, day, c, &error);
        if (!book) throw db::ProcedureError(error.toStdString());
        for (const BookStockLine& b : *book) {
            if (!kept.style(b.customer, b.po) || !kept.yarn(b.yarn)) continue;
            const int kind = b.placeKind.toInt() - 1;
            if (kind < 0 || kind > 2) continue;
            if (!differences) {
                Stock& st = stock[{b.customer.toUpper(), b.po, b.yarn, b.placeKind, b.place}];
                st.customer = b.customer;
                st.yarnKg += b.yarnKg;
                st.fabricKg += b.fabricKg;
            } else if (!b.yarn.isEmpty()) {
                const Item item{b.customer.toUpper(), b.po, b.yarn};
                itemCustomer[item] = b.customer;
                std::optional<Decimal>& p = sides[item][1].place[kind];
                p = p.value_or(Decimal(0)) + b.yarnKg;
            }
        }
    }
    if (needPhysical) {
        const std::optional<std::vector<fabric::PhysicalStock>> counts = fabric::fnPhysicalStockOfDay(s, day, &error);
        if (!counts) throw db::ProcedureError(error.toStdString());
        for (const fabric::PhysicalStock& p : *counts) {
            if (!kept.style(p.customer, p.po) || !kept.yarn(p.yarn)) continue;
            const std::optional<Decimal> counted[] = {p.warehouse, p.floor, p.rooms};
            if (differences) {
                const Item item{p.customer.toUpper(), p.po, p.yarn};
                itemCustomer[item] = p.customer;
                for (int i = 0; i < 3; ++i) sides[item][0].place[i] = counted[i];
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                if (!counted[i]) continue;
                Stock& st = stock[{p.customer.toUpper(), p.po, p.yarn, QString::number(i + 1), QString()}];
                st.customer = p.customer;
                st.yarnKg += *counted[i];
                st.countDate = day;
            }
        }
    }
    if (needLedger && !kept.customers.isEmpty()) {
        const QDate to = QDate::fromString(day, QStringLiteral("yyyy/MM/dd"));
        const std::optional<std::vector<settlement::YarnDays>> ledger =
            settlement::fnYarnLedgerOfDays(s, QDate(to.year(), to.month(), 1), to, kept.customers, &error);
        if (!ledger) throw db::ProcedureError(error.toStdString());
        for (const settlement::YarnDays& d : *ledger) {
            if (!kept.style(d.customer, d.po) || !kept.yarn(d.yarn) || d.balance.isZero()) continue;
            const Item item{d.customer.toUpper(), d.po, d.yarn};
            itemCustomer[item] = d.customer;
            sides[item][2].total = d.balance;
        }
    }

    // a line's key at the level asked for: its customer, units, style, the rooms' fabric line after
    // the yarns, yarn kind and count, yarn and place, those the level does not show empty
    using LineKey = std::array<QString, 10>;
    const auto lineKey = [&](const QString& customer, const QString& po, const QString& yarnCode, const QString& placeKind, const QString& place) {
        const BookKeptStyle& st = *kept.style(customer, po);
        const auto yit = kept.yarns.find(yarnCode);
        const BookKeptYarn y = yit == kept.yarns.end() ? BookKeptYarn{} : yit->second;
        if (lines == QLatin1String("K")) return LineKey{{{}, {}, {}, {}, {}, {}, y.kind, y.count, {}, {}}};
        LineKey k{{customer.toUpper(), st.dept, st.part, st.team, st.styleNo + QLatin1Char('\x1f') + po,
                   yarnCode.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"), y.kind, y.count, yarnCode,
                   placeKind + QLatin1Char('\x1f') + place}};
        if (lines == QLatin1String("C") || lines == QLatin1String("S")) k[5] = k[6] = k[7] = k[8] = k[9] = QString();
        if (lines == QLatin1String("C")) k[1] = k[2] = k[3] = k[4] = QString();
        return k;
    };
    const auto keyPart = [](const QString& joined, int i) { return joined.section(QLatin1Char('\x1f'), i, i); };
    const auto text = [](const QString& v) { return db::Value(v.toStdString()); };
    const auto describe = [&](const LineKey& k, const QString& customer, const QString& po, const QString& yarnCode) {
        std::vector<db::Value> row;
        const BookKeptStyle* st = lines == QLatin1String("K") ? nullptr : kept.style(customer, po);
        const bool perStyle = !k[4].isEmpty();
        const BookKeptYarn y = !k[8].isEmpty() && kept.yarns.count(yarnCode) ? kept.yarns.at(yarnCode) : BookKeptYarn{};
        row = {text(st ? st->customer : QString()), text(st ? st->customerName : QString()), text(perStyle ? st->dept : QString()),
               text(perStyle ? st->deptName : QString()), text(perStyle ? st->part : QString()), text(perStyle ? st->partName : QString()),
               text(perStyle ? st->team : QString()), text(perStyle ? st->teamName : QString()), text(perStyle ? po : QString()),
               text(perStyle ? st->styleNo : QString()), text(k[8]), text(y.name), text(k[6]), text(k[7])};
        const QString kind = keyPart(k[9], 0), place = keyPart(k[9], 1);
        row.push_back(text(kind));
        row.push_back(text(place));
        const auto name = places.find({kind, place});
        // the counts go by kind of place only
        const QString counted = kind == QLatin1String("1") ? QStringLiteral("창고") : kind == QLatin1String("2") ? QStringLiteral("현장")
                                                                                                              : QStringLiteral("검단실");
        row.push_back(text(k[9].isEmpty() ? QString() : physicalForm ? counted : name != places.end() ? name->second : place));
        return row;
    };

    const std::vector<std::string> common = {"COM_CODE",       "COM_NAME", "DEPT_CODE", "DEPT_NAME", "PART_CODE", "PART_NAME",
                                             "CUST_TEAM",      "CUST_TEAM_NAME", "PO_NO", "STYLE_NO", "YARN_CODE", "YARN_NAME",
                                             "YARN_KIND",      "YARN_COUNT", "PLACE_KIND", "PLACE_CODE", "PLACE_NAME", "COUNT_DATE"};
    if (!differences) {
        struct Sum {
            std::vector<db::Value> cells;
            QString countDate;
            Decimal place[3], fabric;
        };
        std::map<LineKey, Sum> out;
        for (const auto& [key, st] : stock) {
            const auto& [cust, po, yarnCode, placeKind, place] = key;
            if (st.yarnKg.isZero() && st.fabricKg.isZero()) continue;
            const LineKey k = lineKey(st.customer, po, yarnCode, placeKind, place);
            Sum& sum = out[k];
            if (sum.cells.empty()) sum.cells = describe(k, st.customer, po, yarnCode);
            sum.place[placeKind.toInt() - 1] += st.yarnKg;
            sum.fabric += st.fabricKg;
            if (!st.countDate.isEmpty()) sum.countDate = st.countDate;
        }
        std::vector<std::string> columns = common;
        for (const char* n : {"WH_KG", "FLOOR_KG", "FAB_KG", "ROOM_KG", "TOTAL_KG"}) columns.emplace_back(n);
        db::ResultSet result(columns);
        for (auto& [k, sum] : out) {
            std::vector<db::Value> row = sum.cells;
            row.push_back(text(sum.countDate));
            for (const Decimal& v : {sum.place[0], sum.place[1], sum.fabric, sum.place[2], sum.place[0] + sum.place[1] + sum.place[2]})
                row.push_back(bookKg(v));
            result.appendRow(std::move(row));
        }
        ctx.addResult(std::move(result));
        return;
    }

    // the two sides of the form asked for and their difference, per place where both have places
    const int first = form == QLatin1String("1") ? 0 : form == QLatin1String("2") ? 1 : 2;
    const int second = form == QLatin1String("1") ? 1 : form == QLatin1String("2") ? 2 : 0;
    struct Diff {
        std::vector<db::Value> cells;
        BookSides a, b;
    };
    std::map<LineKey, Diff> out;
    const auto add = [](BookSides& to, const BookSides& from) {
        for (int i = 0; i < 3; ++i)
            if (from.place[i]) to.place[i] = to.place[i].value_or(Decimal(0)) + *from.place[i];
        if (from.total) to.total = to.total.value_or(Decimal(0)) + *from.total;
    };
    for (const auto& [item, s3] : sides) {
        const BookSides &a = s3[std::size_t(first)], &b = s3[std::size_t(second)];
        if (!a.any() && !b.any()) continue;
        const QString& customer = itemCustomer[item];
        const LineKey k = lineKey(customer, std::get<1>(item), std::get<2>(item), QString(), QString());
        Diff& d = out[k];
        if (d.cells.empty()) d.cells = describe(k, customer, std::get<1>(item), std::get<2>(item));
        add(d.a, a);
        add(d.b, b);
        // a side without places keeps its total even where nothing was added to it
        if (first == 2 && !d.a.total) d.a.total = Decimal(0);
        if (second == 2 && !d.b.total) d.b.total = Decimal(0);
    }
    std::vector<std::string> columns = common;
    for (const char* n : {"A_WH", "A_FLOOR", "A_ROOM", "A_KG", "B_WH", "B_FLOOR", "B_ROOM", "B_KG", "D_WH", "D_FLOOR", "D_ROOM", "D_KG"})
        columns.emplace_back(n);
    db::ResultSet result(columns);
    const bool byPlace = form == QLatin1String("1");
    for (auto& [k, d] : out) {
        std::vector<db::Value> row = d.cells;
        row.push_back(text(QString()));
        for (const BookSides* side : {&d.a, &d.b}) {
            for (int i = 0; i < 3; ++i) row.push_back(side->total ? db::Value() : bookKg(side->place[i].value_or(Decimal(0))));
            row.push_back(bookKg(side->sum()));
        }
        for (int i = 0; i < 3; ++i)
            row.push_back(byPlace ? bookKg(d.a.place[i].value_or(Decimal(0)) - d.b.place[i].value_or(Decimal(0))) : db::Value());
        row.push_back(bookKg(d.a.sum() - d.b.sum()));
        result.appendRow(std::move(row));
    }
    ctx.addResult(std::move(result));
}

} // namespace

std::optional<std::vector<BookStockLine>> fnBookStockOfDay(db::DbSession& db, const QString& day, const StatementConditions& c, QString* error)
{
    const auto failed = [&](const QString& why) -> std::optional<std::vector<BookStockLine>> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data::fnIsStrictDate(day)) return failed(QStringLiteral("the stock date is no date: ") + day);
    db::Connection& connection = *db.connection();

    // Each place is read by a statement of its own and summed here, exactly: the sums of the
    // floors' and the rooms' yarn have many decimals, and a server adding them as floating point
    // rounds a line at a half hundredth one way or the other by the order its plan takes, so the
    // pages would follow the plan. Apart, each read gets the plan and memory it needs (the rooms'
    // that of the room stock reports), and on a server the three run at once, on connections of
    // one snapshot (db/snapshot_reads.h): each reads a year of its own area's rows.
    struct Row {
        const char* kind;
        QString place, customer, po, yarn;
        Decimal yarnKg, fabricKg;
    };
    data::SqlFilter f;
    f.equal(QStringLiteral("B.COM_CODE"), c.customer);
    f.equal(QStringLiteral("B.PO_NO"), c.poNo);
    // A row's kilograms carry at most six places (a roll's two times a share's two and its hundredth);
    // what a floating point sum or difference leaves beyond them is noise (a floor's 1.585 comes
    // as 1.58499999999999), and a line adding it would round at a half hundredth the wrong way.
    const auto number = [](db::DbSession& s, int col) { return bookNumber(s.GData(col)).rounded(6); };
    const auto open = [](db::DbSession& s, const QString& sql, const std::vector<db::Value>& params) {
        if (!s.OpenResult(sql, params)) throw db::ProcedureError(s.ErrorText().toStdString());
    };
    // a place's lines as (place, customer, PO, yarn, kilograms) under the conditions, with the
    // server settings its read needs
    const auto readPlace = [&](db::Connection& on, const char* kind, const QString& select, std::vector<db::Value> params,
                               const std::vector<db::ServerSettings::Setting>& settings, std::vector<Row>& out) {
        db::DbSession s(on.shared_from_this());
        params.insert(params.end(), f.params.begin(), f.params.end());
        const db::ServerSettings set(on, settings);
        open(s, select + QStringLiteral(") B WHERE 1 = 1") + f.sql, params);
        for (; !s.EOF(); s.MoveNext()) out.push_back({kind, s.GData(0), s.GData(1), s.GData(2), s.GData(3), number(s, 4), Decimal(0)});
        s.MClose();
    };
    const QString warehouseSql = QStringLiteral("SELECT B.CG_CODE, B.COM_CODE, B.PO_NO, B.YARN_CODE, B.YARN_KG FROM (") + yarn::fnStockDaySql(db, day);
    std::vector<Row> warehouse, floor, rooms;
    const std::vector<std::function<void(db::Connection&)>> reads = {
        // the rooms' fabric per combination (kilograms of two places) beside each of its yarn
        // shares: the fabric itself once a combination, whether or not it has shares, and each
        // yarn's part of it
        [&](db::Connection& on) {
            db::DbSession s(on.shared_from_this());
            const fabric::RoomStockReadSettings settings(on);
            // the year's rolls filtered by the server's parallel workers: a roll's row handed to
            // the leader costs far less than the planner's default reckons (0.1), and the filter
            // is the most of the pass
            const db::ServerSettings parallel(on, {{"parallel_tuple_cost", "0.001"}});
            const QString sql =
                QStringLiteral("SELECT R.IPT_CODE, R.COM_CODE, R.PO_NO, R.WS_SERL, R.NAME_NO, R.KG, P.YARN_CODE, P.YARN_CODE_RATE FROM ("
                               "SELECT ISNULL(B.IPT_CODE, '') AS IPT_CODE, B.COM_CODE, B.PO_NO, B.WS_SERL, B.NAME_NO, SUM(B.STOCK_KG) AS KG FROM (")
                + fabric::fnFabricRoomStockSql(on.isServer()) + QStringLiteral(") B WHERE 1 = 1") + f.sql
                + QStringLiteral(" GROUP BY ISNULL(B.IPT_CODE, ''), B.COM_CODE, B.PO_NO, B.WS_SERL, B.NAME_NO) R LEFT JOIN MK_WS_PATTERN_SUB P "
                                 "ON P.COM_CODE = R.COM_CODE AND P.PO_NO = R.PO_NO AND P.WS_SERL = R.WS_SERL AND P.NAME_NO = R.NAME_NO "
                                 "ORDER BY R.IPT_CODE, R.COM_CODE, R.PO_NO, R.WS_SERL, R.NAME_NO");
            std::vector<db::Value> params = fabric::fnFabricRoomStockParams(day);
            params.insert(params.end(), f.params.begin(), f.params.end());
            open(s, sql, params);
            const Decimal hundredth = Decimal::fromUnits(1, 2);
            // the rows of a combination come together, its fabric with the first
            QStringList last;
            for (; !s.EOF(); s.MoveNext()) {
                const QStringList key{s.GData(0), s.GData(1), s.GData(2), s.GData(3), s.GData(4)};
                const Decimal kg = number(s, 5);
                if (key != last) rooms.push_back({"3", key[0], key[1], key[2], QString(), Decimal(0), kg});
                last = key;
                if (!s.GData(6).isEmpty()) rooms.push_back({"3", key[0], key[1], key[2], s.GData(6), kg * number(s, 7) * hundredth, Decimal(0)});
            }
            s.MClose();
        },
        // the floors' yarn of each line and lot as the floor yarn statement holds it
        [&](db::Connection& on) {
            const production::FloorYarnStatement statement = production::fnFloorYarnSql(day.toStdString());
            readPlace(on, "2", QStringLiteral("SELECT B.FT_CODE, B.COM_CODE, B.PO_NO, B.YARN_CODE, B.STOCK_KG FROM (") + statement.sql, statement.params,
                      {{"jit", "off"}}, floor);
        },
        // the warehouse's boxes per stock key
        [&](db::Connection& on) { readPlace(on, "1", warehouseSql, {}, {{"jit", "off"}, {"work_mem", "64MB"}}, warehouse); },
    };
    try {
        db::SnapshotReads snapshot(connection, int(reads.size()));
        snapshot.run(reads);
    } catch (const std::exception& e) {
        return failed(QString::fromUtf8(e.what()));
    }

    // The lines group as the texts' collation does (blind to case and trailing blanks), each
    // showing the texts of its first row, the places in the order warehouse, floor, rooms.
    using Key = std::array<QString, 5>; // place kind, place, customer, PO, yarn
    struct Sum {
        Key texts;
        Decimal yarnKg, fabricKg;
    };
    std::map<Key, Sum> sums;
    for (const std::vector<Row>* place : {&warehouse, &floor, &rooms})
        for (const Row& r : *place) {
            const Key texts{QLatin1String(r.kind), r.place.trimmed(), r.customer.trimmed(), r.po.trimmed(), r.yarn.trimmed()};
            Sum& sum = sums[{texts[0], db::collationKey(texts[1]), db::collationKey(texts[2]), db::collationKey(texts[3]), db::collationKey(texts[4])}];
            if (sum.texts[0].isEmpty()) sum.texts = texts;
            sum.yarnKg += r.yarnKg;
            sum.fabricKg += r.fabricKg;
        }
    std::vector<BookStockLine> out;
    out.reserve(sums.size());
    for (auto& [key, s] : sums) {
        if (s.yarnKg.isZero() && s.fabricKg.isZero()) continue;
        out.push_back({s.texts[0], s.texts[1], s.texts[2], s.texts[3], s.texts[4], s.yarnKg, s.fabricKg});
    }
    // the yarn each knitter holds (the settlement's subcontract yarn rule at the day): a floor of
    // its own, as the floors' counts take it
    const std::optional<std::vector<settlement::SubconYarnStock>> held = settlement::fnSubconYarnOn(db, day, QString(), error);
    if (!held) return std::nullopt;
    for (const settlement::SubconYarnStock& h : *held) {
        if (h.left.isZero()) continue;
        if (!c.customer.empty() && h.customer.compare(QString::fromStdString(c.customer), Qt::CaseInsensitive) != 0) continue;
        if (!c.poNo.empty() && h.po != QString::fromStdString(c.poNo)) continue;
        out.push_back({QStringLiteral("2"), h.subcon, h.customer, h.po, h.yarn, h.left, Decimal(0)});
    }
    return out;
}

void sbRegisterBookStock(db::Registry& registry) { registry.addProcedure("KNTQ0950_BOOK_STOCK", bookStock); }

} // namespace reports
