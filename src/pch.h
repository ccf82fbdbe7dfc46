#pragma once
// Headers that nearly every translation unit includes; compiled once.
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

#include <QtCore>
#include <QtGui>
#include <QtWidgets>
