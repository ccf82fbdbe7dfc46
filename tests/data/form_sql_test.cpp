// The select lists and the form save's statements, as text: quoting, nulls, masks, check boxes,
// number boxes, display fields and the letter case of the names.
#include <functional>

#include <gtest/gtest.h>

#include "qstring_print.h"

#include "app/globals.h"
#include "controls/buttons.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/text_box.h"
#include "data/binding/form_save.h"
#include "data/binding/select_list.h"

namespace {

// Compares statement texts only and needs no database. The controls are filled, the builders read
// them through the descriptors in fields, and the result is matched character by character, line
// breaks and trailing blanks included.
class FormSql : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A user code with a quote shows that the audit columns are escaped as well: it appears as
        // 'O''K'.
        gsUserCode = "O'K";
        // Two places in the mask do not pad the written value: 1234.5 is expected as '1234.5'.
        amount.setMaskDecimalPlaces(2);
        // The written value includes the mask's hyphens: 1234567890 becomes 123-45-67890.
        bizNo.setMask("###-##-#####");
        int n = 0;
        sbForm_AddField(fields, &code, "CUST_CODE", FLD_KEY, n);
        sbForm_AddField(fields, &seq, "SEQ", FLD_KEY, n);
        sbForm_AddField(fields, &payTerm, "PAY_TERM", 0, n);
        sbForm_AddField(fields, &bizNo, "BIZ_NO", 0, n);
        sbForm_AddField(fields, &useYn, "USE_YN", 0, n);
        sbForm_AddField(fields, &amount, "AMOUNT", 0, n);
        // The mixed case is kept by the select list.
        sbForm_AddField(fields, &name, "a.SName", FLD_DISPLAY, n);
        code.setText("0001");
        seq.setText("1");
    }
    // The user code is a global that outlives the fixture, so it is cleared for the tests that
    // follow.
    void TearDown() override { gsUserCode.clear(); }

public:

    // The fill lambdas use these through a FormSql&, so they cannot be protected.
    cText code, payTerm, name;
    TextBox seq;
    MaskEdBox bizNo;
    CheckBox useYn;
    cFloat amount;
    std::vector<FieldControlInfo> fields;
};

TEST_F(FormSql, SelectListsNameEveryDescriptorInOrder)
{
    // A plain name gets the table's prefix; one that already carries an alias, such as a.SName, is
    // taken as it stands.
    EXPECT_EQ(fnSelectList_Fields("TST151", fields),
              "select   TST151.CUST_CODE, TST151.SEQ, TST151.PAY_TERM, TST151.BIZ_NO, TST151.USE_YN, TST151.AMOUNT, "
              "a.SName");

    std::vector<FieldControlInfo> withExpr;
    int n = 0;
    // An expression takes the place of the prefixed column and the field name becomes its alias.
    // Its own leading blank is kept, which is why four blanks follow select here and three above.
    sbForm_AddField(withExpr, &payTerm, "PAPER_NO1", 0, n, " SUBSTRING(PAPER_NO, 1, 2) ");
    EXPECT_EQ(fnSelectList_Fields("T", withExpr), "select    SUBSTRING(PAPER_NO, 1, 2) as PAPER_NO1");

    const std::vector<GridColumnInfo> columns = {
        {"CODE", FLD_KEY, ""},
        {"SINSIDE_BIT", 0, "CASE WHEN INSIDE_BIT = 'Y' THEN '1' ELSE '0' END"},
        {"b.NAME", FLD_DISPLAY, ""},
    };
    // The grid's list follows the same rules for prefix, alias and expression, but puts a single
    // blank after select.
    EXPECT_EQ(fnSelectList_Columns("MK_X", columns),
              "select MK_X.CODE, CASE WHEN INSIDE_BIT = 'Y' THEN '1' ELSE '0' END as SINSIDE_BIT, b.NAME");
}

// Each case fills the form once and renders all four statements from it, so the differences
// between them show on the same values.
TEST_F(FormSql, StatementsRenderEveryKindOfControl)
{
    struct Case {
        const char* what;
        std::function<void(FormSql&)> fill;
        // Ends with a comma and a blank, because the user code and the date always follow.
        const char* insertValues; // between "values(" and the user code
        const char* assignments;  // the SET lines before the audit lines
        const char* keys;         // the WHERE terms
    };
    // Leading blanks are dropped from written values, while trailing ones stay: "  30일's " becomes
    // '30일''s '. A key loses them in the insert but not in the WHERE, so " 0'1" gives '0''1' in
    // one and ' 0''1' in the other.
    const Case cases[] = {
        {"filled values, a quote and leading blanks",
         [](FormSql& t) {
             t.payTerm.setText("  30일's ");
             t.bizNo.setText("1234567890");
             t.useYn.setValue(1);
             t.amount.setValue(1234.5);
             t.name.setText("not written");
         },
         "'0001', '1', '30일''s ', '123-45-67890', '1', '1234.5', ",
         "pay_term = '30일''s ', \nbiz_no = '123-45-67890', \nuse_yn = '1', \namount = '1234.5', \n",
         " and cust_code = '0001'\n and seq = '1'\n"},
        {"blank values are null, an unticked box is '0'",
         [](FormSql& t) {
             t.payTerm.setText("   ");
             t.amount.setText("");
         },
         "'0001', '1', null, null, '0', null, ",
         "pay_term = null, \nbiz_no = null, \nuse_yn = '0', \namount = null, \n",
         " and cust_code = '0001'\n and seq = '1'\n"},
        {"a half-filled mask keeps its places as blanks",
         [](FormSql& t) { t.bizNo.setText("12345"); },
         "'0001', '1', null, '123-45-     ', '0', null, ",
         "pay_term = null, \nbiz_no = '123-45-     ', \nuse_yn = '0', \namount = null, \n",
         " and cust_code = '0001'\n and seq = '1'\n"},
        {"keys compare their text unchanged, quotes doubled",
         [](FormSql& t) { t.code.setText(" 0'1"); },
         "'0''1', '1', null, null, '0', null, ",
         "pay_term = null, \nbiz_no = null, \nuse_yn = '0', \namount = null, \n",
         " and cust_code = ' 0''1'\n and seq = '1'\n"},
    };
    for (const Case& c : cases) {
        // A case sets only the controls it is about, so the rest must be put back or they would
        // carry over the values of the case before.
        code.setText("0001");
        seq.setText("1");
        payTerm.setText("");
        // An empty masked box is written as null, not as the bare hyphens of its mask.
        bizNo.setText("");
        useYn.setValue(0);
        amount.setText("");
        c.fill(*this);

        EXPECT_EQ(fnFormInsertSql("TST151", fields),
                  QString("insert into TST151\n         (CUST_CODE,SEQ,PAY_TERM,BIZ_NO,USE_YN,AMOUNT,ins_scode, ins_date)\n"
                          "      values(")
                      + QString::fromUtf8(c.insertValues) + "'O''K', getdate())")
            << c.what;
        // Every field's line ends with a comma and the audit lines close the list. The constant 1
        // = 1 lets each key term start with "and", the first included.
        EXPECT_EQ(fnFormUpdateSql("TST151", fields),
                  QString("update TST151 set\n") + QString::fromUtf8(c.assignments)
                      + "up_scode = 'O''K', \nup_date = getdate()\n\n where 1 = 1\n" + c.keys)
            << c.what;
        EXPECT_EQ(fnFormDeleteSql("TST151", fields), QString("delete from TST151\n where 1 = 1") + c.keys) << c.what;
        // The clear statement depends only on the keys, so its SET part is the same in every case;
        // even the check box becomes null here, not '0'.
        EXPECT_EQ(fnFormClearSql("TST151", fields),
                  QString("update TST151 set\npay_term = null, \nbiz_no = null, \nuse_yn = null, \namount = null, \n"
                          "up_scode = 'O''K', \nup_date = getdate()\n\n where 1 = 1\n")
                      + c.keys)
            << c.what;
    }
}

// The fields contribute no assignment here, and the audit lines alone must still make a
// well-formed SET list.
TEST_F(FormSql, UpdateWithOnlyDisplayFieldsBesideTheKeysSetsOnlyTheAuditColumns)
{
    std::vector<FieldControlInfo> keyAndDisplay;
    int n = 0;
    // Mixed case on purpose: the update writes the name in lower case.
    sbForm_AddField(keyAndDisplay, &code, "Cust_Code", FLD_KEY, n);
    sbForm_AddField(keyAndDisplay, &name, "a.SName", FLD_DISPLAY, n);
    EXPECT_EQ(fnFormUpdateSql("TST151", keyAndDisplay),
              "update TST151 set\nup_scode = 'O''K', \nup_date = getdate()\n\n where 1 = 1\n and cust_code = '0001'\n");
    EXPECT_EQ(fnFormInsertSql("TST151", keyAndDisplay),
              "insert into TST151\n         (Cust_Code,ins_scode, ins_date)\n      values('0001', 'O''K', getdate())")
        << "the insert keeps the name's case and leaves the display field out";
}

} // namespace
