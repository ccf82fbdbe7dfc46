#pragma once
// The configuration file "HSCONF_VIET.DAT" in the system directory: one flag character and four
// 30-character fields (server, login, password, database), scrambled so that the password is not
// readable at a glance. The file is read again on every field request.
#include <QString>
#include <cstdint>

// The name of the configuration key: the file's name and the seed of its scrambling.
inline constexpr const char* kConfigKeyName = "HSCONF_VIET";

// Seed derived from the characters of `name` (FNV-1a).
std::uint32_t fnConfigSeed(const QString& name);
// Undoes the scrambling; characters outside printable ASCII are dropped and consume no draw.
QString fnConfigUnscramble(const QString& text);
// The inverse of fnConfigUnscramble for a printable ASCII text.
QString fnConfigScramble(const QString& plain);

// The system directory without a trailing separator.
QString fnSystemDir();
// The path of the configuration file.
QString fnConfigPath();
// Field 0 (the flag, untrimmed) to 4 of the configuration file; "" for another index, a missing
// file or a field beyond the end of the text. `ok` tells whether the file could be read.
QString fnDatGetField(int index, bool* ok = nullptr);
// The same of another file written in this form (the SCM login's).
QString fnConfigFileField(const QString& path, int index, bool* ok = nullptr);

// The plain text of a configuration: flag and the four fields, each padded to 30 characters.
QString fnConfigPlainText(const QString& server, const QString& login, const QString& password,
                          const QString& database, QChar flag = QLatin1Char('1'));
// The file content that reads back as `plain` under the file's reading rules; false when a field
// holds characters the file cannot carry (outside printable ASCII or longer than 30).
bool fnConfigFileText(const QString& server, const QString& login, const QString& password,
                      const QString& database, QString* fileText);

// Writes the configuration file into the system directory (created when missing), readable and
// writable by its owner only. False with the reason in `error` when the values cannot be carried or the
// file cannot be written; the reason never contains the password.
bool fnConfigWrite(const QString& server, const QString& login, const QString& password, const QString& database,
                   QString* error);
// The same into the file at `path`.
bool fnConfigWriteAt(const QString& path, const QString& server, const QString& login, const QString& password,
                     const QString& database, QString* error);
