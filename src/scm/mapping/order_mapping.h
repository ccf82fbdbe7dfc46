#pragma once
// The order mapping's reads and writes on the mill's side: per tab the mill's rows of one style,
// and the save that gives the ticked rows the codes of the one subsidiary row chosen. The
// subsidiary's rows come through the gateway (scm_gateway.h) over the direct connection.
//
// A save writes only PONO of MK_JSTYLE, VINA_CODE of TSL15, FABNO of MK_WORKSHEET, VINA_COLOR of
// MK_WS_PATTERN and VINA_CODE and VINA_COLOR of MK_SYARN, with bound values. Each update must
// find its row still holding what the screen read (or already the code it is given): a row
// deleted or changed by another workstation fails the save, which names it. A subsidiary code of
// a customer that another customer holds already is refused, naming that customer.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class DbSession;
}

namespace scm {

enum MappingTab { kMapOrder = 0, kMapWorksheet = 1, kMapCombination = 2, kMapYarn = 3 };
inline constexpr int kMappingTabs = 4;

// The style number of a style key of the customer; empty when there is none.
bool fnMapStyleNo(db::DbSession& mill, const QString& comCode, const QString& poNo, QString* styleNo, QString* error);

// The mill's rows of a tab for the customer and style key, fields in the order the mill grid
// shows them (order: COM_CODE, STYLE_NO, PO_NO, PONO, CUST_NAME, CUST_CODE, VINA_CODE; worksheet:
// COM_CODE, STYLE_NO, WS_NAME, PONO, FABNO, PO_NO, WS_SERL; combination: COM_CODE, STYLE_NO,
// WS_NAME, NAME_NO, GUBUN_NAME, PONO, FABNO, VINA_COLOR, PO_NO, WS_SERL; yarn: COM_CODE, STYLE_NO,
// YARN_CODE, YARN_NAME, PONO, VINA_CODE, VINA_COLOR, PO_NO).
bool fnMapMillRows(db::DbSession& mill, int tab, const QString& comCode, const QString& poNo, std::vector<QStringList>* rows,
                   QString* error);

// One tab's part of a save: the chosen subsidiary row and the ticked mill rows, as loaded.
struct MappingChoice {
    int tab = kMapOrder;
    QStringList chosen;
    std::vector<QStringList> ticked;
};

// Writes one tab's rows inside the caller's transaction; false with the reason, naming the row.
bool fnMapWriteTab(db::DbSession& mill, const MappingChoice& choice, QString* error);
// The whole save in one transaction: all the choices or none; false with the reason after the
// rollback.
bool fnMapSave(db::DbSession& mill, const std::vector<MappingChoice>& choices, QString* error);

} // namespace scm
