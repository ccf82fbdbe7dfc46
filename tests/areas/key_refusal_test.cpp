// The refusal of a write that met a stored key, over the real schema on either backend: every
// table with a key has a name of its record in both work languages, and a second save of a
// record reads as that name and the reason (stored already, or the number taken), never as the
// driver's words.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <sqlite3.h>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/area.h"
#include "app/key_refusal.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "number_refusal.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "platform/scripted_dialogs.h"
#include "yarn/yarn_fixture.h"

namespace {

// The declared schema's tables with a primary key or a unique index.
std::set<QString> keyedTables()
{
    std::set<QString> tables;
    static const QRegularExpression table(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unique(QStringLiteral("^\\s*CREATE\\s+UNIQUE\\s+INDEX\\s+\\w+\\s+ON\\s+(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const db::SchemaPart& part : db::schemaParts())
        for (const db::SchemaObject& o : part.objects) {
            const QString ddl = QString::fromStdString(o.ddl.empty() ? o.postgres : o.ddl);
            if (const auto m = table.match(ddl); m.hasMatch() && ddl.contains(QStringLiteral("PRIMARY KEY"), Qt::CaseInsensitive))
                tables.insert(m.captured(1).toUpper());
            if (const auto m = unique.match(ddl); m.hasMatch()) tables.insert(m.captured(1).toUpper());
        }
    return tables;
}

TEST(KeyedRecords, EveryTableWithAKeyNamesItsRecordInBothLanguages)
{
    const std::set<QString> keyed = keyedTables();
    ASSERT_GT(keyed.size(), 100u);
    for (const QString& t : keyed) {
        const app::KeyedRecord* r = app::fnKeyedRecord(t, {});
        EXPECT_TRUE(r) << t << " has a key and no name of its record";
        if (!r) continue;
        EXPECT_TRUE(r->name.korean && *r->name.korean && r->name.vietnamese && *r->name.vietnamese) << t;
    }
    for (const app::KeyedRecord& r : app::fnKeyedRecords()) EXPECT_TRUE(keyed.count(r.table.toUpper())) << r.table << " has no key";
}

class KeyRefusals : public yarntest::YarnDb {
protected:
    void TearDown() override
    {
        db::setKeyRefusal({});
        YarnDb::TearDown();
    }
};

TEST_F(KeyRefusals, ASecondSaveReadsAsTheRecordAndTheReasonOnEitherBackend)
{
    const QString kStored = "이미 저장되어 있는 자료입니다. 다시 조회하여 확인하거나 다른 값을 선택하여 주십시오.";
    const QString kTaken = "이미 사용된 번호입니다. 다시 조회하거나 다른 번호를 선택하여 주십시오.";
    const QString kStoredVi = "dữ liệu này đã được lưu trước đó. Vui lòng tra cứu lại hoặc chọn giá trị khác.";
    const QString kTakenVi = "số này đã được sử dụng. Vui lòng tra cứu lại hoặc chọn số khác.";
    const struct {
        const char* name;
        QString first, second; // the second meets the key the first wrote
        QString korean, vietnamese;
    } cases[] = {
        {"a box's internal conversion of a day", "INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE) VALUES ('B-1', '2031/03/14')",
         "INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE, C_PO_NO) VALUES ('B-1', '2031/03/14', 'P2')",
         "박스의 당일 내부 스타일 전환: " + kStored, "Chuyển đổi style nội bộ của thùng sợi trong ngày: " + kStoredVi},
        {"a processing slip's number on another day", "INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO) VALUES ('2031/03/14', '3103140001')",
         "INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO) VALUES ('2031/03/15', '3103140001')",
         "원단 가공 전표: " + kTaken, "Phiếu gia công vải: " + kTakenVi},
        {"a yarn's code", "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'COTTON 30')",
         "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'POLY 40')", "원사 코드: " + kTaken,
         "Mã sợi: " + kTakenVi},
        {"a yarn's name under another code", "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'COTTON 30')",
         "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10002', 'COTTON 30')", "같은 이름의 원사: " + kStored,
         "Sợi cùng tên: " + kStoredVi},
        {"a customer's code", "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'ALPHA')",
         "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'BETA')", "거래처: " + kStored, "Khách hàng: " + kStoredVi},
        // The room is named as its screen and every room list name it.
        {"an inspection room's code", "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('07', 'A')",
         "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('07', 'B')", "검단실: " + kStored,
         "Phòng kiểm vải: " + kStoredVi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool vietnamese : {false, true}) {
            app::sbKeyRefusal_Init(vietnamese);
            ASSERT_TRUE(session->BeginTrans());
            ASSERT_TRUE(exec(c.first)) << lastError;
            EXPECT_FALSE(exec(c.second));
            EXPECT_EQ(lastError, vietnamese ? c.vietnamese : c.korean);
            session->RollbackTrans();
        }
    }
}

// A write a screen runs outside its session, trapped by the standard error box, reads the same.
TEST_F(KeyRefusals, TheErrorBoxShowsTheRefusalToo)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'ALPHA')"));
    app::sbKeyRefusal_Init(false);
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    fnTrapped([&] { connection->run("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'BETA')"); });
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, gsMsgTitle());
    EXPECT_EQ(dialogs.shown()[0].text, "거래처: 이미 저장되어 있는 자료입니다. 다시 조회하여 확인하거나 다른 값을 선택하여 주십시오.");
}

// A fault of the program itself, trapped by the standard error box, reads as the standard error
// text of the work language, never as the words it was thrown with; a text the program throws for
// the clerk (a runtime error) reads as it stands.
TEST_F(KeyRefusals, AProgramFaultReadsAsTheStandardErrorText)
{
    const struct {
        const char* name;
        std::function<void()> step;
        bool standard;
    } cases[] = {
        {"index out of range", [] { throw std::out_of_range("grid column 1 has no column descriptor"); }, true},
        {"argument of the wrong kind", [] { throw std::invalid_argument("Type mismatch"); }, true},
        {"a library's own check", [] { (void)std::vector<int>().at(3); }, true},
        {"no exception at all", [] { throw 42; }, true},
        {"the program's text", [] { throw std::runtime_error("설치된 기본 프린터가 없습니다."); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool vietnamese : {false, true}) {
            const numbertest::WorkLanguage language(vietnamese ? "1" : "");
            platform::ScopedScriptedDialogs dialogs;
            dialogs.setAnswerOkBoxes(true);
            EXPECT_FALSE(fnTrapped(c.step));
            ASSERT_EQ(dialogs.shown().size(), 1);
            const QString expected = c.standard ? (vietnamese ? "Loi phat sinh trong qua trinh xu ly. Vui long thuc hien lai!"
                                                              : "처리작업중 에러가 발생했습니다. 다시 처리하십시요!")
                                                : "설치된 기본 프린터가 없습니다.";
            EXPECT_EQ(dialogs.shown()[0].text, expected);
        }
    }
}

// On a server: a write the server fails for want of itself (its link ended, short of its memory,
// disk or connections) reads as the cause in the work language and that nothing was stored,
// never as the server's English words.
TEST_F(KeyRefusals, AServerFailingForWantOfItselfReadsAsTheCause)
{
    if (!connection->isServer()) GTEST_SKIP() << "an SQLite file has no server";
    const QString kNothing = " 저장된 자료는 없습니다. 다시 시도하거나 관리자에게 문의하여 주십시오.";
    const QString kNothingVi = " Không có dữ liệu nào được lưu. Vui lòng thử lại hoặc liên hệ người quản lý.";
    const struct {
        const char* state;
        QString korean, vietnamese;
    } cases[] = {
        {"57P01", "서버와의 연결이 끊어졌습니다." + kNothing, "Mất kết nối với máy chủ." + kNothingVi},
        {"53200", "서버의 메모리(잠금 공간)가 부족합니다." + kNothing, "Máy chủ thiếu bộ nhớ (vùng khóa)." + kNothingVi},
        {"53100", "서버의 디스크가 가득 찼습니다." + kNothing, "Ổ đĩa của máy chủ đã đầy." + kNothingVi},
        {"53300", "서버의 연결 수가 한도에 이르렀습니다." + kNothing, "Máy chủ đã hết số kết nối cho phép." + kNothingVi},
        {"53400", "서버에 설정된 한도를 넘는 작업입니다." + kNothing, "Công việc vượt quá giới hạn cài đặt của máy chủ." + kNothingVi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        connection->execNative(std::string("CREATE FUNCTION knt_test_want() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                           "RAISE EXCEPTION 'the server''s words' USING ERRCODE = '") + c.state + "'; END $$");
        connection->execNative("CREATE TRIGGER knt_test_want BEFORE INSERT ON tsl15 FOR EACH ROW EXECUTE FUNCTION knt_test_want()");
        for (const bool vietnamese : {false, true}) {
            app::sbKeyRefusal_Init(vietnamese);
            EXPECT_FALSE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'ALPHA')"));
            EXPECT_EQ(lastError, vietnamese ? c.vietnamese : c.korean);
        }
        db::setTroubleRefusal({});
        connection->execNative("DROP TRIGGER knt_test_want ON tsl15");
        connection->execNative("DROP FUNCTION knt_test_want()");
    }
}

// An SQLite file failing for want of itself (its disk, its being written, its memory) is worded
// by the layer with SQLite's words after it, and reads as the cause in the work language and that
// nothing was stored; any other failure keeps SQLite's words for the layer's own refusals.
TEST(FileTroubles, EachSQLiteFailureReadsAsItsCause)
{
    const QString kNothing = " 저장된 자료는 없습니다. 다시 시도하거나 관리자에게 문의하여 주십시오.";
    const QString kNothingVi = " Không có dữ liệu nào được lưu. Vui lòng thử lại hoặc liên hệ người quản lý.";
    const struct {
        int code;
        const char* words;
        const char* layer;
        QString korean, vietnamese;
    } cases[] = {
        {SQLITE_FULL, "database or disk is full", "the disk of the database file is full (database or disk is full)",
         "데이터베이스 파일이 있는 디스크가 가득 찼습니다." + kNothing, "Ổ đĩa chứa tệp cơ sở dữ liệu đã đầy." + kNothingVi},
        {SQLITE_READONLY, "attempt to write a readonly database",
         "the database file may be read but not written (attempt to write a readonly database)",
         "데이터베이스 파일이 읽기 전용이어서 쓸 수 없습니다." + kNothing,
         "Tệp cơ sở dữ liệu chỉ cho phép đọc nên không ghi được." + kNothingVi},
        {SQLITE_IOERR_WRITE, "disk I/O error", "the database file could not be read or written on its disk (disk I/O error)",
         "디스크에서 데이터베이스 파일을 읽거나 쓰지 못했습니다." + kNothing,
         "Không đọc hoặc ghi được tệp cơ sở dữ liệu trên ổ đĩa." + kNothingVi},
        {SQLITE_CORRUPT, "database disk image is malformed", "the database file is damaged (database disk image is malformed)",
         "데이터베이스 파일이 손상되었습니다." + kNothing, "Tệp cơ sở dữ liệu bị hỏng." + kNothingVi},
        {SQLITE_NOTADB, "file is not a database", "the database file is damaged (file is not a database)",
         "데이터베이스 파일이 손상되었습니다." + kNothing, "Tệp cơ sở dữ liệu bị hỏng." + kNothingVi},
        {SQLITE_CANTOPEN, "unable to open database file", "the database file could not be opened (unable to open database file)",
         "데이터베이스 파일을 열 수 없습니다." + kNothing, "Không mở được tệp cơ sở dữ liệu." + kNothingVi},
        {SQLITE_NOMEM, "out of memory", "the computer is out of memory (out of memory)", "컴퓨터의 메모리가 부족합니다." + kNothing,
         "Máy tính không đủ bộ nhớ." + kNothingVi},
        {SQLITE_ERROR, "no such table: T9", "no such table: T9", "no such table: T9", "no such table: T9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(db::sqliteFailureText(c.code, c.words), c.layer);
        for (const bool vietnamese : {false, true}) {
            app::sbKeyRefusal_Init(vietnamese);
            EXPECT_EQ(db::failureText(db::DbError(c.layer)), vietnamese ? c.vietnamese : c.korean);
        }
    }
    db::setTroubleRefusal({});
}

// The same on a real file: a write to a file opened for reading only, and one past the most pages
// the file may grow to (as on a full disk), read as their cause through a screen's session.
TEST(FileTroubles, ARealReadOnlyOrFullFileReadsAsItsCause)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("file.db").toStdString();
    {
        std::string error;
        auto made = db::Connection::open(path, &error);
        ASSERT_TRUE(made) << error;
        made->execNative("CREATE TABLE T (A TEXT)");
    }
    const std::string readOnly = QUrl::fromLocalFile(dir.filePath("file.db")).toString(QUrl::FullyEncoded).toStdString() + "?mode=ro";
    const struct {
        const char* name;
        std::string opened;
        const char* pragma;
        QString korean, vietnamese;
    } cases[] = {
        {"read only", readOnly, nullptr, "데이터베이스 파일이 읽기 전용이어서 쓸 수 없습니다.",
         "Tệp cơ sở dữ liệu chỉ cho phép đọc nên không ghi được."},
        {"full", path, "PRAGMA max_page_count = 3", "데이터베이스 파일이 있는 디스크가 가득 찼습니다.",
         "Ổ đĩa chứa tệp cơ sở dữ liệu đã đầy."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto opened = db::Connection::open(c.opened, &error, {}, {}, false);
        ASSERT_TRUE(opened) << error;
        if (c.pragma) opened->execNative(c.pragma);
        db::DbSession session(opened);
        for (const bool vietnamese : {false, true}) {
            app::sbKeyRefusal_Init(vietnamese);
            EXPECT_FALSE(session.ExecuteSql("INSERT INTO T (A) VALUES (?)", {std::string(20000, 'x')}));
            EXPECT_TRUE(session.ErrorText().startsWith(vietnamese ? c.vietnamese : c.korean)) << session.ErrorText().toStdString();
            EXPECT_NE(session.Trouble(), db::ServerTrouble::None);
        }
    }
    db::setTroubleRefusal({});
}

// A value too long or too large for its column that a screen did not check first is refused by the
// database layer before anything runs; the clerk reads which column, its size against what was
// given, and that it was not stored, in the work language, on either backend and from a list
// sent together too.
TEST_F(KeyRefusals, AValueThatDoesNotFitItsColumnReadsInTheWorkLanguage)
{
    const struct {
        const char* name;
        QString sql;
        db::Value value;
        bool listed;
        QString korean, vietnamese;
    } cases[] = {
        {"a name one character too long", "UPDATE TSL15 SET SNAME = ? WHERE CODE = '0101'", std::string(21, 'x'), false,
         "TSL15.SNAME 항목의 길이가 너무 깁니다. (최대 20자, 입력 21자) 저장되지 않았습니다.",
         "Mục TSL15.SNAME quá dài. (tối đa 20 ký tự, đã nhập 21 ký tự) Chưa được lưu."},
        {"the same in a list", "UPDATE TSL15 SET SNAME = ? WHERE CODE = '0101'", std::string("가나다라마바사아자차카타파하가나다라마바사"), true,
         "TSL15.SNAME 항목의 길이가 너무 깁니다. (최대 20자, 입력 21자) 저장되지 않았습니다.",
         "Mục TSL15.SNAME quá dài. (tối đa 20 ký tự, đã nhập 21 ký tự) Chưa được lưu."},
        {"a whole number past its places", "INSERT INTO TSL151 (CUST_CODE, GEUL_DD) VALUES ('0101', ?)", std::int64_t(1000), false,
         "TSL151.GEUL_DD 항목의 값이 너무 큽니다. (±999 이내, 입력 1000) 저장되지 않았습니다.",
         "Giá trị của mục TSL151.GEUL_DD quá lớn. (trong khoảng ±999, đã nhập 1000) Chưa được lưu."},
        {"an amount past its places", "UPDATE MK_CHULHA_MAIN SET TRUCK_FEE = ? WHERE CHULHA_DATE = '2031/03/14'",
         -12345678901.5, true, "MK_CHULHA_MAIN.TRUCK_FEE 항목의 값이 너무 큽니다. (±9,999,999,999.99 이내, 입력 -12345678901.5) 저장되지 않았습니다.",
         "Giá trị của mục MK_CHULHA_MAIN.TRUCK_FEE quá lớn. (trong khoảng ±9,999,999,999.99, đã nhập -12345678901.5) Chưa được lưu."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool vietnamese : {false, true}) {
            app::sbKeyRefusal_Init(vietnamese);
            if (c.listed)
                EXPECT_EQ(session->ExecuteEach({{"UPDATE TSL15 SET KNAME = 'K' WHERE CODE = '0101'", {}}, {c.sql, {c.value}}}), 1);
            else
                EXPECT_FALSE(session->ExecuteSql(c.sql, {c.value}));
            EXPECT_EQ(session->ErrorText(), vietnamese ? c.vietnamese : c.korean);
        }
    }
    db::setUnfitRefusal({});
}

} // namespace
