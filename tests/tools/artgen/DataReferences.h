// Finding the data files that the program's sources and skin files name, and
// where each one must be found in the program folder.
#pragma once

#include <QDir>
#include <QList>
#include <QString>

#include <optional>

namespace art_test {

QDir programDir();
QDir sourceDir();

enum class DataKind { Picture, Sound, Skin };

// One file named by a source or a skin.
struct DataReference {
    QString written; // as it appears in the source
    int line = 0;
};

// Where a named file must exist: a folder of the program folder and a name,
// possibly with run-time placeholders (%1, %d) that stand for numbers.
struct Expectation {
    DataKind kind;
    QString folder; // relative to the program folder; empty for the folder itself
    QString fileName;
};

// Data file literals ("./image/x.png", "skin/dvd.xml", "click_01.wav" ...)
// in one C++ source, outside comments.
QList<DataReference> dataLiteralsIn(const QString &sourcePath);

// Where the program looks for a literal; nothing for names of files the
// program makes itself at run time (alarm snapshots under alarm/ and
// clientalarm/, names assembled from pieces).
std::optional<Expectation> expectationFor(const QString &literal);

// Whether a program folder satisfies an expectation. Pictures are stored in
// lower case (skins reach the program lower-cased); skin files are found
// ignoring case; sounds must match exactly. A placeholder matches any number.
bool isSatisfied(const QDir &programFolder, const Expectation &e);

// Every picture one skin file names (backgrounds, button pictures, and the
// check box pictures that each check box line implies).
QList<DataReference> picturesInSkin(const QString &skinPath);

// C++ sources under src/, and skin files under data/skin/, sorted.
QStringList programSources();
QStringList skinFiles();

// A readable test name made of letters, digits and underscores.
QString testNameFor(const QString &path);

} // namespace art_test

#include <ostream>

// Test parameters that are paths print as their file name.
inline void PrintTo(const QString &path, std::ostream *os)
{
    *os << path.section(QLatin1Char('/'), -1).toStdString();
}
