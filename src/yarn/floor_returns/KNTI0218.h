#pragma once
// KNTI0218 "현장원사 반입 등록": yarn back from the knitting floor. The user picks an issue document
// (its style, worksheet, combination and machine fill the header, its lines the upper grid), and
// enters per issue line the return lines below: boxes of one weight into one block. The save,
// the query of a stored return and the delete are the floor return writers (yarn/floor_returns/floor_return.h).
// Decisions of this screen:
// - A return line's residual flag is that of its own issue line (the upper row with its issue
//   line and block, else its issue line), not the document's first line's; a stored line keeps
//   its stored flag beside it, so a changed tick moves its boxes instead of adding them again.
// - The query loads the sample number and body part with the header.
// - The box-count check that refuses with a message runs after the key released, not inside it.
// - A row appended to the issue lines copies the issue document and yarn of the row above only
//   when it is the last row (an inserted row leaves the rows below it alone).
// - The reset empties the yarn list with the style it belongs to.
// - A return dated before the issue it returns is refused (yarn/floor_returns/floor_return.h).
#include <vector>

#include "app/screen.h"
#include "data/row_image.h"
#include "data/binding/descriptors.h"

class ComboBox;
class cText;
class dDate;
class sSpread;

class KNTI0218 : public Screen {
    Q_OBJECT
public:
    // Issue lines (SS) and return lines (SS1).
    enum IssueCol { kPaper = 1, kYarnCode = 2, kOutDate = 4, kIpgoCom = 5, kBrand = 7, kLot = 8, kTuip = 9, kBoxSum = 10,
                    kKgSum = 11, kCg = 12, kBl = 13, kBlName = 14, kResidual = 15, kPoNo = 16, kComCode = 17, kYarnCode2 = 18,
                    kPassCom = 19, kIssueCols = 19 };
    enum ReturnCol { kBox = 15, kKg = 16, kOldBox = 17, kOldKg = 18, kRPoNo = 19, kRComCode = 20, kRYarnCode = 21, kRPassCom = 22,
                     kOldResidual = 23, kReturnCols = 23 };

    KNTI0218();

    cText* TXTPAPER_NO;
    dDate* DATIPGO_DATE;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* txtWS_NAME;
    cText* TXTWS_SERL;
    cText* TXTNAME_NO;
    cText* TXTGUBUN_NAME;
    cText* TXTMACH_CODE;
    cText* TXTMACH_NAME;
    cText* TXTREQ_MAN;
    cText* TXTREQ_NAME;
    cText* TXTGOT_MAN;
    cText* TXTGOT_NAME;
    cText* txtNOTE;
    cText* TXTSMP_NO;
    cText* TXTBODY_GUBUN;
    cText* txtISSUE_PAPER;
    cText* txtISSUE_DATE;
    ComboBox* CBOSERL;  // yarn codes of the picked style or sample work
    ComboBox* CBOSNAME; // their names, at the same positions
    sSpread* SS;
    sSpread* SS1;

    const QString& ModeText() const { return msMode; }

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    // The issue-document finder: style, worksheet and combination (or sample work) into the header.
    void Data_Find1();
    // The yarns of the picked style or sample work into CBOSERL/CBOSNAME.
    void sbYarnCombo_Fill();
    // The issue-line finder for the chosen yarn: one line into the last (or a new) row of SS.
    void sbIssueLine_Pick();
    // The saved-return finder; true after a choice.
    bool sbReturn_Find();
    // Loads a stored return.
    // False when a read failed (told in the error box) or no such header is stored (nothing told),
    // and nothing of the return was shown.
    bool fnDataQuery(const QString& paperNo, const QString& date);
    void SS_Click(int row);
    void SS_RowAdded();
    void SS1_Fill(int row);
    // Enter in a return line: the line filled from the active issue line, its block looked up
    // (on the block name), a new line after the last one's weight; true when Enter is taken.
    bool SS1_Enter();
    // The block of a return line by a part of its name: the one block it meets, else the finder
    // over the blocks no other return line holds.
    void SS1_BlockLookup(int row);
    // The box-count check of the active issue line after a count or weight was typed.
    bool SS1_CountCheck();

private:
    void styleKey(int& key);
    std::vector<LookupColumnDef> mIssueDocDic, mReturnDic;
    std::vector<GridLookupColumnDef> mIssueLineDic, mBlockDic;
    bool sameIssueLine(int issueRow, int returnRow) const;
    QString msMode;
    // The opened return as read: its save or delete over another workstation's change of it
    // since is refused.
    data::KeptImage mRead;
};
