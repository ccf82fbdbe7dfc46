#pragma once
// KNTQ0107_1 "일 (S/#) 원사입고 소요량 통보일지 조회": the daily yarn receipt requirement log (per
// customer, buyer, style, yarn code and lot: the order quantity, the yarn required, received and
// returned to the supplier on the day, received to date and still to receive) on the navigator
// query frame.
#include "queries/yarn/requirement_logs/requirement_log.h"

class KNTQ0107_1 : public queries::RequirementLog {
    Q_OBJECT
public:
    static constexpr int kCols = 20;
    KNTQ0107_1();

    cText* TXTCHARGE_MAN;
    cText* TXTCHARGE_CODE;

    QString fnStatement() const override;

protected:
    void sbForm_ListInit() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;
};
