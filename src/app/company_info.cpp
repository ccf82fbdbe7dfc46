/*
 * Fills the six company header globals from TCF03 through a session of its own on the shared
 * connection.
 */
#include "app/company_info.h"

#include "app/globals.h"
#include "db/db_session.h"

void sbCompanyInfo_Load()
{
    // Same order as the SELECT's columns: field i goes to fields[i].
    QString* const fields[] = {&gsSaupNo, &gsSaupName, &gsSName, &gsTelNo, &gsFaxNo, &gsMail};
    // Cleared first, so a failed query leaves nothing of an earlier load.
    for (QString* f : fields) f->clear();
    db::DbSession rs;
    if (gobjConnHolder) rs.SetConnection(gobjConnHolder->Connection());
    if (!rs.OpenResult(QStringLiteral("SELECT ISNULL(SAUP_NO, ''), ISNULL(SAUP_NAME, ''), ISNULL(SNAME, N'해솔섬유'),"
                                      " ISNULL(TEL_NO, ''), ISNULL(FAX_NO, ''), ISNULL(MAIL, '') FROM TCF03")))
        return;
    for (int row = 0; row < rs.RecordCount(); ++row) {
        for (int i = 0; i < 6; ++i) *fields[i] = rs.GData(i).trimmed();
        rs.MoveNext();
    }
    rs.MClose();
}
