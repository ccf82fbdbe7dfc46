#pragma once
// The two finders the lookups open: a list of codes and names, and a list of several columns.
// Each lets the user choose a row through the dialog service's finder (a search box over the
// rows) and reads the rows from the database a page at a time, filtered by the search text in
// the statement itself; the program then writes the chosen row into boxes or a grid row.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;
class Spread;

class CodeFinderDialog {
public:
    QString InputMode = QStringLiteral("H"); // "E" letters, "N" digits past the input method; "H" the input method
    QString SearchField = QStringLiteral("C"); // "C" code, "N" name: the column the rows are ordered by
    int MatchOption = 1;
    QString SearchKind = QStringLiteral("A");
    QString Title;
    // 1 the code column, 2 the name column; a width of 0 hides the column.
    void ColumnHeader(int index, const QString& caption, int width);
    QString TableName;
    QString CodeField;
    QString NameField;
    QString WhereClause; // SQL condition without "where"; may be empty

    QWidget* CodeBox = nullptr;
    QWidget* NameBox = nullptr;
    Spread* TargetGrid = nullptr;
    int TargetCol = 0;
    int TargetRow = 0;
    int TargetNameCol = 0;

    // Reads the rows and shows the finder; Cancelled tells whether a row was chosen.
    void Show();
    bool Cancelled = true;
    // The chosen code into the code box (cell), the chosen name into the name box (name cell).
    void ApplyToBoxes();
    void ApplyToGrid();

    // The whole statement; the finder reads it a page at a time, filtered by the search text.
    QString query() const;

private:
    QString orderOver(const QString& code, const QString& name) const;
    struct Header {
        QString caption;
        int width = 10;
    };
    Header headers_[2];
    QString code_;
    QString name_;
};

class MultiCodeFinderDialog {
public:
    QString InputMode = QStringLiteral("H");
    QString SearchKind = QStringLiteral("A");
    QString TableName;
    // The query from "from" on, as " from ... where 1 = 1 ..." (a GROUP BY may follow).
    QString FromWhere;
    QString Title;
    int MatchOption = 0;
    int StartOption = 0;
    int GridStartOption = 0;
    Spread* TargetGrid = nullptr;
    int TargetRow = 0;

    // A column: the field (or the name `secondExpr` is selected under), its caption, type letter
    // ("C", "F"), width in characters (0: fetched, not shown), decimals, the box that receives the
    // chosen value when `returnFlag` is set. Raises the counter; hands the target back.
    QWidget* AddColumn(int& counter, const QString& fieldExpr, const QString& caption, const QString& typeLetter,
                       int width, int decimals, QWidget* target, const QString& secondExpr, bool returnFlag);
    // The same with a column of the target grid row (0 for none) as the receiver.
    void AddGridColumn(int& counter, const QString& fieldExpr, const QString& caption, const QString& typeLetter,
                       int width, int decimals, int targetCol, const QString& secondExpr, bool returnFlag);
    // The rows are ordered by the columns with an order number above 0, in that order.
    void SortColumn(int index, int orderNo);
    void SortGridColumn(int index, int orderNo) { SortColumn(index, orderNo); }

    void Show(const std::optional<QString>& initialSearch = std::nullopt);
    bool Cancelled = true;
    // Every column with the return flag writes the chosen row's value into its box (its grid column).
    void ApplyToBoxes();
    void ApplyToGrid();

    QString query() const;

private:
    // The select list; `named` leaves out the aliases, which the page query replaces with its own.
    QStringList selectItems(bool named) const;
    QString orderBy() const;
    struct Column {
        QString fieldExpr;
        QString caption;
        QString typeLetter;
        int width = 0;
        int decimals = 0;
        QWidget* target = nullptr;
        int targetCol = 0;
        QString secondExpr;
        bool returnFlag = false;
        int orderNo = 0;
    };
    Column& columnAt(int& counter);
    std::vector<Column> columns_;
    QStringList chosen_;
};
