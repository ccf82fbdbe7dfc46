#pragma once
#include <functional>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QPrinter;

namespace platform {

// Message box flags: one button set, plus an icon, plus MB_DEFBUTTON2 to make the second button
// the default (the first one is otherwise).
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_BUTTONS_MASK = 0xF;
inline constexpr int MB_CRITICAL = 0x10;
inline constexpr int MB_QUESTION = 0x20;
inline constexpr int MB_EXCLAMATION = 0x30;
inline constexpr int MB_INFORMATION = 0x40;
inline constexpr int MB_ICON_MASK = 0x70;
inline constexpr int MB_DEFBUTTON2 = 0x100;

// The button that closed a message box.
inline constexpr int ID_OK = 1;
inline constexpr int ID_CANCEL = 2;
inline constexpr int ID_YES = 6;
inline constexpr int ID_NO = 7;

// The buttons a box with these flags shows, in order, as ID_ values.
QList<int> msgBoxButtons(int flags);
// The answer of a box closed without pressing a button: Cancel where there is one, else No, else OK.
int msgBoxCancelAnswer(int flags);

// The words a message box shows around its text, in the work language: the title of a box asked
// without a title of its own (the program's, never the name of its binary) and the captions of
// its buttons. Korean until the program sets its work language's.
struct MessageBoxWords {
    QString title;
    QString ok, cancel, yes, no;
    // A finder's note that it shows only its first %1 rows.
    QString finderFirstRows = QStringLiteral("처음 %1건만 보입니다. 찾을 내용을 더 입력하십시오.");
    // The file dialogs' own words: their buttons and labels.
    QString save = QStringLiteral("저장"), open = QStringLiteral("열기"), fileName = QStringLiteral("파일 이름:"),
            fileType = QStringLiteral("파일 형식:"), lookIn = QStringLiteral("찾는 위치:");
    // The one question before a file is written over: the file dialog asks none of its own.
    QString replaceFile = QStringLiteral("파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?");
};
void setMessageBoxWords(const MessageBoxWords& words);
const MessageBoxWords& messageBoxWords();
// The title a box shows: `title`, or the program's title when it is empty.
QString msgBoxTitle(const QString& title);
// The caption of the button that answers `id` (an ID_ value).
QString msgBoxButtonCaption(int id);

// One column of a finder: its caption, its width in average characters and how its cells stand.
struct FinderColumn {
    QString caption;
    int width = 10;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The rows of a finder over a large table, read for each search text: at most `limit` rows that
// hold the text in a shown column, in the finder's order.
using FinderSource = std::function<QList<QStringList>(const QString& search, int limit)>;
// How many rows a finder shows at a time; typing narrows them.
inline constexpr int kFinderShownRows = 500;
// How many it reads for them: one more, which tells a table cut to the rows shown ("처음 500건만
// 보입니다") from one that holds exactly as many.
inline constexpr int kFinderPageRows = kFinderShownRows + 1;

// A key being delivered to a box or to a grid or its cell editor. A box with only OK asked while
// one is (a screen's KeyDown, KeyPress or KeyUp, a cell left with Tab) is shown once the key has
// been delivered, not inside it: a modal box inside the key's delivery lets the cell editor close
// and go while Qt still hands the key through its event filters, which crashes the program. The
// box answers OK at once. The controls open one for each key they report to a screen.
class KeyDelivery {
public:
    KeyDelivery();
    ~KeyDelivery();
    KeyDelivery(const KeyDelivery&) = delete;
    KeyDelivery& operator=(const KeyDelivery&) = delete;
    // Whether a key is being delivered on this thread.
    static bool active();
};

// Every message box, question, finder, file, colour and print dialog and every other modal pop-up
// of the program goes through the current Dialogs, so that a test can answer them in place of a
// person. All calls block until the pop-up is closed, and run on the user-interface thread.
class Dialogs {
public:
    virtual ~Dialogs();

    // The service in use: the last one installed, else the one that shows real Qt dialogs.
    static Dialogs& current();
    // Makes `dialogs` current (nullptr: the real one again) and returns the one it replaces
    // (nullptr when that was the real one). The caller keeps ownership.
    static Dialogs* install(Dialogs* dialogs);

    // A message box; "\n" (or "\r\n") breaks lines. An empty title shows the program's title
    // (msgBoxTitle); the buttons carry the captions of messageBoxWords.
    // Returns one of the ID_ values of the box's buttons. A box with only OK asked while this
    // thread's session holds a transaction open is held and shown as soon as the transaction
    // ends (committed or rolled back), so that no other workstation waits for the lock while the
    // box is on the screen; it answers OK at once. A question asked then is noted
    // (askedInTransaction) and asked. A box with only OK asked while a key is delivered
    // (KeyDelivery) is shown after the key, by the service current then; it answers OK at once.
    // A key pressed while a box is open and still held when it closes (the Enter that closed it)
    // goes no further: its release and its repeats reach no window behind the box. Nor do the
    // keys pressed after a box was asked while a key was delivered and before it shows.
    int msgBox(const QString& text, int flags = MB_OK, const QString& title = {});

    // A finder over `rows` (each as many texts as `columns`), filtered by a search text that
    // starts as `search`. The index in `rows` of the chosen row, or nullopt when none was chosen.
    std::optional<int> chooseRow(const QString& title, const QList<FinderColumn>& columns,
                                 const QList<QStringList>& rows, const QString& search = {})
    {
        ++findersShown_;
        return showFinder(title, columns, rows, search);
    }

    // The same over a source that filters and pages in the database: it is read again as the
    // search text changes. The index is one in the rows the source returned last.
    std::optional<int> chooseRowFrom(const QString& title, const QList<FinderColumn>& columns,
                                     const FinderSource& source, const QString& search = {})
    {
        ++findersShown_;
        return showPagedFinder(title, columns, source, search);
    }
    // How many finders this thread's program has shown so far, by any service: a key's handler
    // tells by it whether it opened one.
    static int findersShown() { return findersShown_; }

    // File dialogs. `dir` is the folder to start in, optionally ending in a proposed file name;
    // `filter` uses Qt's syntax ("Excel File (*.xls)"); `defaultSuffix` is added to a name typed
    // without one. The chosen path, or nullopt when cancelled.
    std::optional<QString> saveFileName(const QString& title, const QString& dir, const QString& filter,
                                        const QString& defaultSuffix = {})
    {
        return showSaveFile(title, dir, filter, defaultSuffix);
    }
    std::optional<QString> openFileName(const QString& title, const QString& dir, const QString& filter)
    {
        return showOpenFile(title, dir, filter);
    }

    std::optional<QColor> chooseColor(const QString& title, const QColor& initial)
    {
        return showColor(title, initial);
    }

    // The print dialog over `printer`, which it sets up as chosen (printer, copies, pages, or a
    // PDF file). The chosen printer's name ("" for a file), or nullopt when cancelled.
    std::optional<QString> choosePrinter(const QString& title, QPrinter& printer)
    {
        return showPrinter(title, printer);
    }

    // Shows one of the program's own pop-up windows modally; returns its result code.
    int exec(QDialog& dialog) { return showWindow(dialog); }

    // Opens a file the program wrote (a workbook) with the desktop's program for its kind, and
    // does not wait for it; false when none could be started.
    bool openDocument(const QString& path) { return showDocument(path); }

protected:
    // msgBox past its wait for the key being delivered.
    int msgBoxAfterKey(const QString& text, int flags, const QString& title);
    // A question asked while a transaction was open (tests fail on it).
    virtual void askedInTransaction(const QString& text, const QString& title);
    virtual int showMessage(const QString& text, int flags, const QString& title) = 0;
    virtual std::optional<int> showFinder(const QString& title, const QList<FinderColumn>& columns,
                                          const QList<QStringList>& rows, const QString& search) = 0;
    // By default one page for the starting search, shown as a plain finder.
    virtual std::optional<int> showPagedFinder(const QString& title, const QList<FinderColumn>& columns,
                                               const FinderSource& source, const QString& search)
    {
        return showFinder(title, columns, source(search, kFinderPageRows).mid(0, kFinderShownRows), search);
    }
    virtual std::optional<QString> showSaveFile(const QString& title, const QString& dir, const QString& filter,
                                                const QString& defaultSuffix) = 0;
    virtual std::optional<QString> showOpenFile(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual std::optional<QColor> showColor(const QString& title, const QColor& initial) = 0;
    virtual std::optional<QString> showPrinter(const QString& title, QPrinter& printer) = 0;
    virtual int showWindow(QDialog& dialog) = 0;
    virtual bool showDocument(const QString& path) = 0;

private:
    inline static thread_local int findersShown_ = 0; // findersShown
};

} // namespace platform
