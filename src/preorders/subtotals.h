#pragma once
// The lines of the pre-order list: the rows as they came, a subtotal after each run of rows of one
// consultant and a total at the end, with the three quantities summed.
#include <array>
#include <vector>

#include <QString>
#include <QStringList>

namespace preorders {

// The columns of a row (0-based) that hold the consultant's name and the three quantities.
inline constexpr int kConsultantField = 2;
inline constexpr int kFirstQuantityField = 14;
inline constexpr int kListFields = 30;

struct ListLine {
    enum Kind { Data, Subtotal, Total } kind = Data;
    QStringList cells;              // the row's fields (data lines)
    std::array<double, 3> sums{};   // the quantities summed (subtotal and total lines)
};

struct ListLines {
    std::vector<ListLine> lines;
    int notNumbers = 0; // quantities given that read as no number, left out of every sum
};

// Consultants are told apart as the database compares names: letter case and trailing blanks do
// not count, so the rows the database put together stay under one subtotal.
ListLines fnConsultantLines(const std::vector<QStringList>& rows);

} // namespace preorders
