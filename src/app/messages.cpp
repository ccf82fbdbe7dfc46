#include "app/messages.h"

#include <array>

#include "app/key_refusal.h"
#include "app/language.h"
#include "platform/dialogs.h"
#include "platform/qt_dialogs.h"

namespace {

constexpr std::array<TextPair, 31> kMessages = {{
    {"자료를 삭제하시겠습니까?", "Ban chac chan muon xoa du lieu khong?"},
    {"자료가 삭제되었습니다.", "Du lieu da duoc xoa."},
    {"자료가 삭제되지 않았습니다.", "Du lieu chua duoc xoa."},
    {"자료 삭제가 취소되었습니다.", "Huy lenh xoa du lieu."},
    {"필수입력항목을 입력하지 않았습니다.", "Ban chua nhap du noi dung can nhap."},
    {"자료를 입력하시겠습니까?", "Ban muon nhap du lieu khong?"},
    {"자료가 입력되었습니다.", "Du lieu da duoc nhap."},
    {"자료가 입력되지 않았습니다.", "Du lieu chua duoc nhap."},
    {"자료 입력이 취소되었습니다.", "Huy lenh nhap du lieu."},
    {"자료를 저장하시겠습니까?", "Ban muon luu du lieu khong?"},
    {"자료가 저장되었습니다.", "Du lieu da duoc luu."},
    {"자료가 저장되지 않았습니다.", "Du lieu chua duoc luu."},
    {"자료 저장이 취소되었습니다.", "Huy lenh luu du lieu."},
    {"자료를 수정하시겠습니까?", "Ban muon dieu chinh du lieu khong?"},
    {"자료가 수정되었습니다.", "Du lieu da duoc dieu chinh."},
    {"자료가 수정되지 않았습니다.", "Du lieu chua duoc dieu chinh."},
    {"자료 수정이 취소되었습니다.", "Huy lenh dieu chinh du lieu."},
    {"조건에 해당하는 자료가 없습니다.", "Khong co du lieu phu hop."},
    {"조건에 맞는 자료가 조회되었습니다.", "Da tim duoc du lieu dung."},
    {"프로그램 문제가 발생하여 조회하지 못했습니다.", "Khong the tim duoc do loi chuong trinh."},
    {"마지막 자료입니다.", "Day la du lieu cuoi cung."},
    {"처음 자료입니다.", "Day la du lieu dau tien."},
    {"자료 관리", "Quan ly du lieu"},
    {"처리작업중 에러가 발생했습니다. 다시 처리하십시요!", "Loi phat sinh trong qua trinh xu ly. Vui long thuc hien lai!"},
    {"이 프로그램의 사용권한이 없습니다.", "Ban khong duoc cap quyen su dung chuong trinh nay."},
    {"처리 작업 중 입니다. 잠시만 기다려 주십시요...", "Dang trong qua trinh xu ly. Vui long cho trong giay lat"},
    {"정의되지 않은 코드를 입력하셨습니다.!!", "Ban da nhap ma chua duoc dinh nghia"},
    {"기본 항목이 입력되지 않았습니다.", "Muc co ban chua duoc nhap."},
    {"저장", "Luu"},
    {"저장완료", "저장완료"},
    {"저장실패", "저장실패"},
}};

// The buttons of the message boxes: OK, Cancel, Yes, No.
constexpr std::array<TextPair, 4> kButtons = {{{"확인", "OK"}, {"취소", "Hủy"}, {"예", "Có"}, {"아니오", "Không"}}};

std::array<QString, 31>& current()
{
    static std::array<QString, 31> texts;
    return texts;
}

} // namespace

void sbMessages_Init(const QString& workGubn)
{
    for (std::size_t i = 0; i < kMessages.size(); ++i) current()[i] = fnLangText(kMessages[i], workGubn);
    // A box that a screen shows without a title of its own carries the program's title, and
    // every box's buttons speak the work language.
    platform::MessageBoxWords words{gsMsgTitle(), fnLangText(kButtons[0], workGubn), fnLangText(kButtons[1], workGubn),
                                    fnLangText(kButtons[2], workGubn), fnLangText(kButtons[3], workGubn),
                                    fnLangText(TextPair{"처음 %1건만 보입니다. 찾을 내용을 더 입력하십시오.",
                                                        "Chỉ hiện %1 dòng đầu. Hãy nhập thêm nội dung cần tìm."},
                                               workGubn)};
    // The file dialogs' buttons and labels, and the one question before a file is written over.
    const auto word = [&](const TextPair& t) { return fnLangText(t, workGubn); };
    words.save = word({"저장", "Lưu"});
    words.open = word({"열기", "Mở"});
    words.fileName = word({"파일 이름:", "Tên tệp:"});
    words.fileType = word({"파일 형식:", "Loại tệp:"});
    words.lookIn = word({"찾는 위치:", "Tìm trong:"});
    words.replaceFile = word({"파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?", "Tệp đã tồn tại. Bạn có muốn ghi đè không?"});
    platform::setMessageBoxWords(words);
    // The toolkit's own dialogs and menus in the same language, where the system has its words.
    platform::setToolkitLanguage(fnIsVietnamese(workGubn) ? QStringLiteral("vi") : QStringLiteral("ko"));
    // A write that met a stored key reads as the program's refusal in the same language.
    app::sbKeyRefusal_Init(fnIsVietnamese(workGubn));
}

const QString& gsMsg(int n)
{
    static const QString empty;
    if (n < 1 || n > 31) return empty;
    return current()[static_cast<std::size_t>(n - 1)];
}

QString fnReplaceAll(const QString& text, const QString& search, const QString& replacement)
{
    if (search.isEmpty()) return text;
    QString out = text;
    qsizetype p = out.indexOf(search);
    while (p >= 0) {
        out.replace(p, search.size(), replacement);
        p = out.indexOf(search, p + replacement.size());
    }
    return out;
}
