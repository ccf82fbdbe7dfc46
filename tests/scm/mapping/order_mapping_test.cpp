// The order mapping's reads and saves without the screen: the direct connection (read only, its
// password kept out of every message, an unreachable server given up within the time-out), the
// order-number look-up, the subsidiary's candidates and the mill's rows of each tab, and the saves
// of each tab with their refusals, all or nothing.
#include "scm/mapping/mapping_fixture.h"

#include "number_refusal.h"

namespace {

using scmtest::MappingTest;

QStringList joined(const std::vector<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows) {
        QStringList t;
        for (const QString& f : r) t << f.trimmed();
        out << t.join('|');
    }
    return out;
}

TEST_F(MappingTest, DirectConnectionReadsTheStandInAndWritesNothing)
{
    auto c = direct();
    ASSERT_TRUE(c);
    db::DbSession s(c);
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM PDORDER"))) << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0).toInt(), 5);
    s.MClose();
    EXPECT_FALSE(s.ExecuteSql(QStringLiteral("DELETE FROM PDORDER"))) << "the direct connection only reads";
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM HSVINA.LINKSCM.dbo.PDORDER")), "5");
}

TEST_F(MappingTest, DirectConnectionFailuresSayWhyWithoutThePassword)
{
    qputenv("KNT_SYSTEM_DIR", dir_.path().toUtf8());
    QString error;
    ASSERT_TRUE(scm::fnScmDirectLoginWrite(QStringLiteral("scmread"), QStringLiteral("Pw'Secret9"), &error)) << error.toStdString();
    EXPECT_EQ(scm::fnScmDirectSettings().password, "Pw'Secret9");

    // No catalogue of the stand-in; a stand-in file that is missing (not made).
    platform::Settings::setOverride(QStringLiteral("scm/direct/address"), QString());
    platform::Settings::setOverride(QStringLiteral("scm/direct/catalogue"), QString());
    // Whatever the reason (it goes to the log), the clerk reads the program's words.
    const QString unreachable = QStringLiteral("해솔비나 SCM 데이터베이스에 연결할 수 없습니다. 해솔비나 데이터베이스 설정을 확인하십시오.");
    EXPECT_EQ(scm::fnScmDirectConnect(&error), nullptr);
    EXPECT_EQ(error, unreachable);
    platform::Settings::setOverride(QStringLiteral("scm/direct/catalogue"), dir_.filePath(QStringLiteral("none.db")));
    EXPECT_EQ(scm::fnScmDirectConnect(&error), nullptr);
    EXPECT_EQ(error, unreachable);
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("none.db"))));

    // A server that never answers: given up at the end of the wait set here, saying why, the
    // password in no message.
    constexpr int kWaitSeconds = 1;
    QTcpServer silent;
    useSilentServer(silent, kWaitSeconds);
    // The connection waits what the setting gives, not the program's own 15 s: read off the
    // setting's reading, never off a clock (ctest's own time-out guards against a hang).
    EXPECT_EQ(scm::fnScmDirectSettings().timeoutSeconds, kWaitSeconds);
    EXPECT_EQ(scm::fnScmDirectConnect(&error), nullptr);
    EXPECT_EQ(error, unreachable);
}

TEST_F(MappingTest, OrderNumberLookUpTakesTheGreatestKnittingOrderOfTheSite)
{
    execScm(QStringLiteral("INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO, GJNM, SITE) VALUES ('J30', 'HV3''A', 'O''NE', '편직', "
                           "'해솔섬유(VN)')"));
    auto c = direct();
    ASSERT_TRUE(c);
    db::DbSession s(c);
    struct Case {
        const char* style;
        bool found;
        const char* pono;
    };
    const Case cases[] = {
        {"ST-2", true, "HV2B"}, // HV2Z another process, HV2Y another site
        {"ST-1", false, ""},    // its order names no process nor site
        {"O'NE", true, "HV3'A"},
        {"ST-", false, ""},
    };
    for (const Case& k : cases) {
        QString pono, error;
        bool found = true;
        ASSERT_TRUE(scm::fnScmDirectOrderNumber(s, QString::fromUtf8(k.style), &pono, &found, &error)) << error.toStdString();
        EXPECT_EQ(found, k.found) << k.style;
        EXPECT_EQ(pono, QString::fromUtf8(k.pono)) << k.style;
    }
}

TEST_F(MappingTest, CandidatesAndMillRowsOfEachTab)
{
    auto c = direct();
    ASSERT_TRUE(c);
    db::DbSession s(c);
    const QStringList candidates[] = {
        {"ST-2|HV2B|해솔비나 출고|V0034", "ST-2|HV2B|해솔비나|V0003"},
        {"ST-2|HV2B|F2|싱글"},
        {"ST-2|HV2B|F2|싱글|BLUE2", "ST-2|HV2B|F2|싱글|RED2"},
        {"ST-2|HV2B|VY2|면사 30|IVORY"},
    };
    // The partners: the customer, the yarn's sender and the ship-to.
    const QStringList millRows[] = {
        {"0003|ST-2|P2||해솔비나|0003|G0003", "0003|ST-2|P2||해솔비나(출고)|0034|G0034", "0003|ST-2|P2||대한방적|0100|"},
        {"0003|ST-2|싱글|||P2|1", "0003|ST-2|립|||P2|2"},
        {"0003|ST-2|싱글|1|바탕||||P2|1", "0003|ST-2|립|1|배색||||P2|2"},
        {"0003|ST-2|Y01|면 30수||||P2"},
    };
    for (int tab = 0; tab < scm::kMappingTabs; ++tab) {
        std::vector<QStringList> rows;
        QString error;
        ASSERT_TRUE(scm::fnScmDirectCandidates(s, tab, QStringLiteral("ST-2"), QStringLiteral("HV2B"), &rows, &error)) << error.toStdString();
        QStringList got = joined(rows);
        got.sort();
        EXPECT_EQ(got, candidates[tab]) << "tab " << tab;
        ASSERT_TRUE(scm::fnMapMillRows(mill(), tab, QStringLiteral("0003"), QStringLiteral("P2"), &rows, &error)) << error.toStdString();
        got = joined(rows);
        if (tab == 0) got.sort();
        QStringList want = millRows[tab];
        if (tab == 0) want.sort();
        EXPECT_EQ(got, want) << "tab " << tab;
    }
    // Another order number, another customer or key: nothing.
    std::vector<QStringList> rows;
    QString error;
    ASSERT_TRUE(scm::fnScmDirectCandidates(s, 1, QStringLiteral("ST-2"), QStringLiteral("HV2"), &rows, &error));
    EXPECT_TRUE(rows.empty());
    ASSERT_TRUE(scm::fnMapMillRows(mill(), 1, QStringLiteral("0034"), QStringLiteral("P2"), &rows, &error));
    EXPECT_TRUE(rows.empty());
}

// The mill rows of a tab as loaded.
std::vector<QStringList> loaded(db::DbSession& mill, int tab, const char* po = "P2")
{
    std::vector<QStringList> rows;
    QString error;
    EXPECT_TRUE(scm::fnMapMillRows(mill, tab, QStringLiteral("0003"), QString::fromUtf8(po), &rows, &error)) << error.toStdString();
    return rows;
}

TEST_F(MappingTest, EachTabWritesItsCodesIntoTheTickedRows)
{
    struct Case {
        const char* name;
        int tab;
        QStringList chosen;
        std::vector<int> ticked; // rows of the loaded tab
        const char* query;
        QStringList want;
    };
    const std::vector<Case> cases = {
        {"order: the order number and the customer's code", 0, {"ST-2", "HV2B", "해솔비나", " V0003 "}, {0},
         "SELECT Z.PONO, T.VINA_CODE FROM MK_JSTYLE Z, TSL15 T WHERE Z.PO_NO = 'P2' AND T.CODE = '0003'", {"HV2B|V0003"}},
        {"worksheet: the fabric number of the ticked worksheet only", 1, {"ST-2", "HV2B", "F'2", "싱글"}, {1},
         "SELECT WS_SERL, ISNULL(FABNO, '-') FROM MK_WORKSHEET WHERE PO_NO = 'P2' ORDER BY WS_SERL", {"1|-", "2|F'2"}},
        {"combination: the colour", 2, {"ST-2", "HV2B", "F2", "싱글", "RED2"}, {0, 1},
         "SELECT WS_SERL, NAME_NO, VINA_COLOR FROM MK_WS_PATTERN WHERE PO_NO = 'P2' ORDER BY WS_SERL", {"1|1|RED2", "2|1|RED2"}},
        {"yarn: code and colour; an empty cell writes an empty text", 3, {"ST-2", "HV2B", "VY2", "면사 30", ""}, {0},
         "SELECT VINA_CODE, ISNULL(VINA_COLOR, 'null') FROM MK_SYARN WHERE PO_NO = 'P2'", {"VY2|"}},
    };
    for (const Case& k : cases) {
        const std::vector<QStringList> shown = loaded(mill(), k.tab);
        scm::MappingChoice choice{k.tab, k.chosen, {}};
        for (int r : k.ticked) choice.ticked.push_back(shown.at(std::size_t(r)));
        QString error;
        ASSERT_TRUE(scm::fnMapSave(mill(), {choice}, &error)) << k.name << ": " << error.toStdString();
        EXPECT_EQ(rows(QString::fromUtf8(k.query)), k.want) << k.name;
    }
}

TEST_F(MappingTest, OrderTabWritesTheStyleOnlyWhenItsNumberDiffers)
{
    // The grid shows the chosen number already: only the customer's code is written, so a
    // number stored meanwhile stays.
    std::vector<QStringList> rows = loaded(mill(), 0);
    ASSERT_TRUE(exec(QStringLiteral("UPDATE MK_JSTYLE SET PONO = 'ELSE' WHERE PO_NO = 'P2'")));
    QStringList shown = rows.at(0);
    shown[3] = QStringLiteral("HV2B");
    QString error;
    ASSERT_TRUE(scm::fnMapSave(mill(), {{0, {"ST-2", "HV2B", "해솔비나", "V0003"}, {shown}}}, &error)) << error.toStdString();
    EXPECT_EQ(one(QStringLiteral("SELECT PONO FROM MK_JSTYLE WHERE PO_NO = 'P2'")), "ELSE");
    EXPECT_EQ(one(QStringLiteral("SELECT VINA_CODE FROM TSL15 WHERE CODE = '0003'")), "V0003");
    // A differing one meets the number stored meanwhile: refused, nothing written.
    EXPECT_FALSE(scm::fnMapSave(mill(), {{0, {"ST-2", "HV2B", "해솔비나", "V0004"}, {rows.at(0)}}}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("ST-2"))) << error.toStdString();
    EXPECT_EQ(one(QStringLiteral("SELECT VINA_CODE FROM TSL15 WHERE CODE = '0003'")), "V0003");
    // Several ticked rows of one style and customer: each writes the same codes.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE MK_JSTYLE SET PONO = NULL WHERE PO_NO = 'P2'")));
    rows = loaded(mill(), 0);
    ASSERT_TRUE(scm::fnMapSave(mill(), {{0, {"ST-2", "HV2B", "해솔비나", "V0003"}, {rows.at(0), rows.at(0)}}}, &error)) << error.toStdString();
    EXPECT_EQ(one(QStringLiteral("SELECT PONO FROM MK_JSTYLE WHERE PO_NO = 'P2'")), "HV2B");
}

TEST_F(MappingTest, CodeHeldByAnotherCustomerIsRefusedNamingIt)
{
    const std::vector<QStringList> rows = loaded(mill(), 0);
    QString error;
    // "0100" (the yarn's sender) would take the code "G0034" of "0034".
    std::vector<QStringList> sender;
    for (const QStringList& r : rows)
        if (r.at(5).trimmed() == QLatin1String("0100")) sender.push_back(r);
    ASSERT_EQ(sender.size(), 1u);
    EXPECT_FALSE(scm::fnMapSave(mill(), {{0, {"ST-2", "HV2B", "x", "G0034"}, sender}}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("0034"))) << error.toStdString();
    EXPECT_EQ(one(QStringLiteral("SELECT ISNULL(VINA_CODE, '-') + ISNULL(PONO, '-') FROM TSL15, MK_JSTYLE WHERE CODE = '0100' AND PO_NO = 'P2'")),
              "--");
}

// The saves' own refusals, whole, in each work language: a key cell that holds no number, a row
// changed elsewhere since the load (each tab names its row its own way), a code another customer
// holds.
TEST_F(MappingTest, TheSavesRefusalsSpeakTheWorkLanguage)
{
    struct Case {
        const char* name;
        int tab;
        QStringList chosen;
        const char* owner;  // the ticked row is the loaded one of this customer, or the first
        int cell;           // a cell of the ticked row made to hold `typed` (-1: none)
        const char* typed;
        const char* change; // by another workstation, after the load
        const char* korean;
        const char* vietnamese;
    };
    const Case cases[] = {
        {"a worksheet serial that is no number", 1, {"ST-2", "HV2B", "F2", "싱글"}, "", 6, "x", "",
         "작지 ST-2 싱글 x: WS_SERL이 숫자가 아닙니다.", "Lệnh sản xuất ST-2 싱글 x: WS_SERL không phải là số."},
        {"a combination number that is no number", 2, {"ST-2", "HV2B", "F2", "싱글", "RED2"}, "", 3, "x", "",
         "콤보 ST-2 싱글 1-x: WS_SERL 또는 콤보 번호가 숫자가 아닙니다.", "Combo ST-2 싱글 1-x: WS_SERL hoặc số combo không phải là số."},
        {"the worksheet deleted", 1, {"ST-2", "HV2B", "F2", "싱글"}, "", -1, "", "DELETE FROM MK_WORKSHEET WHERE PO_NO = 'P2' AND WS_SERL = 1",
         "작지 ST-2 싱글 1: 저장할 자료가 없거나 다른 곳에서 변경되었습니다.",
         "Lệnh sản xuất ST-2 싱글 1: không có dữ liệu để lưu hoặc đã bị thay đổi ở nơi khác."},
        {"the combination's colour set elsewhere", 2, {"ST-2", "HV2B", "F2", "싱글", "RED2"}, "", -1, "",
         "UPDATE MK_WS_PATTERN SET VINA_COLOR = 'GREEN' WHERE PO_NO = 'P2' AND WS_SERL = 1",
         "콤보 ST-2 싱글 1-1: 저장할 자료가 없거나 다른 곳에서 변경되었습니다.",
         "Combo ST-2 싱글 1-1: không có dữ liệu để lưu hoặc đã bị thay đổi ở nơi khác."},
        {"the style's yarn deleted", 3, {"ST-2", "HV2B", "VY2", "면사 30", "IVORY"}, "", -1, "", "DELETE FROM MK_SYARN WHERE PO_NO = 'P2'",
         "원사 ST-2 Y01: 저장할 자료가 없거나 다른 곳에서 변경되었습니다.",
         "Sợi ST-2 Y01: không có dữ liệu để lưu hoặc đã bị thay đổi ở nơi khác."},
        {"the customer's code set elsewhere", 0, {"ST-2", "", "해솔비나", "V0003"}, "0003", -1, "", "UPDATE TSL15 SET VINA_CODE = 'ELSE' WHERE CODE = '0003'",
         "거래처 0003: 저장할 자료가 없거나 다른 곳에서 변경되었습니다.",
         "Khách hàng 0003: không có dữ liệu để lưu hoặc đã bị thay đổi ở nơi khác."},
        {"a code another customer holds", 0, {"ST-2", "", "x", "G0034"}, "0100", -1, "", "",
         "VINA코드 G0034 은(는) 이미 거래처 0034 해솔비나(출고) 에 지정되어 있습니다.",
         "Mã VINA G0034 đã được gán cho khách hàng 0034 해솔비나(출고)."},
    };
    for (const Case& k : cases) {
        QStringList row;
        for (const QStringList& r : loaded(mill(), k.tab))
            if (row.isEmpty() && (!*k.owner || r.at(5).trimmed() == QLatin1String(k.owner))) row = r;
        ASSERT_FALSE(row.isEmpty()) << k.name;
        if (k.cell >= 0) row[k.cell] = QString::fromUtf8(k.typed);
        scm::MappingChoice choice{k.tab, k.chosen, {row}};
        // The order tab's number as the row shows it: only the customer's code is written.
        if (k.tab == 0) choice.chosen[1] = row.at(3);
        for (const auto& [language, expected] : {std::pair{"", k.korean}, {"1", k.vietnamese}}) {
            SCOPED_TRACE(std::string(k.name) + (*language ? " (Vietnamese)" : " (Korean)"));
            numbertest::WorkLanguage work(language);
            // Inside an outer transaction so that the case's own change is undone afterwards.
            ASSERT_TRUE(mill().BeginTrans());
            if (*k.change) { ASSERT_TRUE(mill().ExecuteSql(QString::fromUtf8(k.change))); }
            QString error;
            EXPECT_FALSE(scm::fnMapWriteTab(mill(), choice, &error));
            EXPECT_EQ(error, QString::fromUtf8(expected));
            ASSERT_TRUE(mill().RollbackTrans());
        }
    }
}

class MappingTwoWorkstations : public MappingTest {
public:
    void run(bool instant);
};

// Another workstation, on a connection of its own, changes (or deletes) the mapped row between
// the load and the save (or `instant`: held open and committed while the save's update waits for
// the row's lock): the save is refused naming the row, the other's value kept; loaded again, the
// save goes through.
void MappingTwoWorkstations::run(bool instant)
{
    struct Case {
        const char* name;
        int tab;
        QStringList chosen; // the order tab's number: empty takes the row's own
        int keyCell;        // the ticked row: the loaded one holding `key` there
        const char* key;
        const char* other;
        const char* query;
        const char* kept;
        const char* saved; // loaded again and saved (empty: the row is gone)
    };
    const Case cases[] = {
        {"the customer's code", 0, {"ST-2", "", "해솔비나", "V0003"}, 5, "0003", "UPDATE TSL15 SET VINA_CODE = 'OTHER' WHERE CODE = '0003'",
         "SELECT VINA_CODE FROM TSL15 WHERE CODE = '0003'", "OTHER", "V0003"},
        {"the style's order number", 0, {"ST-2", "HV2B", "해솔비나", "V0003"}, 5, "0003", "UPDATE MK_JSTYLE SET PONO = 'HV2A' WHERE PO_NO = 'P2'",
         "SELECT PONO FROM MK_JSTYLE WHERE PO_NO = 'P2'", "HV2A", "HV2B"},
        {"the worksheet's fabric number", 1, {"ST-2", "HV2B", "F2", "싱글"}, 6, "1",
         "UPDATE MK_WORKSHEET SET FABNO = 'F9' WHERE PO_NO = 'P2' AND WS_SERL = 1",
         "SELECT FABNO FROM MK_WORKSHEET WHERE PO_NO = 'P2' AND WS_SERL = 1", "F9", "F2"},
        {"the combination's colour", 2, {"ST-2", "HV2B", "F2", "싱글", "RED2"}, 9, "1",
         "UPDATE MK_WS_PATTERN SET VINA_COLOR = 'GREEN' WHERE PO_NO = 'P2' AND WS_SERL = 1",
         "SELECT VINA_COLOR FROM MK_WS_PATTERN WHERE PO_NO = 'P2' AND WS_SERL = 1", "GREEN", "RED2"},
        {"the yarn's colour", 3, {"ST-2", "HV2B", "VY2", "면사 30", "IVORY"}, 2, "Y01", "UPDATE MK_SYARN SET VINA_COLOR = 'BLACK' WHERE PO_NO = 'P2'",
         "SELECT ISNULL(VINA_CODE, '-') + '/' + VINA_COLOR FROM MK_SYARN WHERE PO_NO = 'P2'", "-/BLACK", "VY2/IVORY"},
        {"the worksheet deleted", 1, {"ST-2", "HV2B", "F2", "싱글"}, 6, "1", "DELETE FROM MK_WORKSHEET WHERE PO_NO = 'P2' AND WS_SERL = 1",
         "SELECT COUNT(*) FROM MK_WORKSHEET WHERE PO_NO = 'P2' AND WS_SERL = 1", "0", ""},
    };
    const auto choice = [this](const Case& k) {
        scm::MappingChoice c{k.tab, k.chosen, {}};
        for (const QStringList& r : loaded(mill(), k.tab))
            if (r.at(k.keyCell).trimmed() == QLatin1String(k.key)) c.ticked = {r};
        EXPECT_EQ(c.ticked.size(), 1u);
        if (k.tab == 0 && c.chosen[1].isEmpty() && !c.ticked.empty()) c.chosen[1] = c.ticked[0].at(3);
        return c;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + (instant ? ", in the instant of the save" : ""));
        const scm::MappingChoice read = choice(k);
        QString error;
        bool saved = true;
        if (instant) {
            ASSERT_TRUE(shell_->execElsewhereDuring({QString::fromUtf8(k.other)},
                                                    [&] { saved = scm::fnMapSave(mill(), {read}, &error); }));
        } else {
            {
                db::DbSession other(shell_->openWorkstation());
                ASSERT_TRUE(other.ExecuteSql(QString::fromUtf8(k.other))) << other.ErrorText().toStdString();
            }
            saved = scm::fnMapSave(mill(), {read}, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(error.endsWith(QStringLiteral(": 저장할 자료가 없거나 다른 곳에서 변경되었습니다."))) << error.toStdString();
        EXPECT_EQ(one(QString::fromUtf8(k.query)), QString::fromUtf8(k.kept));
        EXPECT_FALSE(mill().connection()->inTransaction());
        if (!*k.saved) continue;
        EXPECT_TRUE(scm::fnMapSave(mill(), {choice(k)}, &error)) << error.toStdString();
        EXPECT_EQ(one(QString::fromUtf8(k.query)), QString::fromUtf8(k.saved));
    }
}

TEST_F(MappingTwoWorkstations, ASaveOverAnotherWorkstationsChangeIsRefusedAndKeepsIt) { run(false); }

// The change held open by a session outside the program's turn of writers and committed in the
// instant of the save: the save's update, which carries the values read, waits for the row and
// then finds it no longer holding them.
TEST_F(MappingTwoWorkstations, AChangeCommittedInTheInstantOfTheSaveIsRefused) { run(true); }

TEST_F(MappingTest, FailingRowUndoesTheWholeSave)
{
    const auto order = loaded(mill(), 0), worksheets = loaded(mill(), 1), combinations = loaded(mill(), 2), yarns = loaded(mill(), 3);
    const std::vector<scm::MappingChoice> all = {
        {0, {"ST-2", "HV2B", "해솔비나", "V0003"}, {order.at(0)}},
        {1, {"ST-2", "HV2B", "F2", "싱글"}, {worksheets.at(0)}},
        {2, {"ST-2", "HV2B", "F2", "싱글", "RED2"}, {combinations.at(0)}},
        {3, {"ST-2", "HV2B", "VY2", "면사 30", "IVORY"}, {yarns.at(0)}},
    };
    const QString state = QStringLiteral("SELECT ISNULL(Z.PONO, '-') + ISNULL(T.VINA_CODE, '-') + ISNULL(W.FABNO, '-') + ISNULL(P.VINA_COLOR, '-') "
                                         "FROM MK_JSTYLE Z, TSL15 T, MK_WORKSHEET W, MK_WS_PATTERN P "
                                         "WHERE Z.PO_NO = 'P2' AND T.CODE = '0003' AND W.PO_NO = 'P2' AND W.WS_SERL = 1 "
                                         "AND P.PO_NO = 'P2' AND P.WS_SERL = 1");
    const QString before = one(state);
    struct Case {
        const char* name;
        const char* change; // by another workstation, after the load
        const char* named;
    };
    const Case cases[] = {
        {"the style's yarn deleted", "DELETE FROM MK_SYARN WHERE PO_NO = 'P2'", "Y01"},
        {"the worksheet deleted", "DELETE FROM MK_WORKSHEET WHERE PO_NO = 'P2' AND WS_SERL = 1", "싱글"},
        {"the worksheet's fabric number set elsewhere", "UPDATE MK_WORKSHEET SET FABNO = 'F9' WHERE PO_NO = 'P2' AND WS_SERL = 1", "싱글"},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(mill().BeginTrans());
        ASSERT_TRUE(mill().ExecuteSql(QString::fromUtf8(k.change)));
        QString error;
        // Inside an outer transaction so that the case's own change is undone afterwards.
        bool ok = true;
        for (const scm::MappingChoice& c : all)
            if (ok) ok = scm::fnMapWriteTab(mill(), c, &error);
        EXPECT_FALSE(ok) << k.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(k.named))) << k.name << ": " << error.toStdString();
        ASSERT_TRUE(mill().RollbackTrans());
    }
    // The whole save, failing on the yarn tab: none of the four is left.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM MK_SYARN WHERE PO_NO = 'P2'")));
    QString error;
    EXPECT_FALSE(scm::fnMapSave(mill(), all, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Y01"))) << error.toStdString();
    EXPECT_EQ(one(state), before);
    EXPECT_FALSE(mill().connection()->inTransaction());
}

} // namespace

namespace {

// The unmapped style's receipt of the day holds the transfer back until the style is mapped
// through the saves; then its day goes over with its kilograms.
TEST_F(MappingTest, MappedStyleTransfersItsDay)
{
    EXPECT_FALSE(transfer(QStringLiteral("IPHA")).isEmpty()) << "ST-2 is not mapped yet";
    const auto order = loaded(mill(), 0), yarns = loaded(mill(), 3);
    QString error;
    ASSERT_TRUE(scm::fnMapSave(mill(),
                               {{0, {"ST-2", "HV2B", "해솔비나", "V0003"}, {order.at(0)}},
                                {3, {"ST-2", "HV2B", "VY2", "면사 30", "IVORY"}, {yarns.at(0)}}},
                               &error))
        << error.toStdString();
    EXPECT_EQ(transfer(QStringLiteral("IPHA")), "");
    const QStringList held = rows(QStringLiteral("SELECT PDINNO, WGT FROM HSVINA.LINKSCM.dbo.PDIN WHERE INNO = '9316I20260302R9'"));
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0].section('|', 0, 0), "IN22");
    EXPECT_DOUBLE_EQ(held[0].section('|', 1, 1).toDouble(), 10.0);
}

} // namespace
