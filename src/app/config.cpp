#include "app/config.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include "platform/settings.h"

namespace {

constexpr int kFieldWidth = 30;
constexpr int kItemWidth = 255;

// The generator of the scrambling: a 32-bit xorshift whose values are mapped to [0, 1).
class Draws {
public:
    explicit Draws(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 4294967296.0;
    }

private:
    std::uint32_t state_;
};

bool printable(char16_t c) { return c >= 32 && c <= 126; }

// The file's items: an item ends at a comma or a line end; double quotes around an item are
// removed; each item is cut to 255 characters and trimmed of blanks (spaces only).
QStringList readItems(const QByteArray& content)
{
    QStringList items;
    const QString text = QString::fromLatin1(content);
    QString item;
    bool any = false;
    auto finish = [&] {
        QString it = item;
        if (it.size() >= 2 && it.startsWith(QLatin1Char('"')) && it.endsWith(QLatin1Char('"'))) it = it.mid(1, it.size() - 2);
        it.truncate(kItemWidth);
        qsizetype b = 0, e = it.size();
        while (b < e && it[b] == QLatin1Char(' ')) ++b;
        while (e > b && it[e - 1] == QLatin1Char(' ')) --e;
        items << it.mid(b, e - b);
        item.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            finish();
            any = false;
        } else {
            item += c;
            any = true;
        }
    }
    if (any) finish();
    return items;
}

} // namespace

std::uint32_t fnConfigSeed(const QString& name)
{
    std::uint32_t h = 2166136261u;
    for (QChar c : name) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// Moves every printable character by the next draw, within the 95 printable codes; the
// scrambling moves up, the unscrambling down by the same draws. Other characters are dropped
// and consume no draw.
static QString shiftPrintable(const QString& text, int direction)
{
    Draws draws(fnConfigSeed(QString::fromLatin1(kConfigKeyName)));
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (!printable(ch.unicode())) continue;
        const int moved = ch.unicode() - 32 + direction * static_cast<int>(draws.next() * 95);
        out += QChar(32 + (moved % 95 + 95) % 95);
    }
    return out;
}

QString fnConfigUnscramble(const QString& text) { return shiftPrintable(text, -1); }

QString fnConfigScramble(const QString& plain) { return shiftPrintable(plain, +1); }

QString fnSystemDir() { return platform::Settings::systemDirectory(); }

QString fnConfigPath() { return fnSystemDir() + QLatin1Char('/') + QLatin1String(kConfigKeyName) + ".DAT"; }

QString fnDatGetField(int index, bool* ok) { return fnConfigFileField(fnConfigPath(), index, ok); }

QString fnConfigFileField(const QString& path, int index, bool* ok)
{
    if (ok) *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (ok) *ok = true;
    const QString plain = fnConfigUnscramble(readItems(file.readAll()).join(QLatin1Char(',')));
    if (index == 0) return plain.left(1);
    if (index < 1 || index > 4) return {};
    return plain.mid(1 + (index - 1) * kFieldWidth, kFieldWidth).trimmed();
}

QString fnConfigPlainText(const QString& server, const QString& login, const QString& password,
                          const QString& database, QChar flag)
{
    QString plain(flag);
    for (const QString& f : {server, login, password, database}) plain += f.leftJustified(kFieldWidth, QLatin1Char(' '), true);
    return plain;
}

bool fnConfigFileText(const QString& server, const QString& login, const QString& password,
                      const QString& database, QString* fileText)
{
    for (const QString& f : {server, login, password, database}) {
        if (f.size() > kFieldWidth) return false;
        for (QChar c : f)
            if (!printable(c.unicode())) return false;
    }
    const QString scrambled = fnConfigScramble(fnConfigPlainText(server, login, password, database));
    // The reader splits at commas and rejoins with commas, trims blanks at the ends of each item
    // and strips quotes around one. A tab, which unscrambling drops without a draw, shields an
    // item's edge blank or quote; one item per line keeps every item short.
    QString out;
    const QStringList items = scrambled.split(QLatin1Char(','));
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString item = items[i];
        if (item.startsWith(QLatin1Char(' ')) || item.startsWith(QLatin1Char('"'))) item.prepend(QLatin1Char('\t'));
        if (item.endsWith(QLatin1Char(' ')) || item.endsWith(QLatin1Char('"'))) item.append(QLatin1Char('\t'));
        out += item;
        out += QLatin1Char('\n');
    }
    *fileText = out;
    return true;
}

bool fnConfigWrite(const QString& server, const QString& login, const QString& password, const QString& database,
                   QString* error)
{
    return fnConfigWriteAt(fnConfigPath(), server, login, password, database, error);
}

bool fnConfigWriteAt(const QString& path, const QString& server, const QString& login, const QString& password,
                     const QString& database, QString* error)
{
    QString text;
    if (!fnConfigFileText(server, login, password, database, &text)) {
        *error = QStringLiteral("each value must be printable ASCII of at most %1 characters").arg(kFieldWidth);
        return false;
    }
    if (!QDir().mkpath(fnSystemDir())) {
        *error = QStringLiteral("cannot create the folder ") + fnSystemDir();
        return false;
    }
    // Owner only, and so before a byte of it is written: the file holds the database password.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(text.toLatin1()) < 0 || !file.commit()) {
        *error = QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}
