#pragma once
// The figures of an order line on a given day, each written once here and read by every query and
// report that shows them (the requirement logs first):
//  - the ordered kilograms as of the day: per combination, the allocations (MK_WS_STYLE_SUB) of the
//    rounds ordered on or before the day that FN_STATUS_CHK1 does not read as cancelled ('C') at
//    the day; a round ordered later, or cancelled on or before the day, counts nothing, while one
//    cancelled after the day still counts;
//  - whether a style was open on the day: not ended (IS_OVER other than 'Y'), or ended after it;
//  - a style's progress at the day: "진행" when it is marked made (IS_MAKE 'Y') with no made day or
//    one on or before the day, "미진행" otherwise (not marked, or made after the day).
// Each piece of text takes the day through its `?` placeholders, in the order its comment gives.
#include <QString>

namespace orders {

// A derived table of PO_NO, COM_CODE, WS_SERL, NAME_NO, ORDER_KG, one row per combination with an
// allocation in a counting round. `narrow` (alias A for the allocation, R for its round) is added
// to the WHERE clause as it stands, before the status test, which a server and the embedded
// function both pay for row by row; the values: the day, narrow's own, the day.
QString fnOrderedKgSql(const QString& narrow = {});

// The allocations of the rounds ordered on or before the day, one row per allocation: PO_NO,
// COM_CODE, WS_SERL, NAME_NO, SUB_COM (the knitter, '' when none), STEP, ALLOC_KG (0 when empty)
// and STATUS, the combination's letter in that round at the day ('' when none). A round is open
// on the day when its STATUS is neither 'Y' nor 'C'; the knitter's ordered kilograms of the day
// are the ALLOC_KG of its open rounds. Two `?`: the day (the status), the day (the rounds);
// `narrow` (aliases A and R as above) added as it stands, its values bound after the two days.
QString fnAllocationsOnSql(const QString& narrow = {});
// Whether a STATUS of fnAllocationsOnSql leaves the round open on the day.
QString fnAllocationOpen(const QString& statusColumn);

// The order intake of a period as the order office counts it, one row per kind, day, round and
// combination: KIND, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, ORDER_KG (never negative):
//  - "1" received: the combination's allocations in the rounds whose ORDER_DATE falls in the period;
//  - "2" notified: the combination's allocations in a round where its status history
//    (MK_WS_STYLE_STAT) has an "N" dated in the period;
//  - "3" added: the round's quantity log (MK_WS_CHANGE) dated in the period with a positive
//    difference, on a round received before that day (NAME_NO 0: the log keeps the round only);
//  - "4" cancelled: the combination's allocations in a round where the history has a "C" dated
//    in the period, and the log's negative differences of the period (their size; NAME_NO 0).
// Ten `?`: the period's first and last day, for each of the five parts in turn.
QString fnOrderIntakeSql();

// The style under `alias` open on the day; one `?`, the day.
QString fnStyleOpenOn(const QString& alias);

// The progress condition for the text a screen sends ("진행" or "미진행"), one `?` (the day); an
// empty text for any other text, so that the condition stays open.
QString fnStyleProgressAt(const QString& alias, const QString& progress);
// The same with the day written in as a quoted literal, for the texts a finder takes whole.
QString fnStyleProgressOn(const QString& alias, const QString& progress, const QString& day);
// The style under `alias` held ("보류"): a combination of one of its worksheets whose status
// letter (FN_STATUS_CHK1) at the day is "H"; the day written in as a quoted literal.
QString fnStyleOnHoldOn(const QString& alias, const QString& day);

} // namespace orders
