#include "Pictures.h"

namespace home::ui {

QString picture(const QString &name)
{
    return QStringLiteral("./image/") + name.toLower();
}

} // namespace home::ui
