#pragma once
// The condition boxes the two query screens share: sales team, buyer (offered among the buyers of
// the chosen sales team) and buyer team (of the chosen buyer), each a visible name box with a hidden
// code box; and the consultant of the pre-order query. Only the codes reach the queries.
class cText;

namespace preorders {

struct ConditionBoxes {
    cText* teamCode;
    cText* teamName;
    cText* buyCode;
    cText* buyName;
    cText* divCode;
    cText* divName;
};

// Enter and leaving a box resolve its name (an empty name empties the code; a name without an exact
// match opens the finder over the names that begin with it; no choice empties the name and gives it
// the focus); F9 and the find button open the finder. Editing a name drops its code.
// `consultationTeamFinder`: the consultation query's own sales-team finder on Enter and leaving.
void sbWireConditionLookups(const ConditionBoxes& b, bool consultationTeamFinder = false);

// The consultant: Enter resolves the name (the finder over the names that begin with it when no
// exact match; on an empty box over everyone in service); F9 and the find button list everyone in
// service; editing drops the code.
void sbWireConsultantLookup(cText* code, cText* name);

// A consultant typed but not resolved may not pass unseen: resolved by its exact name, or refused
// with a box (focus in the name box). True when the query may run.
bool fnConsultantResolved(cText* code, cText* name);

} // namespace preorders
