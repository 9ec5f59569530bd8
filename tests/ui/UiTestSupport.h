#pragma once
// Shared pieces of the UI tests: a throw-away program folder (the tests run
// with it as working directory, like the client does), solid-colour pictures,
// a click counter and a window that records what reaches its handlers.
#include "QtPrinters.h"
#include "TestCases.h"

#include "MyWidget.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

class QComboBox;

// ctest names and failure messages show QStrings readably.

namespace uitest {

using testcases::PrintTo;


// A temporary program folder with image/ and skin/, made the working
// directory for the test's lifetime.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();

    QString path() const { return m_dir.path(); }
    // Writes ./image/<name> filled with one colour.
    void writePicture(const QString &name, QSize size, QColor color) const;
    // Writes ./skin/<name> (or any relative path) with the given bytes.
    void writeFile(const QString &relativePath, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Counts the click sounds the buttons ask for instead of playing them.
class ClickCounter
{
public:
    ClickCounter();
    ~ClickCounter();
    int count() const { return *m_count; }

private:
    std::shared_ptr<int> m_count;
};

// A window that records every handler call.
class RecordingWindow : public MyWidget
{
public:
    struct Command
    {
        QString name;
        int value;
        int senderImageIndex; // picture index of the sending button at handler time, or -1
    };
    struct Cell
    {
        QString name;
        int row;
        int col;
    };
    struct Combo
    {
        QComboBox *combo;
        int index;
    };

    explicit RecordingWindow(QWidget *parent = nullptr, const QString &name = "testwindow");

    void OnCommand(const QString &name, int value) override;
    void OnCellClicked(const QString &name, int row, int col) override;
    void OnComboxChange(QComboBox *combo, int index) override;
    void OnTick(int kind) override;

    using MyWidget::SetEveryTick;
    using MyWidget::SetNoticePeriod;
    using MyWidget::SetRefreshPeriod;

    QList<Command> commands;
    QList<Cell> cells;
    QList<Combo> combos;
    QList<int> ticks;
};

} // namespace uitest
