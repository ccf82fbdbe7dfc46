#pragma once
// The faces of the navigator's buttons, drawn in code: the six step arrows by their tags and the
// four tools ("XLS", "GRP", "FND", "REF").
#include <QIcon>
#include <QString>

QIcon fnSSNav_Icon(const QString& name);
