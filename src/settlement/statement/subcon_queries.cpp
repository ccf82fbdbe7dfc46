#include "settlement/statement/subcon_queries.h"

#include <QDate>
#include <map>

#include "data/money.h"
#include "data/settlement_period.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "settlement/runs/procedure_call.h"

namespace settlement {

namespace {

using data::Decimal;

db::Value bound(const QString& s) { return db::Value(s.trimmed().toStdString()); }

bool readRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, SubconRows& rows, QString* error)
{
    if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
    const int n = db.FieldCount();
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int i = 0; i < n; ++i) r << db.GData(i);
        rows.push_back(r);
    }
    db.MClose();
    return true;
}

// A stored figure; null or empty is 0, anything else that is no number is refused.
Decimal num(const QString& text, bool* ok)
{
    const std::optional<Decimal> d = Decimal::fromValue(QVariant(text.trimmed()));
    if (!d) *ok = false;
    return d.value_or(Decimal());
}

QString kg(const Decimal& d) { return d.text(2); }

// loss per hundred used, 2 decimals half away from zero; none without use
Decimal lossRatio(const Decimal& loss, const Decimal& used)
{
    const std::optional<long long> l = loss.units(2), u = used.units(2);
    if (used.isZero() || !l || !u) return Decimal();
    const long long uu = *u < 0 ? -*u : *u;
    const long long sign = (*l < 0) != (*u < 0) ? -1 : 1;
    const long long ll = *l < 0 ? -*l : *l;
    return Decimal::fromUnits(sign * ((ll * 10000 * 2 + uu) / (2 * uu)), 2);
}

} // namespace

std::optional<SubconRows> fnSubconYarnListing(db::DbSession& db, const QString& month, const QString& subcon,
                                              const QString& customer, const QString& po, QString* error)
{
    const QString m = month.trimmed(), sub = subcon.trimmed(), c = customer.trimmed(), p = po.trimmed();
    const QDate first = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid() || sub.isEmpty()) return (*error = QStringLiteral("정산년월과 외주처를 확인하십시오."), std::nullopt);
    data::ClosingTerms terms;
    if (!data::fnReadClosingTerms(db, sub, terms))
        return (*error = QStringLiteral("외주처 마감조건을 읽지 못하였습니다: ") + db.ErrorText(), std::nullopt);
    const data::SettlementPeriod period = data::fnSettlementPeriod(first.year(), first.month(), terms);

    SubconRows rows, back;
    if (!readRows(db,
                  QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.YARN_CODE, B.YARN_NAME, A.JUNWOL_KG, A.IPGO_KG, A.USE_KG, A.LOSS_KG, "
                                 "A.NOTE, A.DONEOFF_KG FROM MK_SUBCON_YARN A LEFT OUTER JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE "
                                 "WHERE A.YYYYMM = ? AND A.SUB_COM = ? AND A.PO_NO = ? "
                                 "ORDER BY B.YARN_NAME, A.YARN_CODE, A.COM_CODE"),
                  {bound(m), bound(sub), bound(p)}, rows, error)
        || !readRows(db,
                     QStringLiteral("SELECT H.COM_CODE, D.YARN_CODE, D.YARN_KG FROM MK_F2MOVE_SUB D INNER JOIN MK_F2MOVE H "
                                    "ON H.PAPER_NO = D.PAPER_NO AND H.MOVE_DATE = D.MOVE_DATE WHERE H.SUB_COM = ? AND H.PO_NO = ? "
                                    "AND H.MOVE_DATE BETWEEN ? AND ? AND D.GUBUN = 'I'"),
                     {bound(sub), bound(p), bound(period.from.toString(QStringLiteral("yyyy/MM/dd"))),
                      bound(period.to.toString(QStringLiteral("yyyy/MM/dd")))},
                     back, error))
        return std::nullopt;
    bool ok = true;
    std::map<QString, Decimal> returned; // COM|YARN, minus whatever the stored sign
    for (const QStringList& r : back) {
        const Decimal d = num(r[2], &ok);
        returned[r[0].trimmed() + QLatin1Char('|') + r[1].trimmed()] -= d.sign() < 0 ? -d : d;
    }
    SubconRows out;
    for (const QStringList& r : rows) {
        if (!c.isEmpty() && r[0].trimmed() != c) continue;
        const Decimal ret = returned[r[0].trimmed() + QLatin1Char('|') + r[2].trimmed()];
        const Decimal used = num(r[6], &ok), loss = num(r[7], &ok);
        out.push_back({r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3], kg(num(r[4], &ok)), kg(num(r[5], &ok) - ret), kg(ret),
                       kg(used), kg(loss), kg(lossRatio(loss, used)), kg(Decimal()), r[8], kg(num(r[9], &ok))});
    }
    if (!ok) return (*error = p + QStringLiteral(": 원사 수불 자료에 숫자가 아닌 값이 있습니다."), std::nullopt);
    return out;
}

void sbRegisterSubconQueries(db::Registry& registry)
{
    registry.addProcedure("KNTQ0713_2", [](db::ProcedureContext& ctx) {
        db::DbSession s(ctx.connection().shared_from_this());
        QStringList a;
        for (std::size_t i = 0; i < 4; ++i) a << QString::fromStdString(ctx.arg(i)).trimmed();
        QString error;
        const std::optional<SubconRows> rows = fnSubconYarnListing(s, a[0], a[1], a[2], a[3], &error);
        if (!rows) throw db::ProcedureError(error.toStdString());
        std::vector<std::string> names;
        for (int i = 0; i < 13; ++i) names.push_back(QStringLiteral("F%1").arg(i).toStdString());
        db::ResultSet out(names);
        for (const QStringList& r : *rows) {
            std::vector<db::Value> values;
            for (const QString& v : r) values.emplace_back(v.toStdString());
            out.appendRow(values);
        }
        ctx.addResult(std::move(out));
    });
}

} // namespace settlement
