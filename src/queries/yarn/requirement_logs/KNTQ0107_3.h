#pragma once
// KNTQ0107_3 "일 (S/#) 원사투입 소요량 통보일지 조회": the daily yarn issue requirement log (per
// customer, buyer, style, worksheet combination, yarn line and lot: the order quantity, the yarn
// required, issued and returned on the day, issued to date and still to issue) on the navigator
// query frame. KNTQ0107_2 opens it with its conditions filled and the Tag "KNTQ0107_2", which runs
// the query once.
#include "queries/yarn/requirement_logs/requirement_log.h"

class KNTQ0107_3 : public queries::RequirementLog {
    Q_OBJECT
public:
    static constexpr int kCols = 25;
    KNTQ0107_3();

    cText* TXTWS_NAME;
    cText* TXTWS_SERL;

    QString fnStatement() const override;

protected:
    void sbForm_ListInit() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;
};
