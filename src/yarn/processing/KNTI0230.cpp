#include "yarn/processing/KNTI0230.h"

#include <optional>
#include <utility>
#include <vector>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/binding/bound_controls.h"
#include "data/binding/descriptors.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "data/date_window.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"
#include "yarn/processing/processing.h"
#include "yarn/take_all.h"
#include "yarn/typed_cells.h"

namespace {

const gridtools::GridHead kColumnsI0230[] = {
    {"YARN_CODE", 0}, {"WS_SERL", 0}, {"원단명", 22}, {"원사명", 20.4}, {"IPGO_COM", 0}, {"입고처", 8},
    {"BRAND", 10},    {"LOT NO", 10}, {"CG_CODE", 0}, {"BL_CODE", 0},   {"BLOCK", 8},    {"  BOX중량 (kg)", 8},
    {"재고 BOX", 8},  {"출고 BOX", 8}, {"  총중량  (kg)", 12}, {"COLOR", 0}, {"PASS_COM", 0},
};

} // namespace

KNTI0230::KNTI0230() : Screen(QStringLiteral("KNTI0230"))
{
    setCaption(QStringLiteral("원사 처리 등록"));
    setOfferedButtons({BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("SSPanel2"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("SSPanel1"));
    const auto text = [top](const char* name, int width = 0) {
        cText* b = controls::fnTextBox(top, QString::fromLatin1(name), 0);
        if (width) b->setFixedWidth(width);
        return b;
    };
    TXTPAPER_NO = text("TXTPAPER_NO", 110);
    TXTPAPER_NO->setEnabled(false);
    TxtCust_CODE = text("TxtCust_CODE", 60);
    txtCust_NAME = text("txtCust_NAME");
    TXTPO_NO = text("TXTPO_NO", 100);
    TXTPO_NO->setEnabled(false);
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    txtSALE_COM = text("txtSALE_COM", 60);
    txtSALE_COM->setEnabled(false);
    TXTSALE_COM_NAME = text("TXTSALE_COM_NAME");
    DATSTD_DATE = new dDate(top);
    DATSTD_DATE->setObjectName(QStringLiteral("DATSTD_DATE"));
    DATSTD_DATE->setFixedWidth(110);
    txtSALE_MAN = text("txtSALE_MAN", 80);
    txtSALE_NAME = text("txtSALE_NAME");
    txtSALE_AMT = controls::fnNumberBox(top, QStringLiteral("txtSALE_AMT"), 14);
    TXTSALE_VAT = controls::fnNumberBox(top, QStringLiteral("TXTSALE_VAT"), 14);
    TXTBIGO = text("TXTBIGO");
    CBOSALE_CODE = new ComboBox(top);
    CBOSALE_CODE->setObjectName(QStringLiteral("CBOSALE_CODE"));
    CBOSALE_CODE->setFixedWidth(50);
    CBOSALE_NAME = new ComboBox(top);
    CBOSALE_NAME->setObjectName(QStringLiteral("CBOSALE_NAME"));
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTSALE_COM_NAME, txtSALE_NAME}) b->setIsdicbtn(true);

    BTNOPEN = new btnButton(top);
    BTNOPEN->setObjectName(QStringLiteral("BTNOPEN"));
    BTNOPEN->setText(QStringLiteral("판매정보조회"));
    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 0, 1, QStringLiteral("판매일자"), DATSTD_DATE);
    controls::sbFormRow(form, 0, 2, QStringLiteral("판매구분"), controls::fnPairBox(top, CBOSALE_CODE, CBOSALE_NAME, 50));
    controls::sbFormRow(form, 1, 0, QStringLiteral("거 래 처"), controls::fnPairBox(top, TxtCust_CODE, txtCust_NAME, 60));
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), controls::fnPairBox(top, TXTPO_NO, TXTSTYLE_NO, 100));
    controls::sbFormRow(form, 1, 2, QStringLiteral("판 매 처"), controls::fnPairBox(top, txtSALE_COM, TXTSALE_COM_NAME, 60));
    controls::sbFormRow(form, 2, 0, QStringLiteral("판매지시자"), controls::fnPairBox(top, txtSALE_MAN, txtSALE_NAME, 80));
    controls::sbFormRow(form, 2, 1, QStringLiteral("판매금액"), txtSALE_AMT);
    controls::sbFormRow(form, 2, 2, QStringLiteral("판매부가세"), TXTSALE_VAT);
    controls::sbFormRow(form, 3, 0, QStringLiteral("비      고"), TXTBIGO, 3);
    form->addWidget(BTNOPEN, 3, 5);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    const gridtools::StockTotals totals = gridtools::fnStockTotals(bottom, "TXTBOX_SUM1");
    TXTBOX_SUM1 = totals.stock;
    TXTBOX_SUM = totals.boxes;
    TXTKG_SUM = totals.kg;
    BTNALL = new btnButton(bottom);
    BTNALL->setObjectName(QStringLiteral("BTNALL"));
    BTNALL->setText(QStringLiteral("전체넘기기"));
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->addWidget(SS, 0, 0, 1, 5);
    picSS_BACK = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, bottom);
    grid->addWidget(picSS_BACK, 0, 5);
    grid->addWidget(BTNALL, 1, 0, Qt::AlignLeft);
    grid->addWidget(TXTBOX_SUM1, 1, 2);
    grid->addWidget(TXTBOX_SUM, 1, 3);
    grid->addWidget(TXTKG_SUM, 1, 4);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    auto* outer = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the screen, the conditions 45
    // from the top, the grid's panel 45 under them and ending 90 above the bottom, as the old
    // screen laid them out.
    outer->setContentsMargins(3, 3, 3, 6);
    outer->setSpacing(3);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    static_assert(std::size(kColumnsI0230) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsI0230);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) {
        if (c == kBoxKg || c == kKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kStock || c == kOut) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c != kOut) sbSSColLockShade(*SS, c, QColor(252, 255, 196));
    }
    // The count's refusal is a message: it comes once the key is done with.
    SS->KeyUp = [this](int&, int) {
        const int row = SS->ActiveRow();
        if (row < 1 || SS->ActiveCol() != kOut || !yarn::fnTypedCellReads(*SS, kOut, row)) return;
        sbAfterTheKey(this, [this, row] { SS_CountTyped(row); });
    };
    CBOSALE_CODE->Click = [this] { CBOSALE_NAME->setListIndex(CBOSALE_CODE->ListIndex()); };
    CBOSALE_NAME->Click = [this] { CBOSALE_CODE->setListIndex(CBOSALE_NAME->ListIndex()); };
    TxtCust_CODE->Change = [this] {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1);
        TXTPO_NO->setText({});
        TXTSTYLE_NO->setText({});
    };
    sbWireLookups();
    BTNOPEN->Click = [this] { BTNOPEN_Click(); };
    BTNALL->Click = [this] { BTNALL_Click(); };
}

void KNTI0230::sbWireLookups()
{
    const QString customers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    yarn::NameLookup customer{TxtCust_CODE, txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                              QStringLiteral("SNAME"), QStringLiteral("거래처 찾기 "), {}, [customers] { return customers; },
                              QStringLiteral("거래처코드"), QStringLiteral("거래처명")};
    yarn::sbNameLookup(customer);

    yarn::NameLookup saleTo{txtSALE_COM, TXTSALE_COM_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                            QStringLiteral("SNAME"), QStringLiteral("거래처 찾기 "), QStringLiteral("판매처 찾기 "),
                            [] { return QStringLiteral("TRANS_GUBUN = 'Y'"); }, QStringLiteral("판매처코드"),
                            QStringLiteral("판매처명")};
    yarn::sbNameLookup(saleTo);

    yarn::NameLookup person{txtSALE_MAN, txtSALE_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                            QStringLiteral("EMP_KNAME"), QStringLiteral("지시자 찾기 "), {},
                            [] { return QStringLiteral(" USE_OX = '0' "); }, QStringLiteral("지시자코드"),
                            QStringLiteral("지시자명")};
    person.stay = false;
    yarn::sbNameLookup(person);
    // Enter in the person's code box takes the code of the name shown; a typed code is not looked up.
    txtSALE_MAN->KeyDown = [person](int& key, int) {
        if (key == vbKeyReturn)
            fnCodeToName(*person.code, *person.name, person.table, person.codeCol, person.nameCol, 2, person.condition());
    };

    yarn::NameLookup style{TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                           QStringLiteral("STYLE_NO"), QStringLiteral("STYLE 코드 찾기"), {},
                           [this] { return QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
                                        + QStringLiteral(" AND IS_OVER = 'N'"); },
                           QStringLiteral("PO NO"), QStringLiteral("STYLE 코드"), 8, 27, QStringLiteral("N")};
    style.afterFind = [this] {
        if (fnLinesMayGo()) sbStockQuery();
    };
    // Leaving the style box lists its stock again only for another style, so counts typed for the
    // style shown are kept.
    style.afterResolve = [this] {
        if (msMode == gsModeInsert && TXTPO_NO->Text().trimmed() != msGridPo && fnLinesMayGo()) sbStockQuery();
    };
    yarn::sbNameLookup(style);
}

void KNTI0230::Form_Load()
{
    // the boxes typed to take out are the slip's lines (the grid keeps no row letters)
    watchInput(SS);
    Data_Insert();
}

void KNTI0230::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    for (cText* b : {TXTPAPER_NO, TXTPO_NO, TXTSTYLE_NO, txtSALE_COM, TXTSALE_COM_NAME, txtSALE_MAN, txtSALE_NAME, TXTBIGO})
        b->setText({});
    txtSALE_AMT->setValue(0);
    TXTSALE_VAT->setValue(0);
    DATSTD_DATE->setText(data::fnDatabaseTodayText());
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    TXTBOX_SUM1->setValue(0);
    TXTBOX_SUM->setText({});
    TXTKG_SUM->setText({});
    TxtCust_CODE->setText(QStringLiteral("0001"));
    SS->setEnabled(true);
    BTNALL->setText(QStringLiteral("전체넘기기"));
    BTNALL->setEnabled(false);
    TXTPAPER_NO->setEnabled(false);
    msMode = gsModeInsert;
    msGridPo.clear();
    msOpenedDate.clear();
    CBOSALE_CODE->Clear();
    CBOSALE_NAME->Clear();
    sbCombo_FillPair(*CBOSALE_CODE, *CBOSALE_NAME,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE) AS SALE_CODE, RTRIM(CLASS_NAME) AS SALE_NAME FROM TCF011 "
                                    "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '40' ORDER BY CLASS_CODE "));
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}

void KNTI0230::sbStockQuery()
{
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    db::DbSession s(gobjConnHolder->Connection());
    const QString sql = QStringLiteral(
        "SELECT A.YARN_CODE, A.WS_SERL, MAX(W.WS_NAME), MAX(Y.YARN_NAME), A.IPGO_COM, MAX(I.SNAME), A.BRAND, A.LOT_NO, "
        "A.CG_CODE, A.BL_CODE, RTRIM(MAX(B.BL_NAME)), A.YARN_KG, COUNT(*), '', '', "
        "MAX(CASE WHEN ISNULL(Y.COLOR, '') = '' THEN '' ELSE '(' + Y.COLOR + ')' END), A.PASS_COM FROM MK_BLOCKSTATUS A "
        "LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = A.COM_CODE AND W.PO_NO = A.PO_NO AND W.WS_SERL = A.WS_SERL "
        "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE LEFT JOIN TSL15 I ON I.CODE = A.IPGO_COM "
        "LEFT JOIN MK_BLOCK B ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE "
        "WHERE A.COM_CODE = ? AND A.PO_NO = ? GROUP BY A.YARN_CODE, A.WS_SERL, A.IPGO_COM, A.PASS_COM, A.BRAND, A.LOT_NO, "
        "A.CG_CODE, A.BL_CODE, A.YARN_KG ORDER BY A.WS_SERL, A.YARN_CODE, A.LOT_NO, A.CG_CODE, A.BL_CODE, A.YARN_KG, A.IPGO_COM");
    if (!s.OpenResult(sql, {db::Value(TxtCust_CODE->Text().trimmed().toStdString()),
                            db::Value(TXTPO_NO->Text().trimmed().toStdString())})) {
        sbErrorBox(s.ErrorText());
        return;
    }
    const int n = s.RecordCount();
    SS->setReDraw(false);
    SS->setMaxRows(0);
    SS->setMaxRows(qMax(1, n));
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r)
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, r, s.GData(c - 1).trimmed());
    SS->setReDraw(true);
    BTNALL->setEnabled(n > 0);
    msGridPo = TXTPO_NO->Text().trimmed();
    msGridStyle = TXTSTYLE_NO->Text();
    sbTotals();
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}

void KNTI0230::SS_CountTyped(int row)
{
    // More boxes than the row has in stock is refused as it is typed, not first at the save.
    if (!SS->GetText(kOut, row).trimmed().isEmpty() && fnSSGetValue(*SS, kOut, row) > fnSSGetValue(*SS, kStock, row)) {
        platform::Dialogs::current().msgBox(QStringLiteral("재고보다 판매량이 많을수 없습니다. 다시 입력하십시오"),
                                            platform::MB_INFORMATION, QStringLiteral("수량오류"));
        SS->SetText(kOut, row, {});
        SS->SetText(kKg, row, {});
        SS->setFocus();
        sbTotals();
        return;
    }
    const qint64 boxCents = qRound64(fnSSGetValue(*SS, kBoxKg, row) * 100);
    const qint64 count = qint64(fnSSGetValue(*SS, kOut, row));
    // No count over a row without a weight changes nothing: any key over the reset's blank row
    // (F3 or F5 among them) would otherwise fill the empty totals with zeros.
    if (count == 0 && SS->GetText(kKg, row).trimmed().isEmpty()) return;
    SS->SetText(kKg, row, count == 0 ? QString() : QString::number(double(boxCents * count) / 100, 'f', 2));
    sbTotals();
}

void KNTI0230::sbTotals()
{
    qint64 stock = 0, out = 0, cents = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        stock += qint64(fnSSGetValue(*SS, kStock, r));
        out += qint64(fnSSGetValue(*SS, kOut, r));
        cents += qRound64(fnSSGetValue(*SS, kKg, r) * 100);
    }
    TXTBOX_SUM1->setValue(double(stock));
    TXTBOX_SUM->setValue(double(out));
    TXTKG_SUM->setValue(double(cents) / 100);
}

void KNTI0230::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    const bool opened = msMode == gsModeQuery;
    yarn::Slip slip{opened ? TXTPAPER_NO->Text().trimmed() : QString(), opened ? msOpenedDate : DATSTD_DATE->Text().trimmed(), CBOSALE_CODE->Text(), txtSALE_COM->Text(), txtSALE_AMT->Text(),
                    TXTSALE_VAT->Text(), txtSALE_MAN->Text(), TXTBIGO->Text(), {}};
    // The header's refusals first, each under its own title, in the order the clerks know.
    const std::pair<bool, std::pair<const char*, const char*>> refusals[] = {
        {!opened && (TXTBOX_SUM->Value() == 0 || TXTKG_SUM->Value() == 0), {"저장할 내용이 없습니다.     ", ""}},
        {TXTSTYLE_NO->Text().trimmed().isEmpty(), {"스타일번호가 선택되지 않았습니다. ", "스타일번호 누락"}},
        {TxtCust_CODE->Text().trimmed().isEmpty(), {"거래처가 선택되지 않았습니다. ", "거래처 누락"}},
        {DATSTD_DATE->Text().trimmed().isEmpty(), {"판매일자가 입력되지 않았습니다. ", "판매일자 누락"}},
        {txtSALE_COM->Text().trimmed().isEmpty(), {"판매처가 선택되지 않았습니다. ", "판매처 누락"}},
        {CBOSALE_CODE->Text().trimmed().isEmpty(), {"판매구분이 선택되지 않았습니다. ", "판매구분 누락"}},
    };
    for (const auto& [refused, box] : refusals)
        if (refused) {
            dialogs.msgBox(QString::fromUtf8(box.first), platform::MB_INFORMATION, QString::fromUtf8(box.second));
            return;
        }
    for (int r = 1; !opened && r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        if (t(kBoxKg).isEmpty()) continue;
        slip.rows.push_back({{TxtCust_CODE->Text().trimmed(), TXTPO_NO->Text().trimmed(), t(kWsSerl), t(kYarnCode), t(kLot),
                              t(kCg), t(kBl), QString::number(fnSSGetValue(*SS, kBoxKg, r), 'f', 2)},
                             t(kIpgoCom), t(kPassCom), t(kBrand), int(fnSSGetValue(*SS, kStock, r)),
                             QString(t(kOut)).remove(QLatin1Char(','))});
    }
    // Boxes leave the stock (or the slip's amounts change) on the slip's date.
    if (!fnCheckDateWindow(slip.date, 0, 0, gsMsgSaveWord())) return;
    db::DbSession s(gobjConnHolder->Connection());
    const yarn::SaveOutcome r = yarn::fnSaveProcessingSlip(s, slip, gsUserCode);
    if (!r.ok) {
        // A refusal informs; the failure of a save begun is a plain box, also when the database's
        // words follow the save's own.
        dialogs.msgBox(r.message, r.message.startsWith(yarn::fnSlipSaveFailedText()) ? platform::MB_OK : platform::MB_INFORMATION,
                       QStringLiteral("저장실패"));
        return;
    }
    TXTPAPER_NO->setText(r.paperNo);
    sbMarkSaved();
    dialogs.msgBox(gsMsg(11), platform::MB_OK, QStringLiteral("저장완료"));
    Data_Insert();
}

void KNTI0230::BTNALL_Click()
{
    yarn::sbTakeAll(*SS, *BTNALL, {kYarnCode, kBoxKg, kStock, kOut, kKg});
    sbTotals();
}

bool KNTI0230::fnLinesMayGo()
{
    if (!SS->HasUserEdits() || fnConfirmUnsaved()) return true;
    // The style's number first: its change empties the PO beside it.
    TXTSTYLE_NO->setText(msGridStyle);
    TXTPO_NO->setText(msGridPo);
    return false;
}

void KNTI0230::BTNOPEN_Click()
{
    // The header holds the finder's own conditions: only the counts typed would be lost unasked.
    if (SS->HasUserEdits() && !fnConfirmUnsaved()) return;
    const auto txt = [](const QWidget* w) {
        if (auto* b = qobject_cast<const cText*>(w)) return b->Text().trimmed();
        return static_cast<const dDate*>(w)->Text().trimmed();
    };
    // Each stored slip and style once: the slip's lines reduced to its styles.
    QString from = QStringLiteral(
        "  from MK_HS_YARN \r\n"
        " LEFT OUTER JOIN (SELECT DISTINCT PAPER_NO, STD_DATE, COM_CODE, PO_NO FROM MK_HS_YARN_SUB) E"
        " ON MK_HS_YARN.PAPER_NO = E.PAPER_NO AND MK_HS_YARN.STD_DATE = E.STD_DATE \r\n"
        " LEFT OUTER JOIN TSL15 A ON E.COM_CODE = A.CODE \r\n"
        " LEFT OUTER JOIN TSL15 B ON MK_HS_YARN.SALE_COM = B.CODE \r\n"
        " LEFT OUTER JOIN TCFUSER C ON MK_HS_YARN.SALE_MAN = C.EMP_CODE \r\n"
        " LEFT OUTER JOIN MK_JSTYLE D ON E.COM_CODE =D.COM_CODE AND E.PO_NO=D.PO_NO\r\n"
        " WHERE 1 = 1 \r\n");
    const std::pair<QWidget*, const char*> narrowing[] = {{DATSTD_DATE, "MK_HS_YARN.STD_DATE"},
                                                          {TXTPO_NO, "E.PO_NO"},
                                                          {TxtCust_CODE, "E.COM_CODE"},
                                                          {txtSALE_COM, "MK_HS_YARN.SALE_COM"}};
    for (const auto& [box, column] : narrowing)
        if (!txt(box).isEmpty())
            from += QStringLiteral(" AND %1 = %2 \r\n").arg(QString::fromLatin1(column), fnSqlStr(txt(box)));
    from += QStringLiteral(" AND ISNULL(MK_HS_YARN.BIGO, '') NOT LIKE '재고조정' \n");

    std::vector<LookupColumnDef> defs;
    int n = 0;
    const struct {
        const char* expr;
        const char* caption;
        int width;
        QWidget* target;
    } columns[] = {
        {"MK_HS_YARN.PAPER_NO", "송장번호", 9, TXTPAPER_NO},      {"E.COM_CODE", "거래처코드", 0, TxtCust_CODE},
        {"A.SNAME", "거래처명", 8, txtCust_NAME},      {"E.PO_NO", "PO_NO", 0, TXTPO_NO},
        {"D.STYLE_NO", "STYLE NO", 15, TXTSTYLE_NO},  {"MK_HS_YARN.SALE_COM", "판매처코드", 0, txtSALE_COM},
        {"B.SNAME", "판매처", 7, TXTSALE_COM_NAME},    {"MK_HS_YARN.STD_DATE", "판매일", 10, DATSTD_DATE},
        {"MK_HS_YARN.SALE_MAN", "판매지시자", 0, txtSALE_MAN},    {"C.EMP_KNAME", "판매지시자", 0, txtSALE_NAME},
        {"MK_HS_YARN.SALE_CODE", "판매구분", 0, CBOSALE_CODE},
    };
    for (const auto& c : columns)
        sbDic_AddDef(defs, QString::fromUtf8(c.expr), QStringLiteral("C"), QString::fromUtf8(c.caption), c.width, 0, n,
                     c.target, c.target == TXTPAPER_NO ? 1 : 0, {}, true);
    // What the finder's boxes showed before it filled them, put back in the finder's order (the
    // customer's code first: its change empties the style beside it) when the chosen slip cannot be read.
    ShownBoxes before;
    for (const auto& c : columns) before.take(c.target);
    const int saleKind = CBOSALE_NAME->ListIndex();
    fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_HS_YARN"), from, QStringLiteral("A"), 0, false,
                    QStringLiteral("E"), 0);

    // The header and lines of the slip the boxes now name (after a cancel, those shown).
    const std::vector<db::Value> key = {db::Value(txt(TXTPAPER_NO).toStdString()), db::Value(txt(DATSTD_DATE).toStdString()),
                                        db::Value(txt(TxtCust_CODE).toStdString()), db::Value(txt(TXTPO_NO).toStdString())};
    db::DbSession s(gobjConnHolder->Connection());
    // The hourglass from the header to the last line; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    // The header and the lines are both read before either is shown: a read that fails is told and
    // the boxes go back to what they showed, over the lines still shown, so a save cannot write one
    // slip's header or lines under another slip's number or style.
    const auto failed = [&] {
        const QString why = s.ErrorText();
        before.restore();
        CBOSALE_NAME->setListIndex(saleKind);
        wait.reset();
        platform::Dialogs::current().msgBox(why, platform::MB_EXCLAMATION, gsMsgTitle());
    };
    if (!s.OpenResult(QStringLiteral(
                          " SELECT A.PAPER_NO, F.COM_CODE, B.SNAME, F.PO_NO, E.STYLE_NO, A.SALE_COM, C.SNAME, A.STD_DATE, "
                          " A.SALE_MAN, D.EMP_KNAME, A.SALE_AMT, A.SALE_VAT, A.BIGO from MK_HS_YARN A "
                          " LEFT OUTER JOIN MK_HS_YARN_SUB F ON A.PAPER_NO = F.PAPER_NO AND A.STD_DATE = F.STD_DATE "
                          " LEFT JOIN TSL15 B ON F.COM_CODE = B.CODE LEFT JOIN TSL15 C ON A.SALE_COM = C.CODE "
                          " LEFT JOIN TCFUSER D ON A.SALE_MAN = D.EMP_CODE "
                          " LEFT JOIN MK_JSTYLE E ON E.COM_CODE = F.COM_CODE AND E.PO_NO = F.PO_NO"
                          " WHERE A.PAPER_NO = ? AND A.STD_DATE = ? AND F.COM_CODE = ? AND F.PO_NO = ? "),
                      key)) {
        failed();
        return;
    }
    QWidget* const boxes[] = {TXTPAPER_NO, TxtCust_CODE, txtCust_NAME, TXTPO_NO,  TXTSTYLE_NO, txtSALE_COM, TXTSALE_COM_NAME,
                              DATSTD_DATE, txtSALE_MAN,  txtSALE_NAME, txtSALE_AMT, TXTSALE_VAT, TXTBIGO};
    std::optional<QStringList> header;
    if (!s.EOF()) {
        header.emplace();
        for (int i = 0; i < int(std::size(boxes)); ++i) *header << s.GData(i).trimmed();
    }
    if (!s.OpenResult(QStringLiteral(
                          " SELECT A.YARN_CODE, A.WS_SERL, E.WS_NAME, B.YARN_NAME, A.IPGO_COM, D.SNAME, A.BRAND, A.LOT_NO, "
                          " A.CG_CODE, A.BL_CODE, C.BL_NAME AS BLOCK, '', '', BOX_CNT, YARN_KG, "
                          " CASE WHEN ISNULL(B.COLOR, '') = '' THEN '' ELSE '(' + B.COLOR + ')' END AS COLOR, A.PASS_COM "
                          " FROM MK_HS_YARN_SUB A LEFT OUTER JOIN MK_YARN_CODE B ON A.YARN_CODE=B.YARN_CODE"
                          " LEFT OUTER JOIN MK_BLOCK C ON A.CG_CODE = C.CG_CODE AND A.BL_CODE = C.BL_CODE "
                          " LEFT OUTER JOIN TSL15 D ON A.IPGO_COM = D.CODE "
                          " LEFT OUTER JOIN MK_WORKSHEET E ON A.COM_CODE = E.COM_CODE AND A.PO_NO = E.PO_NO AND A.WS_SERL = E.WS_SERL "
                          " WHERE A.PAPER_NO = ? AND A.STD_DATE = ? AND A.COM_CODE = ? AND A.PO_NO = ? "),
                      key)) {
        failed();
        return;
    }
    std::vector<QStringList> lines;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList l;
        for (int c = 1; c <= kCols; ++c) l << s.GData(c - 1).trimmed();
        lines.push_back(l);
    }
    if (header)
        for (int i = 0; i < int(std::size(boxes)); ++i) data::sbControlSetText(boxes[i], (*header)[i]);
    const int rows = int(lines.size());
    SS->setReDraw(false);
    SS->setMaxRows(0);
    SS->setMaxRows(qMax(1, rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, r, lines[r - 1][c - 1]);
    if (rows > 0) {
        SS->setEnabled(false);
        msMode = gsModeQuery;
        msOpenedDate = txt(DATSTD_DATE);
        msGridPo.clear();
    }
    SS->setReDraw(true);
    BTNALL->setEnabled(false);
    sbTotals();
    txtCust_NAME->setFocus();
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}
