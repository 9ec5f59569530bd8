/*
 * Implements the surroundings the UI tests run in. ProgramFolder and ClickCounter change
 * process-wide state, the working directory and the click sink, and undo it when destroyed, so two
 * of a kind should not overlap out of order. RecordingWindow stores handler calls for later
 * checks.
 */
#include "UiTestSupport.h"

#include "ClickSound.h"
#include "MyPushButton.h"

#include <QFile>
#include <QTimer>


namespace uitest {

ProgramFolder::ProgramFolder()
    : m_previous(QDir::currentPath())
{
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("image"));
    root.mkpath(QStringLiteral("skin"));
    QDir::setCurrent(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    // Runs before m_dir is destroyed, so the process has left the folder when it is removed.
    QDir::setCurrent(m_previous);
}

void ProgramFolder::writePicture(const QString &name, QSize size, QColor color) const
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(m_dir.filePath(QStringLiteral("image/") + name), "PNG"));
}

void ProgramFolder::writeFile(const QString &relativePath, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(relativePath));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

ClickCounter::ClickCounter()
    : m_count(std::make_shared<int>(0))
{
    // The sink holds its own share of the counter and no pointer to this object.
    auto count = m_count;
    home::ui::ClickSound::setSink([count] { ++*count; });
}

ClickCounter::~ClickCounter()
{
    home::ui::ClickSound::setSink({});
}

RecordingWindow::RecordingWindow(QWidget *parent, const QString &name)
    : MyWidget(parent, name)
{
    tickTimer()->stop(); // tests drive TimeUpdate() themselves
}

void RecordingWindow::OnCommand(const QString &name, int value)
{
    // sender() is null when a test calls the handler directly, which records -1.
    const auto *button = qobject_cast<MyPushButton *>(sender());
    commands.append({name, value, button ? button->ImageIndex() : -1});
}

void RecordingWindow::OnCellClicked(const QString &name, int row, int col)
{
    cells.append({name, row, col});
}

void RecordingWindow::OnComboxChange(QComboBox *combo, int index)
{
    combos.append({combo, index});
}

void RecordingWindow::OnTick(int kind)
{
    ticks.append(kind);
    MyWidget::OnTick(kind);
}

} // namespace uitest
