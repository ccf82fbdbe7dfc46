#include "db/registry.h"

#include "db/ascii_case.h"
#include "db/connection.h"

namespace db {

void ProcedureContext::addQuery(const std::string& sql)
{
    for (ResultSet& rs : connection_.run(sql)) results_.push_back(std::move(rs));
}

Registry& Registry::instance()
{
    static Registry r;
    return r;
}

void Registry::addProcedure(const std::string& name, Procedure fn) { procedures_[upperAscii(name)] = std::move(fn); }

void Registry::addScalar(const std::string& name, int argCount, ScalarFunction fn, std::string postgres)
{
    scalars_[upperAscii(name)] = Scalar{argCount, std::move(fn), std::move(postgres)};
}

void Registry::addTable(const std::string& name, TableFunction fn) { tables_[upperAscii(name)] = std::move(fn); }

const Procedure* Registry::procedure(const std::string& name) const
{
    auto it = procedures_.find(upperAscii(name));
    return it == procedures_.end() ? nullptr : &it->second;
}

const TableFunction* Registry::table(const std::string& name) const
{
    auto it = tables_.find(upperAscii(name));
    return it == tables_.end() ? nullptr : &it->second;
}

} // namespace db
