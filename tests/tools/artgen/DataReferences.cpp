/*
 * Collects the data file names written in C++ sources and skin files, and checks such names
 * against a folder on disk. For a source, each literal found by dataLiteralsIn goes through
 * expectationFor, which either drops it or turns it into a kind, a folder and a file name that
 * isSatisfied can look for. Pictures from picturesInSkin come back as bare names, and the caller
 * supplies their folder. Nothing is kept between calls except constant regular expressions, so the
 * functions depend on each other only through the data passed along.
 */
#include "DataReferences.h"

#include <SkinParser.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace art_test {

QDir programDir()
{
    return QDir(QStringLiteral(HOME_PROGRAM_DIR));
}

QDir sourceDir()
{
    return QDir(QStringLiteral(HOME_SOURCE_DIR));
}

namespace {

// The line without a trailing // comment (a // inside a string stays).
QString withoutLineComment(const QString &line)
{
    bool inString = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && inString) {
            // Steps over the escaped character, so that an escaped quote does not end the string:
            // in "a\"//b" the // still counts as inside.
            ++i;
        } else if (c == QLatin1Char('"')) {
            inString = !inString;
        } else if (!inString && c == QLatin1Char('/') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('/')) {
            return line.left(i);
        }
    }
    return line;
}

// Turns a file name into an anchored regular expression: the text between placeholders is escaped
// and each placeholder becomes \d+, so rc_tc_%1.png gives ^rc_tc_\d+\.png$. Without the anchors
// the name would also match inside a longer one such as old_rc_tc_7.png.
QString placeholderPattern(const QString &fileName)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|0?\\d*d)"));
    QString pattern;
    qsizetype at = 0;
    auto it = placeholder.globalMatch(fileName);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(fileName.mid(at, m.capturedStart() - at)) + QStringLiteral("\\d+");
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(fileName.mid(at));
    return QStringLiteral("^") + pattern + QStringLiteral("$");
}

} // namespace

QList<DataReference> dataLiteralsIn(const QString &sourcePath)
{
    // The name may hold escape pairs but no bare quote, so a match ends at the first unescaped
    // quote. Captured text keeps its backslashes as written.
    static const QRegularExpression literal(
        QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*\\.(?:png|jpg|jpeg|bmp|gif|wav|mp3|xml))\""),
        QRegularExpression::CaseInsensitiveOption);
    QList<DataReference> found;
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    QTextStream in(&file);
    bool inBlockComment = false;
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        QString line = in.readLine();
        const QString trimmed = line.trimmed();
        // Skipped lines, the closing one included, still advance lineNumber, so references report
        // the true line of the source.
        if (inBlockComment) {
            if (trimmed.contains(QLatin1String("*/")))
                inBlockComment = false;
            continue;
        }
        if (trimmed.startsWith(QLatin1String("/*"))) {
            inBlockComment = !trimmed.contains(QLatin1String("*/"));
            continue;
        }
        line = withoutLineComment(line);
        auto it = literal.globalMatch(line);
        while (it.hasNext())
            found.append({it.next().captured(1), lineNumber});
    }
    return found;
}

std::optional<Expectation> expectationFor(const QString &literal)
{
    QString path = literal;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Both loops make the name relative to the program folder: ./image/x.png and /image/x.png each
    // become image/x.png.
    while (path.startsWith(QLatin1String("./")))
        path.remove(0, 2);
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.isEmpty() || path.contains(QLatin1String("clientalarm")) || path.startsWith(QLatin1String("alarm/")))
        return std::nullopt;

    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString folder = slash < 0 ? QString() : path.left(slash);
    const QString fileName = path.mid(slash + 1);
    // A name that begins with %, . or _ is taken for a piece to be joined to something else, and a
    // folder with % is known only at run time, so neither can be checked. A placeholder later in
    // the name, as in rc_tc_%1.png, is kept for isSatisfied to match.
    if (folder.contains(QLatin1Char('%')) || fileName.startsWith(QLatin1Char('%')) ||
        fileName.startsWith(QLatin1Char('.')) || fileName.startsWith(QLatin1Char('_')))
        return std::nullopt;

    const QString suffix = fileName.section(QLatin1Char('.'), -1).toLower();
    DataKind kind = DataKind::Picture;
    if (suffix == QLatin1String("wav") || suffix == QLatin1String("mp3"))
        kind = DataKind::Sound;
    else if (suffix == QLatin1String("xml"))
        kind = DataKind::Skin;
    // A bare picture or skin name gets a default folder, while a bare sound keeps the empty one:
    // dvdsd.png is expected in image, click_01.wav directly in the program folder.
    if (folder.isEmpty() && kind == DataKind::Picture)
        folder = QStringLiteral("image");
    if (folder.isEmpty() && kind == DataKind::Skin)
        folder = QStringLiteral("skin");
    return Expectation{kind, folder, fileName};
}

bool isSatisfied(const QDir &programFolder, const Expectation &e)
{
    const QDir dir(programFolder.filePath(e.folder.isEmpty() ? QStringLiteral(".") : e.folder));
    const bool loose = e.kind != DataKind::Sound;
    const QString wanted = e.kind == DataKind::Picture ? e.fileName.toLower() : e.fileName;
    const QRegularExpression match(placeholderPattern(wanted), loose ? QRegularExpression::CaseInsensitiveOption
                                                                     : QRegularExpression::NoPatternOption);
    // Asks for the lower-cased name directly, because the case-insensitive match below would also
    // accept Door1.png for door1.png.
    if (e.kind == DataKind::Picture && !wanted.contains(QLatin1Char('%')))
        return QFileInfo(dir.filePath(wanted)).isFile(); // stored exactly in lower case
    // A folder that does not exist lists no files, so the result is then false.
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (match.match(name).hasMatch())
            return true;
    }
    return false;
}

QList<DataReference> picturesInSkin(const QString &skinPath)
{
    QList<DataReference> found;
    QFile file(skinPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    QTextStream in(&file);
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        const std::optional<home::ui::SkinElement> el = home::ui::parseSkinLine(in.readLine());
        if (!el)
            continue;
        for (const QString &picture : {el->backImage, el->expImg1, el->expImg}) {
            if (!picture.isEmpty())
                found.append({picture, lineNumber});
        }
        if (el->kind == home::ui::SkinKind::CheckBox) {
            found.append({QStringLiteral("0.png"), lineNumber});
            found.append({QStringLiteral("1.png"), lineNumber});
        }
    }
    return found;
}

QStringList programSources()
{
    QStringList files;
    QDirIterator it(sourceDir().filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The directory iterator promises no order; sorting keeps the list the same from run to run.
    files.sort();
    return files;
}

QStringList skinFiles()
{
    const QDir dir(sourceDir().filePath(QStringLiteral("data/skin")));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

// ASCII characters other than letters and digits become an underscore, and others their four-digit
// hex code, so src/a.cpp gives src_a_cpp and é gives u00e9.
QString testNameFor(const QString &path)
{
    QString name;
    for (const QChar c : path) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            name += c;
        else if (c.unicode() < 128)
            name += QLatin1Char('_');
        else
            name += QStringLiteral("u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return name;
}

} // namespace art_test
