// A master code (a customer and its organisation, a buyer and its team, a fabric class, a yarn, a
// warehouse, a block, a brand, a machine, an inspection room, a department, a partner in whatever
// role a slip names it) is held by every document that names it, whichever area keeps it:
// the one check every delete of a code runs must find them all, or a customer with orders, or a
// yarn on a worksheet, goes and leaves the documents naming what no list shows.
#include <gtest/gtest.h>

#include "app/shell_harness.h"
#include "data/code_references.h"
#include "db/db_session.h"

namespace {

// Turns a flat list of names and values into the key terms that fnCodeInUse takes, so a test row
// can write its key as plain strings. The strings are read two at a time, name first, and each
// value goes through SqlValue::quoted, which makes it a text term even when it looks like a
// number, such as the warehouse "01". Both loops of the test build their keys here.
std::vector<data::KeyTerm> heldKeys(const QStringList& namesAndValues)
{
    std::vector<data::KeyTerm> out;
    // The bound looks at i + 1, so the value read beside each name is always inside the list.
    // {"BUY_CODE", "B01", "DIV_CODE", "D1"} gives BUY_CODE with B01 at i = 0 and DIV_CODE with D1
    // at i = 2, then stops because 5 < 4 is false. An empty list gives no terms, and a last name
    // without a value is dropped silently, so a key with a forgotten value would ask about fewer
    // columns than its row shows.
    for (int i = 0; i + 1 < namesAndValues.size(); i += 2)
        out.push_back({namesAndValues[i], data::SqlValue::quoted(namesAndValues[i + 1])});
    return out;
}

// Works through two tables of cases in the same three steps: ask about the code and expect it
// free, insert one document that names it, ask again and look for that document in the answer. The
// first table varies the kind of code and its key; the second keeps one partner and varies the
// column that names it. A table that newly stores a code needs a row here as well, since the test
// checks just the holders it lists.
TEST(CodesInUse, EveryDocumentLineNamingAMasterCodeHoldsIt)
{
    // The rows below fill this struct by position, so the order of the fields is part of every
    // row: a field put in between would shift the strings after it.
    struct Case {
        const char* what;
        // The table that defines the code, not the one that holds it. For a customer used by a
        // style this is TSL15, while MK_JSTYLE appears in the insert and in the expected answer.
        QString table;    // the code's
        // The column names are those of the code's own table. The holder may call the same column
        // something else: a customer's team is asked for by CUST_CODE, while the sample naming it
        // carries the customer in COM_CODE. For a key of several parts the inserted row has to
        // match every part, as with H1, P1 and T1 there.
        QStringList key;  // its key, name and value in turn
        // One statement, or two parted by a semicolon where another row is put in first. That
        // first row must not name the code under test, or it could be a holder itself: the box put
        // in before an issue log has a barcode and no yarn.
        QString naming;   // a row naming it
        // The label, the table in brackets and the number of rows, matched as one piece of text.
        // The count is therefore exact: ": 1건" is not found in ": 11건" or ": 2건", so a row counted
        // twice fails the case too.
        QString holder;   // the refusal names it
    };
    // Shared by the yarn cases, whose inserts spell out the same Y0001. Changing the value here
    // means changing it in each of those statements.
    const QStringList yarn{"YARN_CODE", "Y0001"};
    // In the inspection case the roll is produced on M02 and inspected on M01. The production row
    // therefore does not name this machine, and the hold comes from MK_CHECK.
    const QStringList machine{"MACH_CODE", "M01"};
    // The roll that holds the room stores it in LAST_CHK_IPT, so this case passes only if the
    // check ties IPT_CODE to a column of another name.
    const QStringList room{"IPT_CODE", "R1"};
    // The holder here, MK_REAL_FAC, comes back in the partner table below, where the same kind of
    // row is held through SUB_COM and MAKE_COM instead of FT_CODE.
    const QStringList department{"FT_CODE", "10"};
    // Several rows fill in further codes besides the one asked about. A receipt line names a yarn,
    // a warehouse and a block at once, and the same insert serves both the yarn case and the
    // warehouse case; the table and key of the case decide which of them is looked up.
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
        {"a machine, by an inspection", "MK_MACHINE", machine,
         "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM) VALUES ('2027/01/04', 'M02', 1, 'D', 'R1'); "
         "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, MACH_CODE) VALUES ('R1', '2027/01/04', 'M01')",
         "원단 검단 (MK_CHECK): 1건"},
        {"a machine, by an issue paper", "MK_MACHINE", machine,
         "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, MACH_CODE) VALUES ('O1', '2027/01/04', 'M01')",
         "원사 투입 전표 (MK_INPUT_PAPER): 1건"},
        {"a machine, by an issue paper's line", "MK_MACHINE", machine,
         "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) "
         "VALUES ('O1', '2027/01/04', 'P1', 'C001', 'M01', 'Y0001', 'L1', '01', 'A-01')",
         "원사 투입 내역 (MK_YI_CONTENT): 1건"},
        {"a machine, by a floor return", "MK_MACHINE", machine,
         "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, MACH_CODE) VALUES ('J1', '2027/01/04', 'M01')",
         "현장원사 반입 전표 (MK_JANSA): 1건"},
        {"a machine, by a floor return's box", "MK_MACHINE", machine,
         "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, MACH_CODE) VALUES ('B1', 'J1', '2027/01/04', 'M01')",
         "현장원사 반입 내역 (MK_JANSA_CONTENT): 1건"},
        {"a machine, by a day's production of a lot", "MK_MACHINE", machine,
         "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) "
         "VALUES ('2027/01/04', 'M01', 1, 'D', 'L1', 0, 0, 0)",
         "로트별 생산 (MK_DAYMAKE_MAIN): 1건"},
        {"a machine, by a correction after shipment", "MK_MACHINE", machine,
         "INSERT INTO MK_STUIP_CONV (CHANGE_DATE, P_PAPER_NO, MACH_CODE) VALUES ('2027/01/04', 'O1', 'M01')",
         "출고후 원사 수정 내역 (MK_STUIP_CONV): 1건"},
        {"a room, by a roll's last inspection", "MK_INSPECT", room,
         "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LAST_CHK_IPT) "
         "VALUES ('2027/01/04', 'M01', 1, 'D', 'R1', 'R1')",
         "생산 롤 (MK_DAYMAKE): 1건"},
        {"a department, by a count of the floor's yarn", "MK_FACTORY", department,
         "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND) "
         "VALUES ('2027/01/04', 'C001', 'P1', '1', 'Y0001', '0001', '10', 'C009', 'L1', 'BR1')",
         "현장 실물재고 (MK_REAL_FAC): 1건"},
    };
    // A partner named on a slip, a box or a line in one of its roles (supplier, spinning mill,
    // knitter, ship-to, buyer of the slip, return destination).
    const struct {
        const char* what;
        // C002 stands in exactly one column of each insert, the role under test. Other partner
        // columns that are filled in hold different codes, as in the return line with C002 as
        // IPGO_COM and C003 as PASS_COM. Using C002 twice in a row would let one role hide that
        // the other is not checked.
        QString naming;
        // Two roles of one table expect the same text, as the supplier and the spinning mill of a
        // receipt line do. The answer names the table and not the column, so the insert alone
        // tells such cases apart.
        QString holder;
    } partners[] = {
        {"a receipt line's supplier",
         "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM) "
         "VALUES ('I1', '2027/01/04', 'Y0001', 1, 'L1', '01', 'A-01', 'C002')",
         "원사 입고 내역 (MK_YARN_IPHA): 1건"},
        {"a receipt line's spinning mill",
         "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, PASS_COM) "
         "VALUES ('I1', '2027/01/04', 'Y0001', 1, 'L1', '01', 'A-01', 'C002')",
         "원사 입고 내역 (MK_YARN_IPHA): 1건"},
        {"an issue line's supplier",
         "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, "
         "IPGO_COM) VALUES ('O1', '2027/01/04', 'P1', 'C001', 'M01', 'Y0001', 'L1', '01', 'A-01', 'C002')",
         "원사 투입 내역 (MK_YI_CONTENT): 1건"},
        {"a floor return box's spinning mill",
         "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, PASS_COM) VALUES ('B1', 'J1', '2027/01/04', 'C002')",
         "현장원사 반입 내역 (MK_JANSA_CONTENT): 1건"},
        {"a box's supplier", "INSERT INTO MK_BLOCKSTATUS (BARCODE, IPGO_COM) VALUES ('B1', 'C002')", "재고 박스 (MK_BLOCKSTATUS): 1건"},
        {"a box gone out's spinning mill",
         "INSERT INTO MK_BLOCKSTATUS_OUT (BARCODE, OUT_LOG, OUT_GUBUN, PASS_COM) VALUES ('B1', '1', '0', 'C002')",
         "출고된 박스 (MK_BLOCKSTATUS_OUT): 1건"},
        {"a box's birth log's supplier",
         "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPGO_COM) VALUES ('B1', '1', 1, 'C002')",
         "박스 입고 기록 (MK_IPGO_LOG): 1건"},
        {"a box's issue log's spinning mill",
         "INSERT INTO MK_BLOCKSTATUS (BARCODE) VALUES ('B1'); "
         "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PASS_COM) VALUES ('O1', '0', 'B1', 'C002')",
         "박스 출고 기록 (MK_CHULGO_LOG): 1건"},
        {"a box's cart move's supplier",
         "INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, IPGO_COM) VALUES ('B1', '2027/01/04', 'C002')",
         "블럭 이동 기록 (MK_BLOCK_CONV): 1건"},
        {"a box's internal conversion's supplier",
         "INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE, IPGO_COM) VALUES ('B1', '2027/01/04', 'C002')",
         "내부 전환 기록 (MK_SCONVERSION_LOG): 1건"},
        {"a box's conversion to another customer's supplier",
         "INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, C_WS_SERL, IPGO_COM) VALUES ('B1', '2027/01/04', 1, 'C002')",
         "거래처 전환 기록 (MK_SYARN_CONV): 1건"},
        {"a return slip's destination",
         "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, BANSONG_COM) VALUES ('R1', '2027/01/04', 'C002')",
         "원사 반품 전표 (MK_BANSONG): 1건"},
        {"a return line's supplier",
         "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, CG_CODE, BL_CODE) "
         "VALUES ('R1', '2027/01/04', 'Y0001', 1, 'C002', 'C003', 'L1', '01', 'A-01')",
         "원사 반품 내역 (MK_BANSONG_SUB): 1건"},
        {"a subcontract issue slip's knitter",
         "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, WS_SERL, TRUCK_FEE, SUB_COM) VALUES ('F1', '2027/01/04', 1, 0, 'C002')",
         "외주 출고 전표 (MK_F2MOVE): 1건"},
        {"a subcontract issue line's spinning mill",
         "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN, PASS_COM) "
         "VALUES ('F1', '2027/01/04', 'Y0001', 'L1', '01', 'A-01', 1, 1, '1', 'C002')",
         "외주 출고 내역 (MK_F2MOVE_SUB): 1건"},
        {"a yarn processing slip's partner",
         "INSERT INTO MK_HS_YARN (PAPER_NO, STD_DATE, SALE_COM) VALUES ('H1', '2027/01/04', 'C002')",
         "원사 처리 전표 (MK_HS_YARN): 1건"},
        {"a yarn processing line's supplier",
         "INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_KG, "
         "IPGO_COM) VALUES ('H1', '2027/01/04', 'P1', 'C001', 1, 'Y0001', 'L1', '01', 'A-01', 1, 'C002')",
         "원사 처리 내역 (MK_HS_YARN_SUB): 1건"},
        {"a box sale slip's buyer",
         "INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, SALE_COM) VALUES ('2027/01/04', 'S1', 'C002')",
         "박스 판매 전표 (MK_BOX_SALE): 1건"},
        {"an order change's knitter",
         "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, INS_DATE, SUBCON_COM) "
         "VALUES ('P1', 'C001', 1, 1, 1, '2027-01-04', 'C002')",
         "오더 변경 기록 (MK_WS_CHANGE_SUB): 1건"},
        {"a round allocation's knitter",
         "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM) VALUES ('P1', 'C001', 1, 1, 1, 'C002')",
         "오더차수 배정 (MK_WS_STYLE_SUB): 1건"},
        {"a round allocation's ship-to",
         "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, OUT_COM) VALUES ('P1', 'C001', 1, 1, 1, 'C002')",
         "오더차수 배정 (MK_WS_STYLE_SUB): 1건"},
        {"a subcontract knitting sheet's knitter",
         "INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL) VALUES ('P1', 'C002', 'C001', 1)",
         "외주 편직지시서 (MK_SUBCON_SHEET): 1건"},
        {"a subcontract knitting sheet's yarn",
         "INSERT INTO MK_YARN_SUB (PO_NO, COM_CODE, WS_SERL, SUB_COM, YARN_CODE) VALUES ('P1', 'C001', 1, 'C002', 'Y0001')",
         "외주 편직지시서 원사 (MK_YARN_SUB): 1건"},
        {"a sample's knitting site", "INSERT INTO SMP_MAIN (SMP_NO, SUB_COM) VALUES ('S1', 'C002')", "샘플 접수 (SMP_MAIN): 1건"},
        {"a sample request's ship-to",
         "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, CHULHA_COM) VALUES ('S1', '01', 1, 'C002')",
         "샘플의 부위별 의뢰 (SMP_REQ): 1건"},
        {"a floor count's subcontractor",
         "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND) "
         "VALUES ('2027/01/04', 'C001', 'P1', '1', 'Y0001', 'C002', '99', 'C009', 'L1', 'BR1')",
         "현장 실물재고 (MK_REAL_FAC): 1건"},
        {"a floor count's spinning mill",
         "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND) "
         "VALUES ('2027/01/04', 'C001', 'P1', '1', 'Y0001', '0001', '10', 'C002', 'L1', 'BR1')",
         "현장 실물재고 (MK_REAL_FAC): 1건"},
        {"a yarn count's spinning mill",
         "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, BRAND) "
         "VALUES ('2027/01/04', 'C001', 'P1', 1, 'Y0001', '01', 'A-01', 'C002', 'L1', 'BR1')",
         "원사 재고 실사 (MK_REAL_YARN): 1건"},
    };
    for (const Case& c : cases) {
        // A new harness for each case, because the cases use the same codes and document numbers
        // again. The first two both ask about customer C001: if the style of the first were still
        // there, the second would not find the customer free before its own insert.
        ShellHarness shell;
        db::DbSession& db = shell.session();
        // Shows that the hold found afterwards comes from the row this case inserts and not from
        // data the harness starts with.
        EXPECT_EQ(data::fnCodeInUse(db, c.table, heldKeys(c.key)), "") << c.what << ": free before";
        // An assert, since the next check means nothing without the row. A failed insert ends the
        // whole test, so the remaining cases and the partner loop do not run.
        ASSERT_TRUE(shell.exec(c.naming)) << c.what;
        // Looks for the holder inside the answer instead of comparing the whole text, so the
        // wording around it is free to change. The second call, in the message, runs only when the
        // check fails and then shows what was answered.
        EXPECT_TRUE(data::fnCodeInUse(db, c.table, heldKeys(c.key)).contains(c.holder))
            << c.what << ": " << data::fnCodeInUse(db, c.table, heldKeys(c.key)).toStdString();
    }
    // Built once, as every partner case asks for the same code of TSL15. CODE is that table's own
    // key name; the rows name the partner in columns such as IPGO_COM, PASS_COM, SUB_COM or
    // SALE_COM, and the check has to reach all of those from this single term.
    const std::vector<data::KeyTerm> partner = heldKeys({"CODE", "C002"});
    for (const auto& c : partners) {
        // Fresh here too: all the cases hold the same C002, so a row left from one would make the
        // next fail its first check.
        ShellHarness shell;
        db::DbSession& db = shell.session();
        EXPECT_EQ(data::fnCodeInUse(db, "TSL15", partner), "") << c.what << ": free before";
        ASSERT_TRUE(shell.exec(c.naming)) << c.what;
        // This is where a missed role shows. If the check covered IPGO_COM of the receipt lines
        // but not PASS_COM, the supplier case would pass and the spinning mill case would fail,
        // with the name of the case in the message.
        EXPECT_TRUE(data::fnCodeInUse(db, "TSL15", partner).contains(c.holder))
            << c.what << ": " << data::fnCodeInUse(db, "TSL15", partner).toStdString();
    }
}

} // namespace
