#include "language/LanguageLoader.h"

#include "settings/AppSettings.h"
#include "text/WireCodec.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTranslator>

#include <memory>

namespace home {

namespace {

// At most one translator at a time; replaced at every load.
std::unique_ptr<QTranslator> &translatorSlot()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QTextCodec *LanguageLoader::systemCodec()
{
    // Qt has no codec named "system"; clearing the locale codec makes Qt fall
    // back to the platform's own, which is what "system" stands for. The
    // chosen locale codec is put back afterwards.
    static QTextCodec *const codec = [] {
        QTextCodec *chosen = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(nullptr);
        QTextCodec *platform = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(chosen);
        return platform ? platform : QTextCodec::codecForName("UTF-8");
    }();
    return codec;
}

QTextCodec *LanguageLoader::codecFor(int codecSetting, const CodecLookup &lookup)
{
    const auto find = [&lookup](const char *name) -> QTextCodec * {
        return lookup ? lookup(QByteArray(name)) : QTextCodec::codecForName(name);
    };
    QTextCodec *codec = nullptr;
    if (codecSetting == 0)
        codec = find("UTF-8");
    else if (codecSetting == 1)
        codec = find("GBK");
    return codec ? codec : systemCodec();
}

QString LanguageLoader::fileFor(int languageSetting)
{
    switch (languageSetting) {
    case 0:
        return QStringLiteral("./language/language_english.qm");
    case 1:
        return QStringLiteral("./language/language_zh.qm");
    case 2:
        return QStringLiteral("./language/language_russian.qm");
    case 3:
        return QStringLiteral("./language/language_tu.qm");
    default:
        // Never written by the language dialog; such a file gets Russian.
        return QStringLiteral("./language/language_russian.qm");
    }
}

QLocale LanguageLoader::localeFor(int languageSetting)
{
    switch (languageSetting) {
    case 0:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case 1:
        return QLocale(QLocale::Chinese, QLocale::China);
    case 3:
        return QLocale(QLocale::Turkish, QLocale::Turkey);
    default:
        return QLocale(QLocale::Russian, QLocale::Russia);
    }
}

QTranslator *LanguageLoader::installedTranslator()
{
    return translatorSlot().get();
}

void LanguageLoader::load()
{
    load(settingsFilePath());
}

void LanguageLoader::load(const QString &settingsPath)
{
    const AppSettings settings(settingsPath);
    const int language = settings.language();
    const int codecSetting = settings.codec();

    std::unique_ptr<QTranslator> &slot = translatorSlot();
    if (slot) {
        QCoreApplication::removeTranslator(slot.get());
        slot.reset();
    }
    slot = std::make_unique<QTranslator>();

    QTextCodec *codec = codecFor(codecSetting);
    QTextCodec::setCodecForLocale(codec);
    WireCodec::setActive(codec);

    // Installed even when the file is missing or broken: the empty translator
    // then shows every text as its source text.
    // The exact file only: no suffix guessing and no fallback to shorter
    // names, so a missing file never pulls in some other language.
    const QString exact(QLatin1String(""));
    (void)slot->load(fileFor(language), QString(), exact, exact);
    QCoreApplication::installTranslator(slot.get());
    QLocale::setDefault(localeFor(language));
}

} // namespace home
