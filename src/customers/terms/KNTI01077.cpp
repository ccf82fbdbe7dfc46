#include "customers/terms/KNTI01077.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/code_references.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_save.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

void warn(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, title);
}

} // namespace

KNTI01077::KNTI01077() : RegistrationScreen(QStringLiteral("KNTI01077"), QStringLiteral("TSL155"))
{
    setCaption(QStringLiteral("거래처 사업부 및 팀 등록"));
    auto* sp1 = new xPanel(this);
    sp1->setObjectName(QStringLiteral("Sp1"));
    auto* sp2 = new xPanel(this);
    sp2->setObjectName(QStringLiteral("Sp2"));
    TxtCust_Code = controls::fnTextBox(sp1, QStringLiteral("TxtCust_Code"), 4);
    TxtCust_Code->setIsdicbtn(true);
    TxtCust_Name = controls::fnTextBox(sp1, QStringLiteral("TxtCust_Name"), 30);
    txtdept_code = controls::fnTextBox(sp1, QStringLiteral("txtdept_code"), 3);
    txtdept_code->setIsdicbtn(true);
    txtdept_name = controls::fnTextBox(sp1, QStringLiteral("txtdept_name"), 0);
    txtpart_code = controls::fnTextBox(sp1, QStringLiteral("txtpart_code"), 3);
    txtpart_code->setEnabled(false);
    txtpart_code->setFixedWidth(60);
    txtPart_Name = controls::fnTextBox(sp1, QStringLiteral("txtPart_Name"), 50);
    SS = new sSpread(sp1);
    SS->setObjectName(QStringLiteral("SS"));
    ss1 = new sSpread(sp2);
    ss1->setObjectName(QStringLiteral("ss1"));
    sbSSFitColWidthOnResize(*ss1);
    SS->setToolBarVisible(false);
    ss1->setToolBarVisible(false);
    // The division grid is a list, one whole row chosen at a time; in both grids a cell reached is
    // open for typing, and what is typed replaces its text.
    SS->setOperationMode(ss::OpModeSingleSelect);
    for (sSpread* g : {SS, ss1}) {
        g->setEditModePermanent(true);
        g->setEditModeReplace(true);
    }
    mGrid = ss1;

    // Each grid ends 90 twips above the bottom of its panel, the team grid 90 short of its right
    // edge too, as the old form placed them; the panel's frame counts.
    const int rim = sp1->frameWidth();
    auto* form = new QGridLayout(sp1);
    form->setContentsMargins(12, 12, 12, 6 - rim);
    controls::sbFormRow(form, 0, 0, QStringLiteral("거래처코드"), controls::fnPairBox(sp1, TxtCust_Code, TxtCust_Name, 70));
    controls::sbFormRow(form, 1, 0, QStringLiteral("사업본부"), controls::fnPairBox(sp1, txtdept_code, txtdept_name, 60));
    controls::sbFormRow(form, 2, 0, QStringLiteral("사업부코드"), txtpart_code);
    controls::sbFormRow(form, 3, 0, QStringLiteral("사업부명"), txtPart_Name);
    form->addWidget(SS, 4, 0, 1, 2);
    form->setRowStretch(4, 1);
    form->setColumnStretch(1, 1);
    auto* teams = new QVBoxLayout(sp2);
    teams->setContentsMargins(12, 12, 6 - rim, 6 - rim);
    teams->addWidget(ss1);
    auto* outer = new QHBoxLayout(this);
    // Both panels 135 twips shorter than the window, the team panel ending 90 short of its right edge.
    outer->setContentsMargins(6, 3, 6, 6);
    outer->addWidget(sp1, 1);
    outer->addWidget(sp2, 1);

    P.offered = {BTN_QUERY, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};
    P.handOver = CustomerHandOver::Keep;
    P.custCodeBox = TxtCust_Code;
    P.custNameBox = TxtCust_Name;

    sbLookupPair(*TxtCust_Code, *TxtCust_Name,
                 {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                  {}, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, QStringLiteral("N"),
                  QStringLiteral("C"), 2, true, [this] { sbCustomerChanged(); }, [this] { sbCustomerChanged(); }});
    TxtCust_Code->LostFocus = [this, looked = TxtCust_Code->LostFocus] {
        if (msMode == gsModeInsert || TxtCust_Code->Text().trimmed().isEmpty()) return;
        controls::fire(looked);
        sbCustomerChanged();
    };
    TxtCust_Code->Change = [this] {
        if (TxtCust_Code->Text().isEmpty()) TxtCust_Name->setText({});
    };
    // Each box heads the finder's codes its own way.
    // Closed without a choice, the finder reads nothing again, as the customer finder: the
    // proposal would turn the division shown into a new one and drop the name typed for it.
    const auto deptFinder = [this](const QString& codeHeader) {
        if (fnCodeFind(QStringLiteral("사업본부 찾기 "), QStringLiteral("tsl154"), QStringLiteral("dept_code"),
                       QStringLiteral("dept_name"),
                       QStringLiteral("cust_code = ") + fnSqlStr(TxtCust_Code->Text().trimmed()), QStringLiteral("A"),
                       txtdept_code, codeHeader, 10, QStringLiteral("사업본부명"), 27, txtdept_name, false,
                       QStringLiteral("N"), QStringLiteral("C")))
            return;
        sbCustomerChanged();
    };
    txtdept_code->FindRequest = [deptFinder] { deptFinder(QStringLiteral("사업본부 코드")); };
    txtdept_code->KeyDown = [deptFinder](int& key, int) {
        if (key != vbKeyF9) return;
        key = 0;
        deptFinder(QStringLiteral("사업본부 코드"));
    };
    txtdept_code->Change = [this] {
        if (txtdept_code->Text().isEmpty()) txtdept_name->setText({});
    };
    // Only a headquarters of the customer in the box is looked up.
    txtdept_code->LostFocus = [this] {
        if (txtdept_code->Text().trimmed().isEmpty()) return;
        // Left as it was over the division shown (Tab through it): a proposal would turn that
        // division into a new one, and its save store the change typed as a copy.
        if (msMode == gsModeQuery && txtdept_code->Text().trimmed() == msDeptCode.trimmed()) return;
        fnCodeToName(*txtdept_code, *txtdept_name, QStringLiteral("tsl154"), QStringLiteral("dept_code"),
                     QStringLiteral("dept_name"), 1, QStringLiteral("cust_code = ") + fnSqlStr(TxtCust_Code->Text().trimmed()));
        sbCustomerChanged();
    };
    txtdept_name->KeyDown = [this, deptFinder](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            deptFinder(QStringLiteral("사업본부코드"));
        } else if (key == vbKeyReturn) {
            fnCodeToName(*txtdept_code, *txtdept_name, QStringLiteral("tsl154"), QStringLiteral("dept_code"),
                         QStringLiteral("dept_name"), 2,
                         QStringLiteral("cust_code = ") + fnSqlStr(TxtCust_Code->Text().trimmed()));
            sbCustomerChanged();
        }
    };
    txtpart_code->Change = [this] {
        if (txtpart_code->Text().isEmpty()) txtPart_Name->setText({});
    };
    SS->Click = [this](int, int row) { SS_Click(row); };
    // The arrow keys walk the division list as clicks do: each division reached is shown with its teams.
    SS->KeyUp = [this](int& key, int) {
        if (controls::fnMovesTheRow(key)) SS_Click(SS->ActiveRow());
    };
    ss1->KeyDown = [this](int& key, int) { ss1_KeyDown(key); };
}

void KNTI01077::sbForm_FieldInit()
{
    sbForm_AddField(mFields, TxtCust_Code, "CUST_CODE", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TxtCust_Name, "a.SNAME", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, txtdept_code, "DEPT_CODE", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtdept_name, "b.DEPT_NAME", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, txtpart_code, "PART_CODE", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtPart_Name, "PART_NAME", 0, miFieldCnt);
}

void KNTI01077::sbSS_ColumnInit()
{
    SS->setMaxCols(0);
    sbSS_AddColumn(mDivColumns, *SS, "DEPT_CODE", "사업본부코드", QStringLiteral("C"), {}, 10, 3, 0, FLD_KEY, miDivColCnt);
    sbSS_AddColumn(mDivColumns, *SS, "DEPT_NAME", "사업본부명", QStringLiteral("C"), {}, 30, 50, 0, FLD_DISPLAY,
                   miDivColCnt, QStringLiteral("b.DEPT_NAME"));
    sbSS_AddColumn(mDivColumns, *SS, "PART_CODE", "사업부코드", QStringLiteral("C"), {}, 10, 3, 0, FLD_KEY, miDivColCnt);
    sbSS_AddColumn(mDivColumns, *SS, "PART_NAME", "사업부명", QStringLiteral("C"), {}, 30, 50, 0, 0, miDivColCnt);
    sbSSClear(*SS, 1, 1, 1);
    sbSSColHidden(*SS, 1, true);
    sbSSBlockAlign(*SS, 3, 3, 0, 0);
    SS->setLock(true);

    ss1->setMaxCols(0);
    sbSS_AddColumn(mColumns, *ss1, "TEAM_CODE", "팀 코 드", QStringLiteral("C"), {}, 10, 3, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *ss1, "TEAM_NAME", "팀    명", QStringLiteral("C"), {}, 30, 50, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *ss1, "DEL_MARK", "삭제", QStringLiteral("H"), {}, 5, 0, 0, FLD_DISPLAY, miColCnt,
                   QStringLiteral("0"));
    sbSSClear(*ss1, 1, 1, 1);
    sbSSBlockAlign(*ss1, 1, 1, 0, 0);
}

QString KNTI01077::fnJoins() const
{
    return QStringLiteral(" LEFT OUTER JOIN TSL15 a ON a.CODE = TSL155.CUST_CODE\r\n"
                          " LEFT OUTER JOIN TSL154 b ON b.CUST_CODE = TSL155.CUST_CODE AND b.DEPT_CODE = "
                          "TSL155.DEPT_CODE\r\n");
}

QString KNTI01077::fnDivisionWhere() const
{
    return QStringLiteral("CUST_CODE = ") + fnSqlStr(TxtCust_Code->Text().trimmed()) + QStringLiteral(" AND DEPT_CODE = ")
        + fnSqlStr(txtdept_code->Text().trimmed());
}

void KNTI01077::sbCustomerChanged()
{
    fnDataSSQuery();
    sbPartCode_Make();
}

void KNTI01077::sbPartCode_Make()
{
    if (TxtCust_Code->Text().trimmed().isEmpty() || txtdept_code->Text().trimmed().isEmpty()) return;
    if (!mDb->OpenResult(QStringLiteral("SELECT MAX(PART_CODE) FROM TSL155 WHERE ") + fnDivisionWhere())) {
        sbQueryFailed();
        return;
    }
    const QString highest = mDb->GData(0).trimmed();
    mDb->MClose();
    // A stored code that is no number (or the last one) gives none: the clerk is told, and the box
    // is emptied all the same, as the code there named a division of the headquarters before.
    txtpart_code->setText(fnNextCodeTold(highest, 3, fnWorkText({"사업부", "bộ phận kinh doanh"})));
    txtPart_Name->setText({});
    // The header now holds a new division, whatever the list shows. It has no team yet: the team
    // grid no longer shows those of the division shown before, and the name typed for that one
    // went with it, so nothing is left to save.
    msMode = gsModeInsert;
    msQueriedKey.clear();
    mTeamsOf.clear();
    mTeamsRead.clear();
    sbSSClear(*ss1, 1, ss1->MaxRows(), 1);
    ss1->markEditsSaved();
    sbForm_MarkClean();
}

bool KNTI01077::fnDataSSQuery()
{
    const QString customer = TxtCust_Code->Text().trimmed(), dept = txtdept_code->Text().trimmed();
    gsCustCode = customer;
    gsCustName = TxtCust_Name->Text();
    msDeptCode = dept;
    msDeptName = txtdept_name->Text();
    QString sql = fnSelectList_Columns(QStringLiteral("TSL155"), mDivColumns)
        + QStringLiteral("\n  from TSL155 LEFT OUTER JOIN TSL154 b ON b.CUST_CODE = TSL155.CUST_CODE AND b.DEPT_CODE = "
                         "TSL155.DEPT_CODE\n where TSL155.CUST_CODE = ")
        + fnSqlStr(customer);
    if (!dept.isEmpty()) sql += QStringLiteral(" AND TSL155.DEPT_CODE = ") + fnSqlStr(dept);
    sql += QStringLiteral("\n order by TSL155.CUST_CODE, TSL155.DEPT_CODE, TSL155.PART_CODE");
    if (!mDb->OpenResult(sql)) {
        sbQueryFailed();
        return false;
    }
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    if (!mDb->EOF()) sbSS_FillFromResult(*mDb, *SS, mDivColumns);
    mDb->MClose();
    // The header says whether a stored division is shown, not the list.
    msMode = msQueriedKey.isEmpty() ? gsModeInsert : gsModeQuery;
    sbTeamGrid_Load();
    return true;
}

std::vector<data::ImageQuery> KNTI01077::fnTeamsImage() const
{
    return {{QStringLiteral("SELECT TEAM_CODE, TEAM_NAME, USE_YN FROM TSL157 WHERE CUST_CODE = ? AND DEPT_CODE = ? AND "
                            "PART_CODE = ? ORDER BY TEAM_CODE"),
             {db::textValue(TxtCust_Code->Text().trimmed()), db::textValue(txtdept_code->Text().trimmed()),
              db::textValue(txtpart_code->Text().trimmed())}}};
}

bool KNTI01077::fnTeamsChanged()
{
    const QString division = TxtCust_Code->Text().trimmed() + QLatin1Char('|') + txtdept_code->Text().trimmed()
        + QLatin1Char('|') + txtpart_code->Text().trimmed();
    if (division != mTeamsOf) return false;
    switch (data::fnCheckImage(*mDb, fnTeamsImage(), mTeamsRead)) {
    case data::ImageCheck::Same: return false;
    case data::ImageCheck::Changed:
        platform::Dialogs::current().msgBox(data::fnChangedElsewhereText(), platform::MB_EXCLAMATION, gsMsg(31));
        return true;
    case data::ImageCheck::Failed: break;
    }
    sbErrorBox(mDb->ErrorText());
    return true;
}

void KNTI01077::sbTeamGrid_Load()
{
    mTeamsOf.clear();
    mTeamsRead.clear();
    if (txtpart_code->Text().trimmed().isEmpty() || msDeptCode.isEmpty() || gsCustCode.isEmpty()) return;
    // Taken before the grid reads, so that a change made in between is one the delete refuses.
    if (const std::optional<QString> image = data::fnReadImage(*mDb, fnTeamsImage())) {
        mTeamsRead.take(*image);
        mTeamsOf = TxtCust_Code->Text().trimmed() + QLatin1Char('|') + txtdept_code->Text().trimmed() + QLatin1Char('|')
            + txtpart_code->Text().trimmed();
    }
    const QString sql = fnSelectList_Columns(QStringLiteral("TSL157"), mColumns) + QStringLiteral(" FROM TSL157 WHERE ")
        + fnDivisionWhere() + QStringLiteral(" AND PART_CODE = ") + fnSqlStr(txtpart_code->Text().trimmed())
        + QStringLiteral(" ORDER BY TEAM_CODE");
    if (!mDb->OpenResult(sql)) {
        sbQueryFailed();
        return;
    }
    sbSSClear(*ss1, 1, ss1->MaxRows(), 1);
    if (!mDb->EOF()) sbSS_FillFromResult(*mDb, *ss1, mColumns);
    mDb->MClose();
    ss1->markEditsSaved();
}

void KNTI01077::SS_Click(int row)
{
    if (row < 1 || row > SS->MaxRows() || !fnConfirmLeave()) return;
    txtdept_code->setText(SS->GetText(1, row).trimmed());
    txtdept_name->setText(SS->GetText(2, row).trimmed());
    txtpart_code->setText(SS->GetText(3, row).trimmed());
    txtPart_Name->setText(SS->GetText(4, row).trimmed());
    gsCustCode = TxtCust_Code->Text().trimmed();
    gsCustName = TxtCust_Name->Text();
    msDeptCode = txtdept_code->Text();
    msDeptName = txtdept_name->Text();
    if (txtpart_code->Text().isEmpty()) {
        msMode = gsModeInsert;
        msQueriedKey.clear();
    } else {
        msMode = gsModeQuery;
        msQueriedKey = gsCustCode;
    }
    sbSSClear(*ss1, 1, ss1->MaxRows(), 1);
    sbTeamGrid_Load();
    sbMarkSaved();
}

void KNTI01077::ss1_KeyDown(int& key)
{
    const int row = ss1->ActiveRow();
    if (key != vbKeyReturn || ss1->ActiveCol() != 2 || row != ss1->MaxRows()) return;
    const QString code = ss1->GetText(1, row).trimmed();
    if (code.isEmpty() || ss1->GetText(2, row).trimmed().isEmpty()) return;
    QString next;
    if (ss1->GetText(0, row) == QLatin1String("I")) {
        next = fnNextCodeTold(code, 3, fnWorkText({"팀", "nhóm"}));
    } else {
        if (!mDb->OpenResult(QStringLiteral("SELECT MAX(TEAM_CODE) FROM TSL157 WHERE ") + fnDivisionWhere()
                             + QStringLiteral(" AND PART_CODE = ") + fnSqlStr(txtpart_code->Text().trimmed()))) {
            sbQueryFailed();
            return;
        }
        const QString highest = mDb->GData(0).trimmed();
        mDb->MClose();
        // The row comes all the same, without a code, once the clerk was told why none came.
        next = fnNextCodeTold(highest, 3, fnWorkText({"팀", "nhóm"}));
    }
    ss1->setMaxRows(row + 1);
    ss1->SetText(1, row + 1, next);
    ss1->SetText(0, row + 1, QStringLiteral("I"));
    mTeamCodesProposed.insert(fnTeamCodeKey(row + 1, next));
}

QString KNTI01077::fnTeamCodeKey(int row, const QString& code) const
{
    return fnDivisionWhere() + QLatin1Char('|') + txtpart_code->Text().trimmed() + QLatin1Char('|') + QString::number(row)
        + QLatin1Char('|') + code.trimmed();
}

void KNTI01077::sbClearView() { sbForm_Clear(mFields); } // the lists stay

void KNTI01077::sbSetDefaults()
{
    txtdept_code->setText(msDeptCode);
    txtdept_name->setText(msDeptName);
    sbPartCode_Make();
    txtpart_code->setEnabled(false);
}

void KNTI01077::sbHandOverTaken()
{
    txtdept_code->setText(msDeptCode);
    txtdept_name->setText(msDeptName);
    sbPartCode_Make();
}

bool KNTI01077::fnDataQuery(const QString& kind)
{
    if (!RegistrationScreen::fnDataQuery(kind)) return false;
    // The lists follow the division the move shows (its customer's divisions, its teams), which
    // also makes it the current customer: a team ticked in a grid of the customer before would
    // be deleted from the division in the header.
    fnDataSSQuery();
    return true;
}

bool KNTI01077::fnBusinessRule()
{
    if (TxtCust_Code->Text().trimmed().isEmpty()) {
        warn(QStringLiteral("거래처를 입력하세요."), QStringLiteral("거래처 누락"));
        return false;
    }
    if (txtdept_code->Text().trimmed().isEmpty()) {
        warn(QStringLiteral("사업본부를 입력하세요."), QStringLiteral("사업본부 누락"));
        return false;
    }
    return true;
}

bool KNTI01077::fnBeforeWrite()
{
    if (msMode != gsModeInsert) return false;
    const QString next = fnNextCodeOf(*mDb, QStringLiteral("TSL155"), QStringLiteral("PART_CODE"), fnDivisionWhere(), 3,
                                      fnWorkText({"사업부", "bộ phận kinh doanh"}));
    if (next.isEmpty()) return true;
    txtpart_code->setText(next);
    return false;
}

bool KNTI01077::fnSaveDetails()
{
    // New teams left without a code take the next ones of the division, read in this transaction
    // and past every code the grid already holds.
    QString next;
    for (int r = 1; r <= ss1->MaxRows(); ++r)
        if (ss1->GetText(0, r) == QLatin1String("I") && mTeamCodesProposed.contains(fnTeamCodeKey(r, ss1->GetText(1, r))))
            ss1->SetText(1, r, {});
    for (int r = 1; r <= ss1->MaxRows(); ++r) {
        if (ss1->GetText(0, r) != QLatin1String("I") || !ss1->GetText(1, r).trimmed().isEmpty()) continue;
        if (ss1->GetText(2, r).trimmed().isEmpty()) {
            ss1->SetText(0, r, {}); // an empty new row is no team
            continue;
        }
        if (next.isEmpty()) {
            next = fnNextCodeOf(*mDb, QStringLiteral("TSL157"), QStringLiteral("TEAM_CODE"),
                                fnDivisionWhere() + QStringLiteral(" AND PART_CODE = ")
                                    + fnSqlStr(txtpart_code->Text().trimmed()),
                                3, fnWorkText({"팀", "nhóm"}));
            if (next.isEmpty()) return true;
            // A row without its code is passed over, and the codes run out for good once a code
            // in the grid is the last: "" must not start the count again at 001.
            for (int g = 1; g <= ss1->MaxRows() && !next.isEmpty(); ++g)
                if (const QString code = ss1->GetText(1, g).trimmed(); !code.isEmpty() && code.toInt() >= next.toInt())
                    next = fnNextCode(code, 3);
        } else {
            next = fnNextCode(next, 3);
        }
        if (next.isEmpty()) {
            warn(fnWorkText({"팀 번호를 모두 사용하였습니다.", "Đã dùng hết số nhóm."}), QStringLiteral("번호 오류"));
            return true;
        }
        ss1->SetText(1, r, next);
        mTeamCodesProposed.insert(fnTeamCodeKey(r, next));
    }
    return fnGridSave(QStringLiteral("TSL157"), mFields, mColumns, *ss1, *mDb, 1, 0, 0, NewRowKey::Refused);
}

void KNTI01077::Data_Save()
{
    if (!fnBusinessRule() || fnRefuseLookups() || fnRefuseChangedKey()) return;
    // The codes the save gives new teams and the empty rows it passes over stand only once it is
    // committed: a save given up at a question, refused or failed leaves the team grid as the
    // clerk left it, each row with its code and its letter.
    std::vector<std::pair<QString, QString>> teamsAsLeft;
    for (int r = 1; r <= ss1->MaxRows(); ++r) teamsAsLeft.emplace_back(ss1->GetText(0, r), ss1->GetText(1, r));
    if (!fnSaveInTrans(*mDb, [&] {
            return fnBeforeWrite() || fnFormSave(msMode, P.table, mFields, *mDb, 1, 0) || fnSaveDetails();
        })) {
        for (int r = 1; r <= ss1->MaxRows() && r <= int(teamsAsLeft.size()); ++r) {
            ss1->SetText(1, r, teamsAsLeft[std::size_t(r - 1)].second);
            ss1->SetText(0, r, teamsAsLeft[std::size_t(r - 1)].first);
        }
        return;
    }
    sbMarkSaved();
    msMode = gsModeQuery;
    msQueriedKey = TxtCust_Code->Text().trimmed();
    platform::Dialogs::current().msgBox(QStringLiteral("자료 저장이 완료되었습니다."), platform::MB_OK,
                                        QStringLiteral("자료저장"));
    fnDataSSQuery();
    // Ready for the next division of the headquarters, once the clerk agrees to leave this one.
    Data_Insert();
}

void KNTI01077::Data_del()
{
    if (!fnBusinessRule()) return;
    const QString part = txtpart_code->Text().trimmed();
    const QString teamsSql = QStringLiteral("SELECT COUNT(*) FROM TSL157 WHERE ") + fnDivisionWhere()
        + QStringLiteral(" AND PART_CODE = ") + fnSqlStr(part);
    if (!mDb->OpenResult(teamsSql)) {
        sbQueryFailed();
        return;
    }
    const int teams = mDb->GData(0).toInt();
    mDb->MClose();
    if (teams == 0) {
        if (msMode != gsModeQuery) {
            warn(QStringLiteral("삭제할 자료가 없습니다."), QStringLiteral("자료삭제"));
            return;
        }
        if (fnRefuseChangedKey()
            || !fnSaveInTrans(*mDb, [&] { return fnTeamsChanged() || fnFormSave(gsModeDelete, P.table, mFields, *mDb, 1, 0); }))
            return;
        sbMarkSaved();
        platform::Dialogs::current().msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
        msMode = gsModeInsert;
        msQueriedKey.clear();
        sbSSClear(*ss1, 1, ss1->MaxRows(), 1);
        Data_Insert();
        fnDataSSQuery();
        return;
    }
    QStringList marked;
    for (int r = 1; r <= ss1->MaxRows(); ++r)
        if (ss1->GetText(3, r) == QLatin1String("1") && !ss1->GetText(1, r).trimmed().isEmpty())
            marked << ss1->GetText(1, r).trimmed();
    if (marked.isEmpty()) {
        // A division is deleted once it has no team; until then only the ticked teams are.
        warn(fnWorkText({"사업부에 팀이 있습니다. 삭제할 팀을 선택하십시오.", "Bộ phận kinh doanh còn có nhóm. Hãy chọn nhóm cần xóa."}), QStringLiteral("자료삭제"));
        return;
    }
    const QString customer = TxtCust_Code->Text().trimmed(), dept = txtdept_code->Text().trimmed();
    const bool deleted = fnSaveInTrans(*mDb, [&] {
        if (fnTeamsChanged()) return true;
        for (const QString& team : marked) {
            const std::vector<data::KeyTerm> keys{{QStringLiteral("cust_code"), data::SqlValue::quoted(customer)},
                                            {QStringLiteral("dept_code"), data::SqlValue::quoted(dept)},
                                            {QStringLiteral("part_code"), data::SqlValue::quoted(part)},
                                            {QStringLiteral("team_code"), data::SqlValue::quoted(team)}};
            if (data::fnRefuseCodeInUse(*mDb, QStringLiteral("TSL157"), keys)) return true;
            if (!mDb->ExecuteSql(QStringLiteral("DELETE FROM TSL157 WHERE CUST_CODE = ? AND DEPT_CODE = ? AND "
                                                "PART_CODE = ? AND TEAM_CODE = ?"),
                                 {customer.toStdString(), dept.toStdString(), part.toStdString(),
                                  team.toStdString()})) {
                sbErrorBox(mDb->ErrorText());
                return true;
            }
        }
        return false;
    });
    if (!deleted) return;
    platform::Dialogs::current().msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    sbSSClear(*ss1, 1, ss1->MaxRows(), 1);
    sbTeamGrid_Load();
}
