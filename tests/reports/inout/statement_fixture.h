#pragma once
// A small mill for the panel's statements, the day 2031/03/14 (the clock's), February settled and
// March running:
//  - customers AAA (0002, headquarters 007 니트본부 with the divisions 004 수출사업부 / team 012 1팀 and
//    005 내수사업부 / team 013 2팀) and BBB (0005, no units); the knitter KNITCO (0301);
//  - styles P1 (AAA ST-1, 007/004/012, sales 영업1팀 by E1, buyer B1 division 001), P2 (AAA ST-2,
//    007/005/013, 영업2팀 by E2, buyer B2 division 002, its round done on 03/05) and P3 (BBB ST-3,
//    영업2팀, buyer B1 division 001, knitted by KNITCO);
//  - yarns Y1 (grade 1, kind CM, count 30, ratio 100, WHITE) and Y2 (grade 2, kind PE, count 50,
//    BLACK): P1 uses both (60/40), P2 Y1, P3 Y2;
//  - February: receipts R0201 (02/03, P1: Y1 300.00 in 12 boxes, Y2 200.00 in 8) and R0202 (02/05,
//    P3 Y2 150.00 in 6); invoice F0201 (02/20, P1 lot K1, 8 rolls 200.00); the month settled;
//  - March: receipts R0301 (03/02, P1 Y1 100.00 in 4), R0302 (03/14, P2 Y1 80.50 in 3) and R0303
//    (03/14, P3 Y2 40.25 in 2); the supplier return B0301 (03/10, P1 Y1 10.00 in 1); invoices
//    F0301 (03/05, P1 K2 4 rolls 100.00), F0304 (03/14, P2 K4 2 rolls 45.10) and F0302 (03/14, P3
//    K3 3 rolls 60.40, knitted by KNITCO), the return F0303 (book R1, 03/12, P1 K2 1 roll 5.00);
//    2.00 of Y1 shipped as samples with F0301, and a processing slip of 3.00 Y1 for P2 (03/11).
#include "queries/yarn/query_fixture.h"

namespace statementtest {

class StatementData : public queriestest::QueryData {
protected:
    void SetUp() override;
    // The rows of `sql` with its values bound, fields joined by "|".
    QStringList boundRows(const QString& sql, const std::vector<db::Value>& params);
};

} // namespace statementtest
