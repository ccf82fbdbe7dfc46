// The fabric-group, warehouse and sales-team lists of the condition and entry screens, ordered by
// their display order or their name, list entries that share it by their code: the database hands
// such rows in the order they were written, or another on the next backend, so the clerk's list
// would change its order from one machine to the next.
#include <algorithm>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/combo_box.h"
#include "db/registry.h"
#include "platform/scripted_dialogs.h"

namespace {

// Where in the box each of the codes stands, -1 where it is not listed.
QList<int> positions(const ComboBox& box, const QStringList& codes)
{
    QList<int> at;
    for (const QString& code : codes) {
        int found = -1;
        for (int i = 0; i < box.ListCount() && found < 0; ++i)
            if (box.List(i).trimmed() == code) found = i;
        at << found;
    }
    return at;
}

TEST(TiedListOrder, EntriesSharingTheirOrderComeByCode)
{
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    ShellHarness shell;
    // Written against their code order, with the same display order and the same name.
    for (const char* code : {"HTX09", "HTX05"})
        ASSERT_TRUE(shell.exec(QStringLiteral("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_CODE1, TG_NAME1, "
                                              "SORT_SEQ1) VALUES ('%1', N'싱글', 1, '%1', N'싱글기', 1)")
                                   .arg(QLatin1String(code))));
    for (const char* code : {"09", "05", "07", "01", "03"})
        ASSERT_TRUE(shell.exec(QStringLiteral("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, SORT_SEQ, USE_YN) VALUES ('%1', N'원사창고', 1, 'Y')")
                                   .arg(QLatin1String(code))));
    for (const char* code : {"20209", "20205", "20207", "20201", "20203"})
        ASSERT_TRUE(shell.exec(QStringLiteral("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('%1', N'영업팀', '3')")
                                   .arg(QLatin1String(code))));
    // Tables known to be small are read as stored, not through their key.
    gobjConnHolder->Connection()->execNative("ANALYZE mk_textile_group");
    gobjConnHolder->Connection()->execNative("ANALYZE mk_changgo");
    gobjConnHolder->Connection()->execNative("ANALYZE thu02");
    const QStringList groups{QStringLiteral("HTX05"), QStringLiteral("HTX09")};
    const QStringList warehouses{QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"), QStringLiteral("07"),
                                 QStringLiteral("09")};
    const QStringList teams{QStringLiteral("20201"), QStringLiteral("20203"), QStringLiteral("20205"), QStringLiteral("20207"),
                            QStringLiteral("20209")};
    const struct {
        const char* screen;
        const QStringList& codes;
    } cases[] = {
        {"KNTI0225", groups},   {"KNTI0723", groups},   {"KNTQ0213", groups},   {"KNTI0205", groups},
        {"KNTQ0211", groups},   {"KNTQ0112", groups},   {"KNTQ0113", groups},   {"KNTQ0118", groups},
        {"KNTQ0203", groups},   {"KNTQ0304", groups},   {"KNTQ0306", groups},   {"KNTQ0107", groups},
        {"KNTQ0210_2", groups}, {"KNTQ03051", groups},  {"KNTQ0305", groups},   {"KNTQ0115", groups},
        {"KNTQ0910", groups},   {"KNTQ0920", groups},   {"KNTQ0930", groups},   {"KNTQ08248", groups},
        {"KNTQ0920", warehouses}, {"KNTI0236", warehouses}, {"KNTI0237", warehouses},
        {"KNTQ0201_2", warehouses}, {"KNTQ0202", warehouses},
        {"KNTQ0241", teams},    {"KNTQ0502", teams},    {"KNTQ0213", teams},    {"KNTQ0212", teams},
        {"KNTQ0910", teams},    {"KNTQ0920", teams},    {"KNTQ0930", teams},    {"KNTQ02251", teams},
        {"KNTQ0306", teams},    {"KNTQ0107", teams},    {"KNTQ0211", teams},
    };
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(id, c.codes.join(u' ')).toStdString());
        if (!fnScreenInstance(id)) {
            ASSERT_TRUE(shell.grant(id));
        }
        Screen* screen = fnScreenInstance(id) ? fnScreenInstance(id) : fnScreenLoad(id);
        ASSERT_TRUE(screen);
        int lists = 0;
        for (const ComboBox* box : screen->findChildren<ComboBox*>()) {
            const QList<int> at = positions(*box, c.codes);
            if (at.contains(-1)) continue;
            ++lists;
            QList<int> ordered = at;
            std::sort(ordered.begin(), ordered.end());
            EXPECT_EQ(at, ordered) << box->objectName().toStdString();
        }
        EXPECT_GT(lists, 0);
    }
}

} // namespace
