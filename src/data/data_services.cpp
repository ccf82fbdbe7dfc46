#include "data/data_services.h"

#include "data/outbox.h"

#include "data/code_references.h"
#include "data/file_integrity.h"

#include <QDate>

#include <algorithm>

#include "app/area_checks.h"
#include "data/order_date.h"
#include "data/settlement_period.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "data/sql_text.h"
#include "db/registry.h"
#include "platform/settings.h"

namespace data {

using namespace db;

namespace {

QString literal(const std::string& text) { return fnSqlStr(QString::fromStdString(text)); }

QString likePrefix(const std::string& text)
{
    return QLatin1Char('\'') + fnSqlLikeText(QString::fromStdString(text).trimmed()) + QLatin1String("%'");
}

// The superuser, and the users an administrator lists in TCF_DATE_EXEMPT, are exempt from the
// entry date window. A list that cannot be read fails the procedure: nobody is let through
// because the look failed.
bool exemptFromDateWindow(ProcedureContext& ctx, const std::string& userCode)
{
    const QString user = QString::fromStdString(userCode).trimmed().toUpper();
    const QString super = platform::Settings::superuser().trimmed().toUpper();
    if (!super.isEmpty() && user == super)
        return true;
    if (user.isEmpty())
        return false;
    DbSession s(ctx.connection().shared_from_this());
    if (!s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCF_DATE_EXEMPT WHERE EMP_CODE = ")
                      + literal(user.toStdString())))
        throw ProcedureError(s.ErrorText().toStdString());
    return s.GData(0).toInt() > 0;
}

void getServerDate(ProcedureContext& ctx)
{
    const bool exempt = exemptFromDateWindow(ctx, ctx.arg(1));
    ResultSet rs({"SERVER_DATE", "EXEMPT"});
    // the server's date on a server, whatever this workstation's clock says (db::Connection::databaseNow)
    const QDate today = ctx.connection().databaseNow().date();
    rs.appendRow({Value(today.toString(QStringLiteral("yyyy/MM/dd")).toStdString()),
                  Value(std::string(exempt ? "1" : "0"))});
    ctx.addResult(std::move(rs));
}

// The closing date of the date's settlement month (fnSettlementClosingDate), by the customer's own
// closing terms (the calendar month for a customer without terms).
Value magamDate(Connection& connection, const std::vector<Value>& args)
{
    const QDate date = QDate::fromString(QString::fromStdString(valueToText(args[0])).trimmed().left(10),
                                         QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid())
        return std::monostate{};
    DbSession s(connection.shared_from_this());
    ClosingTerms terms;
    if (!fnReadClosingTerms(s, QString::fromStdString(valueToText(args[1])), terms))
        throw ProcedureError(s.ErrorText().toStdString());
    return fnSettlementClosingDate(date, terms).toString(QStringLiteral("yyyy/MM/dd")).toStdString();
}

// The next serial of a machine's work items of a date: order lines per shift (the fourth value
// "D" or "N"), schedule rows per kind ("R", "S", "J"). One above the greater of the series' counter
// and the highest serial stored, so rows written without the counter (imports, older programs)
// are never numbered over, and the counter keeps numbers already handed out in the same save.
void makeSerial(ProcedureContext& ctx)
{
    DbSession s(ctx.connection().shared_from_this());
    const QString date = QString::fromStdString(ctx.arg(0)).trimmed();
    const QString machine = QString::fromStdString(ctx.arg(1)).trimmed();
    const QString kind = QString::fromStdString(ctx.arg(2)).trimmed().toUpper();
    const QString fourth = QString::fromStdString(ctx.arg(3)).trimmed().toUpper();
    const bool order = fourth == QLatin1String("D") || fourth == QLatin1String("N");
    const QString series = order ? fourth : kind;
    if (date.isEmpty() || machine.isEmpty() || series.isEmpty())
        throw ProcedureError("MAKE_SERL: a date, a machine and a kind or shift are needed");
    std::vector<Value> params;
    const QString stored = order
        ? QStringLiteral("SELECT MAX(ORD_SERL) FROM MK_DAY_ORDER WHERE ") + fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, params)
            + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ?")
        : QStringLiteral("SELECT MAX(SERL) FROM MK_NEW_SCHEDULE WHERE SC_DATE = ? AND MACH_CODE = ? AND JOB_GUBUN = ?");
    if (!order) params.emplace_back(date.toStdString());
    params.emplace_back(machine.toStdString());
    params.emplace_back(series.toStdString());
    if (!s.OpenResult(stored, params)) throw ProcedureError(s.ErrorText().toStdString());
    const long long highest = s.GData(0).trimmed().toLongLong();
    const std::vector<Value> key{date.toStdString(), machine.toStdString(), series.toStdString()};
    if (!s.OpenResult(QStringLiteral("SELECT LAST_SERL FROM MK_SERL_COUNTER WHERE SERL_DATE = ? AND MACH_CODE = ? AND SERIES = ?"), key))
        throw ProcedureError(s.ErrorText().toStdString());
    const bool counted = !s.EOF();
    const long long next = 1 + std::max(highest, s.GData(0).trimmed().toLongLong());
    s.MClose();
    std::vector<Value> write{Value(static_cast<std::int64_t>(next))};
    write.insert(write.end(), key.begin(), key.end());
    const QString sql = counted
        ? QStringLiteral("UPDATE MK_SERL_COUNTER SET LAST_SERL = ? WHERE SERL_DATE = ? AND MACH_CODE = ? AND SERIES = ?")
        : QStringLiteral("INSERT INTO MK_SERL_COUNTER (LAST_SERL, SERL_DATE, MACH_CODE, SERIES) VALUES (?, ?, ?, ?)");
    if (!s.ExecuteSql(sql, write)) throw ProcedureError(s.ErrorText().toStdString());
    ResultSet rs({"SERL"});
    rs.appendRow({Value(static_cast<std::int64_t>(next))});
    ctx.addResult(std::move(rs));
}

void lotsOfCombination(ProcedureContext& ctx)
{
    const QString sql =
        QStringLiteral("SELECT DISTINCT A.LOT_NO FROM MK_BLOCKSTATUS A\n"
                       " JOIN MK_WS_PATTERN_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO\n"
                       "  AND B.WS_SERL = A.WS_SERL AND B.YARN_CODE = A.YARN_CODE\n WHERE A.COM_CODE = ")
        + literal(ctx.arg(0)) + QStringLiteral(" AND A.PO_NO = ") + literal(ctx.arg(1))
        + QStringLiteral(" AND A.WS_SERL = ") + literal(ctx.arg(2)) + QStringLiteral(" AND B.NAME_NO = ")
        + literal(ctx.arg(3)) + QStringLiteral("\n AND A.IPGO_DATE <= ") + literal(ctx.arg(4))
        + QStringLiteral(" AND A.LOT_NO LIKE ") + likePrefix(ctx.arg(5)) + QStringLiteral("\n ORDER BY A.LOT_NO");
    ctx.addQuery(sql.toStdString());
}

} // namespace

void registerSharedProcedures(Registry& registry)
{
    registry.addProcedure("GET_SERVER_DATE", getServerDate);
    // On a server the same rule in the server's language (the settlement period's rules above).
    registry.addScalar("MAGAM_DATE", 2, magamDate, R"(
CREATE OR REPLACE FUNCTION magam_date(d text, customer text) RETURNS text LANGUAGE plpgsql STABLE SET plan_cache_mode = auto AS $$
DECLARE
  v_day date; v_first date; v_month date; v_kind text := '1'; v_start integer := 1;
  v_fgu text; v_fd text; v_calendar boolean;
BEGIN
  BEGIN
    v_day := to_date(left(btrim(d), 10), 'YYYY/MM/DD');
  EXCEPTION WHEN others THEN RETURN NULL;
  END;
  IF v_day IS NULL OR to_char(v_day, 'YYYY/MM/DD') <> left(btrim(d), 10) THEN RETURN NULL; END IF;
  SELECT magam_fgu::text, magam_fd::text INTO v_fgu, v_fd FROM tsl151 WHERE cust_code = btrim(customer);
  IF FOUND THEN
    v_kind := CASE WHEN btrim(coalesce(v_fgu, '')) = '' THEN '0' ELSE btrim(v_fgu) END;
    BEGIN
      v_start := trunc(btrim(v_fd)::double precision)::integer;
    EXCEPTION WHEN others THEN v_start := 0;
    END;
    v_start := coalesce(v_start, 0);
  END IF;
  v_calendar := v_kind = '1' OR v_start < 1 OR v_start > 31;
  v_first := date_trunc('month', v_day)::date;
  IF v_calendar THEN
    RETURN to_char(v_first + interval '1 month' - interval '1 day', 'YYYY/MM/DD');
  END IF;
  -- The period that ends in a month begins on the start day of the month before it.
  v_month := CASE WHEN v_day < v_first + (least(v_start, extract(day FROM v_first + interval '1 month' - interval '1 day')::integer) - 1)
                  THEN v_first ELSE (v_first + interval '1 month')::date END;
  -- A start day of 1 ends it the day before that month begins: the month's first day stands for it.
  RETURN to_char(greatest(v_month + (least(v_start, extract(day FROM v_month + interval '1 month' - interval '1 day')::integer) - 2),
                          v_month),
                 'YYYY/MM/DD');
END $$)");
    // The settlement month of a date for MK_MAGAM_JUNG.YYYYMM: the month of its closing date, so
    // both functions follow one mapping of the customer's closing terms.
    registry.addScalar(
        "MAGAM_YYYYMM", 2,
        [](Connection& connection, const std::vector<Value>& args) -> Value {
            const Value closing = magamDate(connection, args);
            if (db::isNull(closing)) return closing;
            return Value(valueToText(closing).substr(0, 7));
        },
        R"(
CREATE OR REPLACE FUNCTION magam_yyyymm(d text, customer text) RETURNS text LANGUAGE plpgsql STABLE SET plan_cache_mode = auto AS $$
BEGIN
  RETURN left(magam_date(d, customer), 7);
END $$)");
    registry.addProcedure("MAKE_SERL", makeSerial);
    registry.addProcedure("CHK_LOT_NO_IPHA_MULTI_1", lotsOfCombination);
}

std::vector<SchemaObject> fnDataServicesSchema()
{
    return {
        // The users the entry date window does not hold (besides the superuser), kept by an
        // administrator (knt-admin sql); the key compares without case like every text column.
        {"TCF_DATE_EXEMPT", R"(CREATE TABLE TCF_DATE_EXEMPT (
            EMP_CODE  VARCHAR(8) NOT NULL PRIMARY KEY,
            NOTE      NVARCHAR(50),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME))"},
        {"MK_SERL_COUNTER", R"(CREATE TABLE MK_SERL_COUNTER (
            SERL_DATE VARCHAR(10) NOT NULL,
            MACH_CODE VARCHAR(10) NOT NULL,
            SERIES    VARCHAR(2) NOT NULL DEFAULT '',
            LAST_SERL INT NOT NULL,
            CONSTRAINT PK_MK_SERL_COUNTER PRIMARY KEY (SERL_DATE, MACH_CODE, SERIES)))"},
        {"TCFZIP", R"(CREATE TABLE TCFZIP (
            ZIPCODE VARCHAR(7) NOT NULL,
            SIDO    NVARCHAR(30),
            GUGUN   NVARCHAR(30),
            DONG    NVARCHAR(40),
            BUNJI   NVARCHAR(30)))"},
        {"IX_TCFZIP_ZIPCODE", "CREATE INDEX IX_TCFZIP_ZIPCODE ON TCFZIP (ZIPCODE)"},
        // The transfer outbox (outbox.h): a copy per target, kind and fixed key, 'P' pending or
        // 'S' sent, and its rows as the receiver's tables take them.
        {"MK_OUTBOX", R"(CREATE TABLE MK_OUTBOX (
            TARGET     VARCHAR(10) NOT NULL,
            KIND       VARCHAR(20) NOT NULL,
            XFER_KEY   VARCHAR(40) NOT NULL,
            STATE      CHAR(1) NOT NULL,
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            SENT_DATE  DATETIME,
            ERROR_TEXT NVARCHAR(200),
            CONSTRAINT PK_MK_OUTBOX PRIMARY KEY (TARGET, KIND, XFER_KEY)))"},
        {"MK_OUTBOX_ROW", R"(CREATE TABLE MK_OUTBOX_ROW (
            TARGET     VARCHAR(10) NOT NULL,
            KIND       VARCHAR(20) NOT NULL,
            XFER_KEY   VARCHAR(40) NOT NULL,
            ROW_NO     INT NOT NULL,
            TABLE_NAME VARCHAR(40) NOT NULL,
            ROW_DATA   NVARCHAR(4000) NOT NULL,
            CONSTRAINT PK_MK_OUTBOX_ROW PRIMARY KEY (TARGET, KIND, XFER_KEY, ROW_NO)))"},
    };
}

QStringList fnDataServicesDemo()
{
    struct Zip {
        const char *code, *sido, *gugun, *dong, *bunji;
    };
    // One post code may cover several wards, as in the published lists.
    static const Zip kZips[] = {
        {"810-000", "Dong Nai", "Bien Hoa", "Phuong An Binh", "KCN Bien Hoa 2"},
        {"810-000", "Dong Nai", "Bien Hoa", "Phuong Long Binh", nullptr},
        {"811-200", "Dong Nai", "Nhon Trach", "Xa Hiep Phuoc", "KCN Nhon Trach 3"},
        {"820-000", "Binh Duong", "Thu Dau Mot", "Phuong Phu Hoa", nullptr},
        {"821-400", "Binh Duong", "Di An", "Phuong Tan Dong Hiep", "KCN Song Than 1"},
        {"700-000", "Ho Chi Minh", "Quan 1", "Phuong Ben Nghe", "72 Le Thanh Ton"},
        {"700-900", "Ho Chi Minh", "Tan Binh", "Phuong 4", nullptr},
        {"100-000", "Ha Noi", "Hoan Kiem", "Phuong Trang Tien", nullptr},
        {"135-080", "서울특별시", "강남구", "역삼동", "823-14"},
        {"152-050", "서울특별시", "구로구", "구로동", "197-5"},
        {"421-130", "경기도", "부천시", "오정동", nullptr},
        {"704-833", "대구광역시", "달서구", "성서동", "1041"},
        {"703-040", "대구광역시", "서구", "비산동", "1633"},
        {"425-090", "경기도", "안산시", "원시동", "시화공단 3나"},
        {"482-010", "경기도", "양주시", "은현면", nullptr},
        {"617-020", "부산광역시", "사상구", "감전동", nullptr},
        {"850-000", "Long An", "Duc Hoa", "Xa Duc Hoa Ha", "KCN Tan Duc"},
        {"840-000", "Tay Ninh", "Trang Bang", "Xa An Tinh", "KCN Trang Bang"},
        {"822-600", "Binh Duong", "Ben Cat", "Phuong My Phuoc", "KCN My Phuoc 3"},
        {"812-100", "Dong Nai", "Trang Bom", "Xa Ho Nai 3", "KCN Ho Nai"},
        {"700-800", "Ho Chi Minh", "Tan Phu", "Phuong Tay Thanh", "KCN Tan Binh"},
        {"220-000", "Bac Ninh", "Que Vo", "Xa Phuong Lieu", "KCN Que Vo"},
        {"400-000", "Ha Nam", "Phu Ly", "Phuong Chau Son", nullptr},
        {"790-000", "Ba Ria - Vung Tau", "Phu My", "Phuong Phu My", "KCN Phu My 1"},
    };
    auto text = [](const char* v) {
        return v ? QLatin1Char('N') + fnSqlStr(QString::fromUtf8(v))
                 : QStringLiteral("NULL");
    };
    QStringList sql;
    for (const Zip& z : kZips)
        sql << QStringLiteral("INSERT INTO TCFZIP (ZIPCODE, SIDO, GUGUN, DONG, BUNJI) VALUES (%1, %2, %3, %4, %5)")
                   .arg(text(z.code), text(z.sido), text(z.gugun), text(z.dong), text(z.bunji));
    return sql;
}

namespace {
constexpr int kDocumentParts = 4;
constexpr int kIntegrityParts = 6;
// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnDataKeyedRecords()
{
    return {
        {"MK_OUTBOX", {"전송 대기 자료", "Dữ liệu chờ chuyển"}},
        {"MK_OUTBOX_ROW", {"전송 대기 자료의 행", "Dòng dữ liệu chờ chuyển"}},
        {"MK_SERL_COUNTER", {"일련번호", "Số thứ tự"}, true},
        {"TCF_DATE_EXEMPT", {"일자 제한 예외 사용자", "Người dùng được miễn giới hạn ngày"}},
    };
}

} // namespace

const app::Area& fnDataServicesArea()
{
    static const app::Area area{.name = "data",
                                .schemaVersion = 4,
                                .schema = fnDataServicesSchema,
                                .procedures = registerSharedProcedures,
                                .demoData = fnDataServicesDemo,
                                // Rows naming a document that is gone, over every area's declarations;
                                // the outbox against its receivers.
                                .checks = [] {
                                    return std::vector<app::AreaCheck>{
                                        // Its references read in four runs: one after another they
                                        // are seconds of one connection at the volume year.
                                        app::fnRunsCheck("documents", kDocumentParts, fnCheckDocumentsPart, 1),
                                        {.name = "outbox", .run = fnCheckOutbox, .notes = fnCheckOutboxNotes},
                                        // The file's own pages, its tables in six runs.
                                        [] {
                                            app::AreaCheck c = app::fnRunsCheck("file-integrity", kIntegrityParts, fnCheckFileIntegrityRun, 1);
                                            c.notes = fnCheckFileIntegrityNotes;
                                            return c;
                                        }()};
                                },
                                .keyedRecords = fnDataKeyedRecords};
    return area;
}

} // namespace data
