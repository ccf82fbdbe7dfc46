/*
 * Turns the database layer's failures into sentences for the clerk, in Vietnamese or Korean.
 * sbKeyRefusal_Init hands the text builders to the layer, which then supplies the failure's
 * details for each refusal. A key violation is first matched to a record declared for its table,
 * and that record decides both the name shown and the reason given. Server and file troubles share
 * one table of causes, to which the refusal adds what to do next. The functions here keep no
 * state; the language is passed in each time.
 */
#include "app/key_refusal.h"

#include "app/area.h"
#include "app/language.h"

namespace app {

namespace {

// A record with no name of its own (a table no area declared).
constexpr TextPair kRecord = {"자료", "Dữ liệu"};
// This pair and kTaken follow "<record>: " in fnKeyRefusalText, so neither names the record
// itself.
constexpr TextPair kStored = {"이미 저장되어 있는 자료입니다. 다시 조회하여 확인하거나 다른 값을 선택하여 주십시오.",
                              "dữ liệu này đã được lưu trước đó. Vui lòng tra cứu lại hoặc chọn giá trị khác."};
constexpr TextPair kTaken = {"이미 사용된 번호입니다. 다시 조회하거나 다른 번호를 선택하여 주십시오.",
                             "số này đã được sử dụng. Vui lòng tra cứu lại hoặc chọn số khác."};

// Compares without regard to order or case: {"A", "B"} matches {"b", "a"}, while {"A"} does not
// match {"A", "B"}. The equal sizes stand in for a second search the other way, which holds as
// long as `declared` names each column once.
bool sameColumns(const QStringList& declared, const QStringList& met)
{
    if (declared.size() != met.size()) return false;
    for (const QString& c : declared)
        if (!met.contains(c, Qt::CaseInsensitive)) return false;
    return true;
}

} // namespace

// The result points into the list that fnKeyedRecords() gives, so it is good only as long as that
// list stands. Callers must allow for null, the answer for a table no entry names.
const KeyedRecord* fnKeyedRecord(const QString& table, const QStringList& columns)
{
    const KeyedRecord* anyKey = nullptr;
    const KeyedRecord* first = nullptr;
    for (const KeyedRecord& r : fnKeyedRecords()) {
        if (r.table.compare(table, Qt::CaseInsensitive) != 0) continue;
        // An exact match of columns ends the search at once; the weaker matches below are only
        // remembered, since a later entry may still fit exactly.
        if (!r.columns.isEmpty() && sameColumns(r.columns, columns)) return &r;
        if (r.columns.isEmpty() && !anyKey) anyKey = &r;
        if (!first) first = &r;
    }
    // An entry for another key of the table comes last: its name still tells the clerk more than
    // the general word for a record.
    return anyKey ? anyKey : first;
}

QString fnKeyRefusalText(const db::KeyViolation& violation, bool vietnamese)
{
    QStringList columns;
    // A violation may arrive without columns; the lookup then falls to the table's entry without
    // columns, or else to its first entry.
    for (const std::string& c : violation.columns) columns << QString::fromStdString(c);
    const KeyedRecord* record = fnKeyedRecord(QString::fromStdString(violation.table), columns);
    // With no record found, both choices fall back: the general name and the "already stored"
    // wording. The "number taken" wording needs a record marked as numbered.
    return fnLangText(record ? record->name : kRecord, vietnamese) + QStringLiteral(": ")
        + fnLangText(record && record->numbered ? kTaken : kStored, vietnamese);
}

// Gives the cause alone, without advice on the work at hand, so that it can also stand where
// nothing was being saved. A new ServerTrouble value needs its own case in the switch: `why`
// starts as null and is dereferenced after it.
QString fnTroubleCauseText(db::ServerTrouble trouble, bool vietnamese)
{
    constexpr TextPair kLost = {"서버와의 연결이 끊어졌습니다.", "Mất kết nối với máy chủ."};
    constexpr TextPair kDisk = {"서버의 디스크가 가득 찼습니다.", "Ổ đĩa của máy chủ đã đầy."};
    constexpr TextPair kMemory = {"서버의 메모리(잠금 공간)가 부족합니다.", "Máy chủ thiếu bộ nhớ (vùng khóa)."};
    constexpr TextPair kConnections = {"서버의 연결 수가 한도에 이르렀습니다.", "Máy chủ đã hết số kết nối cho phép."};
    constexpr TextPair kLimits = {"서버에 설정된 한도를 넘는 작업입니다.", "Công việc vượt quá giới hạn cài đặt của máy chủ."};
    // The kFile texts speak of the database file's own disk, the earlier ones of a server, so a
    // full disk has two wordings.
    constexpr TextPair kFileFull = {"데이터베이스 파일이 있는 디스크가 가득 찼습니다.", "Ổ đĩa chứa tệp cơ sở dữ liệu đã đầy."};
    constexpr TextPair kFileReadOnly = {"데이터베이스 파일이 읽기 전용이어서 쓸 수 없습니다.",
                                        "Tệp cơ sở dữ liệu chỉ cho phép đọc nên không ghi được."};
    constexpr TextPair kFileDisk = {"디스크에서 데이터베이스 파일을 읽거나 쓰지 못했습니다.",
                                    "Không đọc hoặc ghi được tệp cơ sở dữ liệu trên ổ đĩa."};
    constexpr TextPair kFileDamaged = {"데이터베이스 파일이 손상되었습니다.", "Tệp cơ sở dữ liệu bị hỏng."};
    constexpr TextPair kFileOpen = {"데이터베이스 파일을 열 수 없습니다.", "Không mở được tệp cơ sở dữ liệu."};
    constexpr TextPair kOutOfMemory = {"컴퓨터의 메모리가 부족합니다.", "Máy tính không đủ bộ nhớ."};
    constexpr TextPair kUnreachable = {"데이터베이스 서버에 연결할 수 없습니다. 서버가 켜져 있는지, 서버 주소와 네트워크를 확인하여 주십시오.",
                                       "Không kết nối được với máy chủ cơ sở dữ liệu. Vui lòng kiểm tra máy chủ đã bật chưa, địa chỉ máy chủ và mạng."};
    constexpr TextPair kLoginRefused = {"데이터베이스 서버가 로그인을 거부했습니다. 사용자와 비밀번호를 확인하여 주십시오.",
                                        "Máy chủ cơ sở dữ liệu từ chối đăng nhập. Vui lòng kiểm tra người dùng và mật khẩu."};
    constexpr TextPair kNoDatabase = {"데이터베이스 서버에 설정된 이름의 데이터베이스가 없습니다.",
                                      "Máy chủ cơ sở dữ liệu không có cơ sở dữ liệu mang tên đã cài đặt."};
    constexpr TextPair kAbsent = {"이 작업에 필요한 다른 데이터베이스가 연결되어 있지 않습니다.",
                                  "Cơ sở dữ liệu khác cần cho công việc này chưa được kết nối."};
    const TextPair* why = nullptr;
    switch (trouble) {
    case db::ServerTrouble::None: return {};
    case db::ServerTrouble::Lost: why = &kLost; break;
    case db::ServerTrouble::DiskFull: why = &kDisk; break;
    case db::ServerTrouble::Memory: why = &kMemory; break;
    case db::ServerTrouble::Connections: why = &kConnections; break;
    case db::ServerTrouble::Limits: why = &kLimits; break;
    case db::ServerTrouble::Unreachable: why = &kUnreachable; break;
    case db::ServerTrouble::LoginRefused: why = &kLoginRefused; break;
    case db::ServerTrouble::NoDatabase: why = &kNoDatabase; break;
    case db::ServerTrouble::FileDiskFull: why = &kFileFull; break;
    case db::ServerTrouble::FileReadOnly: why = &kFileReadOnly; break;
    case db::ServerTrouble::FileDiskTrouble: why = &kFileDisk; break;
    case db::ServerTrouble::FileDamaged: why = &kFileDamaged; break;
    case db::ServerTrouble::FileCannotOpen: why = &kFileOpen; break;
    case db::ServerTrouble::OutOfMemory: why = &kOutOfMemory; break;
    case db::ServerTrouble::DatabaseAbsent: why = &kAbsent; break;
    }
    return fnLangText(*why, vietnamese);
}

QString fnTroubleRefusalText(db::ServerTrouble trouble, bool vietnamese)
{
    // the cause, then that the work was not stored and what the clerk may do
    constexpr TextPair kNothing = {"저장된 자료는 없습니다. 다시 시도하거나 관리자에게 문의하여 주십시오.",
                                   "Không có dữ liệu nào được lưu. Vui lòng thử lại hoặc liên hệ người quản lý."};
    // another database not at hand is no passing fault: trying again does not help
    constexpr TextPair kAsk = {"관리자에게 문의하여 주십시오.", "Vui lòng liên hệ người quản lý."};
    // Tested here as well as in fnTroubleCauseText: an empty cause would otherwise still be
    // followed by the advice, and no trouble would read as a refusal.
    if (trouble == db::ServerTrouble::None) return {};
    if (trouble == db::ServerTrouble::DatabaseAbsent)
        return fnTroubleCauseText(trouble, vietnamese) + QLatin1Char(' ') + fnLangText(kAsk, vietnamese);
    return fnTroubleCauseText(trouble, vietnamese) + QLatin1Char(' ') + fnLangText(kNothing, vietnamese);
}

QString fnUnfitRefusalText(const db::UnfitValue& unfit, bool vietnamese)
{
    const QString column = QString::fromStdString(unfit.table + "." + unfit.column);
    // A text column is measured in characters, so the limit and the given length are shown as
    // counts; other kinds go on to the numeric wording below.
    if (unfit.size.kind == db::DeclaredSize::Text)
        return fnLangText({"%1 항목의 길이가 너무 깁니다. (최대 %2자, 입력 %3자) 저장되지 않았습니다.",
                           "Mục %1 quá dài. (tối đa %2 ký tự, đã nhập %3 ký tự) Chưa được lưu."},
                          vietnamese)
            .arg(column)
            .arg(unfit.size.length)
            .arg(unfit.given);
    // the largest the column holds, its thousands marked as the screens show amounts
    QString whole;
    // Builds the whole part from the right, one 9 per digit, with a comma before each further
    // group of three. Precision 7 and scale 2 leave five whole digits: "999", then "9,999", then
    // "99,999", and the decimals below make it "99,999.99".
    for (int i = 0; i < unfit.size.precision - unfit.size.scale; ++i) {
        if (i > 0 && i % 3 == 0) whole.prepend(QLatin1Char(','));
        whole.prepend(QLatin1Char('9'));
    }
    // When all digits are decimals the loop adds nothing: precision 2 and scale 2 give "0.99".
    if (whole.isEmpty()) whole = QStringLiteral("0");
    if (unfit.size.scale > 0) whole += QLatin1Char('.') + QString(unfit.size.scale, QLatin1Char('9'));
    // The three texts go in by one arg call, so a percent mark inside the value given is not taken
    // for a place to fill.
    return fnLangText({"%1 항목의 값이 너무 큽니다. (±%2 이내, 입력 %3) 저장되지 않았습니다.",
                       "Giá trị của mục %1 quá lớn. (trong khoảng ±%2, đã nhập %3) Chưa được lưu."},
                      vietnamese)
        .arg(column, whole, QString::fromStdString(unfit.number));
}

QString fnBusyRefusalText(bool vietnamese)
{
    return vietnamese ? QStringLiteral("Người dùng khác đang ghi cùng dữ liệu này nên chưa lưu được. Vui lòng thử lại sau.")
                      : QStringLiteral("다른 사용자가 같은 자료를 쓰고 있어 처리하지 못했습니다. 잠시 후 다시 하십시오.");
}

// The language is fixed at this call: the three functions carry a copy of the flag, and the busy
// text, which has no details to fill in, is built at once. A change of work language therefore
// needs another call.
void sbKeyRefusal_Init(bool vietnamese)
{
    db::setKeyRefusal([vietnamese](const db::KeyViolation& v) { return fnKeyRefusalText(v, vietnamese); });
    db::setTroubleRefusal([vietnamese](db::ServerTrouble t) { return fnTroubleRefusalText(t, vietnamese); });
    db::setBusyRefusal(fnBusyRefusalText(vietnamese));
    db::setUnfitRefusal([vietnamese](const db::UnfitValue& u) { return fnUnfitRefusalText(u, vietnamese); });
}

} // namespace app
