// The lookup pairs whose code the user never sees, over the screens of every area: the name
// erased as the user erases it, or changed by a letter, takes the hidden code with it at once,
// before any Enter, leaving the box or query, so that nothing goes on filtering or saving by a
// code whose name is no longer the one shown.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/line_box.h"
#include "platform/scripted_dialogs.h"

namespace {

struct NamePair {
    const char* screen;
    const char* name;
    const char* code;
};

// The pairs both tables drive.
const std::vector<NamePair>& namePairs()
{
    static const std::vector<NamePair> pairs = {
        // On the lookups layer's name lookup.
        {"KNTI0211", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTQ0213", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0229_1", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0901_1", "txtCust_NAME", "TxtCust_CODE"},
        // Pairs the screens build themselves.
        {"KNTQ0309", "TXTWORK_NAME", "TXTMANAGER"},
        {"KNTQ0309", "TXTMACH_NAME", "TXTMACH_CODE"},
        {"KNTI0226", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0210", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0701", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0701", "TXTSTYLE_NO", "TXTPO_NO"},
        {"KNTI0707", "TxtSub_Name", "TxtSub_Com"},
        {"KNTI0720", "TXTCHARGE_MAN", "TXTCHARGE_CODE"},
        {"KNTQ0117", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI02041", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0224", "TxtSub_Name", "TxtSub_Com"},
        {"KNTI0225", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0225", "TXTINPUT_NAME", "TXTINPUT_ID"},
        {"KNTI0225", "TXTCHULHA_NAME", "TXTCHULHA_COM"},
        {"KNTI0610", "TxtSub_Name", "TxtSub_Com"},
        {"KNTI0227", "TxtSub_Name", "TxtSub_Com"},
        {"KNTQ0902_1", "TXTSTYLE_NO", "TXTPO_NO"},
        {"KNTI0725", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0727", "TXTSTYLE_NO", "TXTPO_NO"},
        {"KNTI0722", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTQ0708", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTQ0980", "TXTSUB_NAME", "TXTSUB_CODE"},
        {"KNTI0235", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0209", "TXTORD_NAME", "TXTORD_MAN"},
        {"KNTI0207", "TXTSTYLE_NO", "TXTPO_NO"},
        {"KNTI0234", "txtCust_NAME", "TxtCust_CODE"},
        };
    return pairs;
}

// The screen open, its two boxes found and opened to the user's keys, the pair filled.
std::pair<controls::LineBox*, controls::LineBox*> openPair(ShellHarness& shell, const NamePair& p)
{
    const QString id = QLatin1String(p.screen);
    if (!fnScreenInstance(id) && !shell.grant(id)) return {};
    Screen* screen = fnScreenInstance(id) ? fnScreenInstance(id) : fnScreenLoad(id);
    if (!screen) return {};
    auto* name = screen->findChild<controls::LineBox*>(QLatin1String(p.name));
    auto* code = screen->findChild<controls::LineBox*>(QLatin1String(p.code));
    if (!name || !code) return {};
    // A screen may keep its boxes closed until a mode opens them; the user's keys need them open.
    name->setEnabled(true);
    name->setLocked(false);
    code->setText(QStringLiteral("C1"));
    name->setText(QStringLiteral("이름"));
    return {name, code};
}

TEST(NamePairs, AnErasedNameEmptiesItsHiddenCode)
{
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    ShellHarness shell;
    for (const NamePair& p : namePairs()) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.screen), QLatin1String(p.name)).toStdString());
        const auto [name, code] = openPair(shell, p);
        ASSERT_TRUE(name && code);
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(name->Text(), QString());
        EXPECT_EQ(code->Text(), QString());
    }
}

// A name changed by one letter names another party or none: the code found before goes at once,
// so a query or save run from the box (F2, F5) without Enter or leaving reads no code behind the
// new text.
TEST(NamePairs, AnEditedNameEmptiesItsHiddenCode)
{
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    ShellHarness shell;
    std::vector<NamePair> pairs = namePairs();
    // Pairs whose screens looked a changed name up only on Enter or leaving.
    const NamePair more[] = {
        {"KNTQ0510", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTQ0510", "txtWS_NAME", "TXTWS_SERL"},
        {"KNTI0510", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTQ0502", "TXTBUY_NAME", "TXTBUY_CODE"},
        {"KNTQ0502", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTQ0502", "txtDIV_NAME", "txtDIV_CODE"},
        {"KNTI0115", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0115", "TXTBUY_NAME", "TXTBUY_CODE"},
        {"KNTQ0115", "txtCust_NAME", "TxtCust_CODE"},
        {"KNTI0242", "TXTSTYLE_NO", "TXTPO_NO"},
        {"KNTI0241", "TXTSTYLE_NO10", "TXTPO_NO10"},
        // A code box whose Change shows its code's name: the typed text stays.
        {"KNTI0225", "TXTSUB_NAME", "TXTSUB_COM"},
        {"KNTI0250", "TXTSUB_NAME", "TXTSUB_COM"},
        // Names chosen through a pick list only, typed over: the choice's numbers go with the text.
        {"KNTI0209", "TXTNAME_NAME", "TXTNAME_NO"},
        {"KNTI0209", "TXTNAME_NAME", "txtWs_Serl"},
        {"KNTI0210", "TXTNAME_NAME", "TXTNAME_NO"},
        {"KNTI0227", "TXTNAME_NAME", "TXTNAME_NO"},
        {"KNTI0216", "TXTCGBL_NAME", "TXTCG_CODE"},
        {"KNTI0216", "TXTCGBL_NAME", "TXTBL_CODE"},
        {"KNTI0225", "TXTGUBUN_NAME", "TXTNAME_NO"},
        {"KNTI0250", "TXTGUBUN_NAME", "TXTNAME_NO"},
        {"KNTI02251", "TXTWS_STYLES", "TXTSMP_NO"},
        {"KNTI02251", "TXTWS_STYLES", "TXTSERL"},
        {"KNTI0218", "TXTSTYLE_NO", "TXTPO_NO"},
        {"KNTI0218", "TXTSTYLE_NO", "TXTWS_SERL"},
        {"KNTQ0910", "TXTSMP_NO1", "TXTSMP_NO"},
        {"KNTQ0910", "TxtSmp_Style", "TXTSMP_NO"},
        {"KNTI01071", "txtSALE_NAME", "TxtSale_SCode"},
        {"KNTI01071", "txtSALE_NAME", "txtTEL_NO"},
    };
    pairs.insert(pairs.end(), std::begin(more), std::end(more));
    const struct {
        const char* what;
        std::function<void(controls::LineBox*)> keys;
        QString shown;
    } edits[] = {
        {"a letter typed", [](controls::LineBox* b) { QTest::keyClick(b, Qt::Key_End), QTest::keyClicks(b, "X"); }, QStringLiteral("이름X")},
        {"a letter taken off", [](controls::LineBox* b) { QTest::keyClick(b, Qt::Key_End), QTest::keyClick(b, Qt::Key_Backspace); }, QStringLiteral("이")},
    };
    for (const NamePair& p : pairs) {
        for (const auto& e : edits) {
            SCOPED_TRACE(QStringLiteral("%1 %2: %3").arg(QLatin1String(p.screen), QLatin1String(p.name), QLatin1String(e.what)).toStdString());
            const auto [name, code] = openPair(shell, p);
            ASSERT_TRUE(name && code);
            e.keys(name);
            EXPECT_EQ(code->Text(), QString());
            EXPECT_EQ(name->Text(), e.shown);
        }
    }
}

} // namespace
