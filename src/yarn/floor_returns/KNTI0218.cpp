#include "yarn/floor_returns/KNTI0218.h"

#include <memory>
#include <utility>
#include <vector>

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/colors.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/typed_number.h"
#include "controls/user_edit.h"
#include "controls/widget_props.h"
#include "controls/boxes/text_box.h"
#include "data/binding/bound_controls.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "yarn/floor_returns/floor_return.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"
#include "yarn/typed_cells.h"

namespace {

constexpr bool kHid0218 = true; // a hidden column, at the width it is set up with
const gridtools::GridHead kIssueColumns[] = {
    {"송장번호", 12}, {"원사코드", 7, kHid0218}, {"원사명", 16}, {"원사투입일", 12}, {"입고처코드", 6, kHid0218}, {"입고처", 12}, {"BRAND", 12},
    {"LOT NO", 12},  {"투입BOX", 8},  {"BOX 수", 8},  {"총중량(kg)", 10}, {"창고코드", 8, kHid0218},  {"블럭코드", 10, kHid0218}, {"BLOCK", 10},
    {"잔사여부", 4},  {"PO_NO", 10, kHid0218},    {"거래처", 8, kHid0218},  {"YARN_CODE", 8, kHid0218},  {"방직명코드", 8, kHid0218},
};
const gridtools::GridHead kReturnColumns[] = {
    {"송장번호", 10, kHid0218}, {"원사코드", 7, kHid0218}, {"원사명", 33}, {"원사투입일", 7, kHid0218}, {"입고처코드", 6, kHid0218}, {"입고처", 15}, {"BRAND", 15},
    {"LOT NO", 15}, {"투입BOX", 10, kHid0218},  {"BOX 수", 6, kHid0218},  {"총중량(Kg)", 8, kHid0218}, {"창고코드", 8, kHid0218},  {"블럭코드", 8, kHid0218}, {"BLOCK", 12},
    {"BOX수", 12},  {"BOX 중량(kg)", 15}, {"BOX 수", 8, kHid0218}, {"BOX 중량(kg)", 8, kHid0218}, {"PO_NO", 10, kHid0218}, {"거래처", 8, kHid0218}, {"원사코드", 8, kHid0218},
    {"방직명코드", 8, kHid0218}, {"JANSA_YN", 0},
};

void info(const QString& text, const QString& title) { platform::Dialogs::current().msgBox(text, platform::MB_OK, title); }

// The not-saved failure ("저장 오류") is a warning; the return's own refusals are plain boxes.
const QString kReturnFailTitle = QStringLiteral("저장 오류");

void returnOutcomeBox(const yarn::Outcome& o)
{
    platform::Dialogs::current().msgBox(o.text, o.title == kReturnFailTitle ? platform::MB_OK | platform::MB_EXCLAMATION : platform::MB_OK, o.title);
}

} // namespace

KNTI0218::KNTI0218() : Screen(QStringLiteral("KNTI0218"))
{
    setCaption(QStringLiteral("현장원사 반입 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});
    auto* head = new xPanel(this);
    auto* upper = new xPanel(this);
    auto* lower = new xPanel(this);
    const auto text = [head](const char* name) { return controls::fnTextBox(head, QString::fromLatin1(name), 0); };
    TXTPAPER_NO = text("TXTPAPER_NO");
    DATIPGO_DATE = new dDate(head);
    DATIPGO_DATE->setObjectName(QStringLiteral("DATIPGO_DATE"));
    TXTPO_NO = text("TXTPO_NO");
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TxtCust_CODE = text("TxtCust_CODE");
    txtCust_NAME = text("txtCust_NAME");
    txtWS_NAME = text("txtWS_NAME");
    TXTWS_SERL = text("TXTWS_SERL");
    TXTNAME_NO = text("TXTNAME_NO");
    TXTGUBUN_NAME = text("TXTGUBUN_NAME");
    TXTMACH_CODE = text("TXTMACH_CODE");
    TXTMACH_NAME = text("TXTMACH_NAME");
    TXTREQ_MAN = text("TXTREQ_MAN");
    TXTREQ_NAME = text("TXTREQ_NAME");
    TXTGOT_MAN = text("TXTGOT_MAN");
    TXTGOT_NAME = text("TXTGOT_NAME");
    txtNOTE = text("txtNOTE");
    TXTSMP_NO = text("TXTSMP_NO");
    TXTBODY_GUBUN = text("TXTBODY_GUBUN");
    txtISSUE_PAPER = text("txtISSUE_PAPER");
    txtISSUE_DATE = text("txtISSUE_DATE");
    for (cText* hidden : {TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TXTSMP_NO, TXTBODY_GUBUN, txtISSUE_PAPER, txtISSUE_DATE})
        hidden->setVisible(false);
    for (cText* off : {TXTPAPER_NO, txtWS_NAME, TXTGUBUN_NAME, TxtCust_CODE}) off->setEnabled(false);
    for (cText* dic : {TXTSTYLE_NO, txtCust_NAME, TXTMACH_NAME, TXTREQ_NAME, TXTGOT_NAME}) dic->setIsdicbtn(true);
    // The names the record joins are yellow, the codes a lookup fills light yellow.
    for (cText* shown : {TXTSTYLE_NO, txtCust_NAME, txtWS_NAME, TXTGUBUN_NAME, TXTMACH_NAME, TXTREQ_NAME, TXTGOT_NAME})
        controls::setBackColor(shown, controls::kDisplayColor);
    for (cText* code : {TxtCust_CODE, TXTPO_NO, TXTNAME_NO, TXTMACH_CODE, TXTREQ_MAN, TXTGOT_MAN, TXTWS_SERL, TXTBODY_GUBUN})
        controls::setBackColor(code, QColor(255, 255, 192));
    // What the clerk types into the header is input as the lines are: a reset, a query or closing
    // asks before dropping it. Not the machine's name: one found nowhere leaves the box empty, and
    // the question would name input no box shows.
    for (QWidget* typed : std::initializer_list<QWidget*>{DATIPGO_DATE, TXTMACH_CODE, TXTREQ_MAN, TXTREQ_NAME, TXTGOT_MAN, TXTGOT_NAME,
                                                          txtNOTE})
        watchInput(typed);
    // So is what the clerk took from the finders: the issue document (the style box shows it) and,
    // below, the issue lines picked into the upper grid with their residual ticks. Each took a
    // finder to choose, and a reset or a query would drop them without a word.
    watchInput(TXTSTYLE_NO);
    CBOSERL = new ComboBox(head);
    CBOSERL->setObjectName(QStringLiteral("CBOSERL"));
    CBOSNAME = new ComboBox(head);
    CBOSNAME->setObjectName(QStringLiteral("CBOSNAME"));
    auto* form = new QGridLayout(head);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 0, 1, QStringLiteral("반입일자"), DATIPGO_DATE);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 0, 3, QStringLiteral("거래처명"), controls::fnPairBox(head, TxtCust_CODE, txtCust_NAME, 60));
    controls::sbFormRow(form, 1, 0, QStringLiteral("원단명"), txtWS_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("콤보명"), TXTGUBUN_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("호      기"), controls::fnPairBox(head, TXTMACH_CODE, TXTMACH_NAME, 60));
    controls::sbFormRow(form, 1, 3, QStringLiteral("반입요청자"), controls::fnPairBox(head, TXTREQ_MAN, TXTREQ_NAME, 60));
    controls::sbFormRow(form, 2, 0, QStringLiteral("창고인수자"), controls::fnPairBox(head, TXTGOT_MAN, TXTGOT_NAME, 60));
    controls::sbFormRow(form, 2, 1, QStringLiteral("비      고"), txtNOTE);
    controls::sbFormRow(form, 2, 2, QStringLiteral("원사 종류"), controls::fnPairBox(head, CBOSERL, CBOSNAME, 70));
    for (cText* hidden : {TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TXTSMP_NO, TXTBODY_GUBUN, txtISSUE_PAPER, txtISSUE_DATE})
        form->addWidget(hidden, 3, 0);

    SS = new sSpread(upper);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    SS1 = new sSpread(lower);
    SS1->setObjectName(QStringLiteral("SS1"));
    sbSSFitColWidthOnResize(*SS1);
    watchInput(SS);
    for (auto [panel, grid] : {std::pair{upper, SS}, std::pair{lower, SS1}}) {
        // Each grid is 180 twips narrower and 360 twips lower than its panel, the panels 45
        // twips in from the window's sides and 90 twips above its foot, as the old screen laid them.
        auto* l = new QVBoxLayout(panel);
        l->setContentsMargins(6, 12, 6, 12);
        l->addWidget(grid, 1);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 6, 3, 6);
    outer->addWidget(head);
    // The header and the issue lines keep their height; the return lines take what the window
    // gains or loses.
    upper->setFixedHeight(controls::twipsToPixels(4500));
    outer->addWidget(upper);
    outer->addWidget(lower, 1);

    gridtools::sbGridHeads(*SS, kIssueColumns);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kIssueCols; ++c) {
        if (c == kTuip || c == kBoxSum) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c == kKgSum) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kResidual) sbSSCellCheckType(*SS, c);
        // Everything but the residual box is shown only; the document, the yarn and the totals shaded.
        if (c <= kBlName)
            sbSSColLockShade(*SS, c, c == kPaper || c == kYarnCode + 1 || c == kBoxSum || c == kKgSum ? QColor(255, 255, 192) : QColor(Qt::white));
        if (c == kPaper || c == kYarnCode + 1 || c == kOutDate || (c >= kIpgoCom + 1 && c <= kLot) || c == kBlName) sbSSBlockAlign(*SS, c, c, 0, 0);
    }
    gridtools::sbGridHeads(*SS1, kReturnColumns);
    SS1->setColHeaderRows(1);
    for (int c = 1; c <= kReturnCols; ++c) {
        if (c == kBox || c == kOldBox) sbSSCellFloatType(*SS1, c, {}, 10, 0);
        if (c == kKg || c == kOldKg) sbSSCellFloatType(*SS1, c, {}, 10, 2);
        // The issue line's counts and weight copied beside it, out of sight, as numbers as above.
        if (c == kTuip || c == kBoxSum) sbSSCellFloatType(*SS1, c, {}, 6, 0);
        if (c == kKgSum) sbSSCellFloatType(*SS1, c, {}, 8, 2);
        // A line's issue line and codes are copied, never typed: the block name, count and weight are the user's.
        if (c <= kBl) sbSSColLockShade(*SS1, c, QColor(Qt::white));
        if (c == kYarnCode + 1 || (c >= kIpgoCom + 1 && c <= kLot) || c == kBlName) sbSSBlockAlign(*SS1, c, c, 0, 0);
    }
    SS->Click = [this](int, int row) { SS_Click(row); };
    SS->RowAdded = [this] { SS_RowAdded(); };
    SS1->Click = [this](int, int) { SS1_Fill(SS1->ActiveRow()); };
    SS1->RowAdded = [this] { SS1->SetActiveCell(kBox, SS1->ActiveRow()); };
    // A return line is added by Enter on the weight of the last line alone (SS1_Enter), not by
    // the grid's own Enter on the last row as well.
    SS1->setEnterMaxRowsAdd(false);
    // No row buttons under the grids: the save writes every line the grid holds, so a line the
    // delete button only marked would be saved all the same. A line is taken back by a new return.
    // What is typed into a cell replaces its text; a block chosen stands in light yellow.
    for (sSpread* g : {SS, SS1}) {
        g->setToolBarVisible(false);
        g->setEditModeReplace(true);
        g->setSelBackColor(controls::kChosenColor);
    }
    SS1->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn && SS1_Enter()) key = 0;
    };
    // The check may refuse with a message: it runs once the key is done with, never inside the
    // key event of the cell's editor.
    SS1->KeyUp = [this](int&, int) { sbAfterTheKey(this, [this] { SS1_CountCheck(); }); };
    TXTSTYLE_NO->FindRequest = [this] {
        Data_Find1();
        sbYarnCombo_Fill();
    };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { styleKey(key); };
    // A style typed over drops the issue document chosen under it: the save refuses a return
    // without its style rather than booking it to the document before.
    for (cText* chosen : {TXTPO_NO, TXTWS_SERL}) sbNameEmptiesCode(TXTSTYLE_NO, chosen);
    CBOSERL->Click = [this] { CBOSNAME->setListIndex(CBOSERL->ListIndex()); };
    CBOSNAME->Click = [this] {
        CBOSERL->setListIndex(CBOSNAME->ListIndex());
        sbIssueLine_Pick();
    };

    yarn::sbNameLookup({TxtCust_CODE, txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                        QStringLiteral("거래처 찾기 "), {}, [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                        QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 9});
    yarn::NameLookup machine{TXTMACH_CODE, TXTMACH_NAME, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                             QStringLiteral("MACH_NAME"), QStringLiteral("호기 찾기 "), {}, [] { return QStringLiteral("USE_YN = 'Y'"); },
                             QStringLiteral("호기코드"), QStringLiteral("호기명"), 9};
    machine.contains = true;
    // Yarn comes back from a machine taken out of use as well: a name typed whole finds any
    // machine; the finders keep to the machines in use.
    machine.enterCondition = [] { return QString(); };
    machine.narrowCondition = [] { return QStringLiteral("USE_YN = 'Y'"); };
    // Two machines of one name are told apart in the finder, not the first taken.
    machine.oneName = true;
    yarn::sbNameLookup(machine);
    // The requester and the receiver are helped, never forced: a name that finds nobody stays as
    // typed (the code empty) and the focus goes on. Leaving with a name and no code looks it up as
    // Enter does (the save writes the code), but not again for the name last looked up, so Enter
    // moving on after nobody was found opens no second finder.
    for (auto [code, name, title, narrowTitle, codeHead, nameHead] :
         {std::tuple{TXTREQ_MAN, TXTREQ_NAME, "반입요청자 찾기 ", "반입요청자찾기 ", "반입요청자코드", "반입요청자명"},
          std::tuple{TXTGOT_MAN, TXTGOT_NAME, "창고인수자 찾기 ", "창고인수자찾기 ", "창고인수자코드", "창고인수자명"}}) {
        const auto find = [code, name, codeHead, nameHead](const QString& finderTitle, const QString& condition) {
            fnCodeFind(finderTitle, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"), condition,
                       QStringLiteral("A"), code, QString::fromUtf8(codeHead), 10, QString::fromUtf8(nameHead), 27, name, false,
                       QStringLiteral("N"), QStringLiteral("C"));
        };
        const QString all = QString::fromUtf8(title);
        const QString narrow = QString::fromUtf8(narrowTitle);
        name->FindRequest = [find, all] { find(all, QStringLiteral(" USE_OX = '0' ")); };
        const auto lastLooked = std::make_shared<QString>();
        const auto byName = [code, name, find, narrow, lastLooked] {
            *lastLooked = name->Text().trimmed();
            fnCodeToName(*code, *name, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"), 2,
                         QStringLiteral("USE_OX = '0'"));
            if (code->Text().trimmed().isEmpty())
                find(narrow, QStringLiteral(" USE_OX = '0' AND EMP_KNAME LIKE '") + fnSqlLikeText(name->Text().trimmed())
                                 + QStringLiteral("%' "));
        };
        name->KeyDown = [code, find, all, byName, lastLooked](int& key, int) {
            // Shift, Ctrl or Alt alone type nothing: they begin Shift+Tab back out of the box or a
            // shortcut, and the person chosen stays (leaving would look the name up again and take
            // the first of two people of one name).
            if (key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu) return;
            code->setText({});
            if (key != vbKeyReturn) lastLooked->clear();
            if (key == vbKeyF9) {
                key = 0;
                find(all, QStringLiteral(" USE_OX = '0' "));
            } else if (key == vbKeyReturn) {
                byName();
            }
        };
        name->LostFocus = [code, name, byName, lastLooked] {
            const QString typed = name->Text().trimmed();
            if (code->Text().trimmed().isEmpty() && !typed.isEmpty() && typed != *lastLooked) byName();
        };
        code->KeyDown = [code, name](int& key, int) {
            if (key == vbKeyReturn)
                fnCodeToName(*code, *name, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"), 1,
                             QStringLiteral("USE_OX = '0'"));
        };
    }
    TXTMACH_CODE->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9)
            fnCodeFind(QStringLiteral("호기 찾기 "), QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"), QStringLiteral("MACH_NAME"),
                       QStringLiteral("USE_YN = 'Y'"), QStringLiteral("A"), TXTMACH_CODE, QStringLiteral("호기코드"), 10,
                       QStringLiteral("호기명"), 27, TXTMACH_NAME, false, QStringLiteral("N"), QStringLiteral("N"));
        else if (key == vbKeyReturn)
            fnCodeToName(*TXTMACH_CODE, *TXTMACH_NAME, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"), QStringLiteral("MACH_NAME"), 1);
    };

    int n = 0;
    const auto doc = [&](const char* col, const char* expr, const char* caption, const char* kind, int width, cText* target, int order) {
        sbDic_AddDef(mIssueDocDic, QString::fromUtf8(col), QString::fromUtf8(kind), QString::fromUtf8(caption), width, 0, n, target, order,
                     QString::fromUtf8(expr), target != nullptr);
    };
    doc("D.STYLE_NO", "", "스타일NO", "C", 15, TXTSTYLE_NO, 1);
    doc("MK_INPUT_PAPER.PO_NO", "", "PO_NO", "C", 0, TXTPO_NO, 2);
    doc("WS_NAME", "CASE D.STYLE_NO WHEN '샘플' THEN F.WS_NAME ELSE E.WS_NAME END", "작지명", "C", 30, txtWS_NAME, 3);
    doc("MK_INPUT_PAPER.NAME_NO", "", "콤보코드", "C", 0, TXTNAME_NO, 4);
    doc("GUBUN_NAME", "CASE D.STYLE_NO WHEN '샘플' THEN G.GUBUN_NAME ELSE A.GUBUN_NAME END", "콤보명", "C", 20, TXTGUBUN_NAME, 5);
    // The document's customer comes with it: picked from every customer's documents, a blank
    // customer left the yarn list and the issue lines empty (both are the customer's).
    doc("MK_INPUT_PAPER.COM_CODE", "", "거래처코드", "C", 0, TxtCust_CODE, 6);
    doc("MK_INPUT_PAPER.WS_SERL", "", "WS_SERL", "F", 0, TXTWS_SERL, 0);
    doc("MK_INPUT_PAPER.SMP_NO", "", "SMP_NO", "C", 0, TXTSMP_NO, 0);
    doc("MK_INPUT_PAPER.BODY_GUBUN", "", "BODY_GUBUN", "C", 0, TXTBODY_GUBUN, 0);
    doc("H.STYLE_NO", "", "샘플FILE_NO", "C", 20, nullptr, 7);
    n = 0;
    const auto ret = [&](const char* col, const char* caption, const char* kind, int width, QWidget* target, int order) {
        sbDic_AddDef(mReturnDic, QString::fromUtf8(col), QString::fromUtf8(kind), QString::fromUtf8(caption), width, 0, n, target, order, {},
                     true);
    };
    ret("MK_JANSA.PAPER_NO", "송장번호", "C", 15, TXTPAPER_NO, 1);
    ret("MK_JANSA.IPGO_DATE", "반 송 일", "C", 12, DATIPGO_DATE, 2);
    ret("MK_JANSA.PO_NO", "PO NO", "C", 0, TXTPO_NO, 3);
    ret("E.STYLE_NO", "STYLE NO", "C", 15, TXTSTYLE_NO, 4);
    ret("MK_JANSA.COM_CODE", "거래처코드", "C", 0, TxtCust_CODE, 5);
    ret("A.SNAME", "거래처명", "C", 15, txtCust_NAME, 6);
    ret("F.WS_NAME", "원 단 명", "C", 30, txtWS_NAME, 7);
    ret("MK_JANSA.NAME_NO", "콤보순번", "C", 0, TXTNAME_NO, 8);
    ret("B.GUBUN_NAME", "콤보명칭", "C", 12, TXTGUBUN_NAME, 9);
    ret("MK_JANSA.MACH_CODE", "호기코드", "C", 0, TXTMACH_CODE, 10);
    ret("C.MACH_NAME", "호기명", "C", 15, TXTMACH_NAME, 11);
    ret("MK_JANSA.WS_SERL", "원사코드", "F", 30, TXTWS_SERL, 0);
    n = 0;
    const auto line = [&](const char* col, const char* expr, const char* caption, const char* kind, int width, int target, int order) {
        sbDic_AddDef2(mIssueLineDic, QString::fromUtf8(col), QString::fromUtf8(kind), QString::fromUtf8(caption), width, 0, n, target, order,
                      QString::fromUtf8(expr), true);
    };
    line("MK_INPUT_PAPER.PAPER_NO", "", "입고송장번호", "C", 12, kPaper, 1);
    line("MK_INPUT_PAPER.OUT_DATE", "", "원사투입일", "C", 10, kOutDate, 1);
    line("B.IPGO_COM", "", "입고처코드", "C", 0, kIpgoCom, 1);
    line("C.SNAME", "", "입고처명", "C", 14, kIpgoCom + 1, 2);
    line("BRAND", " CASE WHEN B.BRAND IS NULL THEN '' ELSE B.BRAND END ", "BRAND", "C", 8, kBrand, 1);
    line("B.LOT_NO", "", "LOT NO", "C", 8, kLot, 1);
    line("B.BOX_CNT", "", "입고 BOX", "F", 8, kTuip, 1);
    line("B.CG_CODE", "", "창고코드", "C", 0, kCg, 1);
    line("B.BL_CODE", "", "블럭코드", "C", 0, kBl, 1);
    line("CGBL_CODE", " RTRIM(D.BL_NAME) \n", "블럭코드", "C", 12, kBlName, 1);
    line("MK_INPUT_PAPER.PO_NO", "", "PO_NO", "C", 0, kPoNo, 0);
    line("B.COM_CODE", "", "거래처", "C", 0, kComCode, 0);
    line("B.YARN_CODE", "", "YARN_CODE", "C", 0, kYarnCode2, 0);
    line("B.PASS_COM", "", "방직명코드", "C", 0, kPassCom, 0);
    n = 0;
    const auto block = [&](const char* col, const char* expr, const char* caption, int width, int target, int order) {
        sbDic_AddDef2(mBlockDic, QString::fromUtf8(col), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, order,
                      QString::fromUtf8(expr), true);
    };
    block("CG_CODE", "", "창고코드", 14, kCg, 1);
    block("BL_CODE", "", "블럭코드", 8, kBl, 2);
    block("CGBL_CODE", " RTRIM(BL_NAME) ", "BLOCK", 14, kBlName, 3);
}

void KNTI0218::Form_Load() { Data_Insert(); }

void KNTI0218::Data_Insert()
{
    // The reset drops what is typed: it is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    for (cText* b : {TXTPAPER_NO, TXTPO_NO, TXTSTYLE_NO, TxtCust_CODE, txtCust_NAME, txtWS_NAME, TXTWS_SERL, TXTNAME_NO, TXTGUBUN_NAME,
                     TXTMACH_CODE, TXTMACH_NAME, TXTREQ_MAN, TXTREQ_NAME, TXTGOT_MAN, TXTGOT_NAME, txtNOTE, TXTSMP_NO, TXTBODY_GUBUN})
        b->setText({});
    DATIPGO_DATE->setEnabled(true);
    DATIPGO_DATE->setText(data::fnDatabaseTodayText());
    for (sSpread* g : {SS, SS1}) {
        g->setMaxRows(0);
        g->setMaxRows(1);
    }
    // The yarns are the style's, and the style is gone: a yarn chosen from the last style's list
    // would pick issue lines of a style the screen no longer shows.
    CBOSERL->Clear();
    CBOSNAME->Clear();
    msMode = gsModeInsert;
    mRead.clear();
    // The grids are emptied: nothing picked into them is left to ask about.
    sbMarkSaved();
}

void KNTI0218::styleKey(int& key)
{
    if (key != vbKeyF9 && key != vbKeyReturn) return;
    if (TXTSTYLE_NO->Text().trimmed().isEmpty()) {
        TXTPO_NO->setText({});
        return;
    }
    Data_Find1();
    sbYarnCombo_Fill();
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
        key = 0; // no document taken: Enter stays on the emptied box
    }
}

void KNTI0218::Data_Find1()
{
    QString from = QStringLiteral(
        "  from MK_INPUT_PAPER\n"
        " LEFT OUTER JOIN MK_WS_PATTERN A ON A.PO_NO = MK_INPUT_PAPER.PO_NO AND A.COM_CODE = MK_INPUT_PAPER.COM_CODE "
        "AND A.WS_SERL = MK_INPUT_PAPER.WS_SERL AND A.NAME_NO = MK_INPUT_PAPER.NAME_NO\n"
        " LEFT OUTER JOIN MK_JSTYLE D ON D.PO_NO = MK_INPUT_PAPER.PO_NO AND D.COM_CODE = MK_INPUT_PAPER.COM_CODE\n"
        " LEFT OUTER JOIN MK_WORKSHEET E ON E.PO_NO = MK_INPUT_PAPER.PO_NO AND E.WS_SERL = MK_INPUT_PAPER.WS_SERL "
        "AND E.COM_CODE = MK_INPUT_PAPER.COM_CODE\n"
        " LEFT OUTER JOIN SMP_REQ F ON F.SMP_NO = MK_INPUT_PAPER.SMP_NO AND F.BODY_GUBUN = MK_INPUT_PAPER.BODY_GUBUN "
        "AND F.SERL = MK_INPUT_PAPER.WS_SERL\n"
        " LEFT OUTER JOIN SMP_MAIN H ON H.SMP_NO = MK_INPUT_PAPER.SMP_NO\n"
        " LEFT OUTER JOIN SMP_PATTERN G ON G.SMP_NO = MK_INPUT_PAPER.SMP_NO AND G.BODY_GUBUN = MK_INPUT_PAPER.BODY_GUBUN "
        "AND G.SERL = MK_INPUT_PAPER.WS_SERL AND G.NAME_NO = MK_INPUT_PAPER.NAME_NO\n"
        " where 1=1\n");
    const QString cust = TxtCust_CODE->Text().trimmed();
    if (!cust.isEmpty()) from += QStringLiteral(" AND MK_INPUT_PAPER.COM_CODE = ") + fnSqlStr(cust) + QStringLiteral("\n");
    // The typed text narrows the styles; a blank box lists every open style's documents.
    const QString style = TXTSTYLE_NO->Text().trimmed();
    if (!style.isEmpty()) from += QStringLiteral(" AND D.STYLE_NO LIKE '%") + fnSqlLikeText(style) + QStringLiteral("%'\n");
    from += QStringLiteral(" AND D.IS_OVER = 'N'\n");
    fnCodeFindMulti(mIssueDocDic, QStringLiteral("자료찾기"), QStringLiteral("MK_INPUT_PAPER"), from, QStringLiteral("A"), 0, true,
                    QStringLiteral("H"), 0);
    if (cust.isEmpty() && !TxtCust_CODE->Text().trimmed().isEmpty())
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1);
    if (TXTWS_SERL->Text().trimmed().isEmpty()) {
        TXTPO_NO->setText({});
        TXTSTYLE_NO->setText({});
        // No document taken: the box holds nothing of the clerk's any more.
        controls::setUserEdited(TXTSTYLE_NO, false);
    }
}

void KNTI0218::sbYarnCombo_Fill()
{
    QString sql;
    if (TXTSTYLE_NO->Text() != QStringLiteral("샘플"))
        sql = QStringLiteral("SELECT A.YARN_CODE, B.YARN_NAME FROM MK_SYARN A LEFT OUTER JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE "
                             "WHERE A.COM_CODE = ")
            + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND A.PO_NO = ") + fnSqlStr(TXTPO_NO->Text().trimmed())
            + QStringLiteral(" ORDER BY B.YARN_NAME");
    else
        sql = QStringLiteral("SELECT A.YARN_CODE, B.YARN_NAME FROM SMP_YARN A LEFT OUTER JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE "
                             "WHERE A.SMP_NO = ")
            + fnSqlStr(TXTSMP_NO->Text().trimmed()) + QStringLiteral(" AND A.BODY_GUBUN = ") + fnSqlStr(TXTBODY_GUBUN->Text().trimmed())
            + QStringLiteral(" AND A.SERL = ") + fnSqlStr(TXTWS_SERL->Text().trimmed()) + QStringLiteral(" ORDER BY A.YARN_CODE");
    sbCombo_FillPair(*CBOSERL, *CBOSNAME, sql);
}

void KNTI0218::sbIssueLine_Pick()
{
    if (SS->MaxRows() < 1 || !SS->GetText(kPaper, SS->MaxRows()).trimmed().isEmpty()) SS->setMaxRows(SS->MaxRows() + 1);
    const int row = SS->MaxRows();
    const QString yarn = CBOSERL->Text().trimmed();
    SS->SetText(kYarnCode, row, yarn);
    SS->SetText(kYarnCode + 1, row, CBOSNAME->Text().trimmed());
    QString from = QStringLiteral(
        "  from MK_INPUT_PAPER\n"
        " LEFT OUTER JOIN MK_YI_CONTENT B ON B.PAPER_NO = MK_INPUT_PAPER.PAPER_NO AND B.OUT_DATE = MK_INPUT_PAPER.OUT_DATE\n"
        " LEFT OUTER JOIN TSL15 C ON C.CODE = B.IPGO_COM\n"
        " LEFT OUTER JOIN MK_BLOCK D ON D.CG_CODE = B.CG_CODE AND D.BL_CODE = B.BL_CODE\n"
        " where 1=1\n");
    from += QStringLiteral(" AND MK_INPUT_PAPER.COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
        + QStringLiteral("\n AND MK_INPUT_PAPER.PO_NO = ") + fnSqlStr(TXTPO_NO->Text().trimmed())
        + QStringLiteral("\n AND MK_INPUT_PAPER.WS_SERL = ") + fnSqlStr(TXTWS_SERL->Text().trimmed())
        + QStringLiteral("\n AND MK_INPUT_PAPER.NAME_NO = ") + fnSqlStr(TXTNAME_NO->Text().trimmed()) + QStringLiteral("\n");
    if (!TXTMACH_CODE->Text().trimmed().isEmpty())
        from += QStringLiteral(" AND B.MACH_CODE = ") + fnSqlStr(TXTMACH_CODE->Text().trimmed()) + QStringLiteral("\n");
    from += QStringLiteral(" AND B.YARN_CODE = ") + fnSqlStr(yarn) + QStringLiteral("\n");
    fnCodeFindMulti_Dic(mIssueLineDic, *SS, QStringLiteral("자료찾기"), QStringLiteral("MK_INPUT_PAPER"), from, QStringLiteral("A"), row, 1,
                        true, QStringLiteral("H"), 1);
}

bool KNTI0218::sameIssueLine(int issueRow, int returnRow) const
{
    for (int c = 1; c <= kLot; ++c)
        if (SS->GetText(c, issueRow).trimmed() != SS1->GetText(c, returnRow).trimmed()) return false;
    return true;
}

void KNTI0218::SS_Click(int row)
{
    // A click on the header row picks no issue line: only the empty return lines stay in sight.
    int shown = 0;
    for (int r = SS1->MaxRows(); r >= 1; --r) {
        const bool show = SS1->GetText(kPaper, r).trimmed().isEmpty() || sameIssueLine(row, r);
        SS1->Row = r;
        SS1->setRowHidden(!show);
        shown += show;
    }
    if (shown == 0) SS1->setMaxRows(SS1->MaxRows() + 1);
}

void KNTI0218::SS1_Fill(int row)
{
    const int from = SS->ActiveRow();
    if (row < 1 || from < 1 || !SS1->GetText(kPaper, row).trimmed().isEmpty() || SS->GetText(kPaper, from).trimmed().isEmpty()) return;
    for (int c = 1; c <= kBlName; ++c) SS1->SetText(c, row, SS->GetText(c, from).trimmed());
    for (int c = kPoNo; c <= kPassCom; ++c) SS1->SetText(c + 3, row, SS->GetText(c, from).trimmed());
}

void KNTI0218::SS_RowAdded()
{
    // A row appended below another starts on that row's issue document and yarn; a row inserted
    // between two leaves the last row as it is.
    const int row = SS->ActiveRow();
    if (row < 2 || row != SS->MaxRows()) return;
    for (int c = kPaper; c <= kYarnCode + 1; ++c) SS->SetText(c, row, SS->GetText(c, row - 1).trimmed());
}

bool KNTI0218::SS1_Enter()
{
    // The edit ends first, as the grid's own Enter ends it; a number the cell refuses stays in
    // its editor to be mended, and nothing below runs on it.
    if (!SS1->commitTyped()) return true;
    const int row = SS1->ActiveRow();
    SS1_Fill(row);
    if (SS1->ActiveCol() == kBlName) SS1_BlockLookup(row);
    if (row != SS1->MaxRows() || SS1->ActiveCol() != kKg) return false;
    SS1->setMaxRows(row + 1);
    SS1->SetActiveCell(kBlName, row + 1);
    return true;
}

void KNTI0218::SS1_BlockLookup(int row)
{
    const QString typed = SS1->GetText(kBlName, row).trimmed();
    {
        // A name that meets one block takes it, whichever other line holds it too.
        db::DbSession s(gobjConnHolder->Connection());
        if (s.OpenResult(QStringLiteral("SELECT CG_CODE, BL_CODE, RTRIM(BL_NAME) FROM MK_BLOCK WHERE ") + yarn::fnReturnBlockWhere(typed, {}))
            && s.RecordCount() == 1 && !s.GData(0).trimmed().isEmpty()) {
            for (int c = 0; c < 3; ++c) SS1->SetText(kCg + c, row, s.GData(c).trimmed());
            s.MClose();
            return;
        }
        s.MClose();
    }
    if (typed.isEmpty()) {
        SS1->SetText(kCg, row, {});
        SS1->SetText(kBl, row, {});
    }
    QStringList used;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (r != row) used << SS1->GetText(kBlName, r);
    fnCodeFindMulti_Dic(mBlockDic, *SS1, QStringLiteral("자료찾기"), QStringLiteral("MK_BLOCK"),
                        QStringLiteral("FROM MK_BLOCK WHERE 1 = 1 AND ") + yarn::fnReturnBlockWhere(typed, used), QStringLiteral("A"), row, 1,
                        true, QStringLiteral("H"), 1);
}

bool KNTI0218::SS1_CountCheck()
{
    const int issue = SS->ActiveRow();
    if (issue < 1 || SS->GetText(kPaper, issue).trimmed().isEmpty() || (SS1->ActiveCol() != kBox && SS1->ActiveCol() != kKg)) return true;
    // A cell being typed holds what it holds so far: a number not yet whole ("-", "12.") counts
    // as far as it reads, and only leaving the cell or the save refuses it.
    const auto typed = [this](int col, int r, int scale) { return fnEntryNumber(SS1->GetText(col, r), scale).value_or(0); };
    double boxes = 0, kg = 0;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        if (SS1->GetText(kPaper, r).trimmed().isEmpty() || !sameIssueLine(issue, r)) continue;
        boxes += typed(kBox, r, 0);
        kg += typed(kBox, r, 0) * typed(kKg, r, 2);
    }
    if (fnSSGetValue(*SS, kTuip, issue) < boxes) {
        info(QStringLiteral("입고한 BOX 보다 잔사 BOX가 많을수 없습니다. "), QStringLiteral("BOX 수초과"));
        SS1->SetText(SS1->ActiveCol(), SS1->ActiveRow(), {});
        SS1->setFocus();
        return false;
    }
    SS->SetText(kKgSum, issue, QString::number(kg, 'f', 2));
    SS->SetText(kBoxSum, issue, QString::number(qint64(boxes)));
    return true;
}

void KNTI0218::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (!fnCheckDateWindow(DATIPGO_DATE->Text().trimmed(), 0, 0, gsMsgSaveWord())) return;
    yarn::FloorReturnHeader h{TXTPAPER_NO->Text(), DATIPGO_DATE->Text(), TXTPO_NO->Text(), TxtCust_CODE->Text(), TXTWS_SERL->Text(),
                              TXTNAME_NO->Text(), TXTMACH_CODE->Text(), TXTSMP_NO->Text(), TXTBODY_GUBUN->Text(), TXTREQ_MAN->Text(),
                              TXTGOT_MAN->Text(), txtNOTE->Text()};
    std::vector<yarn::ReturnLine> lines;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS1->GetText(c, r).trimmed(); };
        if (t(kPaper).isEmpty()) continue;
        yarn::ReturnLine l;
        l.yiPaperNo = t(kPaper);
        l.outDate = t(kOutDate);
        l.yarnCode = t(kRYarnCode).isEmpty() ? t(kYarnCode) : t(kRYarnCode);
        l.ipgoCom = t(kIpgoCom);
        l.passCom = t(kRPassCom);
        l.brand = t(kBrand);
        l.lotNo = t(kLot);
        l.poNo = t(kRPoNo);
        l.comCode = t(kRComCode);
        l.cgCode = t(kCg);
        l.blCode = t(kBl);
        l.box = t(kBox);
        l.kg = t(kKg);
        l.storedKg = t(kOldKg);
        l.storedResidual = t(kOldResidual) == QLatin1String("Y");
        // The line's own issue line: the one in its block first.
        int issue = 0;
        for (int i = 1; i <= SS->MaxRows() && !issue; ++i)
            if (sameIssueLine(i, r) && SS->GetText(kBl, i).trimmed() == l.blCode) issue = i;
        for (int i = 1; i <= SS->MaxRows() && !issue; ++i)
            if (sameIssueLine(i, r)) issue = i;
        l.residual = issue ? SS->GetText(kResidual, issue).trimmed() == QLatin1String("1") : l.storedResidual;
        lines.push_back(l);
    }
    const bool stored = msMode == gsModeQuery;
    db::DbSession s(gobjConnHolder->Connection());
    // The header and the lines are checked before the question: a refusal is its one message and
    // nothing is asked or written.
    if (const yarn::Outcome refused = yarn::fnFloorReturnRefusal(s, h, lines, stored); !refused.ok) {
        returnOutcomeBox(refused);
        return;
    }
    if (dialogs.msgBox(stored ? QStringLiteral("자료를 수정하시겠습니까?") : QStringLiteral("자료를 입력하시겠습니까?"), platform::MB_YESNO,
                       QStringLiteral("자료입력"))
        != platform::ID_YES) {
        if (stored) dialogs.msgBox(gsMsgNotSaved(), platform::MB_EXCLAMATION, kReturnFailTitle);
        return;
    }
    QString paper;
    const yarn::Outcome o = yarn::fnSaveFloorReturn(s, h, lines, stored, data::fnDatabaseTodayText(),
                                                    gsUserCode, &paper, mRead);
    if (!o.ok) {
        // A refusal whose sentence already says the return was not saved (a closed month, a
        // database that would not write or commit) is told once, the store's failure under this
        // screen's own title; any other refusal is followed by the not-saved box.
        if (o.text.contains(gsMsgNotSaved())) {
            if (o.title == QLatin1String("저장실패"))
                dialogs.msgBox(o.text, platform::MB_OK | platform::MB_EXCLAMATION, kReturnFailTitle);
            else
                returnOutcomeBox(o);
            return;
        }
        returnOutcomeBox(o);
        if (o.title != kReturnFailTitle) dialogs.msgBox(gsMsgNotSaved(), platform::MB_EXCLAMATION, kReturnFailTitle);
        return;
    }
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    sbMarkSaved();
    Data_Insert();
}

bool KNTI0218::sbReturn_Find()
{
    QString from = QStringLiteral(
        "  from MK_JANSA \n"
        " LEFT OUTER JOIN TSL15 A ON MK_JANSA.COM_CODE = A.CODE\n"
        " LEFT OUTER JOIN MK_WS_PATTERN B ON B.PO_NO = MK_JANSA.PO_NO AND B.COM_CODE = MK_JANSA.COM_CODE AND B.WS_SERL = MK_JANSA.WS_SERL "
        "AND B.NAME_NO = MK_JANSA.NAME_NO\n"
        " LEFT OUTER JOIN MK_MACHINE C ON C.MACH_CODE = MK_JANSA.MACH_CODE\n"
        " LEFT OUTER JOIN MK_JSTYLE E ON E.PO_NO = MK_JANSA.PO_NO AND E.COM_CODE = MK_JANSA.COM_CODE\n"
        " LEFT OUTER JOIN MK_WORKSHEET F ON F.PO_NO = MK_JANSA.PO_NO AND F.WS_SERL = MK_JANSA.WS_SERL AND F.COM_CODE = MK_JANSA.COM_CODE\n"
        " where 1=1 \n");
    const auto filled = [](QWidget* box) { return !data::fnControlText(box).trimmed().isEmpty(); };
    const auto cond = [&](QWidget* test, const char* head, cText* value) {
        if (filled(test)) from += QString::fromUtf8(head) + fnSqlStr(value->Text().trimmed()) + QStringLiteral(" \n");
    };
    cond(TXTPAPER_NO, " AND MK_JANSA.PAPER_NO = ", TXTPAPER_NO);
    if (filled(DATIPGO_DATE))
        from += QStringLiteral(" AND MK_JANSA.IPGO_DATE = ") + fnSqlStr(DATIPGO_DATE->Text().trimmed()) + QStringLiteral(" \n");
    cond(TXTPO_NO, " AND E.STYLE_NO = ", TXTSTYLE_NO);
    cond(TxtCust_CODE, " AND MK_JANSA.COM_CODE = ", TxtCust_CODE);
    cond(txtWS_NAME, " AND MK_JANSA.WS_SERL = ", TXTWS_SERL);
    // The combination number goes in as a number, so only a number is taken.
    bool numeric = false;
    const int nameNo = TXTNAME_NO->Text().trimmed().toInt(&numeric);
    if (filled(TXTNAME_NO) && numeric) from += QStringLiteral(" AND MK_JANSA.NAME_NO = ") + QString::number(nameNo) + QStringLiteral("\n");
    cond(TXTMACH_CODE, " AND MK_JANSA.MACH_CODE = ", TXTMACH_CODE);
    return fnCodeFindMulti(mReturnDic, QStringLiteral("자료찾기"), QStringLiteral("MK_JANSA"), from, QStringLiteral("A"), 0, true,
                           QStringLiteral("H"), 0);
}

void KNTI0218::Data_Query()
{
    // The finder's choice is written into the header at once and the query replaces the lines:
    // what is typed is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    // Cancelling the finder leaves the screen as it was (no empty "queried" return to save over).
    // What the finder's boxes showed before it filled them, put back when the chosen return cannot
    // be read: the lines still shown stay under the header they were typed for, never under the
    // chosen return's number, date and style.
    ShownBoxes before;
    for (const LookupColumnDef& d : mReturnDic)
        if (d.Target) before.take(d.Target);
    if (!sbReturn_Find()) return;
    if (fnDataQuery(TXTPAPER_NO->Text().trimmed(), DATIPGO_DATE->Text().trimmed())) return;
    before.restore();
}

bool KNTI0218::fnDataQuery(const QString& paperNo, const QString& date)
{
    db::DbSession s(gobjConnHolder->Connection());
    const std::vector<db::Value> key{paperNo.toStdString(), date.toStdString()};
    // The header and both grids' lines are all read before any is shown: a read that fails is told
    // and nothing of the chosen return is shown, so a save cannot write one return's lines under
    // another's header.
    const auto failed = [&s] {
        const QString why = s.ErrorText();
        s.MClose();
        sbErrorBox(why);
        return false;
    };
    if (!s.OpenResult(QStringLiteral(
                          "SELECT H.PAPER_NO, H.IPGO_DATE, H.PO_NO, J.STYLE_NO, H.COM_CODE, C.SNAME, W.WS_NAME, H.NAME_NO, P.GUBUN_NAME, "
                          "H.MACH_CODE, M.MACH_NAME, H.REQ_MAN, H.GOT_MAN, H.NOTE, H.WS_SERL, ISNULL(H.SMP_NO, ''), "
                          "ISNULL(H.BODY_GUBUN, ''), RQ.EMP_KNAME, GT.EMP_KNAME FROM MK_JANSA H LEFT JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE "
                          "LEFT JOIN TSL15 C ON C.CODE = H.COM_CODE LEFT JOIN MK_WORKSHEET W ON W.PO_NO = H.PO_NO AND W.COM_CODE = H.COM_CODE "
                          "AND W.WS_SERL = H.WS_SERL LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = H.PO_NO AND P.COM_CODE = H.COM_CODE "
                          "AND P.WS_SERL = H.WS_SERL AND P.NAME_NO = H.NAME_NO LEFT JOIN MK_MACHINE M ON M.MACH_CODE = H.MACH_CODE "
                          "LEFT JOIN TCFUSER RQ ON RQ.EMP_CODE = H.REQ_MAN LEFT JOIN TCFUSER GT ON GT.EMP_CODE = H.GOT_MAN "
                          "WHERE H.PAPER_NO = ? AND H.IPGO_DATE = ?"),
                      key))
        return failed();
    // A return deleted elsewhere since the finder listed it is no return to show: false, so the
    // boxes the finder filled show again what they showed, over the lines still listed.
    if (s.EOF()) {
        s.MClose();
        return false;
    }
    QStringList header;
    for (int i = 0; i < 19; ++i) header << s.GData(i).trimmed();
    s.MClose();
    const std::optional<QString> image = data::fnReadImage(s, yarn::fnFloorReturnImage(paperNo, date));
    std::vector<QStringList> lines[2];
    int n = 0;
    for (auto [sql, cols] : {std::pair{yarn::fnFloorReturnIssueLinesSql(), int(kIssueCols)},
                             std::pair{yarn::fnFloorReturnLinesSql(), int(kReturnCols)}}) {
        if (!s.OpenResult(sql, key)) return failed();
        for (; !s.EOF(); s.MoveNext()) {
            QStringList l;
            for (int c = 1; c <= cols && c <= s.FieldCount(); ++c) l << s.GData(c - 1).trimmed();
            lines[n].push_back(l);
        }
        s.MClose();
        ++n;
    }
    // The sample keys come with the header, so a later save never writes those of an earlier pick.
    cText* boxes[] = {TXTPAPER_NO, nullptr, TXTPO_NO, TXTSTYLE_NO, TxtCust_CODE, txtCust_NAME, txtWS_NAME, TXTNAME_NO, TXTGUBUN_NAME,
                      TXTMACH_CODE, TXTMACH_NAME, TXTREQ_MAN, TXTGOT_MAN, txtNOTE, TXTWS_SERL, TXTSMP_NO, TXTBODY_GUBUN,
                      TXTREQ_NAME, TXTGOT_NAME};
    for (int i = 0; i < 19; ++i)
        if (boxes[i]) boxes[i]->setText(header[i]);
    DATIPGO_DATE->setText(header[1]);
    DATIPGO_DATE->setEnabled(false);
    sbMarkSaved(); // the header and lines read are the stored ones, nothing typed or picked
    msMode = gsModeQuery;
    if (image)
        mRead.take(*image);
    else
        mRead.clear();
    n = 0;
    for (sSpread* grid : {SS, SS1}) {
        const std::vector<QStringList>& rows = lines[n++];
        grid->setMaxRows(0);
        grid->setMaxRows(std::max(1, int(rows.size())));
        for (int r = 1; r <= int(rows.size()); ++r)
            for (int c = 1; c <= int(rows[r - 1].size()); ++c) grid->SetText(c, r, rows[r - 1][c - 1]);
    }
    SS->SetActiveCell(1, 1);
    SS_Click(1);
    sbYarnCombo_Fill();
    return true;
}

void KNTI0218::Data_del()
{
    auto& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    if (!fnCheckDateWindow(DATIPGO_DATE->Text().trimmed(), 0, 0, QStringLiteral("삭제"))) return;
    db::DbSession s(gobjConnHolder->Connection());
    // A box that left the stock (or a closed month) is told before the question, not after it.
    if (const yarn::Outcome refused = yarn::fnFloorReturnDeleteRefusal(s, TXTPAPER_NO->Text().trimmed(), DATIPGO_DATE->Text().trimmed());
        !refused.ok) {
        dialogs.msgBox(refused.text, platform::MB_OK, refused.title);
        return;
    }
    // The status line tells how the delete ended, as the header delete's shared builder does, so a
    // cancel once told is not left standing after a later delete.
    if (dialogs.msgBox(gsMsg(1), platform::MB_OKCANCEL | platform::MB_QUESTION, QStringLiteral("자료삭제")) != platform::ID_OK) {
        data::sbStatusLine(gsMsg(4));
        return;
    }
    const yarn::Outcome o = yarn::fnDeleteFloorReturn(s, TXTPAPER_NO->Text().trimmed(), DATIPGO_DATE->Text().trimmed(), mRead);
    // Deleted, nothing of it is held any more: a second delete finds nothing to delete.
    if (o.ok) mRead.clear();
    data::sbStatusLine(gsMsg(o.ok ? 2 : 3));
    dialogs.msgBox(o.text, platform::MB_OK, o.title);
}
