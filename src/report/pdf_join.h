#pragma once
// Joins PDF documents written by Qt's PDF engine into one: a long report's page ranges are
// written side by side and joined here, its pages in the parts' order.
#include <QByteArray>
#include <QList>

namespace report {

// One document with the pages of `parts` in order: each part's objects renumbered after the
// ones before, its page tree replaced by one shared tree, the catalog and document information
// of the first part kept. Each part keeps its own fonts and resources. Reads only what Qt
// writes (one cross-reference table, no object streams, no later updates); throws ReportError
// for anything else.
QByteArray joinPdfDocuments(const QList<QByteArray>& parts);

// The pages of a document as its page tree lists them (object numbers); throws ReportError.
QList<int> pdfPageObjects(const QByteArray& document);

} // namespace report
