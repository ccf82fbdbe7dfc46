#pragma once
// The small fixture of the style-colour yarn movement and weight check sources, read by their
// tests and by the golden pages of their reports.
//
// Moves: customer 0101, style 2612000001 with yarns of two colours received on the 1st and the 3rd
// (the 3rd's line in two blocks), one box returned to the supplier on the 4th, two boxes issued on
// the 5th and one back from the floor on the 6th; style 2612000002 one receipt on the 3rd; both
// members of the representative 2612009999.
//
// Weight checks: customer 0001, member styles Q1 and Q2 of the representative M1. Receipt R1 on
// 2008/03/10 of Q1: yarn Y1 lot L-1 in two warehouses (6 and 4 boxes), weighed 0.4 kg short over
// four boxes (average -0.10, the line -1.00); yarn Y2 lot L-2 weighed without shortfall. R2 on
// 2008/03/12 of Q2: Y1 lot L-3, 8 boxes, 1.0 kg short over four (average -0.25, the line -2.00).
// R3 on 2008/03/14 of Q1: Y1 lot L-4, never weighed.
#include <QStringList>

namespace yarntest {

// The moves of the two styles of customer 0101: yarn 10001 lot L-1 received on the 1st (3 boxes,
// 60 kg) and the 3rd (a box, 20 kg; `thirdInTwoBlocks`: a second box of that line in block A-01),
// yarn 10002 lot L-2 on the 1st (2 boxes, 40 kg), a box of 10001 back to the supplier on the 4th,
// two boxes issued to combination 2 of worksheet 1 on the 5th and one (7.5 kg) back from the floor
// on the 6th; style 2612000002 a box of 10001 on the 3rd.
inline QStringList fnTwoStylesMoves(bool thirdInTwoBlocks)
{
    const QString secondBlock = thirdInTwoBlocks ? QStringLiteral("('2612000101', '2026/12/03', '10001', 1, 'L-1', 'HS', '01', 'A-01', 20, 1), ")
                                                 : QString();
    return QStringList{
        "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES "
        "('2612000100', '2026/12/01', '2612000001', '0101'), ('2612000101', '2026/12/03', '2612000001', '0101'), "
        "('2612000102', '2026/12/03', '2612000002', '0101')",
        QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, YARN_KG, "
                       "BOX_SUM) VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-1', 'HS', '01', 'A-01', 60, 3), "
                       "('2612000100', '2026/12/01', '10002', 1, 'L-2', 'HS', '01', 'A-01', 40, 2), "
                       "('2612000101', '2026/12/03', '10001', 1, 'L-1', 'HS', '02', 'B-01', 20, 1), ")
            + secondBlock + QStringLiteral("('2612000102', '2026/12/03', '10001', 1, 'L-1', 'HS', '01', 'A-02', 20, 1)"),
        "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('R1', '2026/12/04', '2612000001', '0101')",
        "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, BOX_CNT, YARN_KG) "
        "VALUES ('R1', '2026/12/04', '10001', 1, 'L-1', 'HS', '01', 'A-01', 1, 20)",
        "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
        "('P1', '2026/12/05', '2612000001', '0101', '1', 2, '0007')",
        "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BRAND, BOX_CNT, WEIGHT, "
        "CG_CODE, BL_CODE) VALUES ('P1', '2026/12/05', '2612000001', '0101', '0007', '10001', 'L-1', 'HS', 2, 40, '01', 'A-01')",
        "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
        "('J1', '2026/12/06', '2612000001', '0101', 1, 2, '0007')",
        "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE, YARN_CODE, LOT_NO, BRAND, CG_CODE, "
        "BL_CODE, YARN_KG) VALUES ('B-9', 'J1', '2026/12/06', 'P1', '2026/12/05', '10001', 'L-1', 'HS', '01', 'A-01', 7.5)",
    };
}

inline QStringList fnColourMovesFixture()
{
    return QStringList{
        "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, COLOR) VALUES ('10001', 'CM 30/1 NAVY', 'NAVY'), ('10002', 'CM 30/1 RED', 'RED')",
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', '2612000001', 'ALPHA-01'), ('0101', '2612000002', 'ALPHA-02')",
        "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0101', '2612009999', '2612000001'), ('0101', '2612009999', '2612000002')",
    } + fnTwoStylesMoves(true);
}

// `customer`: customer 0001 "Alpha" is added (a database that has it already leaves it out).
inline QStringList fnWeightChecksFixture(bool customer = true)
{
    QStringList out;
    if (customer) out << "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0001', 'Alpha')";
    out << QStringList{
        "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0201', '효성'), ('0301', '대한방적')",
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE) VALUES ('0001', 'Q1', 'ALPHA-01', 'B1', 'D1'), "
        "('0001', 'Q2', 'ALPHA-02', 'B2', 'D2'), ('0001', 'M1', 'ALPHA-M', '', '')",
        "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'KIDS')",
        "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'NIKE KIDS')",
        "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0001', 'M1', 'Q1'), ('0001', 'M1', 'Q2')",
        "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, COLOR) VALUES ('Y1', 'CM 30/1', 'COTTON', '2'), "
        "('Y2', 'PE 40/1', 'POLY', '2')",
        "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사창고', 'Y'), ('02', '제2창고', 'Y')",
        "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R1', '2008/03/10', 'Q1', '0001'), "
        "('R2', '2008/03/12', 'Q2', '0001'), ('R3', '2008/03/14', 'Q1', '0001')",
    };
    const QString line = QStringLiteral("('%1', '%2', '%3', %4, '%5', '%6', 'B%6', '0201', '0301', N'효성', %7, %8, 'N')");
    out << QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, "
                          "BRAND, YARN_KG, BOX_SUM, TRANS_YN) VALUES ")
               + QStringList{line.arg("R1", "2008/03/10", "Y1", "1", "L-1", "01", "132", "6"), line.arg("R1", "2008/03/10", "Y1", "1", "L-1", "02", "88", "4"),
                             line.arg("R1", "2008/03/10", "Y2", "1", "L-2", "01", "100", "5"), line.arg("R2", "2008/03/12", "Y1", "2", "L-3", "01", "160", "8"),
                             line.arg("R3", "2008/03/14", "Y1", "1", "L-4", "01", "60", "3")}
                     .join(", ");
    const auto check = [&out](const char* no, const char* date, const char* po, const char* yarn, int ws, const char* lot,
                              std::initializer_list<std::pair<double, double>> boxes) {
        int seq = 0;
        for (const auto& [box, real] : boxes)
            out << QString("INSERT INTO MK_YARN_SHORT (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, SEQ, BOX_KG, "
                           "REAL_KG, SHORTAGE_KG) VALUES ('%1', '%2', '0001', '%3', '%4', %5, '%6', %7, %8, %9, %10)")
                       .arg(no, po, date, yarn)
                       .arg(ws)
                       .arg(lot)
                       .arg(++seq)
                       .arg(box)
                       .arg(real)
                       .arg(real - box);
    };
    check("R1", "2008/03/10", "Q1", "Y1", 1, "L-1", {{22, 21.8}, {22, 21.9}, {22, 22}, {22, 21.9}});
    check("R1", "2008/03/10", "Q1", "Y2", 1, "L-2", {{20, 20}, {20, 20}});
    check("R2", "2008/03/12", "Q2", "Y1", 2, "L-3", {{20, 19.5}, {20, 19.7}, {20, 20}, {20, 19.8}});
    return out;
}

} // namespace yarntest
