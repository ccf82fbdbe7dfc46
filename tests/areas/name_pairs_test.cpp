// The lookup pairs whose code the user never sees, over the screens of every area: the name
// erased as the user erases it takes the hidden code with it at once, before any Enter, leaving
// the box or query, so that nothing goes on filtering or saving by a code whose name is gone.
#include <QTest>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/line_box.h"
#include "platform/scripted_dialogs.h"

namespace {

TEST(NamePairs, AnErasedNameEmptiesItsHiddenCode)
{
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    ShellHarness shell;
    struct Pair {
        const char* screen;
        const char* name;
        const char* code;
    };
    const Pair pairs[] = {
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
    for (const Pair& p : pairs) {
        const QString id = QLatin1String(p.screen);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(id, QLatin1String(p.name)).toStdString());
        if (!fnScreenInstance(id)) { ASSERT_TRUE(shell.grant(id)); }
        Screen* screen = fnScreenInstance(id) ? fnScreenInstance(id) : fnScreenLoad(id);
        ASSERT_NE(screen, nullptr);
        auto* name = screen->findChild<controls::LineBox*>(QLatin1String(p.name));
        auto* code = screen->findChild<controls::LineBox*>(QLatin1String(p.code));
        ASSERT_TRUE(name && code);
        // A screen may keep its boxes closed until a mode opens them; the user's keys need them open.
        name->setEnabled(true);
        name->setLocked(false);
        code->setText(QStringLiteral("C1"));
        name->setText(QStringLiteral("이름"));
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(name->Text(), QString());
        EXPECT_EQ(code->Text(), QString());
    }
}

} // namespace
