#pragma once
// A form with the customer key and memo over an in-house grid of the customer's terms, as the
// header-and-grid screens bind them.
#include "data_fixture.h"

#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "data/binding/descriptors.h"

namespace datatest {

class GridTest : public DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        int n = 0;
        sbForm_AddField(fields, &code, "CUST_CODE", FLD_KEY, n);
        sbForm_AddField(fields, &memo, "MEMO", 0, n);
        code.setText("0001");
        memo.setText("메모");
        n = 0;
        sbSS_AddColumn(columns, grid, "SEQ", "순번", "F", "", 4, 4, 0, FLD_KEY, n);
        sbSS_AddColumn(columns, grid, "PAY_TERM", "조건", "C", "", 10, 10, 0, 0, n);
        sbSS_AddColumn(columns, grid, "USE_YN", "사용", "H", "", 4, 0, 0, 0, n);
        sbSS_AddColumn(columns, grid, "AMOUNT", "금액", "F", "", 10, 10, 2, 0, n);
        sbSS_AddColumn(columns, grid, "a.SNAME", "거래처", "C", "", 10, 0, 0, FLD_DISPLAY, n);
        grid.setMaxRows(0);
    }

    // Appends a grid row: its state letter and the cells of columns 1 to 5.
    void row(const QString& letter, const QString& seq, const QString& payTerm = {}, const QString& useYn = {},
             const QString& amount = {}, const QString& name = {})
    {
        const int r = grid.MaxRows() + 1;
        grid.setMaxRows(r);
        const QStringList cells{seq, payTerm, useYn, amount, name};
        for (int c = 0; c < cells.size(); ++c)
            grid.SetText(c + 1, r, cells[c]);
        grid.SetText(0, r, letter);
    }

    cText code;
    cText memo;
    std::vector<FieldControlInfo> fields;
    sSpread grid;
    std::vector<GridColumnInfo> columns;
};

} // namespace datatest
