#pragma once
// KNTQ0107_0 "일일(S/#) 소요량 통보일지 조회": the daily requirement notice log of order management.
// For one day, every order line of the open styles (KNTQ0107 in kilograms, KNTQ0107_AMT in
// amounts; the rules in notice_log.h) with a subtotal per round, per style and in total; the
// round's memo to the floor ("전달사항") merged beside its rows and saved back through the round
// memo writer; a double-click prints the style's work order (KNTQ0111) or the row's requirement
// notice (KNTQ0107_1). Query, Insert, Save and Exit only.
#include <vector>

#include "data/lookups/name_lookup.h"
#include "queries/common/query_frame.h"
#include "reports/requirement_log/notice_log.h"

class ComboBox;
class fpSpread;
class OptionButton;
class cFloat;
class cText;
class dDate;

namespace reports {
// The log's 19 columns: headers, relative widths, the hidden ones, the number cells, the memo the
// only one typed into.
void sbNoticeLogGrid(fpSpread& ss);
// The rows into the grid, drawn once when all stand: the cut rows' counts as text, right-aligned
// in bold; each round's memo merged over its rows, a line's height fitted to its texts before its
// memo, a round of one line to its memo too; the subtotal and total rows' backgrounds.
void sbNoticeLogShow(fpSpread& ss, const std::vector<NoticeLogRow>& rows);
} // namespace reports

class KNTQ0107_0 : public queries::QueryFrame {
    Q_OBJECT
public:
    KNTQ0107_0();

    dDate* NOWDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TxtOut_Name;
    cText* TxtOut_Com;
    cFloat* txtCHIM_CNT;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    ComboBox* CBOGUBUN;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    OptionButton* OPTK;
    OptionButton* OPTS;

    void Form_Load() override;
    // Unsaved memos asked about first; the customer, ship-to, division and buyer resolved, then
    // the grid query (busy only around it).
    void Data_Query() override;
    // After a query asks "초기화를 확인합니다." first; No keeps everything.
    void Data_Insert() override;
    // The memos edited since the query, one transaction on the screen's session.
    void Data_Save() override;

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;

    reports::NoticeLogConditions fnConditions() const;
    // The rows as the grid holds them now (the memos as typed).
    std::vector<reports::NoticeLogRow> fnGridRows() const;
    void SS_DblClick(int col, int row);

    NameLookup customer, shipTo, buyer, division, style;

private:
    std::vector<reports::NoticeLogRow> rows_; // as the last query filled them
};
