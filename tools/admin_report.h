#pragma once
// knt-admin report: one report rendered without a window, as a report button opens and fills it.
#include <QStringList>
#include <memory>
#include <vector>

#include "db/connection.h"

namespace admin {

// Opens a database named on the command line (an SQLite file or name, or a server URI); null,
// with the reason on standard error, when it cannot.
using DatabaseOpener = std::shared_ptr<db::Connection> (*)(const QString& name, const std::vector<db::AttachedDatabase>& attached);

// `args`: DB ID [N=VALUE ...] [--formula NAME=TEXT ...] [--folder DIR] --pdf FILE | --text.
// Without --folder the report is fetched from the registry's report web location, or read from
// the report files the program comes with where the registry names none.
// 0 done; 1 a fault of the report (its file and line on standard error) or a PDF that could not be
// written (the system's reason; FILE as it was); 2 a bad command line, an unknown id, a database
// that cannot be opened, a position or formula the report lacks, or a PDF path that cannot be
// written: then nothing is written.
int reportCommand(const QStringList& args, const std::vector<db::AttachedDatabase>& attached, DatabaseOpener openDatabase);

// The usage line of the command.
extern const char* const kReportUsage;

} // namespace admin
