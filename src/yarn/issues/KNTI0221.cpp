#include "yarn/issues/KNTI0221.h"

#include <optional>
#include <utility>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/date_window.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/navigator/record_nav.h"
#include "masters/plant/machine_code.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/issues/issue_correction.h"
#include "yarn/name_lookup.h"
#include "yarn/typed_cells.h"

namespace {

const gridtools::GridHead kColumnsI0221[] = {
    {"지시번호", 8},  {"COM_CODE", 0}, {"거래처", 5},  {"STYLE NO", 9}, {"MACH_CODE", 0}, {"호기", 3.62}, {"원사명", 10},
    {"SERL", 0},     {"원단명", 14.08}, {"콤보명", 10.58}, {"입고처", 6}, {"LOT NO", 6},    {"BRAND", 6},   {"BOX", 4},
    {"중량(kg)", 7},  {"CG_CODE", 0},  {"BL_CODE", 0}, {"BLOCK", 6},   {"투입일자", 9},  {"등록자", 6},   {"BOX_CNT", 0},
    {"삭제", 2.87},   {"MACH_CODE", 0}, {"PASS_COM", 0}, {"PO_NO", 0},  {"WS_SERL", 0},   {"SMP_NO", 0},  {"BODY_GUBUN", 0},
};

// The blank choice first, then the machines (of the department, `ftLike` its LIKE pattern) in the
// order every list of machines has.
QString fnIssueMachineListSql(const QString& ftLike)
{
    return QStringLiteral("SELECT M.MACH_CODE, M.MACH_NAME FROM (SELECT '' AS MACH_CODE, '' AS MACH_NAME, 0 AS BLANK_ROW UNION ALL "
                          "SELECT MACH_CODE, LTRIM(RTRIM(MACH_NAME)), 1 FROM MK_MACHINE WHERE FT_CODE LIKE '%")
        + fnSqlLikeText(ftLike) + QStringLiteral("%') M ORDER BY M.BLANK_ROW, ")
        + fnMachineOrderSql(QStringLiteral("M.MACH_NAME"), QStringLiteral("M.MACH_CODE"));
}

// A paper or lot number is kept to Enter: one typed and left without it is read as typed, so the
// list never shows other papers' or lots' lines under the number the box shows.
QString fnNumberShown(const cText* confirmed, const cText* shown)
{
    return confirmed->Text().trimmed().isEmpty() ? shown->Text() : confirmed->Text();
}

} // namespace

KNTI0221::KNTI0221() : Screen(QStringLiteral("KNTI0221"))
{
    setCaption(QStringLiteral("원사투입 수정.취소 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    auto* bottom = new xPanel(this);
    const auto text = [top](const char* name) { return controls::fnTextBox(top, QString::fromLatin1(name), 0); };
    const auto combo = [top](const char* name, bool hidden) {
        auto* c = new ComboBox(top);
        c->setObjectName(QString::fromLatin1(name));
        c->setVisible(!hidden);
        return c;
    };
    const auto date = [top](const char* name) {
        auto* d = new dDate(top);
        d->setObjectName(QString::fromLatin1(name));
        d->setFixedWidth(110);
        return d;
    };
    cFromDate = date("cFromDate");
    cToDate = date("cToDate");
    txtCust_NAME = text("txtCust_NAME");
    TxtCust_CODE = text("TxtCust_CODE");
    CBOTEAM_NAME = combo("CBOTEAM_NAME", false);
    CBOTEAM_CODE = combo("CBOTEAM_CODE", true);
    CBOMACH_NAME = combo("CBOMACH_NAME", false);
    CBOMACH_CODE = combo("CBOMACH_CODE", true);
    CBOTG_NAME = combo("CBOTG_NAME", false);
    CBOTG_CODE = combo("CBOTG_CODE", true);
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TXTPO_NO = text("TXTPO_NO");
    TXTPAPER_NO = text("TXTPAPER_NO");
    TXTPAPER_NO1 = text("TXTPAPER_NO1");
    TXTLOT_NO = text("TXTLOT_NO");
    TXTLOT_NO1 = text("TXTLOT_NO1");
    CBOLINE_NAME = combo("CBOLINE_NAME", false);
    CBOYARN_GROUP_NAME = combo("CBOYARN_GROUP_NAME", false);
    CBOTHICK = combo("CBOTHICK", false);
    TXTCOLOR = text("TXTCOLOR");
    for (cText* hidden : {TxtCust_CODE, TXTPO_NO, TXTPAPER_NO1, TXTLOT_NO1}) hidden->setVisible(false);
    for (cText* visible : {txtCust_NAME, TXTSTYLE_NO, TXTPAPER_NO, TXTLOT_NO}) visible->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"),
                       controls::fnPeriodBox(top, cFromDate, cToDate));
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("생  산  과"), CBOTEAM_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("호    기"), CBOMACH_NAME);
    controls::sbFormRow(form, 1, 0, QStringLiteral("원 단 분 류"), CBOTG_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 2, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 1, 3, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 2, 0, QStringLiteral("선염구분"), CBOLINE_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 2, 3, QStringLiteral("COLOR"), TXTCOLOR);
    for (QWidget* w : std::initializer_list<QWidget*>{CBOTEAM_CODE, CBOMACH_CODE, CBOTG_CODE, TxtCust_CODE, TXTPO_NO, TXTPAPER_NO1,
                                                      TXTLOT_NO1})
        form->addWidget(w, 3, 0);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    QWidget* strip = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, bottom);
    gridtools::sbGridWithTotals(bottom, SS, strip, TXTY_BOX, TXTY_KG);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    static_assert(std::size(kColumnsI0221) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsI0221);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) {
        if (c == kBox) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c == kKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kCancel) sbSSCellCheckType(*SS, c);
        if (c < kOldBox && c != kBox) sbSSColLockShade(*SS, c, QColor(255, 255, 202));
    }
    // The cancel mark stands in the shade of the columns read, and stays open to the tick.
    sbSSColLockShade(*SS, kCancel, QColor(255, 255, 202), false);
    // The stored count and machine and the body part, out of sight, in the same shade, not locked.
    for (int c : {kOldBox, kOldMach, kBody}) sbSSColLock(*SS, c, QColor(255, 255, 202));
    SS->Change = [this](int, int row) {
        if (row >= 1) SS->SetText(0, row, QStringLiteral("U"));
    };
    // A tick of the cancel mark is a change of its line too, though it is no typed edit.
    SS->ButtonClicked = [this](int col, int row, int) {
        if (row >= 1 && col == kCancel) SS->SetText(0, row, QStringLiteral("U"));
    };
    SS->EditChange = [this](int col, int row) {
        if (row >= 1) SS->SetText(0, row, QStringLiteral("U"));
        if (row < 1 || yarn::fnTypedCellReads(*SS, col, row)) sbSS_BoxTotal();
    };
    SS->DblClick = [this](int col, int row) {
        if (row >= 1 && (col == kMach || col == kMachName)) sbMachineFinder(row, QStringLiteral("호기 검색"));
    };
    SS->KeyDown = [this](int& key, int) {
        if ((key == vbKeyF9 || key == vbKeyReturn) && SS->ActiveRow() >= 1
            && (SS->ActiveCol() == kMach || SS->ActiveCol() == kMachName))
            sbMachineFinder(SS->ActiveRow(), QStringLiteral("호기코드검색"));
    };

    CBOTEAM_NAME->Click = [this] {
        CBOTEAM_CODE->setListIndex(CBOTEAM_NAME->ListIndex());
        sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME, fnIssueMachineListSql(CBOTEAM_CODE->Text().trimmed()));
    };
    CBOMACH_NAME->Click = [this] { CBOMACH_CODE->setListIndex(CBOMACH_NAME->ListIndex()); };
    CBOTG_NAME->Click = [this] { CBOTG_CODE->setListIndex(CBOTG_NAME->ListIndex()); };
    CBOLINE_NAME->Click = [this] { fnTrapped([&] { sbYarnGroups(); }); };
    CBOYARN_GROUP_NAME->Click = [this] { sbKindPicked(); };
    // The kinds and counts are read again whenever their list is entered: a yarn added to the master
    // since is offered.
    CBOYARN_GROUP_NAME->GotFocus = [this] { fnTrapped([&] { sbYarnGroups(); }); };
    CBOTHICK->GotFocus = [this] { fnTrapped([&] { sbThicknesses(); }); };

    sbConditionLookups();
}

QString KNTI0221::fnIssuedWhere(const QString& alias) const
{
    QStringList c{QStringLiteral("1 = 1")};
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    if (!from.isEmpty() && !to.isEmpty())
        c << alias + QStringLiteral("OUT_DATE BETWEEN ") + fnSqlStr(from) + QStringLiteral(" AND ") + fnSqlStr(to);
    for (auto [col, value] : {std::pair{"COM_CODE", TxtCust_CODE->Text()}, std::pair{"PO_NO", TXTPO_NO->Text()},
                              std::pair{"MACH_CODE", CBOMACH_CODE->Text()}})
        if (!value.trimmed().isEmpty()) c << alias + QString::fromLatin1(col) + QStringLiteral(" = ") + fnSqlStr(value.trimmed());
    return c.join(QStringLiteral(" AND "));
}

void KNTI0221::sbConditionLookups()
{
    using yarn::NameLookup;
    // A key typed into a pair's box drops the value confirmed before, so the query never runs on a
    // style, paper or lot that the box no longer shows.
    const auto dropOnTyping = [](cText* typed, cText* confirmed) {
        typed->KeyPress = [confirmed](int& ascii) {
            if (ascii != 13) confirmed->setText({});
        };
    };
    yarn::sbNameLookup({TxtCust_CODE, txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                        QStringLiteral("거래처 찾기 "), {}, [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                        QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 9, 27, QStringLiteral("E")});

    // The customer's styles whose number holds the typed text, open or closed by the period's first
    // day, and sample styles or styles with a worksheet of the chosen fabric group.
    NameLookup style{TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                     QStringLiteral("STYLE 코드 찾기"), {},
                     [this] {
                         const QString cust = fnSqlStr(TxtCust_CODE->Text().trimmed());
                         return QStringLiteral("COM_CODE = ") + cust
                             + QStringLiteral(" AND PO_NO IN (SELECT J.PO_NO FROM MK_JSTYLE J LEFT OUTER JOIN MK_WORKSHEET W "
                                              "ON W.COM_CODE = J.COM_CODE AND W.PO_NO = J.PO_NO WHERE J.COM_CODE = ")
                             + cust + QStringLiteral(" AND J.STYLE_NO LIKE '%") + fnSqlLikeText(TXTSTYLE_NO->Text().trimmed())
                             + QStringLiteral("%' AND (J.IS_OVER = 'N' OR J.OVER_DATE <= ") + fnSqlStr(cFromDate->Text().trimmed())
                             + QStringLiteral(") AND (J.STYLE_NO LIKE '샘플%' OR W.TG_CODE LIKE '%")
                             + fnSqlLikeText(CBOTG_CODE->Text().trimmed()) + QStringLiteral("%'))");
                     },
                     QStringLiteral("STYLE 코드 "), QStringLiteral("STYLE 코드"), 9, 27, QStringLiteral("N")};
    yarn::sbNameLookup(style);
    dropOnTyping(TXTSTYLE_NO, TXTPO_NO);

    // Paper and lot: one row per number, numbers containing the typed text when none is exact.
    NameLookup paper{TXTPAPER_NO1, TXTPAPER_NO, {}, QStringLiteral("PAPER_NO"), QStringLiteral("PAPER_NO"),
                     QStringLiteral("송장번호 찾기"), {}, {}, QStringLiteral("송장번호 "), QStringLiteral("송장번호"), 30, 0,
                     QStringLiteral("N")};
    paper.source = [this] {
        return QStringLiteral("(SELECT DISTINCT PAPER_NO FROM MK_INPUT_PAPER WHERE ") + fnIssuedWhere({}) + QStringLiteral(") P");
    };
    paper.contains = true;
    paper.searchField = QStringLiteral("C");
    yarn::sbNameLookup(paper);
    dropOnTyping(TXTPAPER_NO, TXTPAPER_NO1);
    NameLookup lot{TXTLOT_NO1, TXTLOT_NO, {}, QStringLiteral("LOT_NO"), QStringLiteral("LOT_NO"), QStringLiteral("LOT NO 찾기"), {}, {},
                   QStringLiteral("LOT_NO"), QStringLiteral("LOT_NO"), 30, 0, QStringLiteral("N")};
    lot.source = [this] {
        QString where = fnIssuedWhere({});
        if (const QString paper = fnNumberShown(TXTPAPER_NO1, TXTPAPER_NO).trimmed(); !paper.isEmpty())
            where += QStringLiteral(" AND PAPER_NO = ") + fnSqlStr(paper);
        return QStringLiteral("(SELECT DISTINCT LOT_NO FROM MK_YI_CONTENT WHERE ") + where + QStringLiteral(") L");
    };
    lot.contains = true;
    lot.searchField = QStringLiteral("C");
    lot.narrowCodeHeader = QStringLiteral("LOT ");
    lot.narrowNameHeader = QStringLiteral("LOT");
    yarn::sbNameLookup(lot);
    dropOnTyping(TXTLOT_NO, TXTLOT_NO1);
    // The customer and style names are looked up on leaving as on Enter: their codes drop at the
    // first key, so a name left unlooked-up would show a condition the query does not read. A paper
    // or lot number is confirmed by Enter only; leaving it looks nothing up and opens no finder.
    for (cText* box : {TXTPAPER_NO, TXTLOT_NO}) box->LostFocus = [] {};
}

void KNTI0221::Form_Load()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbSS_MoveStatus();
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME,
                     QStringLiteral("SELECT '' AS FT_CODE, '' AS FT_NAME2 UNION ALL SELECT FT_CODE, FT_NAME2 FROM MK_FACTORY "
                                    "WHERE INSIDE_BIT = 'Y' ORDER BY 1"));
    sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME, fnIssueMachineListSql({}));
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT TG_CODE, TG_NAME FROM (SELECT '' AS TG_CODE, '' AS TG_NAME, -1 AS SORT_SEQ UNION ALL "
                                    "SELECT TG_CODE, TG_NAME, SORT_SEQ FROM MK_TEXTILE_GROUP) T ORDER BY SORT_SEQ, TG_CODE"));
    for (const char* kind : {"", "R/W", "선염", "MELANGE", "SP"}) CBOLINE_NAME->AddItem(QString::fromUtf8(kind));
    sbForm_Default();
}

QString KNTI0221::fnYarnListWhere() const
{
    // The yarns of the line kind's range that a style uses, of the chosen customer and style.
    QString where = QStringLiteral("1 = 1");
    QString from, to;
    if (yarn::fnLineKindRange(CBOLINE_NAME->Text(), &from, &to))
        where += QStringLiteral(" AND A.YARN_CODE >= ") + fnSqlStr(from) + QStringLiteral(" AND A.YARN_CODE <= ") + fnSqlStr(to);
    if (!TxtCust_CODE->Text().trimmed().isEmpty()) where += QStringLiteral(" AND B.COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
    if (!TXTPO_NO->Text().trimmed().isEmpty()) where += QStringLiteral(" AND B.PO_NO = ") + fnSqlStr(TXTPO_NO->Text().trimmed());
    return QStringLiteral(" FROM MK_YARN_CODE A JOIN MK_SYARN B ON B.YARN_CODE = A.YARN_CODE WHERE ") + where;
}

void KNTI0221::sbYarnGroups()
{
    // Kinds and counts are read trimmed at both ends: one stored with blanks before it is the same
    // kind or count, offered once and in its place in the list.
    // The yarn kinds again on entering their list (the group chosen stays, so a list entered
    // twice keeps the condition the clerk set).
    const QString keep = CBOYARN_GROUP_NAME->Text().trimmed();
    CBOYARN_GROUP_NAME->Click = nullptr;
    CBOYARN_GROUP_NAME->Clear();
    CBOYARN_GROUP_NAME->AddItem({});
    db::DbSession s(gobjConnHolder->Connection());
    if (s.OpenResult(QStringLiteral("SELECT DISTINCT LTRIM(RTRIM(A.YARN_GROUP_NAME))") + fnYarnListWhere()
                     + QStringLiteral(" AND ISNULL(A.YARN_GROUP_NAME, '') <> '' ORDER BY 1")))
        for (; !s.EOF(); s.MoveNext()) CBOYARN_GROUP_NAME->AddItem(s.GData(0).trimmed());
    s.MClose();
    CBOYARN_GROUP_NAME->setText(keep);
    CBOYARN_GROUP_NAME->Click = [this] { sbKindPicked(); };
}

void KNTI0221::sbKindPicked()
{
    // The list's empty entry is the kind condition dropped, no kind missing: the counts stay as
    // they are until their list is entered, which tells the clerk then.
    if (CBOYARN_GROUP_NAME->Text().trimmed().isEmpty()) return;
    fnTrapped([&] { sbThicknesses(); });
}

void KNTI0221::sbThicknesses()
{
    const QString group = CBOYARN_GROUP_NAME->Text().trimmed();
    if (group.isEmpty()) {
        // No count without its yarn kind: the clerk is sent back to the kind, the counts kept.
        platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오."), platform::MB_OK, QStringLiteral("사종누락"));
        CBOYARN_GROUP_NAME->setFocus();
        return;
    }
    CBOTHICK->Clear();
    CBOTHICK->AddItem({});
    db::DbSession s(gobjConnHolder->Connection());
    if (s.OpenResult(QStringLiteral("SELECT DISTINCT LTRIM(RTRIM(A.THICK))") + fnYarnListWhere() + QStringLiteral(" AND A.YARN_GROUP_NAME = ")
                     + fnSqlStr(group) + QStringLiteral(" AND ISNULL(A.THICK, '') <> '' ORDER BY 1")))
        for (; !s.EOF(); s.MoveNext()) CBOTHICK->AddItem(s.GData(0).trimmed());
    s.MClose();
}

void KNTI0221::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TXTPAPER_NO, TXTPAPER_NO1, TXTLOT_NO, TXTLOT_NO1, TXTCOLOR})
        b->setText({});
    // Emptying the yarn kind is no kind chosen: its Click would fill the counts, which refuse an
    // empty kind with a box in the middle of the reset.
    const auto kindClick = std::exchange(CBOYARN_GROUP_NAME->Click, nullptr);
    for (ComboBox* c : {CBOTEAM_NAME, CBOTEAM_CODE, CBOMACH_NAME, CBOMACH_CODE, CBOTG_NAME, CBOTG_CODE, CBOLINE_NAME,
                        CBOYARN_GROUP_NAME, CBOTHICK})
        c->setListIndex(-1);
    CBOYARN_GROUP_NAME->Click = kindClick;
    TXTY_BOX->setText(QStringLiteral("0"));
    TXTY_KG->setText(QStringLiteral("0"));
    sbSS_MoveStatus();
}

void KNTI0221::sbSS_MoveStatus() { ::sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage); }

void KNTI0221::sbSS_BoxTotal()
{
    qint64 boxes = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) boxes += qint64(fnSSGetValue(*SS, kBox, r));
    TXTY_BOX->setText(QString::number(boxes));
}

void KNTI0221::sbMachineFinder(int row, const QString& title)
{
    fnCodeFind_Dic(*SS, title, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                   QStringLiteral("LTRIM(RTRIM(MACH_NAME))"), QStringLiteral("USE_YN = 'Y'"), QStringLiteral("A"), kMach, row,
                   QStringLiteral("호기코드"), 10, QStringLiteral("호기명"), 20, kMachName, true);
    SS->SetText(0, row, QStringLiteral("U"));
}

void KNTI0221::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("조회기간을 입력하여주십시오."), platform::MB_OK, QStringLiteral("조회기간 누락"));
        return;
    }
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    QStringList values;
    for (const QString& v : {cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), CBOTEAM_CODE->Text(), CBOMACH_CODE->Text(),
                             CBOTG_CODE->Text(), TXTPO_NO->Text(), fnNumberShown(TXTPAPER_NO1, TXTPAPER_NO),
                             fnNumberShown(TXTLOT_NO1, TXTLOT_NO), CBOLINE_NAME->Text(),
                             CBOYARN_GROUP_NAME->Text(), CBOTHICK->Text(), TXTCOLOR->Text()})
        values << fnSqlStr(v.trimmed());
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("EXEC KNTI0221 ") + values.join(QStringLiteral(", ")))) {
        wait.reset();
        dialogs.msgBox(s.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    const int n = s.RecordCount();
    SS->setMaxRows(n == 0 ? 1 : n);
    qint64 boxes = 0;
    double kg = 0;
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
        for (int c = 1; c <= kCols && c <= s.FieldCount(); ++c) SS->SetText(c, r, s.GData(c - 1));
        boxes += s.GData(kBox - 1).toLongLong();
        kg += s.GData(kKg - 1).toDouble();
    }
    s.MClose();
    SS->setReDraw(true);
    TXTY_BOX->setText(QString::number(boxes));
    TXTY_KG->setText(QString::number(kg, 'f', 2));
    SS->setTopRow(1);
    sbSS_MoveStatus();
}

void KNTI0221::Data_Insert()
{
    // The reset drops the lines: corrections typed and not saved are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTI0221::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    std::vector<yarn::IssueLineEdit> edits;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        yarn::IssueLineEdit e;
        e.paperNo = t(kPaper);
        e.outDate = t(kDate);
        e.comCode = t(kComCode);
        e.poNo = t(kPoNo);
        e.wsSerl = t(kWsSerl);
        e.yarnCode = t(kYarnCode);
        e.lotNo = t(kLot);
        e.cgCode = t(kCg);
        e.blCode = t(kBl);
        e.storedMachine = t(kOldMach);
        e.storedBox = t(kOldBox);
        e.machine = t(kMach);
        e.box = t(kBox);
        e.cancel = t(kCancel) == QLatin1String("1");
        e.smpNo = t(kSmpNo);
        e.bodyGubun = SS->GetText(kBody, r);
        // Row by row, its count and then its date: the blank row of an empty grid is told its
        // blank count too.
        if (const yarn::Outcome refusal = yarn::fnIssueBoxRefusal(e); !refusal.ok) {
            dialogs.msgBox(refusal.text, platform::MB_OK, refusal.title);
            return;
        }
        if (!fnCheckDateWindow(e.outDate, 0, 0, QStringLiteral("수정.취소"))) return;
        edits.push_back(e);
    }
    if (SS->MaxRows() == 1 && SS->GetText(kPaper, 1).trimmed().isEmpty()) {
        fnDataSSQuery();
        return;
    }
    db::DbSession s(gobjConnHolder->Connection());
    if (const yarn::Outcome refusal = yarn::fnIssueEditsRefusal(s, edits); !refusal.ok) {
        dialogs.msgBox(refusal.text, platform::MB_OK, refusal.title);
        return;
    }
    if (dialogs.msgBox(gsMsgSaveAsk(), platform::MB_YESNO, QStringLiteral("자료저장")) != platform::ID_YES) return;
    const yarn::Outcome o = yarn::fnSaveIssueEdits(s, edits, gsUserCode);
    if (!o.ok) {
        dialogs.msgBox(o.text, o.title == QStringLiteral("저장에러") ? platform::MB_CRITICAL : platform::MB_OK, o.title);
        return;
    }
    dialogs.msgBox(o.text, platform::MB_OK, o.title);
    fnDataSSQuery();
}
