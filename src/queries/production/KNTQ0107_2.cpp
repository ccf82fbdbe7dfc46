#include "queries/production/KNTQ0107_2.h"

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/value.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "queries/common/conditions.h"
#include "queries/common/production_conditions.h"
#include "queries/production/production_log_fill.h"

namespace {

using queries::NavColumn;
constexpr int S = kNavKindStatic;
constexpr int E = kNavKindEdit;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap. The
// loop lengths show the two decimals their column keeps.
constexpr NavColumn kColumns[] = {
    {"NO", 4, S, 2, 0, false, true, false},
    {"COM_CODE", 3, S, 2, 2, true, true, false},
    {"거래처", 4, S, 2, 2, false, true, true},
    {"바이어", 8, S, 0, 2, false, true, true},
    {"STYLE NO", 8, S, 0, 2, false, true, true},
    {"원단명", 12, S, 0, 2, false, true, true},
    {"납기일", 3, S, 2, 2, false, true, true},
    {"NAME_NO", 3, S, 2, 2, true, true, false},
    {"콤보명", 6, S, 0, 2, false, true, true},
    {"오더량", 6, 132, 1, 2, false, true, false},
    {"LOT NO", 5, S, 0, 2, false, true, true},
    {"금일생산", 6, 132, 1, 0, false, true, false},
    {"생산누계", 6, 132, 1, 0, false, true, false},
    {"불량누계", 6, 132, 1, 0, false, true, false},
    {"생산잔량", 6, 132, 1, 0, false, true, false},
    {"루프장기준", 3, E, 1, 0, false, false, false},
    {"루프장F", 3, 132, 1, 0, false, false, false},
    {"루프장T", 3, 132, 1, 0, false, false, false},
    {"루프장D", 3, 132, 1, 0, false, false, false},
    {"루프장C", 3, 132, 1, 0, false, false, false},
    {"루프장B", 3, 132, 1, 0, false, false, false},
    {"루프장SP", 3, 132, 1, 0, false, false, false},
    {"텐션F", 3, 131, 1, 0, false, false, false},
    {"텐션T", 3, 131, 1, 0, false, false, false},
    {"텐션D", 3, 131, 1, 0, false, false, false},
    {"텐션C", 3, 131, 1, 0, false, false, false},
    {"텐션B", 3, 131, 1, 0, false, false, false},
    {"텐션SP", 3, 131, 1, 0, false, false, false},
    {"침수", 3, S, 2, 0, false, true, true},
    {"중량", 3, S, 2, 0, false, true, true},
    {"전달사항", 15, E, 0, 0, false, false, false},
    {"SUB_COM", 3, S, 0, 0, true, true, false},
    {"루프장기준", 3, S, 1, 0, true, false, false},
    {"루프장F_OLD", 3, 132, 1, 0, true, false, false},
    {"루프장T_OLD", 3, 132, 1, 0, true, false, false},
    {"루프장D_OLD", 3, 132, 1, 0, true, false, false},
    {"루프장C_OLD", 3, 132, 1, 0, true, false, false},
    {"루프장B_OLD", 3, 132, 1, 0, true, false, false},
    {"루프장SP_OLD", 3, 132, 1, 0, true, false, false},
    {"텐션F_OLD", 3, 131, 1, 0, true, false, false},
    {"텐션T_OLD", 3, 131, 1, 0, true, false, false},
    {"텐션D_OLD", 3, 131, 1, 0, true, false, false},
    {"텐션C_OLD", 3, 131, 1, 0, true, false, false},
    {"텐션B_OLD", 3, 131, 1, 0, true, false, false},
    {"텐션SP_OLD", 3, 131, 1, 0, true, false, false},
    {"OLD_전달사항", 15, S, 0, 0, true, false, true},
    {"PO_NO", 15, S, 0, 0, true, true, true},
    {"WS_SERL", 15, kNavKindNumber, 1, 0, true, true, true},
};
static_assert(std::size(kColumns) == queries::kLogCols + 1);

// Captions and boxes of the five condition columns, the three rows.
constexpr int kCaptionLeftQ01072[] = {0, 2985, 5970, 8955, 11940};
constexpr int kBoxLeftQ01072[] = {1005, 3990, 6975, 9960, 12945};
constexpr int kBoxWidthQ01072 = 1935;
constexpr int kRowTopQ01072[] = {0, 390, 780};

queries::NavQuerySettings logSettings()
{
    queries::NavQuerySettings s;
    // the conditions' designed height, to which the panel also unfolds
    s.panelHeight = 1575;
    s.frameWidth = 14880;
    s.frameHeight = 1215;
    s.columns = kColumns;
    s.fillColumn = 5;
    s.graphX1 = 2;
    s.graphX2 = 5;
    s.graphY1 = 11;
    s.graphY2 = 14;
    s.graphDefault = QStringLiteral("[1]2,11");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_PRINT, BTN_EXIT};
    return s;
}

QString taken(const controls::LineBox* box) { return box->Text().trimmed(); }
QString taken(const ComboBox* box) { return box->Text().trimmed(); }

// A number box's value as the statement takes it: the number it holds, 0 when empty.
QString number(const cFloat* box) { return QString::fromStdString(db::realToText(box->Value())); }

} // namespace

KNTQ0107_2::KNTQ0107_2()
    : NavQueryFrame(QStringLiteral("KNTQ0107_2"), QStringLiteral("일 (S/#) 생산소요량 통보일지 조회"), logSettings())
{
    const auto caption = [&](const char* name, const char* text, int col, int row) {
        sbCaption(name, text, kCaptionLeftQ01072[col], kRowTopQ01072[row], 960);
    };
    const auto box = [&](const char* name, int col, int row, bool finder) {
        return fnText(name, kBoxLeftQ01072[col], kRowTopQ01072[row], kBoxWidthQ01072, finder);
    };
    const auto numberBox = [&](const char* name, int col, int row) {
        auto* f = new cFloat(fmeTOP_BACK);
        f->setObjectName(QString::fromLatin1(name));
        f->setMaskDecimalPlaces(0);
        f->setMaxDigits(5);
        controls::setTwips(f, kBoxLeftQ01072[col], kRowTopQ01072[row], kBoxWidthQ01072, 300);
        return f;
    };
    caption("lTitle1", "일  자", 0, 0);
    NOWDate = new dDate(fmeTOP_BACK);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    controls::setTwips(NOWDate, kBoxLeftQ01072[0], kRowTopQ01072[0], 1560, 300);
    caption("lTitle2", "거래처명", 1, 0);
    txtCust_NAME = box("txtCust_NAME", 1, 0, true);
    TxtCust_CODE = fnHidden("TxtCust_CODE");
    caption("lTitle3", "바이어", 2, 0);
    TXTBUY_NAME = box("TXTBUY_NAME", 2, 0, true);
    TXTBUY_CODE = fnHidden("TXTBUY_CODE");
    caption("lTitle4", "DIVISION", 3, 0);
    txtDIV_NAME = box("txtDIV_NAME", 3, 0, true);
    txtDIV_CODE = fnHidden("txtDIV_CODE");
    caption("lTitle5", "영업팀", 4, 0);
    cboTEAM_NAME = fnCombo("cboTEAM_NAME", kBoxLeftQ01072[4], kRowTopQ01072[0], kBoxWidthQ01072);
    cboTEAM_CODE = fnHiddenCombo("cboTEAM_CODE");

    caption("lTitle6", "STYLE NO", 0, 1);
    TXTSTYLE_NO = box("TXTSTYLE_NO", 0, 1, true);
    TXTPO_NO = fnHidden("TXTPO_NO");
    caption("lTitle7", "원단분류", 1, 1);
    CBOTG_NAME = fnCombo("CBOTG_NAME", kBoxLeftQ01072[1], kRowTopQ01072[1], kBoxWidthQ01072);
    CBOTG_CODE = fnHiddenCombo("CBOTG_CODE");
    caption("lTitle8", "진행구분", 2, 1);
    CBOGUBUN = fnCombo("CBOGUBUN", kBoxLeftQ01072[2], kRowTopQ01072[1], kBoxWidthQ01072);
    caption("lTitle9", "침  수", 3, 1);
    txtCHIM_CNT = numberBox("txtCHIM_CNT", 3, 1);
    caption("lTitle10", "가마인치", 4, 1);
    txtMach_Inch = numberBox("txtMach_Inch", 4, 1);

    caption("lTitle11", "조직분류", 0, 2);
    TXTTF_NAME = box("TXTTF_NAME", 0, 2, true);
    TXTTF_CODE = fnHidden("TXTTF_CODE");
    caption("lTitle12", "조직소분류", 1, 2);
    TXTTFS_NAME = box("TXTTFS_NAME", 1, 2, true);
    TXTTFS_CODE = fnHidden("TXTTFS_CODE");
    caption("lTitle13", "사종 분류", 2, 2);
    TXTYARN_GUBUN = box("TXTYARN_GUBUN", 2, 2, false);
    caption("lTitle14", "콤  보", 3, 2);
    TxtCombo = box("TxtCombo", 3, 2, false);
    auto* kind = new QWidget(fmeTOP_BACK);
    kind->setObjectName(QStringLiteral("fmeOPT"));
    controls::setTwips(kind, kBoxLeftQ01072[4] - 1005, kRowTopQ01072[2] - 60, kBoxWidthQ01072 + 1005, 420);
    OPTK = new OptionButton(kind);
    OPTK->setObjectName(QStringLiteral("OPTK"));
    OPTK->setCaption(QStringLiteral("수량(Kg)"));
    controls::setTwips(OPTK, 60, 60, 1400, 300);
    OPTS = new OptionButton(kind);
    OPTS->setObjectName(QStringLiteral("OPTS"));
    OPTS->setCaption(QStringLiteral("금액($)"));
    controls::setTwips(OPTS, 1560, 60, 1320, 300);
    OPTK->setValue(true);

    queries::sbComboPairFollows(cboTEAM_NAME, cboTEAM_CODE);
    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE);
    setDrillDownOpeners({QStringLiteral("KNTQ0306"), QStringLiteral("KNTQ0107"), QStringLiteral("KNTQ0107_4")});
}

void KNTQ0107_2::sbForm_ListInit()
{
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, queries::fnSalesTeamStatement());
    // the groups' codes and names without their padding, as the other production queries list them
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, queries::fnFabricGroupStatement());
    CBOGUBUN->Clear();
    for (const char* item : {"전체", "진행", "미진행", "보류"}) CBOGUBUN->AddItem(QString::fromUtf8(item));
}

void KNTQ0107_2::sbLookup_Bind()
{
    // the lists are filled and paired before (sbForm_ListInit, the constructor)
    queries::ProductionBoxes b = queries::fnNamedProductionBoxes(*this);
    b.progress = CBOGUBUN;
    b.day = NOWDate;
    boxState_ = queries::sbProductionBoxes(queries::fnProductionBoxSettings(Name()), b);
}

void KNTQ0107_2::Form_Load()
{
    NavQueryFrame::Form_Load();
    SSNav.SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
    // the corrections typed into the grid are the input a query, the reset or closing would drop
    watchInput(SSNav.SS);
}

void KNTQ0107_2::Form_Activate()
{
    // Only the three openers' Tag queries (and is emptied); any other stays as it was.
    if (!sbForm_Activate()) return;
    fnDrillDownQuery();
}

QString KNTQ0107_2::fnStatement() const
{
    QString sql = OPTK->Value() ? QStringLiteral(" EXEC KNTQ0107_6 \r\n") : QStringLiteral(" EXEC KNTQ0107_6_AMT \r\n");
    for (const QString& v : {taken(NOWDate), taken(TxtCust_CODE), taken(CBOTG_CODE), taken(CBOGUBUN), taken(TXTPO_NO),
                             taken(TXTBUY_CODE), taken(txtDIV_CODE)})
        sql += QLatin1Char(' ') + fnSqlStr(v) + QStringLiteral(", \r\n");
    // the needle count only as the number it is
    sql += QStringLiteral("  ") + number(txtCHIM_CNT) + QStringLiteral(", \r\n");
    for (const QString& v : {taken(cboTEAM_CODE), taken(TXTTF_CODE), taken(TXTTFS_CODE), taken(TXTYARN_GUBUN), taken(TxtCombo)})
        sql += QLatin1Char(' ') + fnSqlStr(v) + QStringLiteral(", ");
    return sql + QLatin1Char(' ') + fnSqlStr(number(txtMach_Inch)) + QLatin1Char(' ');
}

void KNTQ0107_2::sbShowRecords(const std::vector<QStringList>& records)
{
    sbReadRoundMemos(records);
    queries::sbFillProductionLog(*SSNav.SS, *SSNav.SS_SUM, queries::fnProductionLogPlan(records));
    sbLockLaterKnitters();
}
