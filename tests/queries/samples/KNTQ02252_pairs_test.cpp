// The condition pairs of the sample shipments screen: the structure under the fabric group and the
// sub-structure under the structure, each refused before its parent and looked up again when the
// parent changes; the style of the customer and fabric group with both finders showing the style
// numbers; the customer emptied by Enter; the contact under the customer, a quote in a name kept.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "queries/samples/KNTQ02252.h"
#include "queries/samples/sample_shipment_fixture.h"

namespace kntq02252_pairs_test {

class SampleShipmentPairs : public queriestest::SampleShipments {
public:
    KNTQ02252* s = nullptr;
    void SetUp() override
    {
        SampleShipments::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('T1', '환편'), ('T2', '경편')",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('T1', '01', 'JERSEY'), ('T2', '01', 'JERSEY'), "
            "('T2', '02', 'RIB')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('T1', '01', '001', 'SINGLE'), "
            "('T2', '01', '001', 'SINGLE'), ('T2', '02', '002', 'O''NEIL')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE) VALUES ('P1', '0002', 1, 'T1'), ('P2', '0002', 1, 'T2')",
            "UPDATE MK_JSTYLE SET CUST_EMP = 'O''BRIEN' WHERE PO_NO = 'P1'",
        }));
        s = open<KNTQ02252>("KNTQ02252");
        ASSERT_NE(s, nullptr);
    }
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    void group(const char* code)
    {
        for (int i = 0; i < s->CBOTG_CODE->count(); ++i)
            if (s->CBOTG_CODE->List(i) == code) s->CBOTG_CODE->setListIndex(i);
    }
    QList<platform::ShownDialog> finders() const
    {
        QList<platform::ShownDialog> out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::Finder) out << d;
        return out;
    }
    QString pair(cText* code, cText* name) const { return code->Text() + "|" + name->Text(); }
    QStringList messages()
    {
        QStringList out;
        for (const QString& b : boxes()) out << b;
        return out;
    }
};

TEST_F(SampleShipmentPairs, StructureAndSubStructureUnderTheirParents)
{
    const struct {
        const char* name;
        std::function<void(SampleShipmentPairs&)> act;
        const char* tf;  // code|name after
        const char* tfs;
        QStringList boxes;
    } cases[] = {
        {"a key in the structure without a group",
         [](auto& t) {
             t.s->TXTTF_NAME->setText("JER");
             t.key(t.s->TXTTF_NAME, 'J');
         },
         "|JER", "|", {"원단분류 누락|원단분류를 먼저 선택 하십시오."}},
        {"the structure's find button without a group",
         [](auto& t) { t.s->TXTTF_NAME->FindRequest(); },
         "|", "|", {"원단분류 누락|원단분류를 먼저 선택 하십시오."}},
        {"a structure by its exact name in the group",
         [](auto& t) {
             t.group("T2");
             t.s->TXTTF_NAME->setText("RIB");
             t.key(t.s->TXTTF_NAME, vbKeyReturn);
         },
         "02|RIB", "|", {}},
        {"a sub-structure without a structure",
         [](auto& t) {
             t.group("T2");
             t.s->TXTTFS_NAME->setText("SIN");
             t.key(t.s->TXTTFS_NAME, 'S');
         },
         "|", "|SIN", {"조직분류 누락|조직분류를 먼저 선택 하십시오."}},
        {"a sub-structure with a quote",
         [](auto& t) {
             t.group("T2");
             t.s->TXTTF_NAME->setText("RIB");
             t.key(t.s->TXTTF_NAME, vbKeyReturn);
             t.s->TXTTFS_NAME->setText("O'NEIL");
             t.key(t.s->TXTTFS_NAME, vbKeyReturn);
         },
         "02|RIB", "002|O'NEIL", {}},
        // another group keeps what stands in it too and empties what does not
        {"a group where the structure stands",
         [](auto& t) {
             t.group("T2");
             t.s->TXTTF_NAME->setText("JERSEY");
             t.key(t.s->TXTTF_NAME, vbKeyReturn);
             t.s->TXTTFS_NAME->setText("SINGLE");
             t.key(t.s->TXTTFS_NAME, vbKeyReturn);
             t.group("T1");
         },
         "01|JERSEY", "001|SINGLE", {}},
        {"a group where it does not",
         [](auto& t) {
             t.group("T2");
             t.s->TXTTF_NAME->setText("RIB");
             t.key(t.s->TXTTF_NAME, vbKeyReturn);
             t.group("T1");
         },
         "|", "|", {}},
        {"a key drops the structure's code",
         [](auto& t) {
             t.group("T2");
             t.s->TXTTF_NAME->setText("RIB");
             t.key(t.s->TXTTF_NAME, vbKeyReturn);
             t.key(t.s->TXTTF_NAME, 'X');
         },
         "|RIB", "|", {}},
    };
    for (const auto& c : cases) {
        s->Data_Insert();
        boxes();
        c.act(*this);
        EXPECT_EQ(pair(s->TXTTF_CODE, s->TXTTF_NAME), c.tf) << c.name;
        EXPECT_EQ(pair(s->TXTTFS_CODE, s->TXTTFS_NAME), c.tfs) << c.name;
        EXPECT_EQ(messages(), c.boxes) << c.name;
    }
}

TEST_F(SampleShipmentPairs, StyleOfTheCustomerAndGroupShowingItsNumber)
{
    // the find button without a customer: a finder, no refusal, nothing offered
    dialogs.answerFinder(std::nullopt);
    s->TXTSTYLE_NO->FindRequest();
    ASSERT_FALSE(finders().isEmpty());
    EXPECT_TRUE(finders().last().rows.isEmpty());
    // with the customer both styles; the style number shown, the PO code not
    s->TxtCust_CODE->setText("0002");
    dialogs.answerFinder(std::nullopt);
    s->TXTSTYLE_NO->FindRequest();
    const platform::ShownDialog f = finders().last();
    EXPECT_EQ(f.rows.size(), 2);
    // a column of width 0 is not shown
    QStringList shown;
    for (const platform::FinderColumn& c : f.columns) shown << c.caption + ":" + QString::number(c.width);
    EXPECT_EQ(shown, QStringList({"STYLE 코드:30"}));
    EXPECT_EQ(f.rows.value(0).value(0), "ST-A");
    // a fabric group narrows them to its worksheets'
    group("T2");
    s->TXTSTYLE_NO->setText("ST-A");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(pair(s->TXTPO_NO, s->TXTSTYLE_NO), "|");
    s->TXTSTYLE_NO->setText("ST-B");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(pair(s->TXTPO_NO, s->TXTSTYLE_NO), "P2|ST-B");
    boxes();
}

TEST_F(SampleShipmentPairs, CustomerAndContact)
{
    // the contact needs a customer
    s->txtDIV_NAME->setText("O'");
    key(s->txtDIV_NAME, vbKeyReturn);
    EXPECT_EQ(pair(s->txtDIV_CODE, s->txtDIV_NAME), "|O'");
    EXPECT_EQ(messages().value(0).section('|', 1), "담당자 조회시 거래처를 입력해야 합니다");
    s->txtCust_NAME->setText("AAA");
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(pair(s->TxtCust_CODE, s->txtCust_NAME), "0002|AAA");
    // a name no contact of the customer's styles holds: its finder closed without a choice takes
    // the name away, so the box shows no contact the query does not read
    s->txtDIV_NAME->setText("ZQX");
    dialogs.answerFinder(std::nullopt, "거래처 담당자 찾기");
    key(s->txtDIV_NAME, vbKeyReturn);
    EXPECT_EQ(pair(s->txtDIV_CODE, s->txtDIV_NAME), "|");
    // a name with a quote, exactly
    s->txtDIV_NAME->setText("O'BRIEN");
    key(s->txtDIV_NAME, vbKeyReturn);
    EXPECT_EQ(pair(s->txtDIV_CODE, s->txtDIV_NAME), "O'BRIEN|O'BRIEN");
    // another customer whose styles do not name the contact: the contact emptied, not kept
    // filtering by the old customer's; the same customer again keeps it
    s->TxtCust_CODE->setText("0002");
    EXPECT_EQ(pair(s->txtDIV_CODE, s->txtDIV_NAME), "O'BRIEN|O'BRIEN");
    s->TxtCust_CODE->setText("0003");
    EXPECT_EQ(pair(s->txtDIV_CODE, s->txtDIV_NAME), "|");
    s->txtCust_NAME->setText("AAA");
    s->txtCust_NAME->setModified(true);
    key(s->txtCust_NAME, vbKeyReturn);
    // the customer's name emptied: Enter empties its code, the report no longer runs for it
    s->txtCust_NAME->setText("");
    s->txtCust_NAME->setModified(true);
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    boxes();
}

} // namespace kntq02252_pairs_test
