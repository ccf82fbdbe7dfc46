// Supplier returns: the entry save (paper number, refusals, header and lines, kind "5" rows that
// take the boxes out, all or nothing) and the corrections (boxes back, cancels, lines told apart
// by spinner, brands ignored, rows changed meanwhile refused). Every save is followed by the
// stock check.
#include "yarn/subcontract/subcon_fixture.h"
#include "gridtools/navigator/record_nav.h"
#include "yarn/returns/return_correction.h"
#include "yarn/returns/return_save.h"
#include "number_refusal.h"

namespace {

using yarntest::box;

class ReturnDb : public yarntest::SubconDb {
protected:
    // The yarn goes back to the supplier 0201, a partner marked for returns; 0101 is the
    // customer, marked for none.
    void SetUp() override
    {
        SubconDb::SetUp();
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, JOUT_COM) VALUES ('0201', N'효성상사', 'Y')")) << lastError;
        ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E001', N'김지시', '0')")) << lastError;
        ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E002', N'퇴사자', '1')")) << lastError;
    }
    // Groups of the fixture: worksheet 1 in A-01 (boxes 1-3), worksheet 2 in A-01 (box 4 of
    // 22.68, boxes 5 and 6 of 20.00), worksheet 1 in A-02 (boxes 7-10).
    static yarn::ReturnRow row(const QString& ws, const QString& block, double kg, long long stock, const QString& count,
                               const QString& passCom = "0301", const QString& brand = "효성")
    {
        return {"10001", ws, "0201", passCom, brand, "L-77", "01", block, kg, stock, count};
    }
    static yarn::ReturnHeader header(const QString& paper, const QString& date = "2026/12/05")
    {
        yarn::ReturnHeader h;
        h.paperNo = paper;
        h.date = date;
        h.comCode = "0101";
        h.poNo = "2612000001";
        h.styleNo = "ST-1";
        h.bansongCom = "0201";
        h.truckMan = "O'Neil";
        h.truckFee = "50000";
        h.feeGubun = "Y";
        h.rcpCnt = "1";
        h.taxGubun = "N";
        return h;
    }
    yarn::SubconOutcome save(const yarn::ReturnHeader& h, const std::vector<yarn::ReturnRow>& rows)
    {
        return yarn::fnReturnSave(*session, h, rows, "TESTER");
    }
    // The return rows as "barcode|weight|date|paper".
    QStringList returnRows()
    {
        return rows("SELECT BARCODE, BOX_KG, IPGO_DATE, PAPER_NO FROM MK_IPGO_LOG WHERE GUBUN = '5' ORDER BY BARCODE");
    }
    QStringList lines()
    {
        return rows("SELECT PAPER_NO, WS_SERL, BL_CODE, PASS_COM, BRAND, BOX_CNT, YARN_KG FROM MK_BANSONG_SUB "
                    "ORDER BY PAPER_NO, WS_SERL, BL_CODE, PASS_COM");
    }
    // Lines whose count or kilograms differ from their return rows.
    QStringList linesOffTheirRows()
    {
        return rows("SELECT L.PAPER_NO, L.WS_SERL, L.BL_CODE FROM MK_BANSONG_SUB L WHERE L.BOX_CNT <> (SELECT COUNT(*) FROM "
                    "MK_IPGO_LOG G WHERE G.GUBUN = '5' AND G.PAPER_NO = L.PAPER_NO AND G.IPGO_DATE = L.BANSONG_DATE AND "
                    "G.WS_SERL = L.WS_SERL AND G.BL_CODE = L.BL_CODE AND ISNULL(G.PASS_COM, '') = L.PASS_COM) OR "
                    "ABS(L.YARN_KG + (SELECT ISNULL(SUM(G.BOX_KG), 0) FROM MK_IPGO_LOG G WHERE G.GUBUN = '5' AND "
                    "G.PAPER_NO = L.PAPER_NO AND G.IPGO_DATE = L.BANSONG_DATE AND G.WS_SERL = L.WS_SERL AND "
                    "G.BL_CODE = L.BL_CODE AND ISNULL(G.PASS_COM, '') = L.PASS_COM)) > 0.001");
    }
    void expectSound()
    {
        EXPECT_EQ(stockFindings(), QStringList());
        EXPECT_EQ(linesOffTheirRows(), QStringList());
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS").toInt() + one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '5'").toInt(),
                  one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '1'").toInt());
    }

    // The correction list of December as changes, every row unchanged.
    std::vector<yarn::ReturnChange> listed(const QString& com = "", const QString& po = "")
    {
        std::vector<db::Value> p;
        const QString sql = yarn::fnReturnListSql({"2026/12/01", "2026/12/31", com, po, false}, &p);
        EXPECT_TRUE(session->OpenResult(sql, p)) << session->ErrorText();
        std::vector<yarn::ReturnChange> out;
        for (; !session->EOF(); session->MoveNext()) {
            const auto f = [this](int col) { return session->GData(col - 1).trimmed(); };
            yarn::ReturnChange c{f(1), f(24), f(25), f(5), f(7), f(9), f(10), f(12), f(23), f(15), f(16)};
            c.boxKg = f(17).toDouble();
            c.oldCnt = f(18).toLongLong();
            c.oldKg = f(19).toDouble();
            c.newCnt = f(20);
            out.push_back(c);
        }
        session->MClose();
        return out;
    }
    yarn::SubconOutcome correct(const std::vector<yarn::ReturnChange>& changes)
    {
        return yarn::fnReturnCorrectionSave(*session, changes, "TESTER");
    }
};

TEST_F(ReturnDb, PaperNumberIsPaddedToSixAndLongerRefused)
{
    struct Case {
        const char* typed;
        const char* stored; // "" when refused
        const char* title;
    };
    const Case cases[] = {
        {"12", "000012", ""}, {" 123456 ", "123456", ""}, {"AB1", "000AB1", ""}, {"1234567", "", "송장번호 오류"}, {"  ", "", "송장번호 누락"},
    };
    int saved = 0;
    for (const Case& c : cases) {
        const auto out = save(header(c.typed), {row("1", "A-02", 22.68, 4, "1")});
        EXPECT_EQ(out.ok, QString(c.title).isEmpty()) << c.typed;
        EXPECT_EQ(out.title, QString(c.title)) << c.typed;
        if (out.ok) {
            ++saved;
            EXPECT_EQ(one(QString("SELECT COUNT(*) FROM MK_BANSONG WHERE PAPER_NO = '%1'").arg(c.stored)), "1") << c.typed;
        }
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), QString::number(saved));
    expectSound();
}

TEST_F(ReturnDb, BadInputIsRefusedBeforeAnyStatement)
{
    struct Case {
        const char* name;
        std::function<void(yarn::ReturnHeader&, yarn::ReturnRow&)> change;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"count not whole", [](auto&, auto& r) { r.count = "1.5"; }, "수량오류"},
        {"count negative", [](auto&, auto& r) { r.count = "-1"; }, "수량오류"},
        {"count not a number", [](auto&, auto& r) { r.count = "two"; }, "수량오류"},
        {"count above the group's stock", [](auto&, auto& r) { r.count = "5"; }, "수량오류"},
        {"worksheet serial not an integer", [](auto&, auto& r) { r.wsSerl = "1; DROP TABLE MK_BANSONG"; }, "입력값 확인"},
        {"no style", [](auto& h, auto&) { h.poNo = ""; }, "스타일번호 누락"},
        {"no customer", [](auto& h, auto&) { h.comCode = " "; }, "거래처 누락"},
        {"no date", [](auto& h, auto&) { h.date = ""; }, "반품일자 누락"},
        {"no partner", [](auto& h, auto&) { h.bansongCom = ""; }, "반품처 누락"},
        {"sample style without its receipt", [](auto& h, auto&) { h.styleNo = "샘플2"; h.wsStyle = "S-1"; }, "접수번호 누락"},
        {"freight not a number", [](auto& h, auto&) { h.truckFee = "5만"; }, "입력값 확인"},
        {"freight as an exponent", [](auto& h, auto&) { h.truckFee = "5e4"; }, "입력값 확인"},
        {"freight with three decimals", [](auto& h, auto&) { h.truckFee = "5000.125"; }, "입력값 확인"},
        {"count as an exponent", [](auto&, auto& r) { r.count = "1e0"; }, "수량오류"},
    };
    for (const Case& c : cases) {
        auto h = header("7");
        auto r = row("1", "A-02", 22.68, 4, "2");
        c.change(h, r);
        const auto out = save(h, {r});
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_EQ(out.title, QString(c.title)) << c.name;
    }
    // Rows without a count: nothing to save, quietly.
    const auto quiet = save(header("7"), {row("1", "A-02", 22.68, 4, "0"), row("1", "A-01", 22.68, 3, "")});
    EXPECT_FALSE(quiet.ok);
    EXPECT_EQ(quiet.message, "");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), "0");
    EXPECT_EQ(inStock(), "10");
}

// The refusals of the return and its correction that are the program's own, whole, in the work
// language.
TEST_F(ReturnDb, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const auto saved = [this](std::function<void(yarn::ReturnHeader&, yarn::ReturnRow&)> change) {
        auto h = header("7");
        auto r = row("1", "A-02", 22.68, 4, "2");
        change(h, r);
        return save(h, {r});
    };
    const auto corrected = [](std::function<void(yarn::ReturnChange&)> change) {
        yarn::ReturnChange c{"0101", "2612000001", "1", "10001", "L-77", "01", "A-02", "0201", "0301", "000007", "2026/12/05"};
        c.boxKg = 22.68;
        c.oldCnt = -2;
        c.oldKg = -45.36;
        c.newCnt = "-1";
        change(c);
        return yarn::fnReturnChangeRefusal({c});
    };
    struct Case {
        const char* what;
        std::function<yarn::SubconOutcome()> said;
        const char *title, *korean, *vietnamese;
    };
    const std::vector<Case> cases = {
        {"a count not whole", [&] { return saved([](auto&, auto& r) { r.count = "1.5"; }); }, "수량오류",
         "반품 BOX는 0 이상의 정수로 입력하십시오: 1.5", "Hãy nhập BOX trả lại là số nguyên từ 0 trở lên: 1.5"},
        {"a worksheet serial not whole", [&] { return saved([](auto&, auto& r) { r.wsSerl = "1a"; }); }, "입력값 확인",
         "WS_SERL이 정수가 아닙니다: 1a", "WS_SERL không phải là số nguyên: 1a"},
        {"freight no number", [&] { return saved([](auto& h, auto&) { h.truckFee = "5만"; }); }, "입력값 확인",
         "운반비가 숫자가 아닙니다: 5만", "Phí vận chuyển không phải là số: 5만"},
        {"freight below 0", [&] { return saved([](auto& h, auto&) { h.truckFee = "-5000"; }); }, "입력값 확인",
         "운반비는 0 이상의 숫자로 입력하십시오: -5000", "Hãy nhập phí vận chuyển là số từ 0 trở lên: -5000"},
        {"a receipt count not whole", [&] { return saved([](auto& h, auto&) { h.rcpCnt = "1.5"; }); }, "입력값 확인",
         "영수증개수는 0 이상의 정수로 입력하십시오: 1.5", "Hãy nhập số biên nhận là số nguyên từ 0 trở lên: 1.5"},
        {"a correction's count above 0", [&] { return corrected([](auto& c) { c.newCnt = "1.5"; }); }, "입력값 확인",
         "반품 BOX는 0 이하의 정수로 입력하십시오: 1.5", "Hãy nhập BOX trả lại là số nguyên từ 0 trở xuống: 1.5"},
        {"a correction's worksheet serial", [&] { return corrected([](auto& c) { c.wsSerl = "x"; }); }, "입력값 확인",
         "WS_SERL이 정수가 아닙니다: x", "WS_SERL không phải là số nguyên: x"},
        {"a correction's box weight", [&] { return corrected([](auto& c) { c.boxKg = 0; }); }, "입력값 확인",
         "BOX 중량이 올바르지 않습니다.", "Trọng lượng BOX không đúng."},
    };
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& text) {
            const yarn::SubconOutcome out = c.said();
            EXPECT_EQ(out.title, QString::fromUtf8(c.title));
            EXPECT_EQ(out.message, QString::fromUtf8(text));
        });
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), "0");
}

// A return or a correction whose statement fails says the standard "not saved" of the work
// language (the correction with its line to check again).
TEST_F(ReturnDb, AFailedWriteSaysTheWorkLanguagesNotSaved)
{
    ASSERT_TRUE(save(header("7"), {row("1", "A-02", 22.68, 4, "2")}).ok);
    auto change = listed();
    ASSERT_EQ(change.size(), 1u);
    change[0].newCnt = "-1";
    ASSERT_TRUE(exec("DROP TABLE MK_BANSONG_SUB")) << lastError;
    const struct {
        const char* what;
        std::function<yarn::SubconOutcome()> said;
        const char* title;
    } cases[] = {
        {"a return", [&] { return save(header("8"), {row("1", "A-01", 22.68, 3, "1")}); }, "저장실패"},
        {"a correction", [&] { return correct(change); }, "저장에러"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, QStringLiteral("자료가 저장되지 않았습니다.\r\n"), QStringLiteral("Du lieu chua duoc luu.\r\n"),
                                          [&](const QString& notSaved) {
                                              const yarn::SubconOutcome out = c.said();
                                              EXPECT_EQ(out.title, QString::fromUtf8(c.title));
                                              EXPECT_TRUE(out.message.startsWith(notSaved)) << out.message;
                                          });
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), "1");
}

TEST_F(ReturnDb, SaveWritesHeaderLinesAndMinusRowsThatTakeTheBoxes)

{
    ASSERT_TRUE(save(header("12"), {row("1", "A-01", 22.68, 3, "2"), row("2", "A-01", 20.0, 2, "2")}).ok);
    EXPECT_EQ(one("SELECT PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, BANSONG_COM, TRUCK_MAN, TRUCK_FEE, GOT_NAME, FEE_GUBUN, "
                  "RCP_CNT, TAX_GUBUN, SMP_NO, INS_SCODE FROM MK_BANSONG"),
              "000012|2026/12/05|2612000001|0101|0201|O'Neil|50000||Y|1|N||TESTER");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG WHERE SMP_NO IS NULL AND GOT_NAME IS NULL"), "1");
    EXPECT_EQ(lines(), QStringList({"000012|1|A-01|0301|효성|2|45.36", "000012|2|A-01|0301|효성|2|40"}));
    // The lowest barcodes of each group, weights negative, on the return date.
    EXPECT_EQ(returnRows(), QStringList({box(1) + "|-22.68|2026/12/05|000012", box(2) + "|-22.68|2026/12/05|000012",
                                         box(5) + "|-20|2026/12/05|000012", box(6) + "|-20|2026/12/05|000012"}));
    EXPECT_EQ(inStock(), "6");
    EXPECT_EQ(one(QString("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE BARCODE IN ('%1', '%2', '%3', '%4')")
                      .arg(box(1), box(2), box(5), box(6))),
              "0");
    expectSound();
}

TEST_F(ReturnDb, SecondSaveAddsToTheLineAndRewritesOnlyTheFeeColumns)
{
    ASSERT_TRUE(save(header("12"), {row("1", "A-01", 22.68, 3, "1")}).ok);
    auto again = header("000012");
    again.truckMan = "someone else";
    again.truckFee = "70000";
    again.rcpCnt = "2";
    again.taxGubun = "Y";
    ASSERT_TRUE(save(again, {row("1", "A-01", 22.68, 2, "2"), row("1", "A-02", 22.68, 4, "1")}).ok);
    EXPECT_EQ(one("SELECT COUNT(*), MIN(TRUCK_MAN), MIN(TRUCK_FEE), MIN(RCP_CNT), MIN(TAX_GUBUN), MIN(UP_SCODE) FROM MK_BANSONG"),
              "1|O'Neil|70000|2|Y|TESTER");
    EXPECT_EQ(lines(), QStringList({"000012|1|A-01|0301|효성|3|68.04", "000012|1|A-02|0301|효성|1|22.68"}));
    // The freight save rewrites the header alone.
    again.truckFee = "90000";
    ASSERT_TRUE(yarn::fnReturnFeeSave(*session, again, "TESTER").ok);
    EXPECT_EQ(one("SELECT TRUCK_FEE FROM MK_BANSONG"), "90000");
    EXPECT_EQ(returnRows().size(), 4);
    // The same number on another date is another return; under another style it is refused.
    ASSERT_TRUE(save(header("12", "2026/12/06"), {row("1", "A-02", 22.68, 3, "1")}).ok);
    auto other = header("12");
    other.poNo = "2612000009";
    const auto refused = save(other, {row("1", "A-02", 22.68, 2, "1")});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.title, "송장번호 중복");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), "2");
    expectSound();
}

// Boxes added to a stored line leave its kilograms to the hundredth, as the boxes weigh them: a
// reader matching a line by its weight, or the correction bringing it to 0, finds the sum typed.
TEST_F(ReturnDb, LineAddedToKeepsItsKilogramsToTheHundredth)
{
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(save(header("13"), {row("1", "A-01", 22.68, 4 - n, "1")}).ok);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG_SUB WHERE BOX_CNT = 3 AND YARN_KG = 68.04"), "1");
    expectSound();
}

TEST_F(ReturnDb, PartnerAndOrderGiverMustBeOnesTheListsOffer)
{
    // A code typed into the partner's or the order giver's box and never looked up.
    struct Case {
        const char* what;
        const char* partner;
        const char* giver;
        const char* title; // "" = saved
    };
    const std::vector<Case> cases = {
        {"a partner marked for returns, a giver in service", "0201", "E001", ""},
        {"the customer, not marked for returns", "0101", "", "반품처 확인"},
        {"a code of no partner at all", "9999", "", "반품처 확인"},
        {"a giver of nobody", "0201", "Z999", "반품지시자 확인"},
        {"a giver out of service", "0201", "E002", "반품지시자 확인"},
    };
    int paper = 20;
    for (const Case& c : cases) {
        auto h = header(QString::number(++paper));
        h.bansongCom = c.partner;
        h.ordMan = c.giver;
        const auto o = save(h, {row("1", "A-02", 22.68, 4, "1")});
        EXPECT_EQ(o.ok, QString(c.title).isEmpty()) << c.what;
        EXPECT_EQ(o.title, c.title) << c.what;
        EXPECT_EQ(one(QString("SELECT COUNT(*) FROM MK_BANSONG WHERE PAPER_NO = '0000%1'").arg(paper)), o.ok ? "1" : "0") << c.what;
    }
    // A stored return keeps the partner it has: its freight is saved after the partner's mark was
    // taken off; another non-partner typed in its place is refused.
    ASSERT_TRUE(exec("UPDATE TSL15 SET JOUT_COM = 'N' WHERE CODE = '0201'")) << lastError;
    auto stored = header("21");
    stored.ordMan = "E001";
    stored.truckFee = "60000";
    EXPECT_TRUE(yarn::fnReturnFeeSave(*session, stored, "TESTER").ok);
    EXPECT_EQ(one("SELECT TRUCK_FEE FROM MK_BANSONG WHERE PAPER_NO = '000021'"), "60000");
    stored.bansongCom = "0101";
    EXPECT_EQ(yarn::fnReturnFeeSave(*session, stored, "TESTER").title, "반품처 확인");
    EXPECT_EQ(one("SELECT BANSONG_COM FROM MK_BANSONG WHERE PAPER_NO = '000021'"), "0201");
    expectSound();
}

TEST_F(ReturnDb, ClosedMonthAndTooFewBoxesLeaveNothing)
{
    // November is closed for the customer.
    const auto closed = save(header("1", "2026/11/20"), {row("1", "A-02", 22.68, 4, "1")});
    EXPECT_FALSE(closed.ok);
    EXPECT_EQ(closed.title, "에러");
    EXPECT_EQ(closed.message, "2026/11/20 0101: 정산 마감된 자료 입니다. ");

    // Another workstation issued a box of A-02 after the list was read: the second row asks for
    // the four listed, three are left.
    ASSERT_TRUE(exec(outMove(box(10), "0", "ISSUE-1"))) << lastError;
    for (const QString& sql : issueDocuments()) ASSERT_TRUE(exec(sql)) << lastError;
    const auto fewer = save(header("1"), {row("1", "A-01", 22.68, 3, "1"), row("1", "A-02", 22.68, 4, "4")});
    EXPECT_FALSE(fewer.ok);
    EXPECT_EQ(fewer.title, "재고 부족");
    EXPECT_TRUE(fewer.message.contains("재고 3 BOX")) << fewer.message;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG_SUB"), "0");
    EXPECT_EQ(returnRows(), QStringList());
    EXPECT_EQ(inStock(), "9");
    EXPECT_EQ(stockFindings(), QStringList());
}

TEST_F(ReturnDb, ListShowsALinePerBoxWeightWithMinusCounts)
{
    ASSERT_TRUE(save(header("3"), {row("1", "A-01", 22.68, 3, "3"), row("2", "A-01", 22.68, 1, "1"), row("2", "A-01", 20.0, 2, "2")}).ok);
    QStringList shown;
    for (const auto& c : listed()) shown << QString("%1|%2|%3|%4").arg(c.wsSerl).arg(c.boxKg).arg(c.oldCnt).arg(c.oldKg);
    // Worksheet 2's line gathers two weights: a row each. Rows of one block go by box weight.
    EXPECT_EQ(shown, QStringList({"2|20|-2|-40", "1|22.68|-3|-68.04", "2|22.68|-1|-22.68"}));
    EXPECT_EQ(listed("0101", "26120").size(), 3u);
    EXPECT_EQ(listed("0102").size(), 0u);
}

// With no customer or style typed the list takes every return, but not a line whose header is
// gone: it names no customer or style, so no correction could give its boxes back.
TEST_F(ReturnDb, ListLeavesOutALineWithoutItsHeader)
{
    ASSERT_TRUE(save(header("3"), {row("1", "A-01", 22.68, 3, "3")}).ok);
    ASSERT_TRUE(save(header("4"), {row("2", "A-01", 20.0, 2, "1")}).ok);
    ASSERT_TRUE(exec("DELETE FROM MK_BANSONG WHERE PAPER_NO = '000004'")) << lastError;
    QStringList shown;
    for (const auto& c : listed()) shown << c.paperNo;
    EXPECT_EQ(shown, QStringList({"000003"}));
}

TEST_F(ReturnDb, CorrectionGivesBoxesBackAndCancelsLineAndHeader)
{
    ASSERT_TRUE(save(header("3"), {row("1", "A-01", 22.68, 3, "3"), row("1", "A-02", 22.68, 4, "1")}).ok);
    auto list = listed();
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list[0].blCode, "A-01");

    // -3 to -2: one box (the latest) back; line and header stay.
    list[0].newCnt = "-2";
    ASSERT_TRUE(correct({list[0]}).ok);
    EXPECT_EQ(lines(), QStringList({"000003|1|A-01|0301|효성|2|45.36", "000003|1|A-02|0301|효성|1|22.68"}));
    EXPECT_EQ(one(QString("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE BARCODE = '%1'").arg(box(3))), "1");
    expectSound();

    // Back to its count: a change of nothing.
    list = listed();
    list[0].newCnt = list[0].newCnt;
    ASSERT_TRUE(correct({list[0]}).ok);
    EXPECT_EQ(lines().size(), 2);

    // Lower than stored is refused before anything is read.
    list[0].newCnt = "-3";
    EXPECT_EQ(correct({list[0]}).title, "입력값 확인");

    // 0 on both rows: the lines go, and with the last the header.
    list = listed();
    list[0].newCnt = "0";
    list[1].cancel = true;
    ASSERT_TRUE(correct(list).ok);
    EXPECT_EQ(lines(), QStringList());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), "0");
    EXPECT_EQ(inStock(), "10");
    expectSound();
}

TEST_F(ReturnDb, LinesDifferingOnlyInSpinnerAreToldApart)
{
    for (int n = 11; n <= 12; ++n) ASSERT_TRUE(exec(receipt(box(n), "2026/12/01", "22.68", "A-01").replace("'0301'", "'0302'")));
    ASSERT_TRUE(save(header("4"), {row("1", "A-01", 22.68, 3, "2"), row("1", "A-01", 22.68, 2, "2", "0302")}).ok);
    EXPECT_EQ(lines(), QStringList({"000004|1|A-01|0301|효성|2|45.36", "000004|1|A-01|0302|효성|2|45.36"}));
    auto list = listed();
    ASSERT_EQ(list.size(), 2u);
    const auto spinner = std::find_if(list.begin(), list.end(), [](const auto& c) { return c.passCom == "0302"; });
    ASSERT_NE(spinner, list.end());
    spinner->cancel = true;
    ASSERT_TRUE(correct({*spinner}).ok);
    EXPECT_EQ(lines(), QStringList({"000004|1|A-01|0301|효성|2|45.36"}));
    EXPECT_EQ(one(QString("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE BARCODE IN ('%1', '%2')").arg(box(11), box(12))), "2");
    expectSound();
}

TEST_F(ReturnDb, BoxesOfAnotherBrandThanTheLineAreListedAndCorrected)
{
    // Box 11 has no brand; its group shares the line of the branded boxes.
    ASSERT_TRUE(exec(receipt(box(11), "2026/12/01", "22.68", "A-01").replace("N'효성'", "NULL")));
    ASSERT_TRUE(save(header("5"), {row("1", "A-01", 22.68, 3, "1")}).ok);
    ASSERT_TRUE(save(header("5"), {row("1", "A-01", 22.68, 1, "1", "0301", "")}).ok);
    EXPECT_EQ(lines(), QStringList({"000005|1|A-01|0301|효성|2|45.36"}));
    auto list = listed();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].oldCnt, -2);
    list[0].cancel = true;
    ASSERT_TRUE(correct(list).ok);
    EXPECT_EQ(inStock(), "11");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BANSONG"), "0");
    expectSound();
}

TEST_F(ReturnDb, RowChangedMeanwhileRefusesTheWholeSave)
{
    ASSERT_TRUE(save(header("6"), {row("1", "A-01", 22.68, 3, "3"), row("1", "A-02", 22.68, 4, "2")}).ok);
    const auto stale = listed();
    ASSERT_EQ(stale.size(), 2u);
    // Another workstation gives one box of the A-02 row back.
    auto other = listed();
    other[1].newCnt = "-1";
    db::DbSession second(openWorkstation());
    ASSERT_TRUE(yarn::fnReturnCorrectionSave(second, {other[1]}, "OTHER").ok);

    // This one, from the stale list: the first row would pass, the second no longer is as listed.
    auto mine = stale;
    mine[0].newCnt = "-1";
    mine[1].newCnt = "-1";
    const auto out = correct(mine);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.title, "저장에러");
    EXPECT_TRUE(out.message.startsWith("수정하려는 정보가 이미 수정")) << out.message;
    EXPECT_EQ(lines(), QStringList({"000006|1|A-01|0301|효성|3|68.04", "000006|1|A-02|0301|효성|1|22.68"}));
    // A stale cancel is refused with its own words.
    mine = stale;
    mine[1].cancel = true;
    EXPECT_TRUE(correct({mine[1]}).message.startsWith("삭제하려는 정보가 이미 수정"));
    expectSound();
}

} // namespace

namespace {

// The return screens' pages (24 rows on the return entry, 30 on its correction) through the one
// record navigator.
TEST(ReturnScreensNav, TopRowsAndButtonsOfTheTwoPages)
{
    struct Case {
        int index, topRow, maxRows, page, expected;
    };
    const Case cases[] = {
        {5, 1, 30, 24, 7},   {3, 6, 30, 24, 7},   {3, 1, 30, 24, 2},   {4, 1, 30, 24, 7},  {1, 5, 30, 24, 1},
        {0, 7, 30, 24, 1},   {2, 1, 30, 24, 1},   {4, 1, 100, 30, 31}, {5, 1, 100, 30, 71}, {4, 31, 100, 30, 61},
        {4, 61, 100, 30, 71}, {1, 71, 100, 30, 41}, {3, 70, 100, 30, 71},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnRecordNavTopRow(c.index, c.topRow, c.maxRows, c.page), c.expected)
            << c.index << " from " << c.topRow << " of " << c.maxRows;
    struct State {
        int topRow, maxRows, page;
        bool up, down;
    };
    const State states[] = {
        {1, 30, 30, false, false}, {1, 24, 24, false, false}, {1, 100, 30, false, true}, {71, 100, 30, true, false}, {7, 30, 24, true, false},
    };
    for (const State& st : states) {
        const RecordNavState s = fnRecordNavState(st.topRow, st.maxRows, st.page);
        EXPECT_EQ(s.up, st.up) << st.topRow << " of " << st.maxRows;
        EXPECT_EQ(s.down, st.down) << st.topRow << " of " << st.maxRows;
    }
}

} // namespace
