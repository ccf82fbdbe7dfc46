#pragma once
#include <map>
#include <optional>
// The page controllers of KNTI0200. The style page lists a customer's styles and saves them; the
// worksheet and representative-style pages hold their keys for the frame's page switch and are
// filled in by their own work; the order-round page is knti0200_round_page.h.
#include <vector>

#include "data/binding/descriptors.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/knti0200_round_page.h"
#include "orders/worksheets/worksheet_store.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class sSpread;
class xPanel;

namespace orders {

// A page's customer code box: every change of the code shows the partner's short name.
void sbCustCodeLookup(cText& code, cText& name);

// Columns of the style grid SS12 that the save reads.
enum StyleCol {
    kSPoNo = 1, kSStyleNo = 2, kSComCode = 3, kSBuyCode = 4, kSDivCode = 6, kSDeptCode = 8, kSPartCode = 10,
    kSTeamCode = 12, kSCustEmp = 14, kSEmpCode = 15, kSEmpName = 16, kSIsOver = 17, kSVatYn = 18,
    kSNote = 19, kSManaged = 20, kSOverDate = 21, kSVat = 22
};

// Columns of the style-yarn grid ss10: the grade code and name are two lists over the same grades;
// only the style's key and the yarn code are stored.
enum StyleYarnCol { kYPoNo = 1, kYComCode = 2, kYGrade = 3, kYGradeName = 4, kYCode = 5, kYName = 6, kYStored = 7 };

class StylePage : public Knti0200Page {
public:
    StylePage(KNTI0200& screen, Knti0200Context& ctx);
    QWidget* widget() override { return page_; }
    QString caption() const override { return QStringLiteral("S/# 등록"); }
    // The list read again drops the lines typed and not saved: they are saved or let go first.
    void query() override;
    void save() override { Data_Save10(); }
    void reset() override;
    void keysArrived() override;
    Knti0200Keys keys() override { return {TxtCust_CODE10, txtCust_NAME10, TXTSTYLE_NO10, TXTPO_NO10}; }

    // The customer's styles whose number begins with the typed text, managed or ended by the option;
    // the first row becomes the active one (its yarns are the caller's: Data_Query0).
    void Data_Query2();
    // The yarns of the style in the active row of SS12, into ss10.
    void Data_Query0();
    // Why a save was abandoned, shown once its transaction has been rolled back (no box while
    // the other workstations wait for it). An empty text: the numbering has said why itself.
    struct Refusal {
        QString text, title;
        int flags = 0;
    };
    // One transaction: the flagged style rows, then commit and read again.
    void Data_Save10();
    // The flagged rows of SS12; false with `why` when the save is to be abandoned.
    bool Data_Save2(Refusal* why);
    // The flagged rows of ss10 as the yarns of the active style (just numbered when new), in the
    // save's transaction; false with `why` when the save is to be abandoned.
    bool fnSaveStyleYarns(Refusal* why);
    // The new row's flags from the option and the customer ("0003" bills without VAT).
    void sbYarnRow_SetEnd(int row);
    void SS12_ButtonClicked(int col, int row);
    // A click (and Up or Down) in the style grid: the yarns follow the active row; a header click
    // sorts by its column, descending and ascending in turn.
    void SS12_Click(int col, int row);
    // A new line takes the customer and the flags, unless the line above it has no style yet.
    void SS12_RowAdded();
    // The yarns the style of the row may use, into ss10.
    void fnDataSS1Query(int row);
    // The yarn grades (common codes 30/32) as the lists of ss10's grade columns.
    void sbYarnGradeList_Set();
    void ss10_Change(int col, int row);
    // F9, Enter or a double-click on a line not yet stored: the yarns of the line's grade offered,
    // the choice's code and name written, and a new empty line below the last one filled.
    void ss10_YarnFind(int row);
    // Before the save's transaction: a last line begun but without a chosen yarn is removed after
    // the question, or the save stops; false when it stops.
    bool fnYarnLastRowToAsk() const;
    bool fnYarnLastRowCheck();

    QWidget* page_;
    cText* TxtCust_CODE10;
    cText* txtCust_NAME10;
    cText* TXTSTYLE_NO10;
    cText* TXTPO_NO10;
    OptionButton* OPTIS_OVER0; // "관리원사"
    OptionButton* OPTIS_OVER1; // "종료원사"
    sSpread* SS12;
    sSpread* ss10;
    std::vector<GridColumnInfo> mColumns;

private:
    // The plain columns of MK_JSTYLE the save writes, by grid column: what it compares with the
    // stored row before it writes over or deletes it.
    std::vector<std::pair<int, QString>> fnWrittenColumns() const;
    // Inside the save's transaction: whether row `r`, filled from the table, is still stored as
    // it was read; false with `why` when another workstation changed or deleted it since.
    bool fnStyleRowAsRead(int r, Refusal* why);
    // A stored yarn of a style as the yarn grid read it, on `db`'s connection.
    static std::optional<QString> fnYarnImage(db::DbSession& db, const QString& po, const QString& com, const QString& yarn);

    // The stored yarns ss10 was filled with, by style and yarn code: a deletion compares the
    // stored row with them first.
    std::map<QString, QString> mYarnsRead;

    bool filling_ = false;
    // The style row whose yarns ss10 shows (0: none), where a click declined over typed yarn
    // lines puts the cursor back.
    int mYarnsRow = 0;
    int miStyleSortToggle = 0;
};

// The worksheet page: the header of one worksheet and its combination x yarn-share grid, read by
// the fabric finder, saved whole by the save button (the grid alone by "원사정보수정"), deleted from
// the toolbar. Its lookups are in knti0200_lookups.h, its grid buttons in knti0200_grid_buttons.h.
class WorksheetPage : public Knti0200Page {
public:
    WorksheetPage(KNTI0200& screen, Knti0200Context& ctx);
    QWidget* widget() override { return page_; }
    QString caption() const override { return QStringLiteral("원단분류.침수.폭.콤보.LOSS율. 원사비율 등록"); }
    void query() override { fnDataQuery(); }
    void del() override;
    void saveUnsaved() override { BTNSAVE_Click(); }
    // The grid, or a header box the clerk typed into or chose in since the worksheet was read.
    bool hasUnsavedInput() override;
    // Keys carried in from another page: that style's first worksheet.
    void keysArrived() override;
    void reset() override;
    Knti0200Keys keys() override { return {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, TXTPO_NO}; }

    // The worksheet of the boxes' key (the style's first one when the serial is empty).
    bool fnDataQuery();
    void BTNSAVE_Click();
    // The loaded worksheet copied, as the header and grid on screen, to the style in the boxes.
    void BTNCOPY_Click();
    // The header fields a new worksheet needs, the name as composed for it; false after the
    // message of the first empty one.
    bool fnCheckWorksheetHeader(const QString& name);
    void sbM2Weight_Calc();
    // The customer name box: Enter, leaving it with no code, F9 and the finder button look the
    // customer up among ongoing customers.
    void sbCustNameLookup();
    // The key of the worksheet on screen, with the customer and style it was read with.
    WorksheetKey fnShownKey() const;
    // The header's lists read once per opening: fabric groups, parts, width classes, washings and
    // the operating rates.
    void sbCombo_Init();
    db::DbSession& session() { return *ctx_.db1; }

    QWidget* page_;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTPO_NO1; // the PO number the worksheet was read with
    cText* TXTWS_SERL;
    cText* TXTWS_NAME;
    ComboBox* cboTG_Gubun;  // codes (hidden) of the fabric groups
    ComboBox* cboTG_Gubun1; // their names
    cText* TXTTF_CODE;
    cText* TXTTF_NAME;
    cText* TXTTFS_CODE;
    cText* TXTTFS_NAME;
    cText* TXTYARN_GUBUN;
    cText* TxtChim_Cnt;
    cText* txtRPM;
    cText* txtCNT;
    cText* txtROLL_KG;
    ComboBox* cboCHG_RATE;
    cText* TXTWIDTH;
    cText* TXTWIDTH_ETC;
    cText* TXTYD_WEIGHT;
    cText* TXTM2_WEIGHT;
    cText* txtMach_Inch;
    ComboBox* CBOWS_PART;
    ComboBox* CBOWS_PARTNAME;
    ComboBox* CBOBODY_GUBUN;
    ComboBox* CBOBODY_GUBUN1;
    ComboBox* CBOWASHING;
    ComboBox* CBOWASHING1;
    cText* txtNAME_ETC;
    cText* TXTCOMMENT;
    btnButton* btnButton1; // "변경": makes the style box editable again
    btnButton* btnFIND_STYLE;
    btnButton* BTNSAVE;
    btnButton* BTNCOPY;
    btnButton* BTNUPDATE1;
    btnButton* btnButton3;  // "원사 전체추가"
    btnButton* btnButton10; // "전체 삭제"
    btnButton* btnButton9;  // "선택 원사 삭제"
    btnButton* btnButton8;  // "선택 콤보 삭제"
    btnButton* btnButton7;  // "행(원사) 추가"
    btnButton* btnButton6;  // "열(콤보)추가"
    sSpread* SS;

private:
    WorksheetHeader fnHeader() const;
    std::vector<QWidget*> typedHeader_; // the header boxes whose typing is unsaved input
    QString loadedCom_, loadedPo_, loadedSerial_;
    // The worksheet as read, which the writers compare with the stored one.
    std::shared_ptr<data::KeptImage> loadedImage_ = std::make_shared<data::KeptImage>();
    bool custLooking_ = false;
};

// The representative-style page: a customer's representative style with its member styles; style
// numbers are resolved to their PO_NO when typed (Enter or leaving the box).
class RepresentativePage : public Knti0200Page {
public:
    RepresentativePage(KNTI0200& screen, Knti0200Context& ctx);
    QWidget* widget() override { return page_; }
    QString caption() const override { return QStringLiteral("대표 스타일 등록"); }
    // The group read again drops the members marked and not saved: saved or let go first.
    void query() override;
    void save() override;
    void del() override;
    void reset() override;
    // Members marked, or the option of the group read switched since: the save writes both.
    bool hasUnsavedInput() override;
    // Members shown make the page's mode "조회" again, whatever another page's query left.
    void entered() override;

    bool fnDataQuery();
    void fnDataSSQuery();
    void BTNADD90_Click();
    // The representative the boxes now name, taken (Enter, a finder, leaving the box): the group
    // shown keeps the members marked; another is read after the unsaved-input question, staying
    // putting the group shown back into the boxes.
    void sbGroupTaken();

    QWidget* page_;
    cText* TxtCUST_Code90;
    cText* txtCust_NAME90;
    cText* TXTMSTYLE_NO90;
    cText* TXTMSTYLE_NO901; // its PO_NO
    cText* TXTSTYLE_NO90;
    cText* TXTSTYLE_NO901; // the member's PO_NO
    OptionButton* OPTUSE_YN90_0; // "관리"
    OptionButton* OPTUSE_YN90_1; // "종료"
    CheckBox* CHK90;             // "전체": the member finder offers ended styles too
    btnButton* BTNADD90;
    sSpread* SS90;
    // The option as the last query read it ("" when the representative was not stored), and the
    // customer and representative it was read for.
    std::optional<QString> mUseRead;
    QString mReadKey;
    QString mReadStyle; // the representative's number as the box showed it at that query
};

} // namespace orders
