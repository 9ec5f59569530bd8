#pragma once
// A throw-away program folder that is the working directory while a test runs.
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>

#include "text/WireCodec.h"

#include <ostream>

class TempProgramDir
{
public:
    TempProgramDir() : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
    }
    ~TempProgramDir() { QDir::setCurrent(m_previous); }

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }

    // Copies the compiled language files of the build into ./language/.
    void installLanguageFiles() const
    {
        const QDir built(QStringLiteral(HOME_PROGRAM_DIR "/language"));
        QDir(m_dir.path()).mkpath(QStringLiteral("language"));
        const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
        ASSERT_EQ(files.size(), 4) << "language files not built in " << built.path().toStdString();
        for (const QString &name : files)
            ASSERT_TRUE(QFile::copy(built.filePath(name), file(QStringLiteral("language/") + name)));
    }

    void writeFile(const QString &relative, const QByteArray &bytes) const
    {
        QFile out(file(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    QByteArray readFile(const QString &relative) const
    {
        QFile in(file(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Puts the process-wide codecs back to what a fresh process has.
inline void resetCodecs()
{
    QTextCodec::setCodecForLocale(nullptr);
    home::WireCodec::setActive(QTextCodec::codecForName("UTF-8"));
}
