#pragma once
// The lists of the production report panel, as data: the statements of its code and name pairs in
// the order the panel fills them, and the machines of a section. Each begins with a row of empty
// texts, which sorts first, so the first entry of a pair has an empty code (the departments' names
// "생산1,2부", both). The statements read the masters; a value from a box goes in quoted.
#include <QString>
#include <vector>

namespace reports {

struct PanelPairList {
    const char* codeBox;
    const char* nameBox;
    QString sql;
};

// Sections, departments, fabric groups, sales teams, inspection rooms and the fabric-group names.
const std::vector<PanelPairList>& fnProductionPanelPairs();

// The machines in use of the section `section` (trimmed), by name; the empty section lists only
// the empty entry.
QString fnSectionMachinesSql(const QString& section);

} // namespace reports
