#pragma once
// The yarn store as an area (app/area.h): receipt documents, the box logs and the box stock they
// keep, the numbers of boxes and receipts, the stock of a past date and its check.
#include "app/area.h"

const app::Area& fnYarnArea();

// The area's tables and the stock triggers (schema.cpp).
std::vector<db::SchemaObject> fnYarnSchema();
// The rows of the yarn store that name a document: a style, a worksheet, a sample, an order round or
// one of its own (schema.cpp).
std::vector<app::CodeReference> fnYarnDocumentReferences();
// The store's documents: receipts, issue papers, floor returns, processing slips, supplier
// returns and subcontract shipments (their header tables).
std::vector<app::DocumentKind> fnYarnDocuments();
// The receipt screens' tables: the weight check and the supplier returns (schema_receipts.cpp).
std::vector<db::SchemaObject> fnReceiptSchema();
// The customer conversion log and the lists' date indexes (schema_conversion.cpp).
std::vector<db::SchemaObject> fnYarnConversionSchema();
// The issue documents to knitting: headers and lines (schema_issue.cpp).
std::vector<db::SchemaObject> fnIssueSchema();
// The floor returns: headers and returned boxes (schema_floor_return.cpp).
std::vector<db::SchemaObject> fnFloorReturnSchema();
namespace db {
class DbSession;
}
// The demo's floor returns and their corrections, made from the issue documents the database
// holds (demo_floor_return.cpp); `returns` the number saved.
bool fnDemoFloorReturns(db::DbSession& db, QString* error, int* returns);
// The residual yarn that comes back on the demo's last day from the latest issue of the mill's own
// company and of its largest customer with a sales organisation (demo_floor_return.cpp).
bool fnDemoLastDayFloorReturns(db::DbSession& db, QString* error);
// The yarn of the mill's own company received on the demo's last day (demo_sample_receipts.cpp).
bool fnDemoLastDayReceipts(db::DbSession& db, QString* error);
// The yarn the mill's own company and its largest customer with a sales organisation draw for the
// knitting floor on the demo's last day, through the issue writer (demo_last_day_issues.cpp).
bool fnDemoLastDayIssues(db::DbSession& db, QString* error);
// The yarn receipts of the demo's recent samples, saved by the receipt writer
// (demo_sample_receipts.cpp); `receipts` the number of receipt headers written.
bool fnDemoSampleReceipts(db::DbSession& db, QString* error, int* receipts);
// A year of box movements through the logs for the demo (demo.cpp).
QStringList fnDemoYarnStatements();
// The receipt screens' weight checks and corrections of that year (demo_receipts.cpp).
QStringList fnDemoReceiptStatements();
// The subcontract movement documents (schema_subcon.cpp).
std::vector<db::SchemaObject> fnSubconMoveSchema();
// The subcontract documents of the demo's shipments and re-receipts (demo_subcon.cpp).
QStringList fnDemoSubconMoveStatements();
// The issue documents and day orders of the demo's issues to the machines (demo_issue.cpp).
QStringList fnDemoIssueStatements();
// The supplier return documents of the demo's returns (demo_returns.cpp).
QStringList fnDemoReturnStatements();
