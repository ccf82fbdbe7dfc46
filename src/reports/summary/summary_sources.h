#pragma once
// What the summary panels' sources (server procedures in C++, both backends, every value bound)
// share, the receipts-and-disbursements and the invoice panels' alike (both in this folder): their
// first twelve conditions and the scope columns of a row, over fact rows F that carry COM_CODE,
// PO_NO and WS_SERL (as text).
//
// The conditions, in this order, each empty for all: scope ("3" all, "1" the mill's own work, "2"
// subcontract), work kind ("1" styles, "2" samples), customer, PO_NO, progress ("1" open styles,
// "2" closed, by the style's IS_OVER), sales team (by the style chain), buyer, buyer team, item
// class (the worksheet's), headquarters, division and team (the style's).
//
// The scope columns: COM_CODE, SNAME, DEPT_CODE, DEPT_NAME, PART_CODE, PART_NAME, TEAM_CODE,
// TEAM_NAME (the style's organisation), SALE_TEAM, SALE_TEAM_NAME (the style chain's team),
// TG_CODE, TG_NAME (the worksheet's item class), PO_NO, STYLE_NO.
#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

#include "db/registry.h"
#include "db/result_set.h"

namespace data {
struct SqlFilter;
}

namespace reports {

struct SummaryConditions {
    std::string scope, workKind, customer, poNo, progress, salesTeam, buyer, division, itemClass, dept, part, team;
};

// The procedure argument at `i`, trimmed.
std::string fnSummaryValue(const QStringList& values, int i);

// The twelve conditions from `values`, starting at index `first`, trimmed.
SummaryConditions fnSummaryConditions(const QStringList& values, int first);

// The scope columns' select list, and the joins they and the conditions need (aliases CU, D1, D2,
// D3, WS, TG, TM and the style chain's Z, the style, W and X). `serial` the worksheet's number among F's
// columns as a number (the worksheet read by its key), else F.WS_SERL as text.
// With `only`, the columns it does not name are empty texts (their joins, when no condition
// reads them, left to the server to skip).
QString fnSummaryScopeColumns(const std::set<std::string>* only = nullptr);
QString fnSummaryScopeJoins(const QString& serial = {});
// The scope column expressions, in the select list's order, for a GROUP BY (those `only` names):
// as a list, and joined.
QStringList fnSummaryScopeKeys(const std::set<std::string>* only = nullptr);
QString fnSummaryScopeGroupBy(const std::set<std::string>* only = nullptr);

// The conditions from customer on, on the joins above (the work kind and scope are the source's:
// they lie on its documents).
void sbSummaryScopeFilter(data::SqlFilter& f, const SummaryConditions& c);

// The work kind (" AND ...", or nothing for all) on a row by its customer and PO columns: by the
// style, as orders/work_kind.h tells main work from sample work.
QString fnSummaryWorkKindSql(const std::string& workKind, const QString& comCode, const QString& poNo);

// The arguments `first` to `end` - 1 of a procedure call as texts.
QStringList fnProcedureTexts(db::ProcedureContext& ctx, std::size_t first, std::size_t end);

// The unit a daily report's line stands for at a level ("1" customers, "2" headquarters, "3"
// divisions, "4" teams, any other the styles): its code and name among the scope columns.
struct SummaryLineUnit {
    const char *code, *name;
    bool styles;
};
SummaryLineUnit fnSummaryLineUnit(const std::string& level);

// A source reading another area's procedure as it stands: `name` run on the caller's connection
// with `args`, its first result; `caller` names the refusal when it is not registered or gives none.
db::ResultSet fnProcedureResult(db::ProcedureContext& ctx, const char* caller, const char* name, const std::vector<db::Value>& args);
// The column of `rs` called `name` (any case, as a server names them); refused, naming `caller`, when it has none.
int fnResultColumn(const db::ResultSet& rs, const char* caller, const char* name);

// A cell as its text without the blanks around it (as QString::trimmed gives it), for the rows a
// source copies from its statement: most cells have none, and they are copied without a round
// trip through QString.
std::string fnTrimmedCell(const db::ResultSet& rs, std::size_t row, int col);

} // namespace reports
