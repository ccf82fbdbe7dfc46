#include "production/floor_stock/KNTI0226.h"

#include <optional>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "production/floor_stock/floor_stock.h"

namespace {

// Column numbers of SS, counted from 1 in the order of the list in Form_Load. The four counts must
// stay adjacent and in this order, because the totals are found by offset from kJungBox.
constexpr int kJungBox = 16, kJungKg = 17, kYarnBox = 18, kYarnKg = 19, kGubun = 20, kLast = 25;

double cellNumber(Spread& grid, int col, int row)
{
    const QString t = grid.GetText(col, row).trimmed().remove(QLatin1Char(','));
    return t.isEmpty() ? 0 : t.toDouble();
}

QString plain(double v) { return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

OptionButton* option(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new OptionButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setCaption(QString::fromUtf8(caption));
    return b;
}

} // namespace

// Builds and wires the controls only. The database session, the grid columns and the default
// options are set in Form_Load, so nothing here may query.
KNTI0226::KNTI0226() : Screen(QStringLiteral("KNTI0226"))
{
    setCaption(QStringLiteral("현장 실물재고 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto title = [&](const char* caption) {
        auto* l = new lTitle(SSPanel2);
        l->setText(QString::fromUtf8(caption));
        return l;
    };
    auto* lDate = title("일    자");
    DATNOWDATE = new dDate(SSPanel2);
    DATNOWDATE->setObjectName(QStringLiteral("DATNOWDATE"));
    auto* place = new QFrame(SSPanel2);
    OPTHAE = option(place, "OPTHAE", "자체");
    OPTSUB = option(place, "OPTSUB", "외주");
    auto* placeRow = new QHBoxLayout(place);
    placeRow->setContentsMargins(0, 0, 0, 0);
    placeRow->addWidget(OPTHAE);
    placeRow->addWidget(OPTSUB);
    lTitle20 = title("생  산  과");
    lTitle20->setObjectName(QStringLiteral("lTitle20"));
    // The code list stays hidden and runs parallel to CBOFT_NAME: the same index in both means the
    // same factory. The operator picks a name, and the query and the save read the code.
    CBOFT_CODE = new ComboBox(SSPanel2);
    CBOFT_CODE->setObjectName(QStringLiteral("CBOFT_CODE"));
    CBOFT_CODE->hide();
    CBOFT_NAME = new ComboBox(SSPanel2);
    CBOFT_NAME->setObjectName(QStringLiteral("CBOFT_NAME"));
    TXTSUB_CODE = new cText(SSPanel2);
    TXTSUB_CODE->setObjectName(QStringLiteral("TXTSUB_CODE"));
    TXTSUB_CODE->hide();
    TXTSUB_NAME = new cText(SSPanel2);
    TXTSUB_NAME->setObjectName(QStringLiteral("TXTSUB_NAME"));
    TXTSUB_NAME->setIsdicbtn(true);
    auto* lCust = title("거래처명");
    TxtCust_CODE = new cText(SSPanel2);
    TxtCust_CODE->setObjectName(QStringLiteral("TxtCust_CODE"));
    TxtCust_CODE->hide();
    txtCust_NAME = new cText(SSPanel2);
    txtCust_NAME->setObjectName(QStringLiteral("txtCust_NAME"));
    txtCust_NAME->setIsdicbtn(true);
    auto* lLot = title("LOT NO");
    TXTLOT_NO = new cText(SSPanel2);
    TXTLOT_NO->setObjectName(QStringLiteral("TXTLOT_NO"));
    TXTLOT_NO->setMaxLength(30);
    auto* goods = new QFrame(SSPanel2);
    optYARN_FABRIC[0] = option(goods, "optYARN_FABRIC_0", "원사");
    optYARN_FABRIC[1] = option(goods, "optYARN_FABRIC_1", "원단");
    auto* goodsRow = new QHBoxLayout(goods);
    goodsRow->setContentsMargins(0, 0, 0, 0);
    goodsRow->addWidget(optYARN_FABRIC[0]);
    goodsRow->addWidget(optYARN_FABRIC[1]);
    auto* work = new QFrame(SSPanel2);
    optSMP_GUBUN[0] = option(work, "optSMP_GUBUN_0", "본작업");
    optSMP_GUBUN[1] = option(work, "optSMP_GUBUN_1", "샘플");
    auto* workRow = new QHBoxLayout(work);
    workRow->setContentsMargins(0, 0, 0, 0);
    workRow->addWidget(optSMP_GUBUN[0]);
    workRow->addWidget(optSMP_GUBUN[1]);
    controls::setTwips(lDate, 120, 90, 1000, 330);
    controls::setTwips(DATNOWDATE, 1140, 90, 1400, 330);
    controls::setTwips(place, 2700, 90, 1500, 330);
    controls::setTwips(lTitle20, 4300, 90, 1000, 330);
    // The factory list and the subcontractor name share one rectangle; Option_Click shows
    // whichever fits the chosen place.
    controls::setTwips(CBOFT_NAME, 5320, 90, 1800, 330);
    controls::setTwips(TXTSUB_NAME, 5320, 90, 1800, 330);
    controls::setTwips(lCust, 120, 480, 1000, 330);
    controls::setTwips(txtCust_NAME, 1140, 480, 2000, 330);
    controls::setTwips(lLot, 3300, 480, 900, 330);
    controls::setTwips(TXTLOT_NO, 4220, 480, 1600, 330);
    controls::setTwips(goods, 6000, 480, 1500, 330);
    controls::setTwips(work, 7600, 480, 1800, 330);

    auto* SSPanel1 = new xPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SS = new sSpread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    SS1 = new sSpread(SSPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setToolBarVisible(false);
    // Makes a total box. It is read-only because its figure is written by the query and by the
    // KeyUp handlers, never typed.
    auto total = [&](const char* name, int decimals) {
        auto* b = new cFloat(SSPanel1);
        b->setObjectName(QString::fromUtf8(name));
        b->setMaskDecimalPlaces(decimals);
        // The kilograms read with both their decimals ("126.00", "7.50"); boxes and packages whole.
        b->setMaskDecimalFixed(decimals > 0);
        b->setMaskShowThousandSep(true);
        b->setReadOnly(true);
        return b;
    };
    TXTJ_BOX = total("TXTJ_BOX", 0);
    TXTJ_KG = total("TXTJ_KG", 2);
    TXTY_BOX = total("TXTY_BOX", 0);
    TXTY_KG = total("TXTY_KG", 2);

    controls::fnTabChain({DATNOWDATE, CBOFT_NAME, TXTSUB_NAME, txtCust_NAME, TXTLOT_NO, SS});

    // Each list copies its index to the other, which keeps code and name on the same factory
    // whichever one is clicked.
    CBOFT_CODE->Click = [this] { CBOFT_NAME->setListIndex(CBOFT_CODE->ListIndex()); };
    CBOFT_NAME->Click = [this] { CBOFT_CODE->setListIndex(CBOFT_NAME->ListIndex()); };
    for (OptionButton* b : {OPTHAE, OPTSUB, optYARN_FABRIC[0], optYARN_FABRIC[1], optSMP_GUBUN[0], optSMP_GUBUN[1]})
        b->Click = [this, b] { fnTrapped([&] { Option_Click(b); }); };
    SS->KeyUp = [this](int& key, int shift) { fnTrapped([&] { SS_KeyUp(key, shift); }); };
    SS1->KeyUp = [this](int& key, int shift) { fnTrapped([&] { SS1_KeyUp(key, shift); }); };
    SS1->KeyDown = [this](int& key, int shift) { fnTrapped([&] { SS1_KeyDown(key, shift); }); };
    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    // Wires both partner boxes alike: sub selects the subcontractor pair or the customer pair. F9
    // and the find button go straight to the finder, while Enter and leaving the box first try to
    // resolve the typed name.
    for (bool sub : {false, true}) {
        cText* name = sub ? TXTSUB_NAME : txtCust_NAME;
        sbNameEmptiesCode(name, sub ? TXTSUB_CODE : TxtCust_CODE);
        name->FindRequest = [this, sub] { fnTrapped([&] { sbPartnerLookup(sub, true); }); };
        name->KeyDown = [this, sub](int& key, int) {
            if (key == vbKeyF9) fnTrapped([&] { sbPartnerLookup(sub, true); });
            // an Enter answered in the emptied box does not move the focus on
            if (key == vbKeyReturn) fnTrapped([&] { if (sbPartnerLookup(sub, false)) key = 0; });
        };
        name->LostFocus = [this, sub] { fnTrapped([&] { sbPartnerLookup(sub, false); }); };
    }
}

// Prepares the screen once: session, factory list, yarn columns, default options, then a reset
// through Data_Insert. The session comes first because every later query and save runs on mDb.
void KNTI0226::Form_Load()
{
    mDb = NewSession();
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("SELECT LTRIM(RTRIM(FT_CODE)), LTRIM(RTRIM(FT_NAME)) FROM MK_FACTORY WHERE INSIDE_BIT = 'Y' "
                                    "ORDER BY FT_CODE"));
    // Starts from no columns, so that the list below alone decides the numbering.
    SS->setMaxCols(0);
    int n = 0;
    struct Column {
        const char* expr;
        const char* header;
        const char* kind;
        int width, length, decimals, flags;
    };
    // The position in this list is the column number that the rest of the code uses, often as a
    // bare literal: the 16th entry, JUNG_BOX, is kJungBox. Inserting or moving an entry means
    // changing the constants, the lock list and the row built in Data_Save. PO_NO, the 25th,
    // shares its heading with column 6 but is the hidden key that goes to the save.
    const Column list[] = {
        {"STD_DATE", "일자", "C", 8, 10, 0, FLD_KEY | FLD_HIDDEN},         {"COM_CODE", "COM_CODE", "C", 5, 4, 0, FLD_KEY | FLD_HIDDEN},
        {"D.SNAME", "거래처명", "C", 8, 30, 0, FLD_DISPLAY | FLD_HIDDEN},   {"FT_CODE", "FT_CODE", "C", 5, 2, 0, FLD_KEY | FLD_HIDDEN},
        {"FT_NAME", "생산과", "C", 10, 30, 0, FLD_DISPLAY},     {"Z.STYLE_NO", "STYLE NO", "C", 19, 50, 0, FLD_DISPLAY},
        {"WS_SERL", "WS_SERL", "C", 8, 5, 0, FLD_KEY | FLD_HIDDEN},        {"E.WS_NAME", "원단명", "C", 29, 100, 0, FLD_DISPLAY},
        {"B.YARN_CODE", "YARN_CODE", "C", 8, 5, 0, FLD_KEY | FLD_HIDDEN},  {"YARN_NAME", "원사명", "C", 29, 100, 0, FLD_DISPLAY},
        {"SUB_COM", "SUB_COM", "C", 5, 4, 0, FLD_KEY | FLD_HIDDEN},        {"F.LOT_NO", "LOT NO", "C", 11, 30, 0, FLD_DISPLAY},
        {"MAKE_COM", "MAKE_COM", "C", 5, 4, 0, FLD_KEY | FLD_HIDDEN},      {"MAKE_NAME", "방직명", "C", 11, 30, 0, FLD_DISPLAY},
        {"F.BRAND", "BRAND", "C", 11, 30, 0, FLD_DISPLAY},    {"JUNG_BOX", "정사(BOX)", "F", 8, 8, 0, 0},
        {"JUNG_KG", "정사(kg)", "F", 10, 8, 2, 0},             {"YARN_BOX", "잔사(BOX)", "F", 8, 8, 0, 0},
        {"YARN_KG", "잔사(kg)", "F", 10, 8, 2, 0},             {"GUBUN", "GUBUN", "C", 2, 1, 0, FLD_DISPLAY | FLD_HIDDEN},
        {"JUNG_BOX_OLD", "정사(BOX)_OLD", "F", 8, 8, 0, FLD_HIDDEN},    {"JUNG_KG_OLD", "정사(kg)_OLD", "F", 10, 8, 2, FLD_HIDDEN},
        {"YARN_BOX_OLD", "잔사(BOX)_OLD", "F", 8, 8, 0, FLD_HIDDEN},    {"YARN_KG_OLD", "잔사(kg)_OLD", "F", 10, 8, 2, FLD_HIDDEN},
        {"PO_NO", "STYLE NO", "C", 19, 50, 0, FLD_KEY | FLD_HIDDEN},
    };
    for (const Column& c : list)
        sbSS_AddColumn(columns_, *SS, QString::fromUtf8(c.expr), QString::fromUtf8(c.header), QString::fromUtf8(c.kind), {}, c.width,
                       c.length, c.decimals, c.flags, n);
    SS->setMaxCols(kLast);
    sbSSClear(*SS, 0, 1, 1);
    for (int c : {6, 8, 10, 12, 14, 15}) sbSSColLock(*SS, c);
    OPTHAE->setValue(true);
    optYARN_FABRIC[0]->setValue(true);
    optSMP_GUBUN[0]->setValue(true);
    // Hidden directly, because the Option_Click call below is made for OPTHAE and leaves the
    // visibility of the grids alone. It must come first, as Option_Click then picks the grid to
    // focus.
    SS1->hide();
    Option_Click(OPTHAE);
    Data_Insert();
}

void KNTI0226::Form_Activate()
{
    if (gfrmMain) data::sbStatusLine(fnScreenShownText(Caption(), QStringLiteral(" 화면입니다!")));
    sbForm_Activate();
}

// Lays the screen out in twips: a condition panel of fixed height, and a grid panel that takes the
// rest.
void KNTI0226::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const int w = controls::pixelsToTwips(width()), h = controls::pixelsToTwips(height());
    QWidget* conditions = DATNOWDATE->parentWidget();
    QWidget* grids = SS->parentWidget();
    controls::setTwips(conditions, 45, 45, w - 90, 900);
    // The lower limits keep sizes positive in a tiny window. With w = 12000 and h = 9000, top is
    // 990 and gh is 7920, which gives a grid of 11730 by 7290.
    const int top = 45 + 900 + 45, gh = std::max(900, h - top - 90);
    controls::setTwips(grids, 45, top, w - 90, gh);
    const int sw = std::max(300, w - 90 - 180), sh = std::max(300, gh - 630);
    controls::setTwips(SS, 90, 90, sw, sh);
    controls::setTwips(SS1, 90, 90, sw, sh);
    // The four totals are right-aligned under the grid in steps of 1500. For a grid width of 11730
    // they start at 5820, 7320, 8820 and 10320, and the last ends at 11800, just inside the grid's
    // edge at 11820.
    int x = 90 + sw - 4 * 1500;
    for (cFloat* b : {TXTJ_BOX, TXTJ_KG, TXTY_BOX, TXTY_KG}) {
        controls::setTwips(b, x, 90 + sh + 60, 1480, 330);
        x += 1500;
    }
    sbSSFitColWidth(*SS);
}

// Locks or opens the conditions. TXTLOT_NO is not in the list, so the lot number stays editable
// while rows are shown and another lot can be queried under the same conditions.
void KNTI0226::sbConditions_Enable(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{DATNOWDATE, txtCust_NAME, CBOFT_NAME, TXTSUB_NAME, optYARN_FABRIC[0],
                                                      optYARN_FABRIC[1], OPTHAE, OPTSUB, optSMP_GUBUN[0], optSMP_GUBUN[1]})
        w->setEnabled(enabled);
}

// Returns the screen to a fresh start: empty partners and grids, zero totals, open conditions. The
// option buttons keep their setting. Because Mode becomes 추가, Data_Save does nothing until a query
// has run.
void KNTI0226::Data_Insert()
{
    // Counts typed and not saved are the floor's work of a round: asked about before they go.
    if (!fnConfirmUnsaved()) return;
    // Codes and names are emptied together, since a code left behind in a hidden box would still
    // filter the next query.
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSUB_CODE, TXTSUB_NAME, TXTLOT_NO}) b->setText({});
    sbSSClear(*SS, 0, SS->MaxRows(), 1);
    sbSSClear(*SS1, 0, SS1->MaxRows(), 1);
    Mode = QStringLiteral("추가");
    CBOFT_CODE->setListIndex(-1);
    CBOFT_NAME->setListIndex(-1);
    sbConditions_Enable(true);
    DATNOWDATE->setText(data::fnDatabaseTodayText());
    for (cFloat* b : {TXTJ_BOX, TXTJ_KG, TXTY_BOX, TXTY_KG}) b->setText(QStringLiteral("0"));
}

// The input is checked before the question about unsaved counts, so a query that would be refused
// anyway never puts typed work at stake.
void KNTI0226::Data_Query()
{
    if (!fnCheckQueryInput()) return;
    if (!fnConfirmUnsaved()) return;
    fnDataSSQuery();
    Mode = QStringLiteral("조회");
}

// Stops at the first failing condition with its own message. In-house stock needs a factory or a
// lot number, so a lot alone is enough; subcontracted stock needs the subcontractor code even when
// a lot is given. The customer is optional.
bool KNTI0226::fnCheckQueryInput()
{
    // A date not whole or not real is refused alike.
    if (!fnIsValidDate(DATNOWDATE->Text().trimmed())) {
        platform::sbInfoBox(production::fnFloorStockDateMessage(), QStringLiteral("등록일자 누락"));
        return false;
    }
    if (OPTHAE->Value() && CBOFT_CODE->Text().trimmed().isEmpty() && TXTLOT_NO->Text().trimmed().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("생산과 또는 LOT_NO를 입력하십시오.     "), QStringLiteral("생산과, LOT_NO 누락"));
        return false;
    }
    if (OPTSUB->Value() && TXTSUB_CODE->Text().trimmed().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("외주처를 입력하십시오.     "), QStringLiteral("외주처 누락"));
        return false;
    }
    return true;
}

// Runs the query and shows its rows. Data_Save calls this directly, without passing through
// Data_Query, which is why the input is checked here again.
void KNTI0226::fnDataSSQuery()
{
    sbSSCellColor(*SS, 0, 0, 255, 255, 255);
    if (!fnCheckQueryInput()) return;
    sbMousePointer_Wait();
    const bool yarn = optYARN_FABRIC[0]->Value();
    // The procedure takes these by position, so their order is part of the call. The three choices
    // travel as "1" or "2": yarn or fabric, in-house or subcontracted, main work or sample.
    const QStringList values{DATNOWDATE->Text().trimmed(),
                             TxtCust_CODE->Text().trimmed(),
                             CBOFT_CODE->Text().trimmed(),
                             TXTSUB_CODE->Text().trimmed(),
                             yarn ? QStringLiteral("1") : QStringLiteral("2"),
                             OPTHAE->Value() ? QStringLiteral("1") : QStringLiteral("2"),
                             optSMP_GUBUN[0]->Value() ? QStringLiteral("1") : QStringLiteral("2"),
                             TXTLOT_NO->Text().trimmed()};
    QStringList quoted;
    for (const QString& v : values) quoted << fnSqlStr(v);
    // On failure the grid keeps the rows it had. The pointer is restored first, so the error box
    // does not appear under the hourglass.
    if (!mDb->OpenResult(QStringLiteral("EXEC KNTI0226_DAY_1 ") + quoted.join(QStringLiteral(", ")))) {
        sbMousePointer_Default();
        sbErrorBox(mDb->ErrorText());
        return;
    }
    sSpread* grid = yarn ? SS : SS1;
    // With no rows the grid is emptied and the conditions are not locked, so after a reset the
    // operator can change them and ask again.
    if (mDb->EOF()) {
        sbSSClear(*grid, 0, grid->MaxRows(), 1);
    } else {
        // Painting is held back while the rows go in, then switched on again before the colouring.
        grid->setReDraw(false);
        if (yarn) {
            sbSS_FillFromResult(*mDb, *SS, columns_);
        } else {
            // SS1 has no column list in Form_Load: its width follows the number of fields
            // returned, while other code addresses its columns by fixed numbers such as 14, 15, 17
            // and 18.
            SS1->setMaxCols(mDb->FieldCount());
            sbSS_FillFromResult(*mDb, *SS1, fabricColumns_);
        }
        grid->setReDraw(true);
        // The slots follow the total boxes: regular boxes and kg, then remaining boxes and kg.
        // Yarn fills all four from columns 16 to 19; fabric fills only the last two.
        double sums[4] = {0, 0, 0, 0};
        QString band;
        int colour = 0;
        for (int r = 1; r <= grid->MaxRows(); ++r) {
            if (yarn) {
                for (int i = 0; i < 4; ++i) sums[i] += cellNumber(*SS, kJungBox + i, r);
                // A new shade starts when the style differs from the row above. Styles A, A, B, C
                // give green 192 for both A rows, 128 for B and 192 again for C. Only neighbouring
                // rows are compared, so a style that returns further down starts another band.
                const QString style = SS->GetText(6, r).trimmed();
                if (style != band) {
                    // Each band paints down to the last row; the next band paints over it.
                    const int green = colour++ % 2 == 0 ? 192 : 128;
                    for (int rr = r; rr <= SS->MaxRows(); ++rr)
                        for (int c = 2; c <= SS->MaxCols(); ++c) sbSSCellColor(*SS, c, rr, 255, 255, green);
                    band = style;
                }
            } else {
                sums[2] += cellNumber(*SS1, 17, r);
                sums[3] += cellNumber(*SS1, 18, r);
            }
        }
        if (yarn) {
            TXTJ_BOX->setText(plain(sums[0]));
            TXTJ_KG->setText(plain(sums[1]));
        }
        TXTY_BOX->setText(plain(sums[2]));
        TXTY_KG->setText(plain(sums[3]));
        // Locked while rows are shown, so the conditions keep matching them; the save also sends
        // the place, factory and subcontractor from these boxes. Data_Insert opens them again.
        sbConditions_Enable(false);
        grid->setFocus();
    }
    mDb->MClose();
    sbMousePointer_Default();
}

// Any changed option makes the shown rows stale, so both grids and the totals are cleared and Mode
// falls back to 추가. No question about unsaved counts is needed, because the buttons are disabled
// once a query has shown rows. The focus test uses isVisibleTo, which also works during Form_Load,
// before the window itself is visible.
void KNTI0226::Option_Click(QObject* button)
{
    const bool yarn = optYARN_FABRIC[0]->Value();
    // Fabric has no regular-yarn totals, so those two boxes are shown with the yarn grid only.
    if (button == optYARN_FABRIC[0] || button == optYARN_FABRIC[1]) {
        SS->setVisible(yarn);
        SS1->setVisible(!yarn);
        TXTJ_BOX->setVisible(yarn);
        TXTJ_KG->setVisible(yarn);
    }
    sbSSClear(*SS, 0, SS->MaxRows(), 1);
    sbSSClear(*SS1, 0, SS1->MaxRows(), 1);
    for (cFloat* b : {TXTJ_BOX, TXTJ_KG, TXTY_BOX, TXTY_KG}) b->setText(QStringLiteral("0"));
    Mode = QStringLiteral("추가");
    if (button == OPTHAE || button == OPTSUB) {
        const bool own = OPTHAE->Value();
        lTitle20->setText(own ? QStringLiteral("생  산  과") : QStringLiteral("외주처명"));
        CBOFT_NAME->setVisible(own);
        TXTSUB_NAME->setVisible(!own);
    }
    (SS->isVisibleTo(this) ? static_cast<QWidget*>(SS) : SS1)->setFocus();
}

// Marks the row for saving and recomputes the total of the edited column. It acts only on the four
// count columns, and only when cell (1, 1) holds text, the sign that the grid has data.
void KNTI0226::SS_KeyUp(int&, int)
{
    const int row = SS->ActiveRow(), col = SS->ActiveCol();
    if (row < 1 || SS->GetText(1, 1).trimmed().isEmpty() || col < kJungBox || col > kYarnKg) return;
    SS->SetText(0, row, SS->GetText(kGubun, row).trimmed() == QLatin1String("I") ? QStringLiteral("I") : QStringLiteral("U"));
    double sum = 0;
    // Summed afresh over the whole column instead of adjusted by a difference, so repeated keys
    // cannot make the total drift. Column 17 goes to boxes[1], TXTJ_KG.
    for (int r = 1; r <= SS->MaxRows(); ++r) sum += cellNumber(*SS, col, r);
    cFloat* boxes[] = {TXTJ_BOX, TXTJ_KG, TXTY_BOX, TXTY_KG};
    boxes[col - kJungBox]->setText(plain(sum));
}

void KNTI0226::SS1_KeyUp(int&, int)
{
    const int row = SS1->ActiveRow(), col = SS1->ActiveCol();
    if (row < 1 || SS1->GetText(1, 1).trimmed().isEmpty() || col < 13 || col > 18) return;
    SS1->SetText(0, row, SS1->GetText(19, row).trimmed() == QLatin1String("I") ? QStringLiteral("I") : QStringLiteral("U"));
    if (col != 17 && col != 18) return;
    double sum = 0;
    for (int r = 1; r <= SS1->MaxRows(); ++r) sum += cellNumber(*SS1, col, r);
    (col == 17 ? TXTY_BOX : TXTY_KG)->setText(plain(sum));
}

// Enter in column 15 resolves the typed spinner name to its code in column 14. Only a result of 1
// is accepted as it stands; an empty name or any other result opens the finder.
void KNTI0226::SS1_KeyDown(int& keyCode, int)
{
    const int row = SS1->ActiveRow();
    if (keyCode != vbKeyReturn || SS1->ActiveCol() != 15 || row < 1) return;
    const QString filter = QStringLiteral(" (IPGO_COM = 'Y' OR PASS_COM = 'Y') AND TRANS_GUBUN = 'Y' ");
    const int found = SS1->GetText(15, row).trimmed().isEmpty()
        ? 0
        : fnSSCodeToName(*SS1, 14, 15, row, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 2, filter);
    if (found == 1) return;
    // Both cells are emptied before the finder opens, so an old code cannot pass for a choice. If
    // column 14 is still empty afterwards, the name is removed too: a name never stays without its
    // code.
    SS1->SetText(14, row, {});
    SS1->SetText(15, row, {});
    fnCodeFind_Dic(*SS1, QStringLiteral("방직처 검색"), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), filter,
                   QStringLiteral("A"), 14, row, QStringLiteral("방직처 코드"), 10, QStringLiteral("방직처명"), 20, 15, true,
                   QStringLiteral("E"), QStringLiteral("N"), 0);
    if (SS1->GetText(14, row).trimmed().isEmpty()) SS1->SetText(15, row, {});
}

// Sorts on a header click, alternating between orders 1 and 2. One toggle serves all columns, so
// clicking a different column continues the alternation instead of starting over.
void KNTI0226::SS_Click(int col, int row)
{
    if (row != 0 && row != -999) return;
    sortToggle_ = sortToggle_ == 0 ? 1 : 0;
    SS->SortByColumn(col, sortToggle_ == 0 ? 1 : 2, 0);
}

// Resolves a partner name to its hidden code. It returns true only when a typed name found no
// partner and the box was emptied; the Enter handler then cancels the key. With finderOnly it
// opens the finder unconditionally and returns false.
bool KNTI0226::sbPartnerLookup(bool subcontractor, bool finderOnly)
{
    cText* code = subcontractor ? TXTSUB_CODE : TxtCust_CODE;
    cText* name = subcontractor ? TXTSUB_NAME : txtCust_NAME;
    const QString filter = subcontractor ? QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'")
                                         : QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    auto find = [&](const QString& condition) {
        fnCodeFind(subcontractor ? QStringLiteral("외주처 찾기 ") : QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"),
                   QStringLiteral("CODE"), QStringLiteral("SNAME"), condition, QStringLiteral("A"), code,
                   subcontractor ? QStringLiteral("외주처코드") : QStringLiteral("거래처코드"), 10,
                   subcontractor ? QStringLiteral("외주처명") : QStringLiteral("거래처명"), 27, name, true, QStringLiteral("E"),
                   QStringLiteral("N"), 0);
    };
    if (finderOnly) {
        find(filter);
        return false;
    }
    const QString typed = name->Text().trimmed();
    // An emptied name also drops its code, otherwise the query would go on filtering by a partner
    // no longer shown.
    if (typed.isEmpty()) {
        code->setText({});
        return false;
    }
    fnCodeToName(*code, *name, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 2, filter, true);
    // With no code found, the finder opens narrowed to names that begin with the typed text, in
    // addition to the usual filter. Whether the code box is filled afterwards decides success.
    if (code->Text().trimmed().isEmpty())
        find(filter + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'"));
    if (!code->Text().trimmed().isEmpty()) return false;
    name->setText({});
    name->setFocus();
    return true;
}

// Gathers the marked rows of the yarn grid, checks their dates, writes them and reloads. It does
// nothing unless a query has set Mode.
void KNTI0226::Data_Save()
{
    if (Mode != QStringLiteral("조회")) return;
    // Brings a count still being typed into its cell before the cells are read.
    SS->commitEditors();
    production::FloorStockResult done;
    if (optYARN_FABRIC[0]->Value()) {
        std::vector<production::FloorStockRow> rows;
        for (int r = 1; r <= SS->MaxRows(); ++r) {
            auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
            const QString state = t(0);
            if (state != QLatin1String("I") && state != QLatin1String("U")) continue;
            // The order follows the fields of FloorStockRow, not the grid: PO_NO (25) comes right
            // after the factory code, and the maker (13) precedes the lot (12). The four new
            // counts are followed by their four _OLD values.
            rows.push_back({r, state, t(1), t(2), t(4), t(25), t(7), t(9), t(11), t(13), t(12), t(15), t(16), t(17), t(18), t(19),
                            t(21), t(22), t(23), t(24)});
        }
        // The count dates' window is asked before the hourglass, so its refusal is read under the
        // normal pointer; a date that is no date is left to the writer's own refusal.
        QStringList dates;
        bool allDates = true;
        // Collects each date once, so three rows over two dates ask about the window twice, not
        // three times. A single invalid date skips the whole check below, and the save is told so
        // through !allDates.
        for (const production::FloorStockRow& r : rows) {
            if (!fnIsValidDate(r.stdDate)) allDates = false;
            if (!dates.contains(r.stdDate)) dates << r.stdDate;
        }
        if (allDates)
            for (const QString& date : dates)
                if (!fnCheckDateWindow(date, 1, 1, gsMsgSaveWord())) return;
        QString error;
        // Held in an optional so that the hourglass can be ended by reset() before a message box
        // opens, not at the end of the scope.
        std::optional<data::WaitCursor> wait(std::in_place);
        const bool saved = production::fnSaveFloorStock(*mDb,
                                                        {OPTSUB->Value(), CBOFT_CODE->Text().trimmed(),
                                                         TXTSUB_CODE->Text().trimmed(), !allDates},
                                                        rows, gsUserCode.trimmed(), &done, &error);
        wait.reset();
        if (!saved) {
            // An empty reason: the date window showed its own message.
            if (!error.isEmpty()) platform::Dialogs::current().msgBox(error, platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
            return;
        }
    }
    // An empty summary means nothing was written; the screen then stays as it is, without a
    // reload.
    const QString summary = production::fnFloorStockSummary(done);
    if (summary.isEmpty()) return platform::sbInfoBox(QStringLiteral("저장할 내용이 없습니다.     "), gsMsgSavedTitle());
    // Done before the reload, because fnDataSSQuery can return early on a database error and leave
    // these already saved rows on the screen. The reload also fetches the _OLD values that the
    // next save will send.
    SS->markEditsSaved();
    platform::sbInfoBox(summary, gsMsgSavedTitle());
    fnDataSSQuery();
}
