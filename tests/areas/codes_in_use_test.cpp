// A master code (a customer and its organisation, a buyer and its team, a fabric class, a yarn, a
// warehouse, a block, a brand) is held by every document that names it, whichever area keeps it:
// the one check every delete of a code runs must find them all, or a customer with orders, or a
// yarn on a worksheet, goes and leaves the documents naming what no list shows.
#include <gtest/gtest.h>

#include "app/shell_harness.h"
#include "data/code_references.h"
#include "db/db_session.h"

namespace {

std::vector<data::KeyTerm> heldKeys(const QStringList& namesAndValues)
{
    std::vector<data::KeyTerm> out;
    for (int i = 0; i + 1 < namesAndValues.size(); i += 2)
        out.push_back({namesAndValues[i], data::SqlValue::quoted(namesAndValues[i + 1])});
    return out;
}

TEST(CodesInUse, EveryDocumentLineNamingAMasterCodeHoldsIt)
{
    struct Case {
        const char* what;
        QString table;    // the code's
        QStringList key;  // its key, name and value in turn
        QString naming;   // a row naming it
        QString holder;   // the refusal names it
    };
    const QStringList yarn{"YARN_CODE", "Y0001"};
    const Case cases[] = {
        {"a customer, by a style", "TSL15", {"CODE", "C001"},
         "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO) VALUES ('C001', 'P1')", "스타일 (MK_JSTYLE): 1건"},
        {"a customer, by a sample", "TSL15", {"CODE", "C001"},
         "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE) VALUES ('S1', 'C001')", "샘플 접수 (SMP_MAIN): 1건"},
        {"a buyer, by a style", "MK_BUYER", {"BUY_CODE", "B01"},
         "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, BUY_CODE) VALUES ('C001', 'P1', 'B01')", "스타일 (MK_JSTYLE): 1건"},
        {"a buyer's team, by a sample", "MK_DIVISION", {"BUY_CODE", "B01", "DIV_CODE", "D1"},
         "INSERT INTO SMP_MAIN (SMP_NO, BUY_CODE, DIV_CODE) VALUES ('S1', 'B01', 'D1')", "샘플 접수 (SMP_MAIN): 1건"},
        {"a customer's headquarters, by a style", "TSL154", {"CUST_CODE", "C001", "DEPT_CODE", "H1"},
         "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, DEPT_CODE) VALUES ('C001', 'P1', 'H1')", "스타일 (MK_JSTYLE): 1건"},
        {"a customer's team, by a sample", "TSL157",
         {"CUST_CODE", "C001", "DEPT_CODE", "H1", "PART_CODE", "P1", "TEAM_CODE", "T1"},
         "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES ('S1', 'C001', 'H1', 'P1', 'T1')",
         "샘플 접수 (SMP_MAIN): 1건"},
        {"a fabric structure, by a worksheet", "MK_FORMATION", {"TG_CODE", "HTX01", "TF_CODE", "01"},
         "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, TG_CODE, TF_CODE) VALUES ('C001', 'P1', 1, 'HTX01', '01')",
         "작업지시서 (MK_WORKSHEET): 1건"},
        {"a fabric group, by a sample's part", "MK_TEXTILE_GROUP", {"TG_CODE", "HTX01"},
         "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE) VALUES ('S1', '01', 1, 'HTX01')",
         "샘플의 부위별 의뢰 (SMP_REQ): 1건"},
        {"a yarn, by a style's yarns", "MK_YARN_CODE", yarn,
         "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', 'C001', 'Y0001')", "스타일 원사 (MK_SYARN): 1건"},
        {"a yarn, by a worksheet's yarns", "MK_YARN_CODE", yarn,
         "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE) VALUES ('P1', 'C001', 1, 'Y0001')",
         "작업지시서 원사 (MK_YARN): 1건"},
        {"a yarn, by a worksheet combination's yarns", "MK_YARN_CODE", yarn,
         "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('P1', 'C001', 1, 1, 'Y0001')",
         "작업지시서 조합 원사 (MK_WS_PATTERN_SUB): 1건"},
        {"a yarn, by a sample's yarns", "MK_YARN_CODE", yarn,
         "INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE) VALUES ('S1', '01', 1, 'Y0001')",
         "샘플의 원사 (SMP_YARN): 1건"},
        {"a yarn, by a sample combination's yarns", "MK_YARN_CODE", yarn,
         "INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE) VALUES ('S1', '01', 1, 1, 'Y0001')",
         "샘플 조합의 원사 (SMP_PATTERN_SUB): 1건"},
        {"a yarn, by a receipt line", "MK_YARN_CODE", yarn,
         "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE) "
         "VALUES ('I1', '2027/01/04', 'Y0001', 1, 'L1', '01', 'A-01')",
         "원사 입고 내역 (MK_YARN_IPHA): 1건"},
        {"a warehouse, by a receipt line", "MK_CHANGGO", {"CG_CODE", "01"},
         "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE) "
         "VALUES ('I1', '2027/01/04', 'Y0001', 1, 'L1', '01', 'A-01')",
         "원사 입고 내역 (MK_YARN_IPHA): 1건"},
        {"a block, by a box's birth log", "MK_BLOCK", {"CG_CODE", "01", "BL_CODE", "A-01"},
         "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE) VALUES ('B1', '1', 1, '01', 'A-01')",
         "박스 입고 기록 (MK_IPGO_LOG): 1건"},
        {"a yarn, by a box's issue log", "MK_YARN_CODE", yarn,
         "INSERT INTO MK_BLOCKSTATUS (BARCODE) VALUES ('B1'); "
         "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, YARN_CODE) VALUES ('O1', '0', 'B1', 'Y0001')",
         "박스 출고 기록 (MK_CHULGO_LOG): 1건"},
        {"a brand, by a box gone out", "MK_BRAND", {"BRAND", "BR1"},
         "INSERT INTO MK_BLOCKSTATUS_OUT (BARCODE, OUT_LOG, OUT_GUBUN, BRAND) VALUES ('B1', '1', '0', 'BR1')",
         "출고된 박스 (MK_BLOCKSTATUS_OUT): 1건"},
        {"a brand, by a box in stock", "MK_BRAND", {"BRAND", "BR1"},
         "INSERT INTO MK_BLOCKSTATUS (BARCODE, BRAND) VALUES ('B1', 'BR1')", "재고 박스 (MK_BLOCKSTATUS): 1건"},
    };
    for (const Case& c : cases) {
        ShellHarness shell;
        db::DbSession& db = shell.session();
        EXPECT_EQ(data::fnCodeInUse(db, c.table, heldKeys(c.key)), "") << c.what << ": free before";
        ASSERT_TRUE(shell.exec(c.naming)) << c.what;
        EXPECT_TRUE(data::fnCodeInUse(db, c.table, heldKeys(c.key)).contains(c.holder))
            << c.what << ": " << data::fnCodeInUse(db, c.table, heldKeys(c.key)).toStdString();
    }
}

} // namespace
