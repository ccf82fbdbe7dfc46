#pragma once
// The finder pop-ups of the lookup pairs. Mind the senses: fnCodeFindMulti answers True after a
// choice; all the others answer True when the finder was closed without one. A choice moves the
// focus on by one Tab unless `stay` is set; closing without a choice writes nothing.
#include <optional>
#include <vector>

#include "data/binding/descriptors.h"

namespace controls {
class LineBox;
}

// What boxes show, and whether the clerk had edited them, taken before a finder fills them: put
// back when what was chosen cannot be read, so that only the clerk's own input stands again
// (a finder's choice counts as typed).
class ShownBoxes {
public:
    void take(QWidget* box);
    void restore() const;

private:
    struct Box {
        QWidget* box;
        QString text;
        bool edited;
    };
    std::vector<Box> boxes_;
};

bool fnCodeFind(const QString& title, const QString& table, const QString& codeCol, const QString& nameCol,
                const QString& condition, const QString& searchKind, QWidget* codeBox, const QString& codeHeader,
                int codeWidth, const QString& nameHeader, int nameWidth, QWidget* nameBox = nullptr, bool stay = false,
                const QString& inputMode = {}, const QString& searchField = {}, int matchOption = 0);

// The grid variant: the code goes into (targetCol, targetRow), the name into (nameColNo,
// targetRow) when nameColNo is not 0.
bool fnCodeFind_Dic(Spread& grid, const QString& title, const QString& table, const QString& codeCol,
                    const QString& nameCol, const QString& condition, const QString& searchKind, int targetCol,
                    int targetRow, const QString& codeHeader, int codeWidth, const QString& nameHeader, int nameWidth,
                    int nameColNo, bool stay = false, const QString& inputMode = {}, const QString& searchField = {},
                    int matchOption = 0);

// True after a choice, which writes every column with the return flag into its target box.
bool fnCodeFindMulti(std::vector<LookupColumnDef>& defs, const QString& title, const QString& table,
                     const QString& fromWhere, const QString& searchKind, int startOption, bool stay,
                     const QString& inputMode, int matchOption,
                     const std::optional<QString>& initialSearch = std::nullopt);

// True when closed without a choice; a choice writes the return columns into row `targetRow`.
// The focus ends on the grid either way.
bool fnCodeFindMulti_Dic(const std::vector<GridLookupColumnDef>& defs, Spread& grid, const QString& title,
                         const QString& table, const QString& fromWhere, const QString& searchKind, int targetRow,
                         int startOption, bool stay, const QString& inputMode, int matchOption,
                         const std::optional<QString>& initialSearch = std::nullopt);

// The post-code finder over TCFZIP: the code into `zipBox`, the province, district and town into
// `addressBox`. True when closed without a choice.
bool fnZipCodeFind(QWidget* zipBox, QWidget* addressBox, QWidget* regionBox, bool stay);
