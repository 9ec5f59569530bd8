#pragma once
// Language loading: reads "language" and "codec" from the settings file,
// replaces the installed translator with a fresh one loaded from the chosen
// language file, and makes the chosen codec the process's 8-bit codec (for the
// locale and for every text on the server link, see text/WireCodec.h).
//
// Runs at start-up and again whenever the login window rebuilds its texts
// (after the language dialog stored a new choice). GUI thread only.
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <functional>

class QTextCodec;
class QTranslator;

namespace home {

class LanguageLoader
{
public:
    // Finds a codec by name; QTextCodec::codecForName unless a test says otherwise.
    using CodecLookup = std::function<QTextCodec *(const QByteArray &name)>;

    // The whole loading, from the settings file at `settingsPath`. A missing
    // or unloadable language file still installs the (empty) new translator,
    // so texts show as their English source texts.
    static void load(const QString &settingsPath);
    static void load();

    // "codec" 0 -> "UTF-8", 1 -> "GBK"; any other value, or a named codec the
    // platform lacks, -> the platform's locale codec. Never null.
    static QTextCodec *codecFor(int codecSetting, const CodecLookup &lookup = {});

    // "language" 0..3 -> its file under ./language/; any other value -> the
    // Russian file.
    static QString fileFor(int languageSetting);

    // The locale of that language (dates and month names are written in
    // it), chosen the same way; loading makes it the process's default.
    static QLocale localeFor(int languageSetting);

    // The translator the last load installed (owned here), or null before the
    // first load.
    static QTranslator *installedTranslator();

    // The platform's locale codec, whatever codec loading made the locale's.
    static QTextCodec *systemCodec();
};

} // namespace home
