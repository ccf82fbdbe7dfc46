#pragma once
// The orders area: styles, their worksheets (yarns, combinations, shares) and representative styles.
#include <QStringList>
#include <vector>

#include "app/area.h"

const app::Area& fnOrdersArea();
std::vector<db::SchemaObject> fnOrdersSchema();
// The area's documents (styles, worksheets) and what of its own names them (schema.cpp).
std::vector<app::DocumentKind> fnOrderDocuments();
std::vector<app::CodeReference> fnOrderReferences();
// The order rounds' tables and the triggers of their quantity log (round_schema.cpp).
std::vector<db::SchemaObject> fnRoundSchema();
// The style-number change log with its trigger, and the subcontract knitting sheets (subcon_schema.cpp).
std::vector<db::SchemaObject> fnSubconSchema();
// A year of styles and worksheets for the demo's selling customers (demo.cpp).
QStringList fnDemoOrderStatements();
// The same year at `volume` times its styles a month (the volume benchmark's orders).
QStringList fnDemoOrderVolumeStatements(int volume);
// Order rounds, allocations and status histories of the demo worksheets (demo_rounds.cpp).
QStringList fnDemoRoundStatements();
// Subcontract sheets with their yarn rates, and a few renumbered styles (demo_subcon.cpp).
QStringList fnDemoSubconStatements();
