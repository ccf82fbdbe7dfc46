#include "customers/terms/KNTI01073.h"

#include <QGridLayout>
#include <QRegularExpression>

#include "app/language.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/form_save.h"
#include "data/feedback.h"
#include "platform/dialogs.h"

KNTI01073::KNTI01073() : HeaderGridScreen(QStringLiteral("KNTI01073"), QStringLiteral("TSL152"))
{
    setCaption(QStringLiteral("거래처 회사 연혁 등록"));
    auto* panel = new xPanel(this);
    TxtCust_CODE = controls::fnTextBox(panel, QStringLiteral("TxtCust_CODE"), 4);
    TxtCust_CODE->setIsdicbtn(true);
    TxtCust_CODE->setFixedWidth(70);
    txtCust_NAME = controls::fnTextBox(panel, QStringLiteral("txtCust_NAME"), 30);
    // Alone on its row, the name box would shrink to the box's own least width and cut the
    // customer's name: as wide as on the terms screen.
    txtCust_NAME->setMinimumWidth(200);
    SS = new sSpread(panel);
    SS->setObjectName(QStringLiteral("SS"));
    mGrid = SS;
    // The grid's own delete writes at once: off without the delete right, and no rows added
    // without the save right.
    setAuthGrids({SS});
    auto* form = new QGridLayout(panel);
    form->setContentsMargins(12, 12, 12, 12);
    controls::sbFormRow(form, 0, 0, QStringLiteral("거래처코드"), controls::fnPairBox(panel, TxtCust_CODE, txtCust_NAME, 70), 3);
    form->addWidget(SS, 1, 0, 1, 5);
    form->setRowStretch(1, 1);
    form->setColumnStretch(4, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(panel);

    P.offered = {BTN_QUERY, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};
    P.resetOnLoad = false;
    P.handOver = CustomerHandOver::Empty;
    P.custCodeBox = TxtCust_CODE;
    P.custNameBox = txtCust_NAME;
    P.gridTable = QStringLiteral("TSL152");
    P.gridParentKey = QStringLiteral("cust_code");
    P.gridOrder = QStringLiteral("TSL152.cust_code, TSL152.yeunhuk_ym");
    P.unlockOnEmpty = {1};

    TxtCust_CODE->LostFocus = [this] { Data_Query(); };
    sbLookupPair(*TxtCust_CODE, *txtCust_NAME,
                 {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                  {}, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, QStringLiteral("N"),
                  QStringLiteral("C"), 1, true, [this] { Data_Query(); }, [this] { Data_Query(); }});
    SS->RowDeleted = [this] { sbRowsDeleted(); };
}

void KNTI01073::sbForm_FieldInit()
{
    sbForm_AddField(mFields, TxtCust_CODE, "Cust_Code", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtCust_NAME, "a.sname", FLD_DISPLAY, miFieldCnt);
}

void KNTI01073::sbSS_ColumnInit()
{
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "yeunhuk_ym", "년/월", QStringLiteral("C"), {}, 8, 7, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "naeyong", "내    용", QStringLiteral("C"), {}, 109, 80, 0, 0, miColCnt);
    sbSSBlockAlign(*SS, 1, 1, 0, 0);
    // The year and month is typed past the input method, digits and "/" as the keys give them;
    // the text beside it takes the clerk's own input method (Hangul).
    SS->Col = 1;
    SS->Row = -1;
    SS->setTypeEditCharSet(ss::CharSetCode);
    sbSSClear(*SS, 1, 1, 1);
}

QString KNTI01073::fnJoins() const { return QStringLiteral(" LEFT OUTER JOIN tsl15 a ON a.code = TSL152.cust_code\r\n"); }

bool KNTI01073::fnDataQuery(const QString& kind)
{
    if (HeaderGridScreen::fnDataQuery(kind)) return true;
    // No line of the customer in the box: its grid is empty, never another customer's lines.
    if (kind == QLatin1String("V") && !TxtCust_CODE->Text().trimmed().isEmpty() && !fnHasUnsavedInput()) {
        fnDataSSQuery();
        // Over another customer's shown lines the record query says nothing: the line says it here.
        if (mbFoundNone) data::sbStatusLine(gsMsg(18));
    }
    return false;
}

bool KNTI01073::fnBusinessRule()
{
    static const QRegularExpression yearMonth(QStringLiteral("^\\d{4}/(0[1-9]|1[0-2])$"));
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const QString letter = SS->GetText(0, r), ym = SS->GetText(1, r).trimmed();
        if ((letter != QLatin1String("I") && letter != QLatin1String("U")) || ym.isEmpty() || yearMonth.match(ym).hasMatch())
            continue;
        platform::Dialogs::current().msgBox(fnWorkText({"%1라인의 년/월(%2)은 2024/03 처럼 입력하십시오.", "Dòng %1: hãy nhập năm/tháng (%2) theo dạng 2024/03."}).arg(r).arg(ym),
                                            platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
        SS->SetActiveCell(1, r);
        return false;
    }
    return true;
}

void KNTI01073::sbAfterDelete()
{
    // Still as the customer whose lines were shown: after the last customer with history the
    // status line says "마지막 자료입니다." and Next and Last go off, the deleted lines stay shown.
    Data_Next();
    // Those lines are gone: a second delete finds nothing to delete rather than telling of one.
    if (mbFoundNone) msMode = gsModeInsert;
}
