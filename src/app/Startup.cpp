#include "Startup.h"

#include "ApplicationFont.h"
#include "language/LanguageLoader.h"

#include <QApplication>
#include <QDir>

namespace home {

void Startup::prepare(const QString &programDirectory)
{
    QDir::setCurrent(programDirectory);
    // Receives the alarm pictures fetched over the server link. An existing
    // folder is left as it is; without it the pictures are simply not kept.
    QDir().mkpath(QStringLiteral("./clientalarm"));
    LanguageLoader::load();
    QApplication::setFont(ApplicationFont::fromTranslation());
}

} // namespace home
