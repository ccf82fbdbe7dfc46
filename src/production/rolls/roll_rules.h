#pragma once
// What the roll correction may do to a roll, by its statuses: one table, read by every handler of
// the roll grid and again by the save against the statuses stored at that moment.
//
// | status    | weight | lot, RPM, count | shift, room | worker | move   | delete |
// |-----------|--------|-----------------|-------------|--------|--------|--------|
// | merged    | typed  | typed           | combo       | typed  | combo  | merged |
// | inspected | yes*   | allowed         | allowed     | allowed| allowed| yes*   |
// | shipped   | yes*   | yes*            | yes*        | allowed| yes*   | yes*   |
// | defect    | allowed| allowed         | allowed     | allowed| allowed| defect |
// (* the status's own refusal; "typed"/"combo" the merged refusal's two forms.) The first status
// that refuses, in the order of the table's rows for an edit, and merged, inspected, shipped for a
// delete (after the defect), gives the message; a move tests shipped before merged.
#include <QString>

namespace production {

// A roll's statuses as the rules read them.
struct RollStatus {
    bool merged = false;    // CHK_STATUS "M", or "Y" with a NOTE (it absorbed another roll)
    bool inspected = false; // CHK_STATUS "Y"
    bool shipped = false;   // CHULHA_STATUS "Y"
    bool defect = false;    // a defect weight (BAD_KG not 0)
};

// The statuses of stored values (texts trimmed; `badKg` empty or 0 is no defect).
RollStatus fnRollStatus(const QString& chkStatus, const QString& note, const QString& chulhaStatus, const QString& badKg);

enum class RollAction {
    Weight,    // the weight typed
    Typed,     // the lot, RPM or counter typed, or the lot look-up
    Combo,     // the shift or the inspection room chosen
    Worker,    // the worker typed or looked up
    Move,      // the order-line change mark
    Delete,    // the delete mark
};

enum class RollRefusal {
    None,
    ShippedEdit,
    MergedEditCombo,
    MergedEditTyped,
    InspectedEdit,
    MergedDelete,
    InspectedDelete,
    ShippedDelete,
    Defect,
};

// The refusal of `action` on a roll of `status`, None when it is allowed.
RollRefusal fnRollRule(const RollStatus& status, RollAction action);

// The refusal's box: the Korean text with its trailing blanks, CR LF twice, the Vietnamese text
// (the defect refusal is Korean only, titled "불량 확인"). `title` gets the box's title ("" for none).
QString fnRollRefusalText(RollRefusal refusal, QString* title = nullptr);

} // namespace production
