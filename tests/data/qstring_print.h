#pragma once
// Failed comparisons of Qt texts print the texts, not their bytes.
#include <ostream>

#include <QString>
#include <QStringList>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("\", \"").toStdString() << ']'; }
// Messages of failed expectations (`<< text`) name the texts.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
