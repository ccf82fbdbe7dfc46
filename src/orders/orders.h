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
// What a document taking a style's organisation names (its COM_CODE, BUY_CODE, DIV_CODE,
// DEPT_CODE, PART_CODE, TEAM_CODE): the buyer and its team, the partner's headquarters, division
// and team, as `caption` holding them; the partner itself is declared apart.
std::vector<app::CodeReference> fnOrganisationReferences(const QString& table, const QString& caption);
// What names a fabric class by TG_CODE, TF_CODE and TFS_CODE: its group, structure and sub-structure.
std::vector<app::CodeReference> fnFabricClassReferences(const QString& table, const QString& caption);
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
