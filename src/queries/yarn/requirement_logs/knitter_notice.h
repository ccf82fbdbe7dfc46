#pragma once
// The yarn-input notice of one combination for one knitter: a row per yarn line of the
// combination (every line, or the one asked for) with the knitter's ordered kilograms of its open
// allocations as of the day, the yarn it needs of them (times the line's share and one plus the
// yarn's loss rate), what the knitter was given of the yarn up to the day and what came back from
// it (yarn/day_figures.h: the mill by its issues and floor returns, a subcontractor by its
// shipments and re-receipts) and what is still to give. Every value is bound.
//
// Columns: COM_CODE, SNAME, BUY_NAME, STYLE_NO, WS_NAME, WS_SERL, NAME_NO, GUBUN_NAME, SUB_COM,
// SUB_NAME, SERL, YARN_CODE, YARN_NAME, YARN_CODE_RATE, ORDER_KG, LOSS_RATIO, NEED_KG, OUT_KG,
// BACK_KG, REMAIN_KG, YARN_MEMO, PRT_DATE, PO_NO.
#include <QString>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace queries {

struct KnitterNoticeKey {
    QString po, customer;
    long long worksheet = 0, combination = 0;
    QString line; // the yarn line's number, "" for every line
    QString day, knitter;
};

// The statement (no rows when the line is given but is no whole number).
RequirementLogStatement fnKnitterNoticeStatement(const KnitterNoticeKey& key);

} // namespace queries
