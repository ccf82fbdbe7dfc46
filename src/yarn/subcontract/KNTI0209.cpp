#include "yarn/subcontract/KNTI0209.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/column_widgets.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/date_window.h"
#include "data/binding/bound_controls.h"
#include "data/binding/descriptors.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/navigator/record_nav.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "samples/receipts/sample_no.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"
#include "yarn/subcontract/subcon_ship_save.h"
#include "yarn/take_all.h"
#include "yarn/typed_cells.h"

namespace {

// One stock group a row: the yarn code and the keys the save reads stay out of sight; the shown
// widths are proportions that every resize scales to the grid's width.
const gridtools::GridHead kColumnsI0209[15] = {
    {"", 0},                {"원사명", 20.4},    {"IPGO_COM", 0},    {"입고처", 14},         {"BRAND", 14},
    {"LOT NO", 14},         {"CG_CODE", 0},      {"BL_CODE", 0},     {"BLOCK", 14},          {"BOX중량 (kg)", 10, false, false, 8, 2},
    {"재고 BOX", 8, false, false, 8, 0},     {"출고 BOX", 8, false, false, 8, 0},  {"총중량 (kg)", 12, false, false, 8, 2}, {"COLOR", 0},       {"PASS_COM", 0},
};

} // namespace

KNTI0209::KNTI0209() : Screen(QStringLiteral("KNTI0209"))
{
    setCaption(QStringLiteral("외주 원사 출고 등록"));
    auto* header = new xPanel(this);
    auto* form = new QGridLayout(header);
    form->setContentsMargins(8, 6, 8, 6);
    auto box = [&](const char* name, int length) { return controls::fnTextBox(header, QLatin1String(name), length); };
    TXTPAPER_NO = box("TXTPAPER_NO", 12);
    DATMOVE_DATE = new dDate(header);
    DATMOVE_DATE->setObjectName(QStringLiteral("DATMOVE_DATE"));
    TxtCust_CODE = box("TxtCust_CODE", 4);
    TXTPO_NO = box("TXTPO_NO", 10);
    txtWs_Serl = box("txtWs_Serl", 4);
    TXTNAME_NO = box("TXTNAME_NO", 4);
    TXTSMP_NO1 = box("TXTSMP_NO1", 100);
    TXTBODY_GUBUN = box("TXTBODY_GUBUN", 3);
    TXTSUB_COM = box("TXTSUB_COM", 4);
    TXTTRUCK_MAN = box("TXTTRUCK_MAN", 15);
    TXTTRUCK_FEE = controls::fnNumberBox(header, QStringLiteral("TXTTRUCK_FEE"), 12);
    TXTGOT_NAME = box("TXTGOT_NAME", 15);
    TXTNOTE = box("TXTNOTE", 50);
    TXTREQ_MAN = box("TXTREQ_MAN", 15);
    TXTORD_MAN = box("TXTORD_MAN", 8);
    txtCust_NAME = box("txtCust_NAME", 0);
    TXTSTYLE_NO = box("TXTSTYLE_NO", 0);
    TXTSUB_NAME = box("TXTSUB_NAME", 0);
    TXTORD_NAME = box("TXTORD_NAME", 20);
    TXTNAME_NAME = box("TXTNAME_NAME", 0);
    TXTWS_NAME = box("TXTWS_NAME", 100);
    TXTSMP_NO = box("TXTSMP_NO", 100);
    for (cText* shown : {TXTWS_NAME, TXTSMP_NO}) shown->setEnabled(false);
    for (cText* name : {txtCust_NAME, TXTSTYLE_NO, TXTSUB_NAME, TXTORD_NAME, TXTNAME_NAME}) {
        name->setIsdicbtn(true);
        name->setMinimumWidth(170);
    }
    // The user sees and types the names; the codes they stand for are kept out of sight.
    for (cText* code : {TxtCust_CODE, TXTPO_NO, TXTSUB_COM, TXTORD_MAN, txtWs_Serl, TXTNAME_NO, TXTSMP_NO1, TXTBODY_GUBUN})
        code->setVisible(false);
    TXTBIGO = box("TXTBIGO", 12);
    chkFEE = new CheckBox(header);
    chkFEE->setObjectName(QStringLiteral("chkFEE"));
    chkFEE->setCaption(QStringLiteral("청구"));
    BTNOPEN = new btnButton(header);
    BTNOPEN->setObjectName(QStringLiteral("BTNOPEN"));
    BTNOPEN->setCaption(QStringLiteral("출고정보조회"));
    BTNOPEN->Click = [this] { BTNOPEN_Click(); };
    controls::sbFormRow(form, 0, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 0, 1, QStringLiteral("출고일자"), DATMOVE_DATE);
    controls::sbFormRow(form, 0, 2, QStringLiteral("거 래 처"), txtCust_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("출 고 처"), TXTSUB_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("콤보명"), TXTNAME_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("WS_NAME"), TXTWS_NAME);
    controls::sbFormRow(form, 1, 3, QStringLiteral("샘플접수번호"), TXTSMP_NO);
    form->addWidget(BTNOPEN, 0, 8);
    controls::sbFormRow(form, 2, 0, QStringLiteral("운 송 인"), TXTTRUCK_MAN);
    controls::sbFormRow(form, 2, 1, QStringLiteral("운 송 료"), TXTTRUCK_FEE);
    form->addWidget(chkFEE, 2, 4);
    controls::sbFormRow(form, 2, 3, QStringLiteral("인 수 인"), TXTGOT_NAME);
    controls::sbFormRow(form, 3, 0, QStringLiteral("출 고 사 유"), TXTNOTE);
    controls::sbFormRow(form, 3, 1, QStringLiteral("출고요청자"), TXTREQ_MAN);
    controls::sbFormRow(form, 3, 2, QStringLiteral("출고지시자"), TXTORD_NAME);
    controls::sbFormRow(form, 3, 3, QStringLiteral("비      고"), TXTBIGO);
    form->setColumnStretch(9, 1);
    // Tab and Enter go through the header row by row as it reads (the boxes were made in another
    // order, which sent the date on to the carrier and the requester back up to the customer); the
    // button that opens a stored shipment comes after the boxes, as before, so that Enter through
    // the header never lands on it.
    controls::fnTabChain({TXTPAPER_NO, DATMOVE_DATE, txtCust_NAME, TXTSTYLE_NO, TXTSUB_NAME, TXTNAME_NAME, TXTWS_NAME,
                          TXTSMP_NO, TXTTRUCK_MAN, TXTTRUCK_FEE, chkFEE, TXTGOT_NAME, TXTNOTE, TXTREQ_MAN, TXTORD_NAME,
                          TXTBIGO, BTNOPEN});

    SS = new fpSpread(this);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    gridtools::sbGridHeads(*SS, kColumnsI0209);
    for (int c = 1; c <= 15; ++c) {
        SS->Col = c;
        SS->Row = -1;
        SS->setLock(c != 12);
    }
    // Checked on every key, not at the save: the clerk learns of the over-issue on the line typed,
    // the message once the key (or the edit ended by a key) is done with.
    SS->Change = [this](int col, int row) {
        if (col == 12 && row >= 1) sbAfterTheKey(this, [this, row] { sbShipTyped(row); });
    };
    SS->KeyUp = [this](int&, int) {
        const int row = SS->ActiveRow();
        if (row < 1 || SS->ActiveCol() != 12 || !yarn::fnTypedCellReads(*SS, 12, row)) return;
        sbAfterTheKey(this, [this, row] { sbShipTyped(row); });
    };
    // Under the grid: the take-all button at the left, and the boxes in stock, the boxes to ship
    // and their kilograms (locked) each under its column, wherever the column stands.
    auto* totals = new QWidget(this);
    BTNALL = new btnButton(totals);
    BTNALL->setObjectName(QStringLiteral("BTNALL"));
    BTNALL->setCaption(QStringLiteral("전체넘기기"));
    BTNALL->Click = [this] { BTNALL_Click(); };
    BTNALL->resize(BTNALL->sizeHint());
    const gridtools::StockTotals sums = gridtools::fnStockTotals(totals, "TXTBOX_SUM1");
    TXTBOX_SUM1 = sums.stock;
    TXTBOX_SUM = sums.boxes;
    TXTKG_SUM = sums.kg;
    int high = BTNALL->height();
    for (cFloat* f : {TXTBOX_SUM1, TXTBOX_SUM, TXTKG_SUM}) high = std::max(high, f->sizeHint().height());
    for (QWidget* w : std::initializer_list<QWidget*>{BTNALL, TXTBOX_SUM1, TXTBOX_SUM, TXTKG_SUM})
        w->setGeometry(0, (high - std::min(high, w->sizeHint().height())) / 2, w->width(), std::min(high, w->sizeHint().height()));
    totals->setFixedHeight(high);
    sbSSKeepAtColumns(*SS, {{11, TXTBOX_SUM1}, {12, TXTBOX_SUM}, {13, TXTKG_SUM}});

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(header);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(SS, 1);
    picSS_BACK = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, this);
    gridRow->addWidget(picSS_BACK);
    whole->addLayout(gridRow, 1);
    whole->addWidget(totals);
    resize(1100, 600);
    setOfferedButtons({6, 7, 10});
    sbWireLookups();
}

void KNTI0209::sbShipTyped(int row)
{
    const double shipped = fnSSGetValue(*SS, 12, row);
    if (fnSSGetValue(*SS, 11, row) < shipped) {
        // The cell goes back to 0 before the box: an editor still open then commits 0, not the excess.
        SS->SetText(12, row, QStringLiteral("0"));
        SS->SetText(13, row, QStringLiteral("0"));
        platform::Dialogs::current().msgBox(QStringLiteral("재고량보다 출고량이 많을 수 없습니다. 다시 입력하십시오"),
                                            platform::MB_INFORMATION, QStringLiteral("수량오류"));
        SS->setFocus();
    } else {
        SS->SetText(13, row, QString::number(shipped * fnSSGetValue(*SS, 10, row), 'f', 2));
    }
    sbTotals();
}

void KNTI0209::sbWireLookups()
{
    // A customer typed whole is found among every selling customer, trading or not (its styles'
    // yarn may still lie in stock); the finder keeps to the customers trading.
    yarn::sbCustomerStyleLookups(TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, {}, false, true, {.customerTypedAnyTrade = true});
    yarn::NameLookup sub{TXTSUB_COM, TXTSUB_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                         QStringLiteral("외주처 찾기 "), {}, [] { return QStringLiteral("SUB_COM = 'Y'"); },
                         QStringLiteral("외주처코드"), QStringLiteral("외주처명"), 9};
    yarn::sbNameLookup(sub);
    TXTNAME_NAME->FindRequest = [this] { sbCombo_Find(); };
    // A combination name typed over drops the combination chosen: the save reads its numbers and
    // refuses a shipment without one, rather than writing the combination before.
    for (cText* chosen : {TXTNAME_NO, txtWs_Serl}) sbNameEmptiesCode(TXTNAME_NAME, chosen);
    TXTNAME_NAME->KeyDown = [this](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        key = 0;
        sbCombo_Find();
    };
    // The orderer: a key typed in the name clears the code; Enter looks the name up (an empty name
    // lists every user in service); a name without a code stays as typed; leaving with a name and no
    // code looks it up as Enter does (the save writes the code), but not again for the name last
    // looked up, so Enter moving on after nobody was found opens no second finder.
    const QString users = QStringLiteral(" USE_OX = '0' ");
    const auto find = [this, users](const QString& condition) {
        fnCodeFind(QStringLiteral("지시자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                   QStringLiteral("EMP_KNAME"), condition, QStringLiteral("A"), TXTORD_MAN, QStringLiteral("지시자코드"), 9,
                   QStringLiteral("지시자명"), 27, TXTORD_NAME, false, QStringLiteral("H"), QStringLiteral("N"));
    };
    TXTORD_NAME->FindRequest = [find, users] { find(users); };
    sbNameEmptiesCode(TXTORD_NAME, TXTORD_MAN);
    const auto lastLooked = std::make_shared<QString>();
    const auto byName = [this, find, users, lastLooked] {
        *lastLooked = TXTORD_NAME->Text().trimmed();
        fnCodeToName(*TXTORD_MAN, *TXTORD_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                     QStringLiteral("EMP_KNAME"), 2, users, true);
        if (TXTORD_MAN->Text().trimmed().isEmpty())
            find(users + QStringLiteral("AND EMP_KNAME LIKE '") + fnSqlLikeText(TXTORD_NAME->Text().trimmed())
                 + QStringLiteral("%' "));
    };
    TXTORD_NAME->KeyDown = [this, find, users, byName, lastLooked](int& key, int) {
        TXTORD_MAN->setText({});
        if (key != vbKeyReturn) lastLooked->clear();
        if (key == vbKeyF9) {
            key = 0;
            find(users);
        } else if (key == vbKeyReturn) {
            byName();
        }
    };
    TXTORD_NAME->LostFocus = [this, byName, lastLooked] {
        const QString name = TXTORD_NAME->Text().trimmed();
        if (TXTORD_MAN->Text().trimmed().isEmpty() && !name.isEmpty() && name != *lastLooked) byName();
    };
}

void KNTI0209::Form_Load()
{
    mDb = NewSession();
    // the boxes typed to ship are the slip's lines (the grid keeps no row letters), and the
    // header's own text typed and the freight's billing ticked are the shipment's too; the names
    // found through their lookups are not
    for (QWidget* typed : std::initializer_list<QWidget*>{SS, TXTPAPER_NO, TXTTRUCK_MAN, TXTTRUCK_FEE, chkFEE, TXTGOT_NAME,
                                                          TXTNOTE, TXTREQ_MAN, TXTBIGO})
        watchInput(typed);
    Data_Insert();
}

void KNTI0209::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    for (cText* b : {TXTPAPER_NO, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, txtWs_Serl, TXTNAME_NO, TXTNAME_NAME,
                     TXTWS_NAME, TXTSMP_NO, TXTSMP_NO1, TXTBODY_GUBUN, TXTSUB_COM, TXTSUB_NAME, TXTTRUCK_MAN, TXTGOT_NAME,
                     TXTNOTE, TXTREQ_MAN, TXTORD_MAN, TXTORD_NAME, TXTBIGO})
        b->setText({});
    TXTTRUCK_FEE->setValue(0);
    DATMOVE_DATE->setText(data::fnDatabaseTodayText());
    chkFEE->setValue(0);
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    SS->setEnabled(true);
    BTNALL->setCaption(QStringLiteral("전체넘기기"));
    BTNALL->setEnabled(false);
    msMode = gsModeInsert;
    msOpenedDate.clear();
    msOpenedPaper.clear();
    mHeaderRead.clear();
    sbTotals();
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
    sbForm_MarkClean();
}

bool KNTI0209::fnSampleCase() const
{
    return TXTSTYLE_NO->Text().trimmed().contains(QStringLiteral("샘플"));
}

void KNTI0209::sbCombo_Find()
{
    // Another combination lists its stock over the boxes typed: they are saved or let go first.
    if (SS->HasUserEdits() && !fnConfirmUnsaved()) return;
    const QString name = TXTNAME_NAME->Text().trimmed();
    const auto txt = [](const cText* b) { return fnSqlStr(b->Text().trimmed()); };
    txtWs_Serl->setText({});
    std::vector<LookupColumnDef> defs;
    int n = 0;
    QString table, from;
    if (!fnSampleCase()) {
        // A combination once, whatever number of its order's allocations go to the subcontractor.
        table = QStringLiteral("MK_WS_PATTERN");
        const struct {
            const char* expr;
            const char* caption;
            int width;
            cText* target;
            int order;
        } columns[] = {{"MK_WS_PATTERN.WS_SERL", "순번", 8, txtWs_Serl, 0},
                       {"B.WS_NAME", "작지명", 30, TXTWS_NAME, 1},
                       {"MK_WS_PATTERN.NAME_NO", "콤보순번", 8, TXTNAME_NO, 0},
                       {"MK_WS_PATTERN.GUBUN_NAME", "콤보명", 15, TXTNAME_NAME, 2}};
        for (const auto& c : columns)
            sbDic_AddDef(defs, QString::fromUtf8(c.expr), QStringLiteral("C"), QString::fromUtf8(c.caption), c.width, 0, n,
                         c.target, c.order, {}, true);
        from = QStringLiteral(" FROM MK_WS_PATTERN LEFT OUTER JOIN MK_WORKSHEET B ON B.COM_CODE = MK_WS_PATTERN.COM_CODE "
                              "AND B.PO_NO = MK_WS_PATTERN.PO_NO AND B.WS_SERL = MK_WS_PATTERN.WS_SERL "
                              "WHERE MK_WS_PATTERN.PO_NO = %1 AND MK_WS_PATTERN.COM_CODE = %2 AND EXISTS (SELECT 1 "
                              "FROM MK_WS_STYLE_SUB A WHERE A.PO_NO = MK_WS_PATTERN.PO_NO AND A.COM_CODE = MK_WS_PATTERN.COM_CODE "
                              "AND A.NAME_NO = MK_WS_PATTERN.NAME_NO AND A.WS_SERL = MK_WS_PATTERN.WS_SERL AND A.SUBCON_COM = %3)")
                   .arg(txt(TXTPO_NO), txt(TxtCust_CODE), txt(TXTSUB_COM));
    } else {
        table = QStringLiteral("SMP_PATTERN");
        const struct {
            const char* alias;
            QString expr;
            const char* letter;
            const char* caption;
            int width;
            cText* target;
            int order;
        } columns[] = {{"SMP_NO1", QStringLiteral("SMP_PATTERN.SMP_NO"), "C", "샘플번호", 0, TXTSMP_NO1, 0},
                       {"SMP_NO", samples::fnSmpShortNoSql(QStringLiteral("SMP_PATTERN.SMP_NO")), "C", "샘플번호", 10, TXTSMP_NO, 1},
                       {"SERL", QStringLiteral("SMP_PATTERN.SERL"), "F", "원단순번", 0, txtWs_Serl, 0},
                       {"WS_NAME", QStringLiteral("B.WS_NAME"), "C", "원단", 30, TXTWS_NAME, 2},
                       {"NAME_NO", QStringLiteral("SMP_PATTERN.NAME_NO"), "F", "콤보순번", 0, TXTNAME_NO, 0},
                       {"GUBUN_NAME", QStringLiteral("SMP_PATTERN.GUBUN_NAME"), "C", "NAME_NO", 30, TXTNAME_NAME, 3},
                       {"BODY_GUBUN", QStringLiteral("SMP_PATTERN.BODY_GUBUN"), "C", "BODY_GUBUN", 0, TXTBODY_GUBUN, 0}};
        for (const auto& c : columns)
            sbDic_AddDef(defs, QString::fromUtf8(c.alias), QString::fromUtf8(c.letter), QString::fromUtf8(c.caption), c.width, 0,
                         n, c.target, c.order, c.expr, true);
        // The customer's sample fabrics received by the shipment date and still open.
        from = QStringLiteral(" FROM SMP_PATTERN LEFT OUTER JOIN SMP_REQ B ON B.SMP_NO = SMP_PATTERN.SMP_NO "
                              "AND B.BODY_GUBUN = SMP_PATTERN.BODY_GUBUN AND B.SERL = SMP_PATTERN.SERL "
                              "LEFT OUTER JOIN SMP_MAIN C ON C.SMP_NO = SMP_PATTERN.SMP_NO "
                              "WHERE C.RECEIPT_DATE <= %1 AND C.SMP_STATUS IN ('01', '02') AND C.COM_CODE = %2")
                   .arg(fnSqlStr(DATMOVE_DATE->Text().trimmed()), txt(TxtCust_CODE));
    }
    if (!name.isEmpty())
        from += QStringLiteral(" AND %1.GUBUN_NAME LIKE '%%2%'").arg(table, fnSqlLikeText(name));
    fnCodeFindMulti(defs, QStringLiteral("자료찾기"), table, from, QStringLiteral("A"), name.isEmpty() ? 0 : 1, false,
                    QStringLiteral("E"), 0);
    if (txtWs_Serl->Text().trimmed().isEmpty()) {
        TXTNAME_NO->setText({});
        TXTNAME_NAME->setText({});
        return;
    }
    fnTrapped([&] { sbStockQuery(); });
}

void KNTI0209::sbStockQuery()
{
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    // The yarns of the chosen combination: a worksheet's, or a sample fabric's (every combination of it).
    QString yarns;
    std::vector<db::Value> params{TxtCust_CODE->Text().trimmed().toStdString(), TXTPO_NO->Text().trimmed().toStdString()};
    bool serlOk = false;
    const long long serl = txtWs_Serl->Text().trimmed().toLongLong(&serlOk);
    if (!fnSampleCase()) {
        yarns = QStringLiteral("SELECT YARN_CODE FROM MK_WS_PATTERN_SUB WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
                               "AND NAME_NO = ?");
        bool nameOk = false;
        const long long nameNo = TXTNAME_NO->Text().trimmed().toLongLong(&nameOk);
        params.insert(params.end(), {params[0], params[1], serlOk ? db::Value(std::int64_t(serl)) : db::Value(),
                                     nameOk ? db::Value(std::int64_t(nameNo)) : db::Value()});
    } else {
        yarns = QStringLiteral("SELECT YARN_CODE FROM SMP_PATTERN_SUB WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ?");
        params.insert(params.end(), {db::Value(TXTSMP_NO1->Text().toStdString()),
                                     db::Value(TXTBODY_GUBUN->Text().toStdString()), serlOk ? db::Value(std::int64_t(serl)) : db::Value()});
    }
    if (!mDb->OpenResult(QStringLiteral("SELECT S.YARN_CODE, Y.YARN_NAME, COALESCE(S.IPGO_COM, ''), T.SNAME, COALESCE(S.BRAND, ''), "
                                        "S.LOT_NO, S.CG_CODE, S.BL_CODE, RTRIM(B.BL_NAME), S.YARN_KG, COUNT(*), '', '', "
                                        "MAX(CASE WHEN ISNULL(Y.COLOR, '') = '' THEN '' ELSE '(' + Y.COLOR + ')' END), MAX(S.PASS_COM) FROM MK_BLOCKSTATUS S "
                                        "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                                        "LEFT OUTER JOIN TSL15 T ON T.CODE = S.IPGO_COM "
                                        "LEFT OUTER JOIN MK_BLOCK B ON B.CG_CODE = S.CG_CODE AND B.BL_CODE = S.BL_CODE "
                                        "WHERE S.COM_CODE = ? AND S.PO_NO = ? AND S.YARN_CODE IN (")
                             + yarns
                             + QStringLiteral(") GROUP BY S.YARN_CODE, Y.YARN_NAME, "
                                              "COALESCE(S.IPGO_COM, ''), T.SNAME, COALESCE(S.BRAND, ''), S.LOT_NO, S.CG_CODE, "
                                              "S.BL_CODE, B.BL_NAME, S.YARN_KG ORDER BY S.YARN_CODE, S.LOT_NO, S.CG_CODE, "
                                              "S.BL_CODE, S.YARN_KG"),
                         params)) {
        wait.reset();
        sbErrorBox(mDb->ErrorText());
        return;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    int row = 0;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        SS->setMaxRows(++row);
        for (int c = 1; c <= 15; ++c) SS->SetText(c, row, mDb->GData(c - 1));
    }
    mDb->MClose();
    if (row == 0) SS->setMaxRows(1);
    SS->setReDraw(true);
    BTNALL->setEnabled(row > 0);
    sbTotals();
    SS->setFocus();
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}

void KNTI0209::sbTotals()
{
    double stock = 0, boxes = 0, kg = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        stock += fnSSGetValue(*SS, 11, r);
        boxes += fnSSGetValue(*SS, 12, r);
        kg += fnSSGetValue(*SS, 13, r);
    }
    TXTBOX_SUM1->setValue(stock);
    TXTBOX_SUM->setValue(boxes);
    TXTKG_SUM->setValue(kg);
}

void KNTI0209::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    yarn::ShipmentInput in;
    in.opened = msMode == gsModeQuery;
    in.paperNo = TXTPAPER_NO->Text();
    in.moveDate = in.opened ? msOpenedDate : DATMOVE_DATE->Text();
    in.poNo = TXTPO_NO->Text();
    in.comCode = TxtCust_CODE->Text();
    in.wsSerl = txtWs_Serl->Text();
    in.nameNo = TXTNAME_NO->Text();
    in.subCom = TXTSUB_COM->Text();
    in.truckMan = TXTTRUCK_MAN->Text();
    in.truckFee = TXTTRUCK_FEE->Text();
    in.gotName = TXTGOT_NAME->Text();
    in.note = TXTNOTE->Text();
    in.reqMan = TXTREQ_MAN->Text();
    in.ordMan = TXTORD_MAN->Text();
    in.bigo = TXTBIGO->Text();
    in.smpNo = TXTSMP_NO1->Text();
    in.bodyGubun = TXTBODY_GUBUN->Text();
    in.feeGubun = chkFEE->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    in.user = gsUserCode;
    if (in.opened) in.read = mHeaderRead;
    for (int r = 1; !in.opened && r <= SS->MaxRows(); ++r) {
        auto t = [&](int c) { return SS->GetText(c, r); };
        in.rows.push_back({t(1), t(3), t(5), t(6), t(7), t(8), t(10), t(12), t(14), t(15)});
    }
    if (yarn::fnShipmentHasNothingToShip(in)) return;
    // An opened shipment saves its own header: a number typed over it would be taken for that
    // header changed elsewhere, or write a header of its values under a number without its lines.
    if (in.opened && yarn::fnPaperNoRefusal(in.paperNo).isEmpty() && yarn::fnPaperNoPad(in.paperNo) != msOpenedPaper) {
        dialogs.msgBox(QStringLiteral("출고정보조회로 연 출고의 송장번호는 바꿀 수 없습니다: ") + msOpenedPaper,
                       platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("송장번호 오류"));
        return;
    }
    if (!fnCheckDateWindow(in.moveDate.trimmed(), 0, 0, gsMsgSaveWord())) return;
    const yarn::SubconOutcome o = yarn::fnShipmentSave(*mDb, in);
    TXTPAPER_NO->setText(in.paperNo);
    if (!o.ok) {
        if (!o.message.isEmpty()) dialogs.msgBox(o.message, platform::MB_OK | (o.information ? platform::MB_INFORMATION : 0), o.title);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(QStringLiteral("자료를 저장하였습니다. "), platform::MB_OK, QStringLiteral("저장완료"));
    Data_Insert();
}

namespace {

// The joins of the shipment finder and header query: customer A, subcontractor B, orderer C,
// combination D, fabric E and style F; a sample shipment's combination and fabric are its sample
// fabric's, and its style is the text "샘플".
QString fnShipmentJoins(bool sample)
{
    QString joins = QStringLiteral(" LEFT OUTER JOIN TSL15 A ON A.CODE = MK_F2MOVE.COM_CODE"
                                   " LEFT OUTER JOIN TSL15 B ON B.CODE = MK_F2MOVE.SUB_COM"
                                   " LEFT OUTER JOIN TCFUSER C ON C.EMP_CODE = MK_F2MOVE.ORD_MAN");
    if (sample)
        return joins
               + QStringLiteral(" LEFT OUTER JOIN SMP_PATTERN D ON D.SMP_NO = MK_F2MOVE.SMP_NO AND D.BODY_GUBUN = MK_F2MOVE.BODY_GUBUN"
                                "  AND D.SERL = MK_F2MOVE.WS_SERL AND D.NAME_NO = MK_F2MOVE.NAME_NO"
                                " LEFT OUTER JOIN SMP_REQ E ON E.SMP_NO = MK_F2MOVE.SMP_NO AND E.BODY_GUBUN = MK_F2MOVE.BODY_GUBUN"
                                "  AND E.SERL = MK_F2MOVE.WS_SERL");
    return joins
           + QStringLiteral(" LEFT OUTER JOIN MK_WS_PATTERN D ON D.COM_CODE = MK_F2MOVE.COM_CODE AND D.PO_NO = MK_F2MOVE.PO_NO"
                            "  AND D.WS_SERL = MK_F2MOVE.WS_SERL AND D.NAME_NO = MK_F2MOVE.NAME_NO"
                            " LEFT OUTER JOIN MK_WORKSHEET E ON E.COM_CODE = MK_F2MOVE.COM_CODE AND E.PO_NO = MK_F2MOVE.PO_NO"
                            "  AND E.WS_SERL = MK_F2MOVE.WS_SERL"
                            " LEFT OUTER JOIN MK_JSTYLE F ON F.COM_CODE = MK_F2MOVE.COM_CODE AND F.PO_NO = MK_F2MOVE.PO_NO");
}

QString fnStyleExpr(bool sample)
{
    return sample ? QStringLiteral("N'샘플'") : QStringLiteral("F.STYLE_NO");
}

} // namespace

void KNTI0209::BTNOPEN_Click()
{
    // The shipment opened replaces what was typed; the number and the boxes the finder narrows by
    // are its own conditions and ask nothing.
    if (!fnConfirmUnsavedBesides({TXTPAPER_NO, DATMOVE_DATE, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TXTSUB_COM,
                                  TXTSUB_NAME, TXTNAME_NAME}))
        return;
    const auto txt = [](const cText* b) { return b->Text().trimmed(); };
    // Only the exact text chooses the sample joins here (the finder and the stock take any text
    // holding it): the sample style's own row carries the text "샘플" for its shipments anyway.
    const auto sampleStyle = [this] { return TXTSTYLE_NO->Text() == QStringLiteral("샘플"); };
    bool sample = sampleStyle();
    QString from = QStringLiteral(" FROM MK_F2MOVE") + fnShipmentJoins(sample) + QStringLiteral(" WHERE 1 = 1");
    const QString date = DATMOVE_DATE->Text().trimmed();
    if (!date.isEmpty()) from += QStringLiteral(" AND MK_F2MOVE.MOVE_DATE = ") + fnSqlStr(date);
    const std::pair<const cText*, const char*> narrowing[] = {
        {TXTPO_NO, "MK_F2MOVE.PO_NO"}, {TxtCust_CODE, "MK_F2MOVE.COM_CODE"}, {TXTSUB_COM, "MK_F2MOVE.SUB_COM"}};
    for (const auto& [box, column] : narrowing)
        if (!txt(box).isEmpty()) from += QStringLiteral(" AND %1 = %2").arg(QString::fromLatin1(column), fnSqlStr(txt(box)));
    if (!txt(TXTNAME_NAME).isEmpty())
        from += QStringLiteral(" AND D.GUBUN_NAME LIKE '%%1%'").arg(fnSqlLikeText(txt(TXTNAME_NAME)));

    std::vector<LookupColumnDef> defs;
    int n = 0;
    const struct {
        const char* alias;
        QString expr;
        const char* caption;
        int width;
        QWidget* target;
    } columns[] = {
        {"PAPER_NO", QStringLiteral("MK_F2MOVE.PAPER_NO"), "송장번호", 8, TXTPAPER_NO},
        {"MOVE_DATE", QStringLiteral("MK_F2MOVE.MOVE_DATE"), "출고일", 10, DATMOVE_DATE},
        {"COM_CODE", QStringLiteral("MK_F2MOVE.COM_CODE"), "거래처코드", 0, TxtCust_CODE},
        {"CUST_NAME", QStringLiteral("A.SNAME"), "거래처명", 6, txtCust_NAME},
        {"PO_NO", QStringLiteral("MK_F2MOVE.PO_NO"), "PO NO", 0, TXTPO_NO},
        {"STYLE_NO", fnStyleExpr(sample), "STYLE NO", 14, TXTSTYLE_NO},
        {"WS_NAME", QStringLiteral("E.WS_NAME"), "원단명", 20, TXTWS_NAME},
        {"GUBUN_NAME", QStringLiteral("D.GUBUN_NAME"), "콤보명", 10, TXTNAME_NAME},
        {"SUB_COM", QStringLiteral("MK_F2MOVE.SUB_COM"), "외주처코드", 0, TXTSUB_COM},
        {"SUB_NAME", QStringLiteral("B.SNAME"), "외주처", 7, TXTSUB_NAME},
    };
    for (const auto& c : columns)
        sbDic_AddDef(defs, QString::fromLatin1(c.alias), QStringLiteral("C"), QString::fromUtf8(c.caption), c.width, 0, n,
                     c.target, c.target == DATMOVE_DATE ? 1 : 0, c.expr, true);
    // What the finder's boxes showed before it filled them, put back when the chosen shipment
    // cannot be read.
    ShownBoxes before;
    for (const auto& c : columns) before.take(c.target);
    fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_F2MOVE"), from, QStringLiteral("A"), 0, false,
                    QStringLiteral("E"), 0);

    // The shipment the boxes now name (after a cancel, the one shown), with the joins its style asks for.
    // The hourglass from its header to its last line; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    sample = sampleStyle();
    const std::vector<db::Value> key = {db::Value(txt(TXTPAPER_NO).toStdString()),
                                        db::Value(DATMOVE_DATE->Text().trimmed().toStdString())};
    // The header and the lines are both read before either is shown: a read that fails is told and
    // the boxes go back to what they showed, over the lines still shown, so a save cannot write one
    // shipment's header or another style's stock lines under the number or style chosen.
    const auto failed = [&] {
        const QString why = mDb->ErrorText();
        mDb->MClose();
        before.restore();
        wait.reset();
        platform::Dialogs::current().msgBox(why, platform::MB_EXCLAMATION, gsMsgTitle());
    };
    // What the save compares is read first: another workstation's save landing between it and the
    // header leaves this screen an older image than its boxes, and the save is refused rather than
    // writing the header read before that save over it. Not read, nothing is opened: a save with
    // nothing to compare would write over whatever another workstation changes meanwhile.
    const std::optional<QString> image =
        data::fnReadImage(*mDb, {yarn::fnShipmentHeaderImage(txt(TXTPAPER_NO), DATMOVE_DATE->Text().trimmed())});
    if (!image) {
        failed();
        return;
    }
    if (!mDb->OpenResult(QStringLiteral("SELECT MK_F2MOVE.PAPER_NO, MK_F2MOVE.COM_CODE, A.SNAME, MK_F2MOVE.PO_NO, %1, "
                                        "MK_F2MOVE.NAME_NO, MK_F2MOVE.SUB_COM, B.SNAME, MK_F2MOVE.MOVE_DATE, MK_F2MOVE.REQ_MAN, "
                                        "MK_F2MOVE.ORD_MAN, C.EMP_KNAME, MK_F2MOVE.NOTE, MK_F2MOVE.TRUCK_MAN, MK_F2MOVE.TRUCK_FEE, "
                                        "MK_F2MOVE.GOT_NAME, MK_F2MOVE.BIGO, MK_F2MOVE.FEE_GUBUN, MK_F2MOVE.WS_SERL, E.WS_NAME, "
                                        "D.GUBUN_NAME, MK_F2MOVE.SMP_NO, MK_F2MOVE.BODY_GUBUN FROM MK_F2MOVE")
                                 .arg(fnStyleExpr(sample))
                             + fnShipmentJoins(sample)
                             + QStringLiteral(" WHERE MK_F2MOVE.PAPER_NO = ? AND MK_F2MOVE.MOVE_DATE = ?"),
                         key)) {
        failed();
        return;
    }
    cText* const boxes[] = {TXTPAPER_NO, TxtCust_CODE, txtCust_NAME, TXTPO_NO,    TXTSTYLE_NO, TXTNAME_NO,
                            TXTSUB_COM,  TXTSUB_NAME,  nullptr,      TXTREQ_MAN,  TXTORD_MAN,  TXTORD_NAME,
                            TXTNOTE,     TXTTRUCK_MAN, nullptr,      TXTGOT_NAME, TXTBIGO,     nullptr,
                            txtWs_Serl,  TXTWS_NAME,   TXTNAME_NAME, TXTSMP_NO1,  TXTBODY_GUBUN};
    std::optional<QStringList> header;
    if (!mDb->EOF()) {
        header.emplace();
        for (int i = 0; i < int(std::size(boxes)); ++i) *header << mDb->GData(i);
    }
    mDb->MClose();
    if (!mDb->OpenResult(QStringLiteral("SELECT S.YARN_CODE, Y.YARN_NAME, S.IPGO_COM, T.SNAME, S.BRAND, S.LOT_NO, S.CG_CODE, "
                                        "S.BL_CODE, B.BL_NAME, '', '', S.BOX_CNT, S.YARN_KG, "
                                        "CASE WHEN ISNULL(Y.COLOR, '') = '' THEN '' ELSE '(' + Y.COLOR + ')' END, S.PASS_COM "
                                        "FROM MK_F2MOVE_SUB S LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                                        "LEFT OUTER JOIN MK_BLOCK B ON B.CG_CODE = S.CG_CODE AND B.BL_CODE = S.BL_CODE "
                                        "LEFT OUTER JOIN TSL15 T ON T.CODE = S.IPGO_COM "
                                        "WHERE S.PAPER_NO = ? AND S.MOVE_DATE = ? ORDER BY S.YARN_CODE, S.LOT_NO, S.CG_CODE, S.BL_CODE"),
                         key)) {
        failed();
        return;
    }
    std::vector<QStringList> lines;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        QStringList l;
        for (int c = 1; c <= 15; ++c) l << mDb->GData(c - 1).trimmed();
        lines.push_back(l);
    }
    mDb->MClose();
    if (header) {
        const QStringList& h = *header;
        for (int i = 0; i < int(std::size(boxes)); ++i)
            if (boxes[i]) boxes[i]->setText(h[i].trimmed());
        DATMOVE_DATE->setText(h[8].trimmed());
        TXTTRUCK_FEE->setValue(h[14].toDouble());
        chkFEE->setValue(h[17].trimmed() == QLatin1String("Y") ? 1 : 0);
        // The short number shown beside it follows the opened shipment's sample.
        TXTSMP_NO->setText(TXTSMP_NO1->Text().isEmpty() ? QString() : samples::fnSmpShortNo(TXTSMP_NO1->Text()));
        sbForm_MarkClean(); // the header read is the stored one, nothing typed
    }
    const int rows = int(lines.size());
    SS->setReDraw(false);
    SS->setMaxRows(0);
    SS->setMaxRows(qMax(1, rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 15; ++c) SS->SetText(c, r, lines[r - 1][c - 1]);
    if (rows > 0) {
        SS->setEnabled(false);
        msMode = gsModeQuery;
        msOpenedDate = DATMOVE_DATE->Text().trimmed();
        msOpenedPaper = TXTPAPER_NO->Text().trimmed();
        mHeaderRead.take(*image);
    }
    SS->setReDraw(true);
    BTNALL->setEnabled(false);
    sbTotals();
    TXTPAPER_NO->setFocus();
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}

void KNTI0209::BTNALL_Click()
{
    yarn::sbTakeAll(*SS, *BTNALL, {1, 10, 11, 12, 13});
    sbTotals();
}
