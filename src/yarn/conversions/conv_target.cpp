/*
 * Runs the entry of a conversion's target: visible boxes take what the user types, hidden ones
 * hold the codes a lookup confirmed, and target() reads them into one value. Control passes
 * through Change handlers: a new customer code empties style and order, a new order number refills
 * the lists that depend on it, and a new full receipt number refills them for the sample style.
 * `filling_` marks the panel's own writes, `dropping_` the removal of an order whose style is
 * being retyped, and `heldPo_` keeps that order for comparison. Two free helpers look up a code
 * and name pair.
 */
#include "yarn/conversions/conv_target.h"

#include <memory>
#include <QGridLayout>
#include <QLabel>

#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/form_boxes.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "platform/clock.h"
#include "samples/receipts/sample_no.h"
#include "yarn/conversions/conv_lookups.h"

namespace yarn {
namespace {

QString trimmed(const cText* box) { return box->Text().trimmed(); }

} // namespace

void sbEnterAndLeaving(cText* box, const std::function<void()>& enter)
{
    // If the action moves the focus, for example by opening a finder, LostFocus would start it
    // again inside the first run; the flag turns that second call away. It is shared because
    // `once` is copied into both handlers, which outlive this function.
    auto busy = std::make_shared<bool>(false);
    const auto once = [busy, enter] {
        if (*busy) return;
        *busy = true;
        fnTrapped(enter);
        *busy = false;
    };
    // The handler found here keeps the keys other than Enter, so a box's own KeyDown must be set
    // before this call. An earlier LostFocus, in contrast, is replaced.
    const auto keys = box->KeyDown;
    box->KeyDown = [once, keys](int& key, int shift) {
        if (key == vbKeyReturn)
            once();
        else if (keys)
            keys(key, shift);
    };
    box->LostFocus = once;
}

bool fnPairLookupEnter(cText& codeBox, cText& nameBox, const ConvPairLookup& l)
{
    // An exact match is tried first; a code box still empty afterwards means there was none, and
    // the finder opens on `likeCondition`. Success is read from the code box, not from a return
    // value. Without a choice the name is erased and gets the focus back, so no typed name stays
    // behind without its code.
    fnCodeToName(codeBox, nameBox, l.table, l.codeField, l.nameField, 2, l.condition, true);
    if (trimmed(&codeBox).isEmpty())
        fnCodeFind(l.title, l.table, l.codeField, l.nameField, l.likeCondition, QStringLiteral("A"), &codeBox, l.codeHeader,
                   l.codeWidth, l.nameHeader, l.nameWidth, &nameBox, true, l.inputMode, QStringLiteral("N"));
    if (!trimmed(&codeBox).isEmpty()) return true;
    nameBox.setText({});
    nameBox.setFocus();
    return false;
}

void sbPairLookupFind(cText& codeBox, cText& nameBox, const ConvPairLookup& l)
{
    // This finder opens on `condition`, whatever is typed, so the callers here leave
    // `likeCondition` empty.
    fnCodeFind(l.title, l.table, l.codeField, l.nameField, l.condition, QStringLiteral("A"), &codeBox, l.codeHeader,
               l.codeWidth, l.nameHeader, l.nameWidth, &nameBox, true, l.inputMode, QStringLiteral("N"));
}

ConvTargetPanel::ConvTargetPanel(QWidget* parent, QGridLayout* form, int row, const ConvTargetOptions& options,
                                 std::function<QString()> sourceCustomer)
    : options_(options), sourceCustomer_(std::move(sourceCustomer))
{
    const auto box = [&](const char* name, int length, bool shown) {
        cText* b = controls::fnTextBox(parent, QLatin1String(name), length);
        b->setVisible(shown);
        return b;
    };
    const auto list = [&](const char* name, bool shown) {
        auto* c = new ComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setVisible(shown);
        c->setMinimumWidth(150);
        return c;
    };
    // Counts the caption and control pairs across the form row. The fabric pair takes columns 2 *
    // pair and 2 * pair + 1: 4 and 5 when the panel has its own customer, 2 and 3 when it has not.
    int pair = 0;
    if (options.ownCustomer) {
        TXTCOM_NAME = box("TXTCOM_NAME", 30, true);
        TXTCOM_CODE = box("TXTCOM_CODE", 4, false);
        TXTCOM_NAME->setIsdicbtn(true);
        // The target customer is typed by its Korean short name.
        TXTCOM_NAME->setIme(cText::kImeHangul);
        controls::sbFormRow(form, row, pair++, options.customerCaption, TXTCOM_NAME);
    }
    TXTSTYLE_NO = box("TXTSTYLE_NO", 30, true);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTPO_NO = box("TXTPO_NO", 10, false);
    controls::sbFormRow(form, row, pair++, options.styleCaption, TXTSTYLE_NO);

    // The visible list shows the names and its hidden twin holds the serials under the same index;
    // target() reads the hidden one. The yarn lists below are paired the same way.
    CBOWSNAME = list("CBOWSNAME", true);
    CBOWSSERL = list("CBOWSSERL", false);
    TXTSMP_NO = box("TXTSMP_NO", 12, false);
    TXTSMP_NO->setIsdicbtn(true);
    TXTSMP_NO1 = box("TXTSMP_NO1", 31, false);
    TXTSMP_NO1->setEnabled(false);
    TXTBODY_GUBUN = box("TXTBODY_GUBUN", 4, false);
    // The two captions share one place, as their controls do.
    auto* fabricCaption = new lTitle(parent);
    fabricCaption->setCaption(options.fabricCaption);
    lblws = fabricCaption;
    lblws->setObjectName(QStringLiteral("lblws"));
    auto* sampleCaption = new lTitle(parent);
    sampleCaption->setCaption(QStringLiteral("샘플 접수 NO"));
    lblsmp = sampleCaption;
    lblsmp->setObjectName(QStringLiteral("lblsmp"));
    lblsmp->setVisible(false);
    for (QLabel* caption : {lblws, lblsmp}) caption->setMinimumWidth(96);
    form->addWidget(lblws, row, pair * 2);
    form->addWidget(lblsmp, row, pair * 2);
    form->addWidget(CBOWSNAME, row, pair * 2 + 1);
    form->addWidget(TXTSMP_NO, row, pair * 2 + 1);
    ++pair;
    CBOSNAME = list("CBOSNAME", true);
    CBOSERL = list("CBOSERL", false);
    controls::sbFormRow(form, row, pair, options.yarnCaption, CBOSNAME);

    // The sample finder's columns; the five with a target are written on a choice.
    int n = 0;
    const auto def = [&](const QString& field, const char* caption, int width, int order, QWidget* target,
                         const QString& expr = {}) {
        sbDic_AddDef(sampleDefs_, field, QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, order, expr,
                     target != nullptr);
    };
    def(QStringLiteral("SMP_FREQUENCY"), "차수", 3, 1, nullptr);
    def(QStringLiteral("RECEIPT_DATE"), "등록일", 10, 2, nullptr);
    def(QStringLiteral("SMP_NO"), "샘플 번호", 9, 3, TXTSMP_NO, samples::fnSmpShortNoSql(QStringLiteral("SMP_MAIN.SMP_NO")));
    // Writing the full number fires the Change of TXTSMP_NO1, which for the sample style refills
    // the request lists. The A.SERL and A.WS_NAME entries then choose in those lists, so keep this
    // one ahead of them.
    def(QStringLiteral("SMP_NO1"), "샘플 번호", 0, 0, TXTSMP_NO1, QStringLiteral("SMP_MAIN.SMP_NO"));
    def(QStringLiteral("A.BODY_GUBUN"), "BODY_GUBUN", 0, 0, TXTBODY_GUBUN);
    def(QStringLiteral("D.CLASS_NAME"), "부위 구분", 10, 4, nullptr);
    def(QStringLiteral("NAME_NO"), "콤보코드", 0, 0, nullptr, QStringLiteral("0"));
    def(QStringLiteral("GUBUN_NAME"), "콤보명", 0, 5, nullptr, QStringLiteral("''"));
    def(QStringLiteral("A.TG_CODE"), "원단분류코드", 0, 0, nullptr);
    def(QStringLiteral("B.TG_NAME"), "원단분류", 7, 6, nullptr);
    def(QStringLiteral("A.SERL"), "순번", 0, 0, CBOWSSERL);
    def(QStringLiteral("A.WS_NAME"), "원단", 30, 7, CBOWSNAME);

    if (TXTCOM_NAME) {
        sbNameEmptiesCode(TXTCOM_NAME, TXTCOM_CODE);
        // Set before sbEnterAndLeaving, which wraps the handler it finds; assigned afterwards,
        // this one would replace the handling of Enter.
        TXTCOM_NAME->KeyDown = [this](int& key, int) {
            if (key == vbKeyF9) sbCustomerFind();
        };
        // Leaving the target customer confirms it as Enter does.
        sbEnterAndLeaving(TXTCOM_NAME, [this] { sbCustomerEnter(); });
        TXTCOM_NAME->FindRequest = [this] { sbCustomerFind(); };
        TXTCOM_CODE->Change = [this] {
            TXTSTYLE_NO->setIme(trimmed(TXTCOM_CODE) == kOwnAccount ? cText::kImeHangul : cText::kImeAlphanumeric);
            // The order goes before the style text: its Change clears the lists, and the style's
            // Change then finds no order to hold. If typing had already dropped the order, this
            // box is empty beforehand, and sbReleaseHeldLists clears the lists kept for it.
            TXTPO_NO->setText({});
            TXTSTYLE_NO->setText({});
            sbReleaseHeldLists();
        };
    }
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9)
            sbStyleFind();
        else if (key == vbKeyReturn)
            sbStyleEnter();
        else
            sbSampleModeSwitch();
    };
    // Typing drops the confirmed order until the style is confirmed again, so no query or save
    // reads it behind the new text; the fabric and yarn lists stay as they are until then (typing
    // alone changes no list, and the same style confirmed again keeps the entries chosen).
    TXTSTYLE_NO->Change = [this] {
        // Reacts to typing alone: the panel's own writes set `filling_`, and a box without the
        // focus is not being typed in. The last test protects the held order: the first letter
        // typed over order P1 holds P1 and empties the box, and the second returns here instead of
        // replacing P1 with nothing.
        if (filling_ || !TXTSTYLE_NO->hasFocus() || trimmed(TXTPO_NO).isEmpty()) return;
        heldPo_ = trimmed(TXTPO_NO);
        dropping_ = true;
        TXTPO_NO->setText({});
        dropping_ = false;
    };
    TXTSTYLE_NO->FindRequest = [this] { sbStyleFind(); };
    TXTSTYLE_NO->LostFocus = [this] {
        // An order in place means the style is already confirmed, so leaving the box starts no
        // second lookup.
        if (!trimmed(TXTPO_NO).isEmpty()) return;
        if (trimmed(TXTSTYLE_NO).isEmpty())
            sbReleaseHeldLists();
        else
            sbStyleEnter();
    };
    TXTPO_NO->Change = [this] {
        if (dropping_) return;
        // Confirming P1 again while P1 is held leaves the lists and their chosen entries alone; P2
        // refills them. The held order is forgotten either way, so that it cannot be matched
        // against lists filled later for another order.
        const bool same = !heldPo_.isEmpty() && trimmed(TXTPO_NO) == heldPo_;
        heldPo_.clear();
        if (same) return;
        sbWorksheetList_Fill();
        // When yarns go by worksheet they wait for a fabric: the Click of CBOWSSERL fills them.
        if (!options_.yarnsOfWorksheet) sbYarnList_Fill();
    };
    TXTSMP_NO->KeyDown = [this](int& key, int) {
        if (!sampleMode()) return;
        if (key == vbKeyF9) sbSampleFind(false);
        if (key != vbKeyReturn) return;
        if (trimmed(TXTSMP_NO).isEmpty()) {
            TXTSMP_NO1->setText({});
            // The yarns of the style go with the receipt, as they came with it.
            if (!options_.yarnsOfWorksheet) {
                CBOSERL->Clear();
                CBOSNAME->Clear();
            }
        } else
            sbSampleFind(true);
    };
    TXTSMP_NO->FindRequest = [this] {
        if (sampleMode()) sbSampleFind(false);
    };
    TXTSMP_NO1->Change = [this] {
        // Only the exact sample style reads its lists from the receipt. For a style such as "샘플 2"
        // they belong to the order, so a new receipt leaves them as they are.
        if (fnConvSampleStyle(TXTSTYLE_NO->Text())) {
            sbWorksheetList_Fill();
            sbYarnList_Fill();
        }
    };
    // Both lists are filled from one query, so the same index means the same row, and each copies
    // its choice to the other.
    CBOWSNAME->Click = [this] { CBOWSSERL->setListIndex(CBOWSNAME->ListIndex()); };
    CBOWSSERL->Click = [this] {
        CBOWSNAME->setListIndex(CBOWSSERL->ListIndex());
        // The refill hangs on the serial list because sbYarnList_Fill reads the serial from it; by
        // this point the chosen serial is in place.
        if (options_.yarnsOfWorksheet && !fnConvSampleStyle(TXTSTYLE_NO->Text())) sbYarnList_Fill();
    };
    CBOSNAME->Click = [this] { CBOSERL->setListIndex(CBOSNAME->ListIndex()); };
    CBOSERL->Click = [this] { CBOSNAME->setListIndex(CBOSERL->ListIndex()); };
}

QString ConvTargetPanel::customer() const
{
    // Without its own customer box the panel asks the caller at each use, so a change on the
    // source side is seen at once. With no source either, the customer is empty and the fills
    // clear their lists.
    if (TXTCOM_CODE) return trimmed(TXTCOM_CODE);
    return sourceCustomer_ ? sourceCustomer_().trimmed() : QString();
}

bool ConvTargetPanel::sampleMode() const { return fnConvSampleMode(TXTSTYLE_NO->Text()); }

void ConvTargetPanel::sbClear()
{
    // Keeps the style's Change from treating this erasure as typing and holding the order.
    // `heldPo_` is emptied afterwards because the lists it stood for are gone, and the mode switch
    // comes last as it reads the emptied style.
    filling_ = true;
    if (TXTCOM_CODE) {
        TXTCOM_CODE->setText({});
        TXTCOM_NAME->setText({});
    }
    for (cText* b : {TXTSTYLE_NO, TXTPO_NO, TXTSMP_NO, TXTSMP_NO1, TXTBODY_GUBUN}) b->setText({});
    for (ComboBox* c : {CBOWSNAME, CBOWSSERL, CBOSNAME, CBOSERL}) c->Clear();
    filling_ = false;
    heldPo_.clear();
    sbSampleModeSwitch();
}

void ConvTargetPanel::sbReleaseHeldLists()
{
    // Acts only when typing dropped an order and none has been confirmed since. With the order box
    // empty, both fills below get an empty statement and clear their lists.
    if (heldPo_.isEmpty() || !trimmed(TXTPO_NO).isEmpty()) return;
    heldPo_.clear();
    sbWorksheetList_Fill();
    sbYarnList_Fill();
}

void ConvTargetPanel::sbCustomerEnter()
{
    if (!TXTCOM_NAME) return;
    if (trimmed(TXTCOM_NAME).isEmpty()) {
        // Emptying the code runs its Change, which takes the style, the order and their lists with
        // it.
        TXTCOM_CODE->setText({});
        return;
    }
    fnPairLookupEnter(*TXTCOM_CODE, *TXTCOM_NAME,
                      {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                       kConvCustomerCondition, fnConvCustomerLikeCondition(TXTCOM_NAME->Text()),
                       QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 10});
}

void ConvTargetPanel::sbCustomerFind()
{
    if (!TXTCOM_NAME) return;
    sbPairLookupFind(*TXTCOM_CODE, *TXTCOM_NAME,
                     {QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("sname"),
                      kConvCustomerCondition, {}, QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 10});
}

void ConvTargetPanel::sbStyleEnter()
{
    if (trimmed(TXTSTYLE_NO).isEmpty()) {
        TXTPO_NO->setText({});
    } else {
        // The lookup may write the style number while the box has the focus; without this flag the
        // Change handler would take that for typing and drop the order just found.
        filling_ = true;
        // `enterAmongClosedToo` widens the exact match and the finder behind it alike. A negative
        // `styleTypedCodeWidth` stands for the width used by the F9 finder.
        fnPairLookupEnter(*TXTPO_NO, *TXTSTYLE_NO,
                          {QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                           QStringLiteral("STYLE_NO"), fnConvStyleCondition(customer(), options_.enterAmongClosedToo),
                           fnConvStyleLikeCondition(customer(), TXTSTYLE_NO->Text(), options_.styleBeginsWith,
                                                    options_.enterAmongClosedToo),
                           QStringLiteral("PO NO"), QStringLiteral("STYLE 코드"),
                           options_.styleTypedCodeWidth < 0 ? options_.styleFinderCodeWidth : options_.styleTypedCodeWidth, 27,
                           QStringLiteral("N")});
        filling_ = false;
    }
    // A style not found, or erased, leaves no order: the lists kept while it was typed go with it.
    sbReleaseHeldLists();
    sbSampleModeSwitch();
}

void ConvTargetPanel::sbStyleFind()
{
    filling_ = true;
    // F9 offers open styles whatever `enterAmongClosedToo` says, as the condition is built without
    // its second argument.
    sbPairLookupFind(*TXTPO_NO, *TXTSTYLE_NO,
                     {QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                      QStringLiteral("STYLE_NO"), fnConvStyleCondition(customer()), {}, options_.styleFinderCodeHeader,
                      QStringLiteral("STYLE 코드"), options_.styleFinderCodeWidth, 27, QStringLiteral("N")});
    filling_ = false;
    sbSampleModeSwitch();
}

void ConvTargetPanel::sbSampleModeSwitch()
{
    // The former mode is not stored but read from whether the receipt box is shown, so both tests
    // must run before the setVisible calls below. isVisibleTo answers for the box within its
    // parent, which also works while the window itself is not yet on screen.
    const bool sample = sampleMode();
    if (!sample && TXTSMP_NO->isVisibleTo(TXTSMP_NO->parentWidget())) {
        TXTSMP_NO->setText({});
        TXTSMP_NO1->setText({});
        TXTBODY_GUBUN->setText({});
    }
    if (sample != TXTSMP_NO->isVisibleTo(TXTSMP_NO->parentWidget())) {
        // The same lists hold fabrics in one mode and sample requests in the other, so an entry
        // chosen before the switch must not be read as the other kind.
        CBOWSNAME->setListIndex(-1);
        CBOWSSERL->setListIndex(-1);
    }
    TXTSMP_NO->setVisible(sample);
    CBOWSNAME->setVisible(!sample);
    lblsmp->setVisible(sample);
    lblws->setVisible(!sample);
}

void ConvTargetPanel::sbWorksheetList_Fill()
{
    const QString sql = fnTargetWorksheetSql(TXTSTYLE_NO->Text(), customer(), TXTPO_NO->Text(), TXTSMP_NO1->Text());
    if (sql.isEmpty()) {
        CBOWSSERL->Clear();
        CBOWSNAME->Clear();
        return;
    }
    // Serial combo first, name combo second, in the column order of the statement; swapped,
    // target() would read a name as the serial.
    sbCombo_FillPair(*CBOWSSERL, *CBOWSNAME, sql);
}

void ConvTargetPanel::sbYarnList_Fill()
{
    // A local copy, because fnTargetYarnSql takes the serial by pointer, where null asks for the
    // yarns of the whole style.
    const QString serial = CBOWSSERL->Text();
    const bool byWorksheet = options_.yarnsOfWorksheet && !fnConvSampleStyle(TXTSTYLE_NO->Text());
    const QString sql =
        fnTargetYarnSql(TXTSTYLE_NO->Text(), customer(), TXTPO_NO->Text(), byWorksheet ? &serial : nullptr, TXTSMP_NO1->Text());
    if (sql.isEmpty()) {
        CBOSERL->Clear();
        CBOSNAME->Clear();
        return;
    }
    sbCombo_FillPair(*CBOSERL, *CBOSNAME, sql);
}

void ConvTargetPanel::sbSampleFind(bool typed)
{
    if (!sampleMode()) return;
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    const QString from = fnSampleFinderFromWhere(customer(), today, typed ? TXTSMP_NO->Text() : QString());
    if (!fnCodeFindMulti(sampleDefs_, QStringLiteral("자료찾기"), typed ? QStringLiteral("SMP_MAIN") : QStringLiteral(" SMP_MAIN"),
                         from, QStringLiteral("A"), 0, false, QStringLiteral("E"), 0)
        && !options_.yarnsAfterAnyFinderClose)
        return;
    // A new receipt refilled the request list (its full number's change) before the finder chose
    // the request in it; the yarns are the receipt's whichever request was chosen. On the lists
    // of recorded conversions the yarn list is read again however the finder was closed.
    sbYarnList_Fill();
}

ConvTarget ConvTargetPanel::target() const
{
    ConvTarget t;
    // Reads the controls as they stand, so the order number is empty while a style is being
    // retyped. The body part is passed on in sample mode only, like the receipt numbers below.
    t.order = {customer(), trimmed(TXTPO_NO), CBOSERL->Text().trimmed(), CBOWSSERL->Text().trimmed(),
               sampleMode() ? trimmed(TXTBODY_GUBUN) : QString()};
    t.styleNo = TXTSTYLE_NO->Text().trimmed();
    if (sampleMode()) {
        t.smpNo = trimmed(TXTSMP_NO);
        t.smpNoFull = trimmed(TXTSMP_NO1);
    }
    return t;
}

QWidget* ConvTargetPanel::fnMissingBox() const
{
    // Checks customer, order and yarn in that sequence and names the first gap. A style typed but
    // not confirmed has no order number and counts as missing; the fabric and the sample receipt
    // are not checked here.
    const ConvTarget t = target();
    if (t.order.comCode.trimmed().isEmpty()) return TXTCOM_NAME;
    if (t.order.poNo.trimmed().isEmpty()) return TXTSTYLE_NO;
    if (t.order.yarnCode.trimmed().isEmpty()) return CBOSNAME;
    return nullptr;
}

} // namespace yarn
