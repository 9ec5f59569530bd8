#pragma once
// The messages of the translation sources of one language, as the build
// merges them (every language/*_<language>.ts of the source tree). Needs
// HOME_SOURCE_DIR.
#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

namespace testcases {

struct SourceMessage
{
    QString file;
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", ... or empty

    // A translation the compiled file keeps: not dropped from the sources.
    bool isLive() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
};

inline std::vector<SourceMessage> sourceMessages(const QString &language)
{
    std::vector<SourceMessage> messages;
    const QDir folder(QStringLiteral(HOME_SOURCE_DIR "/language"));
    for (const QString &name : folder.entryList({QStringLiteral("*_") + language + QStringLiteral(".ts")})) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString context;
        SourceMessage message;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                message = SourceMessage{name, context, xml.readElementText(), {}, {}};
            } else if (xml.name() == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                messages.push_back(message);
            }
        }
    }
    return messages;
}

} // namespace testcases
