/*
 * Lists the recorded quantity changes of one customer's style and lets the clerk fill in the
 * worksheet count, start date and delivery date of each. The header lookups settle the customer
 * code, then the style, and from these two the PO number that the list is read by. The query
 * remembers the customer and PO it listed, and a save goes on only while the header still names
 * them. The save checks the input, then tests and writes the rows in one transaction, and reads
 * the list again afterwards.
 */
#include "orders/worksheets/KNTI02041.h"

#include <QDate>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/binding/grid_save.h"
#include "data/binding/save_question.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

const QString kOngoing = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
// Grid columns count from 1 in the order Form_Load adds them; a column put in or moved there must
// be followed here and in the bare column numbers used further down.
constexpr int kColInsDate = 5, kColOrdCnt = 10, kColStart = 11, kColDeli = 12;

int box(const QString& text, int flags, const QString& title)
{
    return platform::Dialogs::current().msgBox(text, flags, title);
}

} // namespace

KNTI02041::KNTI02041() : Screen(QStringLiteral("KNTI02041"))
{
    setCaption(QStringLiteral("작지변동 내역관리"));
    auto* header = new xPanel(this);
    header->setObjectName(QStringLiteral("SSPanel2"));
    TXTPO_NO = controls::fnTextBox(header, QStringLiteral("TXTPO_NO"), 10);
    // Locked because the PO number is derived from the style found and must not be typed apart
    // from it.
    TXTPO_NO->setLocked(true);
    TxtCust_CODE = controls::fnTextBox(header, QStringLiteral("TxtCust_CODE"), 4);
    txtCust_NAME = controls::fnTextBox(header, QStringLiteral("txtCust_NAME"), 30);
    txtCust_NAME->setIsdicbtn(true);
    TXTSTYLE_NO = controls::fnTextBox(header, QStringLiteral("TXTSTYLE_NO"), 50);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTSTYLE_NO1 = controls::fnTextBox(header, QStringLiteral("TXTSTYLE_NO1"), 50);
    // This hidden box holds the style number only once a lookup has found it, while TXTSTYLE_NO
    // holds whatever is typed. The save and its checks go by the hidden one.
    TXTSTYLE_NO1->setVisible(false);
    auto* form = new QGridLayout(header);
    form->setContentsMargins(6, 6, 6, 6);
    controls::sbFormRow(form, 0, 0, QStringLiteral("거래처명"), controls::fnPairBox(header, TxtCust_CODE, txtCust_NAME, 60));
    controls::sbFormRow(form, 0, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 0, 2, QStringLiteral("PO NO"), TXTPO_NO);
    auto* gridPanel = new xPanel(this);
    gridPanel->setObjectName(QStringLiteral("SSPanel1"));
    SS = new sSpread(gridPanel);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    // The grid 135 twips narrower and shorter than its panel, 60 in from its left and top, as the
    // old form placed it; the panel's frame counts.
    const int rim = gridPanel->frameWidth();
    auto* inner = new QVBoxLayout(gridPanel);
    inner->setContentsMargins(4 - rim, 4 - rim, 5 - rim, 5 - rim);
    inner->addWidget(SS);
    auto* layout = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the window, the grid panel 45
    // under the header panel and ending 45 above the bottom.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(header);
    layout->addWidget(gridPanel, 1);
    resize(980, 560);

    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    setDrillDownOpeners({QStringLiteral("KNTI0200")});
    setAuthGrids({SS});

    TxtCust_CODE->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustLookup(false, true);
        if (key == vbKeyReturn) sbCustLookup(false, false);
    };
    // A name edited after a lookup would otherwise stand beside the code of the customer found
    // before; the empty code also tells LostFocus that a lookup is due.
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustLookup(true, true);
        if (key == vbKeyReturn && !txtCust_NAME->Text().trimmed().isEmpty()) sbCustLookup(true, false);
    };
    txtCust_NAME->FindRequest = [this] { sbCustLookup(true, true); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        // Any key in the box, even one that changes no text, makes the style count as not looked
        // up. It is emptied before the lookups below, which fill it again when they find a style.
        TXTSTYLE_NO1->setText({});
        if (key == vbKeyF9) sbStyleLookup(true);
        if (key == vbKeyReturn && !TXTSTYLE_NO->Text().trimmed().isEmpty()) sbStyleLookup(false);
    };
    TXTSTYLE_NO->FindRequest = [this] { sbStyleLookup(true); };
    // Leaving a customer or style typed and not looked up looks it up as Enter does: the edit
    // emptied the customer's code, and a style typed over the one found would stand beside the
    // order number of the style before, which the query reads.
    txtCust_NAME->LostFocus = [this] {
        // Both tests are needed: a code already there means the name was looked up, and an empty
        // name leaves nothing to look for.
        if (TxtCust_CODE->Text().trimmed().isEmpty() && !txtCust_NAME->Text().trimmed().isEmpty()) sbCustLookup(true, false);
    };
    TXTSTYLE_NO->LostFocus = [this] {
        if (TXTSTYLE_NO1->Text().trimmed().isEmpty() && !TXTSTYLE_NO->Text().trimmed().isEmpty()) sbStyleLookup(false);
    };
}

// Binds the header boxes and grid columns to the table's columns for reading and saving. The
// FLD_KEY ones together identify a change record, and the FLD_DISPLAY ones are for showing; only
// the last three columns are plain input.
void KNTI02041::Form_Load()
{
    mDb = NewSession();
    sbForm_AddField(mFields, TXTPO_NO, QStringLiteral("PO_NO"), FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TxtCust_CODE, QStringLiteral("COM_CODE"), FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtCust_NAME, QStringLiteral("A.SNAME"), FLD_DISPLAY, miFieldCnt);
    // STYLE_NO is bound twice: the hidden box supplies the key, so that a style typed but not
    // found does not become part of it, and the visible box is for display.
    sbForm_AddField(mFields, TXTSTYLE_NO1, QStringLiteral("STYLE_NO"), FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TXTSTYLE_NO, QStringLiteral("STYLE_NO"), FLD_DISPLAY, miFieldCnt);
    const QString c = QStringLiteral("C"), f = QStringLiteral("F");
    // The columns are added from none, so that the first one becomes column 1 as the column
    // numbers expect.
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "PO_NO", "PO_NO", c, {}, 10, 10, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "WS_SERL", "WS_SERL", f, {}, 10, 10, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "D.WS_NAME", "원단명", c, {}, 50, 50, 0, FLD_DISPLAY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "STEP", "차수", f, {}, 4, 30, 0, FLD_KEY, miColCnt);
    // The stored text itself, so that it compares equal in the save's conditions.
    sbSS_AddColumn(mColumns, *SS, "INS_DATE", "INS_DATE", c, {}, 25, 25, 0, FLD_KEY, miColCnt,
                   QStringLiteral("CONVERT(VARCHAR(23), MK_WS_CHANGE.INS_DATE, 121)"));
    sbSS_AddColumn(mColumns, *SS, "CHANGE_DATE", "변경일", c, {}, 10, 10, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "YARN_KG_AFTER", "오더량", f, {}, 10, 10, 2, FLD_DISPLAY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "DIFF_YARN", "변경량", f, {}, 10, 10, 2, FLD_DISPLAY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "UNIT_PRICE", "단 가", f, {}, 5, 10, 2, FLD_DISPLAY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "ORD_CNT", "작지수", f, {}, 6, 3, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "START_DATE", "시작일", c, {}, 10, 10, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "DELI_DATE", "납기일", c, {}, 10, 10, 0, 0, miColCnt);
    // The count of worksheets takes no minus: no change is made for fewer than none, and a minus
    // slipped in ahead of the digits would be stored as the count.
    SS->Col = kColOrdCnt;
    // Row -1 addresses the whole column, so the lower limit holds for rows filled in later as
    // well.
    SS->Row = -1;
    SS->setTypeFloatMin(0);
    sbSSClear(*SS, 0, 1, 1);
    // The PO number, the worksheet serial and the insert time are hidden but must stay in the
    // grid: the save finds the record by them.
    for (int col : {1, 2, kColInsDate}) sbSSColHidden(*SS, col);
    // Locking 1 to 9 leaves 10 to 12 open: the worksheet count, the start date and the delivery
    // date.
    for (int col = 1; col <= 9; ++col) sbSSColLock(*SS, col);
    sbClear();
}

// Counts and dates typed but not saved are asked about first (save, drop or stay); the customer
// and style chosen in the header are what the list is read by, nothing the save writes.
void KNTI02041::Data_Query()
{
    if (fnConfirmUnsavedBesides({TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTSTYLE_NO1, TXTPO_NO})) fnDataSSQuery();
}

void KNTI02041::Data_Insert()
{
    if (fnConfirmUnsavedBesides({TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTSTYLE_NO1, TXTPO_NO})) sbClear();
}

// Empties the header and the list together, and forgets which customer and PO were listed, so that
// no later save takes the emptied grid for that style's list.
void KNTI02041::sbClear()
{
    sbForm_Clear(mFields);
    sbSSClear(*SS, 0, 1, 1);
    msMode = QStringLiteral("추가");
    mListedCustomer.clear();
    mListedPo.clear();
}

// Reads the changes of the customer and PO in the header without asking about unsaved input; that
// is left to Data_Query, and the save calls this directly once its rows are stored. The LEFT JOIN
// keeps a change in the list when its worksheet is not found, then without a fabric name. False
// means that the query failed and the old list is still shown.
bool KNTI02041::fnDataSSQuery()
{
    const QString sql = fnSelectList_Columns(QStringLiteral("MK_WS_CHANGE"), mColumns)
        + QStringLiteral("\nFROM MK_WS_CHANGE\nLEFT JOIN MK_WORKSHEET AS D ON D.PO_NO=MK_WS_CHANGE.PO_NO AND "
                         "D.COM_CODE=MK_WS_CHANGE.COM_CODE AND D.WS_SERL=MK_WS_CHANGE.WS_SERL\nWHERE ''=''\n"
                         "   AND MK_WS_CHANGE.COM_CODE = ")
        + fnSqlStr(TxtCust_CODE->Text()) + QStringLiteral("\n   AND MK_WS_CHANGE.PO_NO = ") + fnSqlStr(TXTPO_NO->Text())
        + QStringLiteral("\nORDER BY MK_WS_CHANGE.WS_SERL, MK_WS_CHANGE.STEP, MK_WS_CHANGE.INS_DATE");
    if (!mDb->OpenResult(sql)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    // Taken while the result is open, as it is needed again after the grid has been filled.
    const bool found = !mDb->EOF();
    if (!found) {
        sbSSClear(*SS, 1, 1, 1);
        msMode = QStringLiteral("추가");
    } else {
        sbSS_FillFromResult(*mDb, *SS, mColumns);
        // The quantities and the price are locked once more after the fill, so that they stay
        // read-only in the rows just read.
        for (int col = 7; col <= 9; ++col) sbSSColLock(*SS, col);
        msMode = QStringLiteral("조회");
    }
    // These are trimmed copies of what the rows were read by. When nothing was found both are
    // emptied, so an empty list belongs to no customer or style.
    mListedCustomer = found ? TxtCust_CODE->Text().trimmed() : QString();
    mListedPo = found ? TXTPO_NO->Text().trimmed() : QString();
    mDb->MClose();
    return true;
}

// Asks for the looked-up style and customer first, then tests the dates of the marked rows, and
// stops at the first fault with a box naming the row. It only reads, so it can run before the
// transaction is opened.
bool KNTI02041::Chk()
{
    // The hidden box is tested, so a style that was typed but not found counts as missing.
    if (TXTSTYLE_NO1->Text().trimmed().isEmpty()) {
        box(QStringLiteral("STYLE을 입력하십시오."), platform::MB_OK, QStringLiteral("STYLE 누락"));
        return false;
    }
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        box(QStringLiteral("거래처를 입력하십시오."), platform::MB_OK, QStringLiteral("거래처 누락"));
        return false;
    }
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        // Column 0 is the row header, where an edited row carries its mark. Rows without a mark
        // are passed over, so an old date in an untouched row does not block the save.
        if (SS->GetText(0, r).isEmpty()) continue;
        for (int col : {kColStart, kColDeli}) {
            const QString d = SS->GetText(col, r).trimmed();
            // A blank date is allowed. The pattern wants two digits for month and day and a real
            // day: 2024/05/13 passes, while 2024/5/13 and 2024/02/30 are refused.
            if (d.isEmpty() || QDate::fromString(d, QStringLiteral("yyyy/MM/dd")).isValid()) continue;
            box(fnWorkText({"%1행의 %2(%3)는 2024/05/13 처럼 날짜로 입력하십시오.", "Dòng %1: %2 (%3) hãy nhập ngày theo dạng 2024/05/13."})
                    .arg(r)
                    .arg(col == kColStart ? fnWorkText({"시작일", "ngày bắt đầu"}) : fnWorkText({"납기일", "ngày giao hàng"}), d),
                platform::MB_OK, QStringLiteral("입력오류"));
            return false;
        }
    }
    return true;
}

void KNTI02041::Data_Save()
{
    // The rows listed are one style's changes: saved under a customer or style chosen since, they
    // were looked for under that style's key and told as deleted elsewhere.
    if (!fnListedUnder(mListedCustomer, TxtCust_CODE->Text(), txtCust_NAME, QStringLiteral("거래처명"))
        || !fnListedUnder(mListedPo, TXTPO_NO->Text(), TXTSTYLE_NO, QStringLiteral("STYLE NO")))
        return;
    if (!Chk()) return;
    // One attempt of the save; run again after the question the grid save asks before writing.
    const bool saved = data::fnAskingFirst([&] {
        // The transaction begins inside the attempt, and every way out below commits it or rolls
        // it back, because the same block may run a second time and must be able to begin anew.
        if (!mDb->BeginTrans()) {
            sbErrorBox(mDb->ErrorText());
            return false;
        }
        // Tested inside the transaction and before any write: an update whose key matches no row
        // changes nothing and raises no SQL error, so the clerk would be told that it was saved.
        if (!fnRowsStillStored()) {
            mDb->RollbackTrans();
            return false;
        }
        // True from the grid save means failure here, the reverse of the other calls in this
        // block.
        if (fnGridSave(QStringLiteral("MK_WS_CHANGE"), mFields, mColumns, *SS, *mDb, 1, 0, 0)) {
            // The reason is copied before the rollback, which uses the same session and could
            // replace its error text.
            const QString why = mDb->ErrorText();
            mDb->RollbackTrans();
            // When the grid save stopped only because it has a question to ask, this is no error:
            // the attempt is rolled back without a message and run again after the answer.
            if (!data::fnQuestionDeferred())
                box(QStringLiteral("원사/원단 재고 저장중 에러가발생하였습니다.")
                        + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why),
                    platform::MB_OK, gsMsgSaveFailTitle());
            return false;
        }
        if (!mDb->CommitTrans()) {
            const QString why = mDb->ErrorText();
            mDb->RollbackTrans();
            box(gsMsgNotSaved() + QStringLiteral("\r\n") + why, platform::MB_OK, gsMsgSaveFailTitle());
            return false;
        }
        return true;
    });
    // Each failure has shown its own message by now. The rows keep their marks and the typed
    // values, so the clerk can correct them and save again.
    if (!saved) return;
    // Marked as saved only after the commit; before it, a failed save would make the typed input
    // look stored.
    sbMarkSaved();
    box(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    fnDataSSQuery();
}

// Looks up each row marked "U" by its full key and stops at the first one that is gone. False
// covers a failed query as well as a missing row, each with its own box, and the caller rolls back
// in both cases.
bool KNTI02041::fnRowsStillStored()
{
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (SS->GetText(0, r) != QLatin1String("U")) continue;
        // The values must stand in the order of the question marks in the query: PO, customer,
        // style, serial, step, insert time, change date. The first three come from the header, the
        // others from the row.
        std::vector<db::Value> key;
        for (const QString& v : {TXTPO_NO->Text().trimmed(), TxtCust_CODE->Text().trimmed(), TXTSTYLE_NO1->Text().trimmed(),
                                 SS->GetText(2, r).trimmed(), SS->GetText(4, r).trimmed(), SS->GetText(kColInsDate, r),
                                 SS->GetText(6, r).trimmed()})
            key.push_back(db::Value(v.toStdString()));
        if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_WS_CHANGE WHERE PO_NO = ? AND COM_CODE = ? AND "
                                            "STYLE_NO = ? AND WS_SERL = ? AND STEP = ? AND INS_DATE = ? AND CHANGE_DATE = ?"),
                             key)) {
            sbErrorBox(mDb->ErrorText());
            return false;
        }
        // COUNT(*) returns one row even when nothing matches, so the value can be read without
        // testing for the end of the result.
        const bool stored = mDb->GData(0).toInt() > 0;
        mDb->MClose();
        if (!stored) {
            box(fnWorkText({"%1행의 변경내역이 다른 곳에서 삭제되었습니다. 다시 조회하십시오.", "Nội dung thay đổi ở dòng %1 đã bị xóa ở nơi khác. Vui lòng tra cứu lại."}).arg(r), platform::MB_OK,
                gsMsgSaveFailTitle());
            return false;
        }
    }
    return true;
}

// Finds the customer by code or by name, either directly or through the finder window. A direct
// lookup by name that gives no code goes on to the finder, narrowed to names beginning with the
// typed text; one by code ends there, found or not.
void KNTI02041::sbCustLookup(bool byName, bool finder)
{
    if (!finder) {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"),
                     QStringLiteral("sname"), byName ? 2 : 1, kOngoing);
        if (!byName || !TxtCust_CODE->Text().trimmed().isEmpty()) return;
    }
    // Typed "AB" becomes SNAME LIKE 'AB%', so only names that begin with it are offered.
    // fnSqlLikeText prepares the text for the pattern; asked for by F9 or the button, the finder
    // gets the unnarrowed condition.
    const QString condition = byName && !finder ? kOngoing + QStringLiteral(" AND SNAME LIKE '")
            + fnSqlLikeText(txtCust_NAME->Text().trimmed()) + QStringLiteral("%'")
                                                : kOngoing;
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
               condition, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), byName ? 9 : 10,
               QStringLiteral("거래처명"), 27, txtCust_NAME, byName, byName ? QStringLiteral("E") : QStringLiteral("N"),
               byName ? QStringLiteral("N") : QStringLiteral("C"));
    // The finder was left without a choice. Emptying the name keeps LostFocus from starting the
    // same lookup again when the clerk moves on, and the cursor returns for another try.
    if (byName && !finder && TxtCust_CODE->Text().trimmed().isEmpty()) {
        txtCust_NAME->setText({});
        txtCust_NAME->setFocus();
    }
}

// Finds the style among the chosen customer's styles with IS_OVER 'N', so the customer has to be
// settled first. An exact match fills the hidden box; failing that, the finder offers the styles
// containing the typed text: "12" also finds "A-123". At the end the PO number is brought in line
// with the style found.
void KNTI02041::sbStyleLookup(bool finder)
{
    const QString w = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
        + QStringLiteral(" AND IS_OVER = 'N'");
    // Kept before the direct lookup, which is handed the box itself, so the narrowed finder
    // searches for what the clerk typed.
    const QString typed = TXTSTYLE_NO->Text().trimmed();
    if (!finder)
        fnCodeToName(*TXTSTYLE_NO, *TXTSTYLE_NO1, QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"),
                     QStringLiteral("STYLE_NO"), 1, w);
    if (finder || TXTSTYLE_NO1->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"),
                   QStringLiteral("STYLE_NO"),
                   finder ? w : w + QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%' "),
                   QStringLiteral("A"), TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 30, QStringLiteral("STYLE 코드"), 0,
                   TXTSTYLE_NO1, true, QStringLiteral("N"), QStringLiteral("C"));
    if (TXTSTYLE_NO1->Text().trimmed().isEmpty()) {
        // Closing a finder opened by F9 or the button without a choice leaves the typed style and
        // the PO number as they are.
        if (finder) return;
        // A typed style that led to nothing is cleared together with the PO number, which would
        // otherwise still name the style before and be read by the next query.
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
        TXTSTYLE_NO->setFocus();
        return;
    }
    // Reached only with a style found; the PO number is fetched anew each time, since the query
    // and the save's key both use it.
    TXTPO_NO->setText(fnGetPoNo(QStringLiteral("F"), TXTSTYLE_NO1->Text(), TxtCust_CODE->Text()));
}
