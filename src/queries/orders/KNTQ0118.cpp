/*
 * Lists a customer's style orders for a period and, from a click on an order, the yarn and fabric
 * movements behind it, in five linked grids. fnDataSSQuery fills the order list SS01 and remembers
 * the period and last record's keys in the ms members. SS01_Click refreshes those keys from the
 * active row and runs two chains: SS02_SET then SS03_SET for yarn, SS04_SET then SS05_SET for
 * fabric. The detail statements combine the condition boxes as they stand with the remembered
 * keys. SS02 to SS05 are filled through fnDetailFill. The constructor wires lookups whose handlers
 * clear one another's boxes, so its order matters.
 */
#include "queries/orders/KNTQ0118.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>

#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/dates.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/number_text.h"
#include "gridtools/subtotals.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "queries/common/conditions.h"
#include "gridtools/grid_heads.h"

namespace queries {

// Works in twips and places frames in dependency order, since each top or left is read from a
// frame already set. Indexes 1 and 2 stack on the left, 3 and 4 on the right. For 15225 by 10000,
// a is 15000: frame 0 is 4000 high at top 45, frames 1 and 3 are 7500 wide and 2000 high at top
// 4090, frames 2 and 4 start at 6135 and get the remaining 3775.
StyleHistoryLayout fnStyleHistoryLayout(int width, int height)
{
    constexpr int kLeft = 45, kTop = 45, kGridLeft = 60, kGridTop = 240;
    const int a = width - 225;
    StyleHistoryLayout l;
    auto& f = l.frames;
    auto& g = l.grids;
    // Grid positions are relative to their frame. The height gives up 240 for the caption above
    // and 90 below, so a frame 4000 high holds a grid of 3670. It reads f[i], so each frame must
    // be complete before its grid is computed.
    const auto grid = [&](int i, int margin) { g[i] = {kGridLeft, kGridTop, f[i].width - margin, f[i].height - kGridTop - 90}; };
    f[0] = {kLeft, kTop, a, int(height * 0.4)};
    grid(0, 135);
    f[1] = {kLeft, f[0].top + f[0].height + 45, a / 2, int(height * 0.2)};
    grid(1, 160);
    f[3] = {a / 2 + 100, f[1].top, a / 2, f[1].height};
    grid(3, 160);
    f[2] = {kLeft, f[1].top + f[1].height + 45, f[1].width, 0};
    // The last row takes what is left, so rounding in the 40% and 20% heights ends up here. In a
    // very low panel this goes negative; resizeEvent skips such rectangles.
    f[2].height = height - f[2].top - 90;
    grid(2, 160);
    f[4] = {f[3].left, f[2].top, f[3].width, f[2].height};
    grid(4, 160);
    return l;
}

} // namespace queries

namespace {

using queries::StyleHistoryConditions;

// A grid's heads from its one declaration (queries::fnStyleHistoryGrid).
std::vector<gridtools::GridHead> historyHeads(int grid)
{
    std::vector<gridtools::GridHead> heads;
    for (const queries::StyleHistoryColumn& c : queries::fnStyleHistoryGrid(grid)) heads.push_back({c.caption, c.width});
    return heads;
}

QString trimmed(const controls::LineBox* b) { return b->Text().trimmed(); }

// A figure of a data row in its column's pattern; a text that is no number stays as it is.
void formatRow(QStringList& fields, int grid)
{
    const std::vector<queries::StyleHistoryColumn>& columns = queries::fnStyleHistoryGrid(grid);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // A column without a pattern is text and is left untouched, so a code made of digits keeps
        // its leading zeros.
        if (!columns[c].pattern) continue;
        QString& f = fields[qsizetype(c)];
        bool ok = false;
        // Thousands separators are removed from a copy before parsing: "1,250.5" is read as
        // 1250.5. An empty text fails to parse and so stays empty instead of turning into a zero.
        const double v = QString(f).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
        if (ok) f = fnFormatPattern(v, QString::fromLatin1(columns[c].pattern));
    }
}

// Starting from MK_MSTYLE limits the finder to representative styles; a left join adds the style
// number from MK_JSTYLE where the PO and customer match.
const QString kRepFindTable = QStringLiteral("MK_MSTYLE AS A LEFT JOIN MK_JSTYLE AS B ON B.PO_NO=A.MPO_NO AND B.COM_CODE = A.COM_CODE ");
const QString kRepEnterTable =
    QStringLiteral("MK_MSTYLE AS A FULL OUTER JOIN MK_JSTYLE AS B ON B.PO_NO = A.MPO_NO AND B.COM_CODE = A.COM_CODE ");

} // namespace

KNTQ0118::KNTQ0118()
    : QueryFrame(QStringLiteral("KNTQ0118"), QStringLiteral("스타일 입출고 내역"), [this] {
          queries::QueryFrameShape s = queries::fnQueryFrameSettings(QStringLiteral("KNTQ0118"));
          // The handler uses the grid pointers that the constructor body assigns further down, so
          // it may run only once construction is finished; here it is merely stored.
          s.onActivate = [this] { sbFitGrids(); };
          return s;
      }())
{
    // The shown boxes in tab order, then the hidden ones.
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    txtCust_NAME = conditionText("txtCust_NAME");
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    CHK_UNION = new CheckBox(xPanel1);
    CHK_UNION->setObjectName(QStringLiteral("CHK_UNION"));
    CHK_UNION->setCaption(QStringLiteral("대표"));
    TXTMSTYLE_NO90 = conditionText("TXTMSTYLE_NO90");
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    txtDIV_NAME = conditionText("txtDIV_NAME");
    TxtTeam_NAME = conditionText("TxtTeam_NAME");
    cboTG_Gubun1 = conditionCombo("cboTG_Gubun1");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    txtDIV_CODE = conditionText("txtDIV_CODE", true);
    TXTMSTYLE_NO901 = conditionText("TXTMSTYLE_NO901", true);
    TXTSTYLE_NO901 = conditionText("TXTSTYLE_NO901", true);
    TxtTeam_CODE = conditionText("TxtTeam_CODE", true);
    cboTG_Gubun = conditionCombo("cboTG_Gubun", false, true);
    for (cText* b : {txtCust_NAME, TXTMSTYLE_NO90, TXTBUY_NAME, txtDIV_NAME, TxtTeam_NAME}) b->setIsdicbtn(true);
    // Shares its place in the form with TXTSTYLE_NO; CHK_UNION_Click shows one of the two and
    // hides the other.
    TXTMSTYLE_NO90->hide();

    auto* form = new QGridLayout(xPanel1);
    form->setContentsMargins(12, 8, 12, 8);
    auto* style = new QWidget(xPanel1);
    auto* styleRow = new QHBoxLayout(style);
    styleRow->setContentsMargins(0, 0, 0, 0);
    styleRow->addWidget(TXTSTYLE_NO, 1);
    styleRow->addWidget(TXTMSTYLE_NO90, 1);
    styleRow->addWidget(CHK_UNION);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), fnPeriodBox(cFromDate, cToDate));
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    lTitle3 = controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), style);
    controls::sbFormRow(form, 1, 0, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("거래처담당자"), txtDIV_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("영업팀"), TxtTeam_NAME);
    controls::sbFormRow(form, 1, 3, QStringLiteral("원단분류"), cboTG_Gubun1);
    // The hidden boxes share one cell. They hold the codes behind the shown names, and
    // fnConditions reads most of its filter values from them.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TXTBUY_CODE, txtDIV_CODE, TXTMSTYLE_NO901, TXTSTYLE_NO901,
                                                       TxtTeam_CODE, cboTG_Gubun})
        form->addWidget(w, 2, 0);
    const QWidget* order[] = {cFromDate, cToDate, txtCust_NAME, TXTSTYLE_NO, CHK_UNION, TXTMSTYLE_NO90,
                              TXTBUY_NAME, txtDIV_NAME, TxtTeam_NAME, cboTG_Gubun1};
    // setTabOrder links two widgets at a time, so the chain has to be built from the front, each
    // box following the one before it.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    // The five captioned grids; the frame's grid is the order list.
    const char* captions[] = {"1. 오더정보", "2. 원사정보", "3. 원사세부정보", "4. 원단정보", "5. 원단세부정보"};
    for (int i = 0; i < 5; ++i) {
        frames[i] = new Frame(xPanel2);
        frames[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        frames[i]->setCaption(QString::fromUtf8(captions[i]));
    }
    SS01 = SS;
    // The grid made by the base frame is moved into the first frame rather than replaced, so SS
    // and SS01 stay one object. The other four are created directly in their frames, which own
    // them as Qt parents.
    SS01->setParent(frames[0]);
    SS01->setObjectName(QStringLiteral("SS01"));
    SS02 = new fpSpread(frames[1]);
    SS03 = new fpSpread(frames[2]);
    SS04 = new fpSpread(frames[3]);
    SS05 = new fpSpread(frames[4]);
    SS02->setObjectName(QStringLiteral("SS02"));
    SS03->setObjectName(QStringLiteral("SS03"));
    SS04->setObjectName(QStringLiteral("SS04"));
    SS05->setObjectName(QStringLiteral("SS05"));
    const std::array<fpSpread*, 5> grids = {SS01, SS02, SS03, SS04, SS05};
    // Grids are numbered from 1 in fnStyleHistoryGrid but from 0 in this array, hence the + 1.
    for (std::size_t g = 0; g < grids.size(); ++g) gridtools::sbGridHeads(*grids[g], historyHeads(int(g) + 1));
    // Two header rows over the order list: "원사" over 15 to 17, "편직" over 18 to 21, the last
    // column's caption below only.
    SS01->setColHeaderRows(2);
    for (int c = 1; c <= SS01->MaxCols(); ++c) {
        // The caption must be read before the upper header cell is overwritten. Column 16, for
        // example, first has its caption copied to the lower row, then gets "원사" above it; columns
        // 1 to 14 are spanned over both rows and show one cell.
        const QString lower = SS01->GetText(c, ss::SpreadHeader);
        SS01->SetText(c, ss::SpreadHeader + 1, lower);
        if (c >= 15 && c <= 21) SS01->SetText(c, ss::SpreadHeader, c <= 17 ? QStringLiteral("원사") : QStringLiteral("편직"));
        else if (c == 22) SS01->SetText(c, ss::SpreadHeader, {});
        if (c <= 14) SS01->AddCellSpan(c, ss::SpreadHeader, 1, 2);
    }
    SS01->AddCellSpan(15, ss::SpreadHeader, 3, 1);
    SS01->AddCellSpan(18, ss::SpreadHeader, 4, 1);
    // The customer merged, each inner key within the one to its left.
    SS01->Col = 5;
    SS01->setColMerge(ss::MergeAlways);
    for (int c = 6; c <= 12; ++c) {
        SS01->Col = c;
        SS01->setColMerge(ss::MergeRestricted);
    }
    for (std::size_t g = 0; g < grids.size(); ++g) {
        for (int c = 1; c <= grids[g]->MaxCols(); ++c) sbSSColLock(*grids[g], c, std::nullopt);
        // The number columns, whose texts the fill writes in their patterns, to the right.
        const std::vector<queries::StyleHistoryColumn>& columns = queries::fnStyleHistoryGrid(int(g) + 1);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].pattern) continue;
            grids[g]->Col = int(c) + 1;
            // Row -1 addresses the whole column, so the alignment also holds for rows a later fill
            // adds.
            grids[g]->Row = -1;
            grids[g]->setTypeHAlign(ss::HAlignRight);
        }
        grids[g]->setMaxRows(1);
    }

    SS01->Click = [this](int col, int row) { SS01_Click(col, row); };
    SS02->Click = [this](int, int row) { SS03_SET(row); };
    SS04->Click = [this](int, int row) { SS05_SET(row); };

    // Lookups.
    customer = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    customer.codeWidth = 10;
    customer.narrowCodeWidth = 9; // the finder Enter opens on a name found nowhere
    // F9 and the find button set the finder's search box for digits, Enter's for letters.
    customer.inputMode = QStringLiteral("N");
    customer.narrowInputMode = QStringLiteral("E");
    // A style, buyer or contact picked under the previous customer must not stay as a condition
    // for the new one.
    customer.afterFind = [this] { sbClearDependents(); };
    sbNameLookup(customer);
    // Any key in the customer box, and leaving it, clear the style, buyer and contact.
    const controls::KeyHandler customerKey = txtCust_NAME->KeyDown;
    // The handler already on the box is kept and run first, then the clearing follows. Assigning a
    // new handler without calling the saved one would lose the lookup keys, so this wrapping has
    // to come after sbNameLookup.
    txtCust_NAME->KeyDown = [this, customerKey](int& key, int shift) {
        if (customerKey) customerKey(key, shift);
        sbClearDependents();
    };
    const std::function<void()> customerLeft = txtCust_NAME->LostFocus;
    txtCust_NAME->LostFocus = [this, customerLeft] {
        if (customerLeft) customerLeft();
        sbClearDependents();
    };
    buyer = queries::fnBuyerLookup(TXTBUY_CODE, TXTBUY_NAME, 10);
    // F9 and the find button: digits, the buyers by their code; Enter's: letters, by their name.
    buyer.inputMode = QStringLiteral("N");
    buyer.searchField = QStringLiteral("C");
    buyer.narrowInputMode = QStringLiteral("E");
    buyer.narrowSearchField = QStringLiteral("N");
    sbNameLookup(buyer);
    team = {.code = TxtTeam_CODE,
            .name = TxtTeam_NAME,
            .table = QStringLiteral("THU02"),
            .codeCol = QStringLiteral("TEAM_CODE"),
            .nameCol = QStringLiteral("TEAM_NAME"),
            .title = QStringLiteral("영업팀 찾기 "),
            .condition = [] { return QStringLiteral(" buseo_level = '3' AND TEAM_CODE LIKE '202%' "); },
            .codeHeader = QStringLiteral("영업팀코드"),
            .nameHeader = QStringLiteral("영업팀명"),
            .codeWidth = 9,
            .nameWidth = 27};
    sbNameLookup(team);
    queries::sbContactLookup({txtDIV_CODE, txtDIV_NAME, TxtCust_CODE,
                              [this] { return QStringLiteral(" COM_CODE = ") + fnSqlStr(trimmed(TxtCust_CODE)) + QStringLiteral(" "); },
                              QStringLiteral("MK_JSTYLE"), QStringLiteral("CUST_EMP")});
    // A contact neither found nor chosen leaves both boxes empty.
    const auto contactCleared = [this] {
        // A typed contact that got no code would look like a filter while the query, which reads
        // the code, ignores it. Without a customer code the text is left as typed.
        if (!trimmed(TxtCust_CODE).isEmpty() && trimmed(txtDIV_CODE).isEmpty()) txtDIV_NAME->setText({});
    };
    const controls::KeyHandler contactKey = txtDIV_NAME->KeyDown;
    txtDIV_NAME->KeyDown = [contactKey, contactCleared](int& key, int shift) {
        // The key is passed by reference and the wrapped handler may change it, so whether it was
        // Enter is noted beforehand.
        const bool enter = key == vbKeyReturn;
        if (contactKey) contactKey(key, shift);
        if (enter) contactCleared();
    };
    const std::function<void()> contactLeft = txtDIV_NAME->LostFocus;
    txtDIV_NAME->LostFocus = [contactLeft, contactCleared] {
        if (contactLeft) contactLeft();
        contactCleared();
    };
    TXTMSTYLE_NO90->FindRequest = [this] { sbRepresentativeFind(); };
    TXTMSTYLE_NO90->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            sbRepresentativeFind();
        } else if (key == vbKeyReturn) {
            sbRepresentativeEnter();
        }
    };
    TXTMSTYLE_NO90->LostFocus = [this] {
        if (!trimmed(TxtCust_CODE).isEmpty()) sbRepresentativePo();
    };
    // Keeps a copy of the representative PO in TXTMSTYLE_NO901. sbRepresentativeEnter tests that
    // copy to see whether its lookup found anything, while fnConditions reads TXTSTYLE_NO901
    // itself.
    TXTSTYLE_NO901->Change = [this] { TXTMSTYLE_NO901->setText(TXTSTYLE_NO901->Text()); };
    // A representative style edited names another or none: F2 from the box must not read the one found before.
    sbNameEmptiesCode(TXTMSTYLE_NO90, TXTSTYLE_NO901);
    CHK_UNION->Click = [this] { CHK_UNION_Click(); };
    queries::sbComboPairFollows(cboTG_Gubun1, cboTG_Gubun, true);
}

// Empties the boxes whose values belong to one customer, names together with their codes so that
// no hidden code outlives its name. The customer, team and fabric group are kept. Runs after a
// customer is found, on a key in the customer box and on leaving it.
void KNTQ0118::sbClearDependents()
{
    for (cText* b : {TXTSTYLE_NO, TXTMSTYLE_NO90, TXTMSTYLE_NO901, TXTSTYLE_NO901, TXTBUY_NAME, TXTBUY_CODE, txtDIV_NAME, txtDIV_CODE})
        b->setText({});
}

// Derives the PO from the representative style shown and the customer code, and stores it in
// TXTSTYLE_NO901. An empty or blank style gives an empty PO without a lookup.
void KNTQ0118::sbRepresentativePo()
{
    const QString style = trimmed(TXTMSTYLE_NO90);
    TXTSTYLE_NO901->setText(style.isEmpty() ? QString() : fnGetPoNo(QStringLiteral("F"), TXTMSTYLE_NO90->Text(), TxtCust_CODE->Text()));
}

void KNTQ0118::sbRepresentativeFind()
{
    if (trimmed(TxtCust_CODE).isEmpty()) return;
    // Both finder columns are B.STYLE_NO, so the choice comes back as a style number.
    // sbRepresentativePo afterwards replaces it in TXTSTYLE_NO901 with the PO the query needs.
    fnCodeFind(QStringLiteral("대표 STYLE 찾기 "), kRepFindTable, QStringLiteral("B.STYLE_NO"), QStringLiteral("B.STYLE_NO"),
               QStringLiteral("A.COM_CODE = ") + fnSqlStr(trimmed(TxtCust_CODE)), QStringLiteral("A"), TXTMSTYLE_NO90,
               QStringLiteral("대표 STYLE"), 40, QStringLiteral("대표 STYLE"), 0, TXTSTYLE_NO901, true, QStringLiteral("E"),
               QStringLiteral("C"), 2);
    if (trimmed(TXTSTYLE_NO901).isEmpty()) TXTSTYLE_NO901->setText({});
    else sbRepresentativePo();
}

// Tries a direct match on the typed style first and opens the finder when that leaves no PO.
// Either way the PO is then derived again from the style shown, so box and code agree. Does
// nothing without a customer or a style.
void KNTQ0118::sbRepresentativeEnter()
{
    if (trimmed(TxtCust_CODE).isEmpty() || trimmed(TXTMSTYLE_NO90).isEmpty()) return;
    const QString customerCode = fnSqlStr(trimmed(TxtCust_CODE));
    fnCodeToName(*TXTSTYLE_NO901, *TXTMSTYLE_NO90, kRepEnterTable, QStringLiteral("ISNULL(A.MPO_NO, B.PO_NO)"), QStringLiteral("B.STYLE_NO"),
                 2, QStringLiteral("B.COM_CODE = ") + customerCode + QStringLiteral(" "));
    if (trimmed(TXTMSTYLE_NO901).isEmpty())
        fnCodeFind(QStringLiteral("대표 STYLE 찾기 "), kRepEnterTable, QStringLiteral("ISNULL(A.MPO_NO, B.PO_NO)"), QStringLiteral("B.STYLE_NO"),
                   QStringLiteral("A.COM_CODE = ") + customerCode, QStringLiteral("A"), TXTSTYLE_NO901,
                   QStringLiteral("대표 STYLE"), 0, QStringLiteral("대표 STYLE"), 27, TXTMSTYLE_NO90, true, QStringLiteral("E"),
                   QStringLiteral("N"), 2);
    sbRepresentativePo();
}

// Switches between an ordinary and a representative style. All four style boxes are emptied,
// because a value left in the box being hidden would still reach fnConditions.
void KNTQ0118::CHK_UNION_Click()
{
    for (cText* b : {TXTSTYLE_NO, TXTMSTYLE_NO90, TXTMSTYLE_NO901, TXTSTYLE_NO901}) b->setText({});
    const bool representative = CHK_UNION->Value() == 1;
    lTitle3->setCaption(representative ? QStringLiteral("대표 STYLE") : QStringLiteral("STYLE NO"));
    TXTSTYLE_NO->setVisible(!representative);
    TXTMSTYLE_NO90->setVisible(representative);
    if (representative) TXTMSTYLE_NO90->setFocus();
}

void KNTQ0118::sbCombo_Init()
{
    // The first SELECT adds "전체" with an empty code, so choosing it passes an empty tgCode to the
    // query.
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT '' AS TG_CODE, '전체' AS TG_NAME, '' AS SORT_SEQ \r\n UNION \r\n"
                                    "select rtrim(tg_code), rtrim(tg_name), SORT_SEQ from mk_textile_group order by SORT_SEQ, TG_CODE "));
    for (ComboBox* c : {cboTG_Gubun, cboTG_Gubun1}) c->setListIndex(-1);
}

// Going through 0 rows discards the old contents; setting 1 directly would keep the first row's
// texts. The grid ends with a single blank row.
void KNTQ0118::sbEmpty(fpSpread* grid)
{
    grid->setMaxRows(0);
    grid->setMaxRows(1);
}

// Restores the starting conditions and blanks the five grids. The team and fabric group boxes are
// not touched here.
void KNTQ0118::sbForm_Default()
{
    fnTrapped([this] {
        cFromDate->setText(data::fnDateText(platform::Clock::today()));
        cToDate->setText(data::fnDateText(platform::Clock::today()));
    });
    for (cText* b : {txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTMSTYLE_NO90}) b->setText({});
    if (CHK_UNION->Value() != 0) CHK_UNION->setValue(0); // its Click shows "STYLE NO" again
    for (cText* b : {TXTMSTYLE_NO901, TXTSTYLE_NO901, TXTBUY_NAME, TXTBUY_CODE, txtDIV_NAME, txtDIV_CODE}) b->setText({});
    for (fpSpread* g : {SS01, SS02, SS03, SS04, SS05}) sbEmpty(g);
}

// Reads the boxes as they are at the moment of the call, so a detail click sees conditions edited
// since the list was filled. The period is the exception: shownKeys carries the one the list was
// queried with.
StyleHistoryConditions KNTQ0118::fnConditions() const
{
    StyleHistoryConditions c;
    c.from = cFromDate->Text();
    c.to = cToDate->Text();
    c.comCode = TxtCust_CODE->Text();
    c.styleNo = TXTSTYLE_NO->Text();
    c.repPoNo = TXTSTYLE_NO901->Text();
    c.representative = CHK_UNION->Value() == 1;
    c.buyCode = TXTBUY_CODE->Text();
    c.divCode = txtDIV_CODE->Text();
    c.team = TxtTeam_CODE->Text();
    c.tgCode = cboTG_Gubun->Text();
    return c;
}

queries::StyleHistoryKeysShown KNTQ0118::shownKeys() const
{
    // The values are matched by position and are alike in type, so their order must follow the
    // fields of StyleHistoryKeysShown; a swap would still compile.
    return {msFromDate, msToDate, msComCode, msPoNo, msWsSerl, msDiv, msBuyCode};
}

void KNTQ0118::fnDataSSQuery()
{
    msFromDate = cFromDate->Text();
    msToDate = cToDate->Text();
    // Emptying comes before the query, so a failed or empty one does not leave rows of an earlier
    // period beside the new conditions.
    for (fpSpread* g : {SS01, SS02, SS03, SS04, SS05}) sbEmpty(g);
    StyleHistoryConditions c = fnConditions();
    c.from = msFromDate;
    c.to = msToDate;
    if (!fnOpenQuery(queries::fnStyleHistoryOrderCall(c))) return;
    db::DbSession& db = *session();
    std::vector<QStringList> rows;
    if (!db.EOF()) {
        db.MoveFirst();
        // A negative record count is raised to 0 first; cast to size_t, -1 would ask for an
        // enormous reservation.
        rows.reserve(std::size_t(std::max(0, db.RecordCount())));
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            for (int i = 0; i < SS01->MaxCols(); ++i) f << db.GData(i);
            rows.push_back(queries::fnStyleHistoryColumns(f));
        }
    }
    // The rows are already copied, and the result is closed before anything else, since the detail
    // queries open theirs through the same session.
    db.MClose();
    if (rows.empty()) return;
    // The members the details read, as the last record left them.
    const QStringList& last = rows.back();
    // Indexes count from 0, grid columns from 1: last[21] is column 22. msWsSerl is not set here;
    // SS01_Click supplies it.
    msComCode = last[0];
    msPoNo = last[1];
    msDiv = last[5];
    msBuyCode = last[21];
    const gridtools::SubtotalShape shape = queries::fnStyleHistorySubtotalShape();
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    // Patterns are applied after the subtotals are computed, so the sums come from the figures as
    // read and not from formatted texts. Level 0 marks the data rows.
    for (gridtools::SubtotalTableRow& r : table.rows)
        if (r.level == 0) formatRow(r.fields, 1);
    gridtools::sbSubtotalFill(*SS01, shape, table); // shown, not drawing, while it fills
}

// Runs one detail statement and fills grid 2, 3, 4 or 5. False means the statement could not be
// opened, and the grid then keeps its rows; a result without rows blanks the grid and still counts
// as true, so callers go on to the dependent grid.
bool KNTQ0118::fnDetailFill(int grid, const QString& statement)
{
    fpSpread* ss = grid == 2 ? SS02 : grid == 3 ? SS03 : grid == 4 ? SS04 : SS05;
    if (!fnOpenQuery(statement)) return false;
    db::DbSession& db = *session();
    const int fields = ss->MaxCols();
    std::vector<QStringList> rows;
    if (!db.EOF()) {
        db.MoveFirst();
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            for (int i = 0; i < fields; ++i) f << db.GData(i);
            rows.push_back(f);
        }
    }
    db.MClose();
    if (rows.empty()) {
        sbEmpty(ss);
        return true;
    }
    const gridtools::SubtotalShape shape = queries::fnStyleHistoryDetailShape(grid);
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    for (gridtools::SubtotalTableRow& r : table.rows)
        if (r.level == 0) formatRow(r.fields, grid);
    gridtools::sbSubtotalFill(*ss, shape, table);
    // Rows grow to fit wrapped text but do not shrink: a height of 12 with text needing 25 becomes
    // 25, with text needing 10 it stays 12.
    if (grid == 4)
        for (int r = 1; r <= ss->MaxRows(); ++r) ss->setRowHeight(r, std::max(ss->RowHeight(r), ss->MaxTextRowHeight(r)));
    // SS02_SET and SS04_SET read the active row right after the fill, so this makes the first row
    // the one whose details appear.
    ss->SetActiveCell(1, 1);
    return true;
}

void KNTQ0118::SS01_Click(int col, int row)
{
    Q_UNUSED(row); // the active row, as the grid holds it
    const int r = SS01->ActiveRow();
    QStringList columns;
    for (int c = 1; c <= SS01->MaxCols(); ++c) columns << SS01->GetText(c, r);
    // Starts from the remembered keys, so any key the click does not change keeps its value. The
    // dates are not copied back, which ties the details to the period of the list.
    queries::StyleHistoryKeysShown k = shownKeys();
    queries::sbStyleHistoryClickKeys(k, columns, SS01->ActiveCol());
    msComCode = k.comCode;
    msPoNo = k.poNo;
    msWsSerl = k.wsSerl;
    msDiv = k.div;
    msBuyCode = k.buyCode;
    // A statement that cannot be opened has shown its box: the fabric is not asked for as well.
    if (SS02_SET(col)) SS04_SET(col);
}

// The result reports the yarn statement alone; what happens while SS03 is filled does not stop
// SS01_Click from going on to the fabric.
bool KNTQ0118::SS02_SET(int col)
{
    if (!fnDetailFill(2, queries::fnStyleHistoryYarnCall(fnConditions(), shownKeys(), col))) return false;
    SS03_SET(SS02->ActiveRow());
    return true;
}

void KNTQ0118::SS03_SET(int row)
{
    QStringList columns;
    // A header click arrives with row 0 or below; no cells are read then and the column list stays
    // empty.
    if (row > 0)
        for (int c = 1; c <= SS02->MaxCols(); ++c) columns << SS02->GetText(c, row);
    if (!queries::fnStyleHistoryDetailRowAsks(row, columns)) {
        sbEmpty(SS03);
        return;
    }
    // value(2) is the third column of the yarn row; value() returns an empty string where the list
    // is too short, instead of failing.
    fnDetailFill(3, queries::fnStyleHistoryReceiptCall(fnConditions(), shownKeys(), columns.value(2)));
}

void KNTQ0118::SS04_SET(int col)
{
    if (!fnDetailFill(4, queries::fnStyleHistoryFabricCall(fnConditions(), shownKeys(), col))) return;
    SS05_SET(SS04->ActiveRow());
}

void KNTQ0118::SS05_SET(int row)
{
    QStringList columns;
    if (row > 0)
        for (int c = 1; c <= SS04->MaxCols(); ++c) columns << SS04->GetText(c, row);
    if (!queries::fnStyleHistoryDetailRowAsks(row, columns)) {
        sbEmpty(SS05);
        return;
    }
    // The lot statement is keyed by the fifth and sixth columns of the chosen fabric row.
    fnDetailFill(5, queries::fnStyleHistoryLotCall(fnConditions(), shownKeys(), columns.value(4), columns.value(5)));
}

void KNTQ0118::sbFitGrids()
{
    for (fpSpread* g : {SS01, SS02, SS03, SS04, SS05}) sbSSFitColWidth(*g);
}

void KNTQ0118::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, and xPanel2 is measured afterwards.
    QueryFrame::resizeEvent(event);
    const queries::StyleHistoryLayout l =
        queries::fnStyleHistoryLayout(controls::pixelsToTwips(xPanel2->width()), controls::pixelsToTwips(xPanel2->height()));
    const std::array<fpSpread*, 5> grids = {SS01, SS02, SS03, SS04, SS05};
    for (std::size_t i = 0; i < 5; ++i) {
        for (auto [w, r] : {std::pair<QWidget*, queries::TwipsRect>{frames[i], l.frames[i]}, {grids[i], l.grids[i]}})
            if (r.width >= 0 && r.height >= 0) controls::setTwips(w, r.left, r.top, r.width, r.height);
    }
}
