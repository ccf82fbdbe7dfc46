#include "app/demo_image.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QElapsedTimer>

#include <utility>

#include "app/demo_data.h"
#include "app/globals.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "db/test_database.h"
#include "platform/clock.h"
#include "platform/settings.h"

bool fnDemoDataCopy(db::DbSession& session, QString* error)
{
    db::Connection& connection = *session.connection();
    try {
        const std::string held = db::rowCounts(connection);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // Not the superuser the settings name: the year is loaded under no user, and a load under
        // another superuser writes the same rows (the two dumps compared but for their clock times),
        // so the cases that name one share the load of those that do not.
        for (const QString& part : {QString::fromStdString(db::schemaDigest(connection.isServer())),
                                    platform::Clock::today().toString(Qt::ISODate), gsWorkGubn,
                                    platform::Settings::defaultReceivingWorker(), QString::fromStdString(held)}) {
            hash.addData(part.toUtf8());
            hash.addData(QByteArrayView("\n"));
        }
        db::TestImage image("demo_" + hash.result().toHex().left(20).toStdString(), connection);
        if (image.exists()) {
            image.copy();
            return true;
        }
        QElapsedTimer timer;
        timer.start();
        {
            // Loaded as `knt-admin demo` loads it, under no user, whoever the case signed in as:
            // the cases of every user then share one load (about a minute on the server).
            struct Unsigned {
                QString user = std::exchange(gsUserCode, QString());
                ~Unsigned() { gsUserCode = user; }
            } unsignedLoad;
            if (!fnDemoDataLoad(session, error)) return false;
        }
        image.save();
        // The test logs tell how many loads a run made and what each cost.
        qInfo().noquote() << QStringLiteral("demo year loaded in %1 ms for the copies on %2 (work language %3)")
                                 .arg(timer.elapsed())
                                 .arg(platform::Clock::today().toString(Qt::ISODate), gsWorkGubn);
        return true;
    } catch (const db::DbError& e) {
        if (error) *error = QString::fromStdString(e.message());
        return false;
    }
}
