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

// Every list of machines takes them in number order, whatever order their codes go: the lists
// shown at once and those a department fills.
TEST(TiedListOrder, MachineListsTakeTheirNumberOrder)
{
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    ShellHarness shell;
    ASSERT_TRUE(shell.exec(QStringLiteral("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, FT_NAME2, INSIDE_BIT) "
                                          "VALUES ('77', N'편직7과', N'편직7과', 'Y')")));
    // Codes against the names' numbers, and a name of letters between them.
    for (const char* m : {"('9971', '10')", "('9972', '2')", "('9973', 'K1')", "('9974', '1')"})
        ASSERT_TRUE(shell.exec(
            QStringLiteral("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES %1, '77', 'Y')").arg(QLatin1String(m).chopped(1))));
    const QStringList numberOrder{QStringLiteral("9974"), QStringLiteral("9972"), QStringLiteral("9971"), QStringLiteral("9973")};
    const struct {
        const char* screen;
        const char* departmentCodes; // the department's code and name boxes that fill the machines; none: filled at once
        const char* departmentNames;
    } cases[] = {
        {"KNTI0221", nullptr, nullptr},           {"KNTI0221", "CBOTEAM_CODE", "CBOTEAM_NAME"},
        {"KNTQ0211", "CBOTEAM_CODE", "CBOTEAM_NAME"}, {"KNTI0210", "CBOFT_CODE", "CBOFT_NAME"},
        {"KNTQ0930", "cboFT_CODE", "cboFT_NAME"},
    };
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(id, QLatin1String(c.departmentNames ? c.departmentNames : "")).toStdString());
        if (!fnScreenInstance(id)) {
            ASSERT_TRUE(shell.grant(id));
        }
        Screen* screen = fnScreenInstance(id) ? fnScreenInstance(id) : fnScreenLoad(id);
        ASSERT_TRUE(screen);
        if (c.departmentCodes) {
            auto* codes = screen->findChild<ComboBox*>(QLatin1String(c.departmentCodes));
            auto* names = screen->findChild<ComboBox*>(QLatin1String(c.departmentNames));
            ASSERT_TRUE(codes && names);
            const int at = positions(*codes, {QStringLiteral("77")}).first();
            ASSERT_GE(at, 0);
            names->setListIndex(at);
        }
        auto* machines = screen->findChild<ComboBox*>(QStringLiteral("CBOMACH_CODE"));
        ASSERT_TRUE(machines);
        const QList<int> at = positions(*machines, numberOrder);
        ASSERT_FALSE(at.contains(-1));
        QList<int> ordered = at;
        std::sort(ordered.begin(), ordered.end());
        EXPECT_EQ(at, ordered);
    }
}
