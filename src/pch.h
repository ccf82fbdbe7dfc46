#pragma once
// Headers that most translation units include, compiled once. Only single class headers: the
// whole-module headers would make the precompiled file several hundred megabytes.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
