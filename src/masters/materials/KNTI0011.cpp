/*
 * Builds the entry form and the list of MK_YARN_CODE and runs their queries, saves and deletes. A
 * chosen grade draws a code through sbYarnCode_Assign, the six part boxes feed sbYarnName_Compose,
 * and fnBeforeSave settles code and name again before the row is written. The list, the moves and
 * a clicked row are read through fnRunQuery, which picks its WHERE by the kind letter. mbFilling
 * is raised while the program rather than the user changes the boxes, so that their handlers stay
 * quiet; msMode tells a stored yarn from a new one.
 */
#include "masters/materials/KNTI0011.h"

#include <QGridLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "masters/materials/yarn_code.h"
#include "platform/dialogs.h"

namespace {

// The order counts: entries 0 to 8 are taken by index for rows[] in the constructor, entries 9 to
// 18 for the columns in sbSS_ColumnInit. An entry put in or taken out shifts the captions unless
// those arrays change with it.
const std::vector<ScreenText> kTexts = {
    {"lTitle1", 0, {"구     분", "Phan loai"}},  {"lTitle2", 0, {"원사코드", "Ma soi"}},
    {"lTitle3", 0, {"원 사 명", "Ten soi"}},     {"lTitle4", 0, {"사     종", "Loai soi"}},
    {"lTitle5", 0, {"번     수", "Chi so"}},     {"lTitle6", 0, {"혼 합 율", "Ty le pha tron"}},
    {"lTitle7", 0, {"M / G", "Soi mau"}},        {"lTitle8", 0, {"색     상", "Mau sac"}},
    {"lTitle9", 0, {"기타명칭", "Ten goi khac"}},
    {"SS", 1, {"구   분1", "Phan loai"}},        {"SS", 2, {"구    분", "Phan loai"}},
    {"SS", 3, {"원사코드", "Ma soi"}},           {"SS", 4, {"원 사 명", "Ten soi"}},
    {"SS", 5, {"사    종", "Loai soi"}},         {"SS", 6, {"번    수", "Chi so"}},
    {"SS", 7, {"혼 합 율", "Ty le pha tron"}},   {"SS", 8, {"M / G", "Soi mau"}},
    {"SS", 9, {"색    상", "Mau sac"}},          {"SS", 10, {"기타명칭", "Ten goi khac"}},
};
constexpr int kFormHeight = 1500;
// The class conditions stand in the ON part so that a yarn whose grade has no class name is still
// listed; in a WHERE they would drop it. YARN_GRADE must stay the first column, as fnRunQuery
// reads it with GData(0).
const QString kSelect = QStringLiteral(
    "SELECT a.YARN_GRADE, b.CLASS_NAME, a.YARN_CODE, a.YARN_NAME, a.YARN_GROUP_NAME, a.THICK, a.MIX_RATIO, "
    "a.MILANGE, a.COLOR, a.ETC FROM MK_YARN_CODE a LEFT OUTER JOIN TCF011 b ON b.UPMUGU_CODE = '30' "
    "AND b.BULRU_CODE = '32' AND b.CLASS_CODE = a.YARN_GRADE");

} // namespace

KNTI0011::KNTI0011() : MasterScreen(QStringLiteral("KNTI0011"), QStringLiteral("MK_YARN_CODE"))
{
    setCaption(QStringLiteral("원사코드 등록"));
    Sp1 = new xPanel(this);
    Sp1->setObjectName(QStringLiteral("Sp1"));
    CboGubn_Itx = new ComboBox(Sp1);
    CboGubn_Itx->setObjectName(QStringLiteral("CboGubn_Itx"));
    // Hidden, yet this is the box bound to YARN_GRADE: the visible combo shows names, and its
    // position is copied here.
    CboGubn_Itx->hide();
    CboGubn = new ComboBox(Sp1);
    CboGubn->setObjectName(QStringLiteral("CboGubn"));
    txtYarn_Code = controls::fnTextBox(Sp1, QStringLiteral("txtYarn_Code"), 5);
    txtYarn_Name = controls::fnTextBox(Sp1, QStringLiteral("txtYarn_Name"), 100);
    for (cText* box : {txtYarn_Code, txtYarn_Name}) {
        box->setEnabled(false);
        controls::setBackColor(box, QColor(255, 255, 192));
    }
    TxtSajong = controls::fnTextBox(Sp1, QStringLiteral("TxtSajong"), 30);
    txtthick = controls::fnTextBox(Sp1, QStringLiteral("txtthick"), 10);
    txtmx = controls::fnTextBox(Sp1, QStringLiteral("txtmx"), 30);
    txtMg = controls::fnTextBox(Sp1, QStringLiteral("txtMg"), 30);
    TxtClr = controls::fnTextBox(Sp1, QStringLiteral("TxtClr"), 30);
    TxtEtc = controls::fnTextBox(Sp1, QStringLiteral("TxtEtc"), 100);
    Chk_lang = new CheckBox(Sp1);
    Chk_lang->setObjectName(QStringLiteral("Chk_lang"));
    Chk_lang->setCaption(QStringLiteral("Vietnam"));

    auto* form = new QGridLayout(Sp1);
    form->setContentsMargins(6, 6, 6, 6);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(3);
    // The box of pair p stands in grid column 2p + 1, the columns stretched below. TxtEtc starts
    // at column 3 and spans four, so it ends at 6 and leaves 7 to the check box.
    const struct {
        int row, pair;
        QWidget* box;
        int span;
    } rows[] = {{0, 0, CboGubn, 1}, {0, 1, txtYarn_Code, 1}, {0, 2, txtYarn_Name, 3}, {1, 0, TxtSajong, 1},
                {1, 1, txtthick, 1},  {1, 2, txtmx, 1},        {1, 3, txtMg, 1},       {2, 0, TxtClr, 1},
                {2, 1, TxtEtc, 4}}; // the other name stops before the language switch
    for (std::size_t i = 0; i < std::size(rows); ++i)
        controls::sbFormRow(form, rows[i].row, rows[i].pair, QString::fromUtf8(kTexts[i].text.korean), rows[i].box,
                           rows[i].span)
            ->setObjectName(QLatin1String(kTexts[i].control));
    form->addWidget(Chk_lang, 2, 7);
    for (int c : {1, 3, 5, 7}) form->setColumnStretch(c, 1);

    Sp2 = new xPanel(this);
    Sp2->setObjectName(QStringLiteral("Sp2"));
    SS = new sSpread(Sp2);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    SS->setOperationMode(ss::OpModeRow); // a list: nothing typed here is saved
    SS->setTabStop(false);

    P.offered = {BTN_QUERY, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};

    CboGubn->Click = [this] { fnTrapped([&] { CboGubn_Click(); }); };
    Chk_lang->Click = [this] { fnTrapped([&] { Change_lang(); }); };
    for (cText* box : {TxtSajong, txtMg, TxtClr, TxtEtc}) {
        // Setting the text moves the cursor, so its place is put back: an "a" typed inside "CM"
        // gives "CaM" with the cursor at 2, and "CAM" still has it at 2. Text already in capitals
        // is left untouched.
        box->KeyUp = [box](int&, int) {
            const QString upper = box->Text().toUpper();
            if (upper == box->Text()) return;
            const int pos = box->cursorPosition();
            box->setText(upper);
            box->setCursorPosition(pos);
        };
    }
    for (cText* box : {TxtSajong, txtthick, txtmx, txtMg, TxtClr, TxtEtc})
        box->Change = [this] { fnTrapped([&] { sbYarnName_Compose(); }); };
    SS->Click = [this](int Col, int Row) { fnTrapped([&] { SS_Click(Col, Row); }); };
}

void KNTI0011::sbForm_FieldInit()
{
    // The code and name lookups run on this session, apart from the results fnRunQuery holds open
    // on mDb.
    mDb1 = NewSession();
    const struct {
        QWidget* control;
        const char* field;
        int flags;
    } fields[] = {
        {CboGubn_Itx, "YARN_GRADE", 0},    {CboGubn, "b.class_name", FLD_DISPLAY}, {txtYarn_Code, "YARN_CODE", FLD_KEY},
        {txtYarn_Name, "YARN_NAME", 0},    {TxtSajong, "YARN_GROUP_NAME", 0},      {txtthick, "THICK", 0},
        {txtmx, "MIX_RATIO", 0},           {txtMg, "MILANGE", 0},                  {TxtClr, "COLOR", 0},
        {TxtEtc, "ETC", 0},
    };
    for (const auto& f : fields) sbForm_AddField(mFields, f.control, QLatin1String(f.field), f.flags, miFieldCnt);
}

void KNTI0011::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    const struct {
        const char* column;
        int width, length, flags;
    } cols[] = {{"YARN_GRADE", 8, 8, 0},      {"CLASS_NAME", 8, 8, 0}, {"YARN_CODE", 8, 5, FLD_KEY},
                {"YARN_NAME", 27, 100, 0},     {"YARN_GROUP_NAME", 15, 30, 0}, {"THICK", 8, 10, 0},
                {"MIX_RATIO", 8, 30, 0},       {"MILANGE", 8, 30, 0},    {"COLOR", 15, 30, 0},
                {"ETC", 20, 100, 0}};
    // Change_lang runs this method again, so the old columns and their count go first; otherwise
    // ten more would be added behind them.
    mColumns.clear();
    miColCnt = 0;
    SS->setMaxCols(0);
    for (std::size_t i = 0; i < std::size(cols); ++i)
        sbSS_AddColumn(mColumns, *SS, QLatin1String(cols[i].column),
                       QString::fromUtf8(kTexts[9 + i].text.korean), text, {}, cols[i].width, cols[i].length, 0,
                       cols[i].flags, miColCnt);
    SS->setMaxCols(miColCnt);
    SS->setMaxRows(1);
    sbSSColHidden(*SS, 1);
    sbSSBlockAlign(*SS, 1, 3, 0, 0);
    sbSSBlockAlign(*SS, 6, 8, 0, 0);
    // The columns have just been added with their Korean headers, so the chosen language has to be
    // applied after every rebuild.
    sbLangRelabel(this, kTexts, Chk_lang->Value() == 1);
    sbSSFitColWidth(*SS);
}

void KNTI0011::sbListFill()
{
    // Both combos are filled from one ordered query, so one position means the same class in each.
    // CboGubn_Click and fnRunQuery rely on this when they carry a position across.
    sbCombo_FillPair(*CboGubn_Itx, *CboGubn,
                     QStringLiteral("SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE UPMUGU_CODE = '30' AND "
                                    "BULRU_CODE = '32' ORDER BY CLASS_CODE"));
}

// ListIndex is -1 with nothing chosen, which gives 0; the first entry gives 1. fnRunQuery compares
// this number with YARN_GRADE, so the class codes have to run 1, 2, 3 in list order.
int KNTI0011::fnGrade() const { return CboGubn->ListIndex() + 1; }

void KNTI0011::sbEnableByGrade(bool clear)
{
    // Grade 3 opens both boxes, grade 2 the colour alone, and any other grade or none closes both.
    const int grade = fnGrade();
    txtMg->setEnabled(grade == 3);
    TxtClr->setEnabled(grade == 2 || grade == 3);
    // fnRunQuery passes false, so the values just read from a stored yarn are not emptied.
    if (!clear) return;
    if (grade != 2 && grade != 3) txtMg->setText(QString());
    if (grade != 3) TxtClr->setText(QString());
}

void KNTI0011::sbClearView()
{
    // Emptying the boxes would otherwise set off their handlers, which draw a code and compose a
    // name.
    mbFilling = true;
    sbForm_Clear(mFields);
    mbFilling = false;
}

void KNTI0011::sbSetDefaults()
{
    txtYarn_Code->setEnabled(false);
    txtYarn_Name->setEnabled(false);
    sbEnableByGrade(true);
    const int language = fnIsVietnamese(gsWorkGubn) ? 1 : 0;
    if (Chk_lang->Value() != language) Chk_lang->setValue(language); // its Click relabels
    // Comes last, so that the defaults set above do not count as unsaved input.
    sbForm_MarkClean();
}

void KNTI0011::Change_lang()
{
    sbLangRelabel(this, kTexts, Chk_lang->Value() == 1);
    sbSS_ColumnInit(); // the list starts empty under the new headers
}

void KNTI0011::CboGubn_Click()
{
    // A grade set while a stored yarn is being shown must not draw a new code for it.
    if (mbFilling) return;
    CboGubn_Itx->setListIndex(CboGubn->ListIndex());
    if (msMode == gsModeQuery) {
        // Another grade means another code: a new yarn, the stored one left as it is.
        msMode = gsModeInsert;
        data::sbStatusLine(fnWorkText({"구분을 바꾸면 새 원사코드로 입력됩니다.", "Đổi phân loại thì sẽ nhập thành mã sợi mới."}));
    }
    // Before the name is composed, since this may empty boxes that are parts of it.
    sbEnableByGrade(true);
    sbYarnCode_Assign();
    sbYarnName_Compose();
}

void KNTI0011::sbTellFailure(db::DbSession& db) { sbErrorBox(db.ErrorText()); }

void KNTI0011::sbYarnCode_Assign()
{
    masters::NextYarnCode next;
    QString error;
    if (!masters::fnReadNextYarnCode(*mDb1, fnGrade(), next, error)) {
        sbTellFailure(*mDb1);
        return;
    }
    // The range of the grade is used up. The code box is emptied, and Data_Save does nothing while
    // it is empty.
    if (next.exhausted) {
        platform::Dialogs::current().msgBox(CboGubn->Text() + QLatin1Char(' ') + QString::number(next.last)
                                                + QStringLiteral("를 초과 할 수 없습니다. 관리자에게 문의 하세요."),
                                            platform::MB_EXCLAMATION, QStringLiteral("코드오류"));
        txtYarn_Code->setText(QString());
        return;
    }
    if (!next.code.isEmpty()) txtYarn_Code->setText(next.code);
}

void KNTI0011::sbYarnName_Compose()
{
    // While a record is filled the stored name has to stand as read, and without a grade there is
    // no yarn to name yet.
    if (mbFilling || CboGubn->ListIndex() < 0) return;
    txtYarn_Name->setText(masters::fnYarnName(TxtSajong->Text(), txtthick->Text(), txtmx->Text(), txtMg->Text(),
                                              TxtClr->Text(), TxtEtc->Text()));
}

bool KNTI0011::fnDataSSQuery(const QString& kind)
{
    // "V" refills the list and leaves the record boxes alone, so there is nothing to ask; the
    // other kinds replace what was typed.
    if (kind != QLatin1String("V") && !fnConfirmUnsaved()) return false;
    return fnRunQuery(kind);
}

bool KNTI0011::fnRunQuery(const QString& kind)
{
    const QString code = txtYarn_Code->Text().trimmed();
    QStringList where;
    if (kind == QLatin1String("V")) {
        if (fnGrade() > 0) where << QStringLiteral("a.YARN_GRADE = ") + fnSqlStr(QString::number(fnGrade()));
        const std::pair<cText*, const char*> parts[] = {{TxtSajong, "YARN_GROUP_NAME"}, {txtthick, "THICK"},
                                                        {txtmx, "MIX_RATIO"},           {txtMg, "MILANGE"},
                                                        {TxtClr, "COLOR"}};
        // Exact matches on the trimmed text. An empty box sets no condition, so with no grade and
        // no parts the whole table is listed; TxtEtc is not used as a filter.
        for (const auto& [box, column] : parts)
            if (!box->Text().trimmed().isEmpty())
                where << QStringLiteral("a.") + QLatin1String(column) + QStringLiteral(" = ") + fnSqlStr(box->Text().trimmed());
    } else if (kind == QLatin1String("C")) {
        where << QStringLiteral("a.YARN_CODE = ") + fnSqlStr(code);
    } else {
        // With codes 101, 102 and 105 stored and 102 shown, "N" takes the MIN above 102, which is
        // 105, and "P" the MAX below it, 101. With no code shown, "N" acts as "F" and "P" as "L".
        // Past either end the MIN or MAX is NULL, which equals no code, so the read comes back
        // empty.
        const bool down = kind == QLatin1String("F") || kind == QLatin1String("N");
        QString inner = QStringLiteral("SELECT %1(YARN_CODE) FROM MK_YARN_CODE").arg(down ? "MIN" : "MAX");
        if ((kind == QLatin1String("N") || kind == QLatin1String("P")) && !code.isEmpty())
            inner += QStringLiteral(" WHERE YARN_CODE %1 ").arg(kind == QLatin1String("N") ? ">" : "<") + fnSqlStr(code);
        where << QStringLiteral("a.YARN_CODE = (") + inner + QLatin1Char(')');
    }
    QString sql = kSelect;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY a.YARN_GRADE, a.YARN_CODE");
    data::WaitCursor wait;
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbTellFailure(*mDb);
        return false;
    }
    // A clicked row ("C") keeps the list it was clicked in; the other kinds put their own result
    // there.
    if (kind != QLatin1String("C")) sbSSClear(*SS, 1, SS->MaxRows(), 1);
    // Nothing found: the record boxes keep their text and the mode turns to insert, so a save
    // would take a new code.
    if (mDb->EOF()) {
        msMode = gsModeInsert;
        mDb->MClose();
        return false;
    }
    if (kind != QLatin1String("C")) {
        SS->setReDraw(false);
        sbSS_FillFromResult(*mDb, *SS, mColumns);
        SS->setReDraw(true);
        SS->markEditsSaved();
        // Filling the list has walked through the result, and the record below is read from its
        // current row.
        mDb->MoveFirst();
    }
    if (kind != QLatin1String("V")) {
        msMode = gsModeQuery;
        mbFilling = true;
        sbForm_FillFromResult(*mDb, mFields);
        // The stored code finds its position in the hidden combo, and that position then selects
        // the name in the visible one.
        CboGubn_Itx->setText(mDb->GData(0));
        CboGubn->setListIndex(CboGubn_Itx->ListIndex());
        mbFilling = false;
        sbEnableByGrade(false);
        msQueriedKey = txtYarn_Code->Text().trimmed();
        sbForm_MarkClean();
    }
    mDb->MClose();
    return true;
}

void KNTI0011::SS_Click(int Col, int Row)
{
    if (Row == 0) {
        // Every head-row click turns the order, the corner over the row numbers too: by the row
        // numbers the rows stay as they stand.
        if (Col < 0) return;
        // miSort starts at 0, so the first click gives 1, the next 2, then 1 again.
        miSort = miSort == 1 ? 2 : 1;
        if (Col >= 1) SS->SortByColumn(Col, miSort);
    } else if (Row >= 1) {
        SS->SetActiveCell(Col, Row);
    } else {
        return;
    }
    // A head-row click comes through here as well: after a sort the yarn now standing on the
    // active row is loaded.
    const int row = SS->ActiveRow();
    if (row < 1) return;
    const QString code = SS->GetText(3, row).trimmed();
    if (code.isEmpty()) return;
    // Asked once, before the code box takes the row's code: a second question after a No would
    // leave, on its Cancel, the clicked yarn's code under the other yarn's parts, and a save
    // would write them over the clicked yarn.
    if (!fnConfirmUnsaved()) return;
    txtYarn_Code->setText(code);
    fnRunQuery(QStringLiteral("C"));
}

bool KNTI0011::fnBeforeSave()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        // The code shown was free when the grade was chosen; inside the transaction it is taken
        // for good, or the next one is.
        masters::NextYarnCode next;
        QString error;
        if (!masters::fnReadNextYarnCode(*mDb1, fnGrade(), next, error)) {
            dialogs.msgBox(error, platform::MB_EXCLAMATION, gsMsgTitle());
            return true;
        }
        // sbYarnCode_Assign reads once more and, when the range is used up, tells the user and
        // empties the code box.
        if (next.exhausted || next.code.isEmpty()) {
            sbYarnCode_Assign();
            return true;
        }
        txtYarn_Code->setText(next.code);
    }
    QString error;
    // Below 0 the check itself could not be read, above 0 the name is in use, and 0 lets the save
    // go on.
    const int taken = masters::fnYarnNameTaken(*mDb1, txtYarn_Name->Text(), error);
    if (taken < 0) {
        dialogs.msgBox(error, platform::MB_EXCLAMATION, gsMsgTitle());
        return true;
    }
    if (taken > 0) {
        dialogs.msgBox(QStringLiteral("이미 입력된 원사명이 있습니다."), platform::MB_OK, QStringLiteral("원사명 중복"));
        return true;
    }
    return false;
}

void KNTI0011::Data_Save()
{
    if (txtYarn_Code->Text().trimmed().isEmpty()) return;
    // fnBeforeSave has to run first: it may put another code in the box fnFormSave then writes,
    // and its true keeps fnFormSave from running at all.
    if (!fnSaveInTrans(*mDb, [&] { return fnBeforeSave() || fnFormSave(msMode, P.table, mFields, *mDb, 1, 0); }))
        return;
    sbMarkSaved();
    // The list is read while the boxes still hold the saved parts, so it shows the yarns that
    // share them. After the reset below, those filters would be gone.
    fnDataSSQuery(QStringLiteral("V"));
    Data_Insert();
}

void KNTI0011::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // Only a yarn read from the table can be deleted; in insert mode the code shown belongs to no
    // stored row.
    if (msMode != gsModeQuery || txtYarn_Code->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(gsModeDelete, P.table, mFields, *mDb, 1, 0); })) return;
    sbMarkSaved();
    dialogs.msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    fnDataSSQuery(QStringLiteral("V"));
    Data_Insert();
}

void KNTI0011::resizeEvent(QResizeEvent* event)
{
    MasterScreen::resizeEvent(event);
    fnTrapped([this] {
        const int w = controls::fnInnerWidth(this) - 135;
        const int h = controls::fnInnerHeight(this);
        controls::setTwips(Sp1, 45, 45, w, kFormHeight);
        // The list starts at 45 + 1500 + 45 = 1590 twips. With an inner height of 9000 its panel
        // gets 9000 - 1590 - 24 = 7386 and the grid 7251.
        const int top = 45 + kFormHeight + 45;
        const int listH = h - top - 24;
        controls::setTwips(Sp2, 45, top, w, listH);
        controls::setTwips(SS, 45, 45, w - 135, listH - 135);
        sbSSFitColWidth(*SS);
    });
}
