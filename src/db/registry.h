#pragma once
// Stored procedures and SQL functions of the database, written in C++.
//
// A procedure runs on the caller's connection inside the caller's transaction, issues its SQL
// through DbSession like any screen, and may return several result sets. Scalar functions are
// called from SQL text (`DBO.MAGAM_DATE(...)`); table functions stand in a FROM clause.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/result_set.h"
#include "db/value.h"

namespace db {

class Connection;

// Thrown by a procedure or function to fail with a message for the user.
struct ProcedureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ProcedureContext {
public:
    ProcedureContext(Connection& connection, const std::vector<Value>& args) : connection_(connection), args_(args) {}

    Connection& connection() const { return connection_; }
    const std::vector<Value>& args() const { return args_; }
    // Argument i as text ("" when absent or NULL), as the callers pass most values.
    std::string arg(std::size_t i) const { return i < args_.size() ? valueToText(args_[i]) : std::string(); }

    void addResult(ResultSet rs) { results_.push_back(std::move(rs)); }
    // Runs `sql` (in the source dialect) and returns its result sets to the caller; throws on failure.
    void addQuery(const std::string& sql);
    std::vector<ResultSet>& results() { return results_; }

private:
    Connection& connection_;
    const std::vector<Value>& args_;
    std::vector<ResultSet> results_;
};

using Procedure = std::function<void(ProcedureContext&)>;
using ScalarFunction = std::function<Value(Connection&, const std::vector<Value>&)>;
using TableFunction = std::function<ResultSet(Connection&, const std::vector<Value>&)>;

class Registry {
public:
    static Registry& instance();

    // Names are matched without regard to case. Registering a name again replaces it.
    void addProcedure(const std::string& name, Procedure fn);
    // -1: any count. `postgres` is the function's definition as a server function (CREATE OR
    // REPLACE FUNCTION ...), which the schema creates on a PostgreSQL database.
    void addScalar(const std::string& name, int argCount, ScalarFunction fn, std::string postgres = {});
    void addTable(const std::string& name, TableFunction fn);

    const Procedure* procedure(const std::string& name) const;
    const TableFunction* table(const std::string& name) const;
    struct Scalar {
        int argCount;
        ScalarFunction fn;
        std::string postgres;
    };
    const std::map<std::string, Scalar>& scalars() const { return scalars_; }

private:
    std::map<std::string, Procedure> procedures_;
    std::map<std::string, Scalar> scalars_;
    std::map<std::string, TableFunction> tables_;
};

} // namespace db
