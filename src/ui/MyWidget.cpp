#include "MyWidget.h"

#include "Fonts.h"
#include "Pictures.h"
#include "SkinLoader.h"
#include "clock/ClientClock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

bool centredOnScreen = false;

// The top-left corner of a window of the program's size in the middle of the
// primary screen.
QPoint screenCentreOrigin(const QSize &size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect desktop = screen->geometry();
    return desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2);
}

// Open skinned windows, bottom first; the last one is the one on top.
QList<MyWidget *> &openStack()
{
    static QList<MyWidget *> stack;
    return stack;
}

bool isDescendantOf(const QWidget *widget, const QWidget *ancestor)
{
    for (const QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// A window goes on top of the stack, but below any open window opened from
// it: the toolkit shows children before their parent when a parent is shown
// again, and the child must stay on top.
void pushOpen(MyWidget *window)
{
    QList<MyWidget *> &stack = openStack();
    stack.removeAll(window);
    qsizetype at = stack.size();
    for (qsizetype i = 0; i < stack.size(); ++i) {
        if (isDescendantOf(stack.at(i), window)) {
            at = i;
            break;
        }
    }
    stack.insert(at, window);
}

// A window icon that reads its picture the first time it is drawn. Most
// windows are made hidden and many never reach a window frame, so nothing is
// decoded while the first window is being built. The picture is read by its
// extension (readPicture) rather than by the toolkit's file icon, which would
// ask every icon-engine and image-format plugin about the file first.
class PictureFileIconEngine final : public QIconEngine
{
public:
    explicit PictureFileIconEngine(const QString &path) : m_path(path) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("PictureFileIconEngine"); }
    QIconEngine *clone() const override { return new PictureFileIconEngine(m_path); }

private:
    const QIcon &icon()
    {
        if (!m_read) {
            m_read = true;
            const QPixmap picture = home::ui::readPicture(m_path);
            if (!picture.isNull())
                m_icon = QIcon(picture);
        }
        return m_icon;
    }

    QString m_path;
    bool m_read = false;
    QIcon m_icon;
};

// Every window shows the same icon: one icon per file is made once and
// shared. Kept for the whole run (never freed), so it outlives the windows and
// no picture is freed after the application object.
QIcon sharedWindowIcon(const QString &path)
{
    static auto *icons = new QHash<QString, QIcon>;
    const QString key = QFileInfo(path).absoluteFilePath();
    auto it = icons->constFind(key);
    if (it == icons->constEnd())
        it = icons->insert(key, QIcon(new PictureFileIconEngine(key)));
    return it.value();
}

} // namespace

MyWidget::MyWidget(QWidget *parent, const QString &objectName)
    : QDialog(parent)
{
    setGeometry(0, 0, WindowWidth, WindowHeight);
    if (parent) {
        // No window type: an ordinary child drawn inside the opener.
        setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint
                       | Qt::WindowMinimizeButtonHint);
        setGeometry(parent->geometry());
        setGeometry(0, 0, WindowWidth, WindowHeight);
        // Only exec() or show() brings a window up, never its opener's show.
        hide();
    } else {
        setWindowFlags(centredOnScreen ? Qt::FramelessWindowHint : Qt::WindowMinimizeButtonHint);
        move(screenCentreOrigin(size()));
    }
    setObjectName(objectName);

    m_tickTimer = new QTimer(this);
    m_tickTimer->start(TickMs);
    connect(m_tickTimer, &QTimer::timeout, this, &MyWidget::TimeUpdate);

    m_clockLabel = new QLabel(this);
    m_clockLabel->setGeometry(710, 5, 80, 15);
    m_clockLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_clockLabel->setFont(home::ui::Fonts::fittingWidth(
        home::ui::Fonts::withFamily(QStringLiteral("宋体"), 12), QStringLiteral(" 00:00:00"),
        m_clockLabel->width()));

    m_noticeLabel = new QLabel(this);
    m_noticeLabel->setFont(home::ui::Fonts::buttonAtAppSize());
    m_noticeLabel->setGeometry(200, 200, 400, 40);
    m_noticeLabel->setStyleSheet(
        QStringLiteral("color:#ffffff;background:#000000;font Arial 10pt"));
    m_noticeLabel->setAlignment(Qt::AlignCenter);
    // Longer notices take a second line rather than being cut at both ends.
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->hide();

    setWindowTitle(tr("Zemra Smart Home"));
    setWindowIcon(sharedWindowIcon(home::ui::picture(QStringLiteral("logo.png"))));
}

MyWidget::~MyWidget()
{
    openStack().removeAll(this);
}

void MyWidget::LoadSkin(const QString &path)
{
    home::ui::loadSkinFile(this, path);
}

void MyWidget::ShowMessage(const QString &text)
{
    // The line shows one text every few ticks; a server that sends texts
    // faster than that must not make the queue grow without end, so only
    // the newest ones wait.
    constexpr qsizetype MaxWaitingNotices = 32;
    m_noticeQueue.append(text);
    if (m_noticeQueue.size() > MaxWaitingNotices)
        m_noticeQueue.remove(0, m_noticeQueue.size() - MaxWaitingNotices);
    m_noticePeriod = 1;
}

void MyWidget::OnCellClicked(const QString &, int, int)
{
}

void MyWidget::OnCommand(const QString &name, int value)
{
    m_commands.run(name, value);
}

void MyWidget::OnTick(int kind)
{
    if (kind == NoticeTick)
        stepNoticeLine();
}

void MyWidget::SetTexts(std::vector<home::ui::TextEntry> entries)
{
    m_texts.set(std::move(entries));
    m_texts.apply(this, metaObject()->className());
}

void MyWidget::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && !m_texts.isEmpty())
        m_texts.apply(this, metaObject()->className());
}

void MyWidget::OnComboxChange(QComboBox *, int)
{
}

void MyWidget::SetCentredOnScreen(bool centred)
{
    centredOnScreen = centred;
}

MyWidget *MyWidget::topmostOpen()
{
    return openStack().isEmpty() ? nullptr : openStack().constLast();
}

QList<MyWidget *> MyWidget::openWindows()
{
    return openStack();
}

bool MyWidget::showsClock() const
{
    const QString name = objectName();
    return name == QLatin1String("maindlg") || name == QLatin1String("allset")
        || name == QLatin1String("autoset");
}

void MyWidget::TimeUpdate()
{
    if (showsClock())
        m_clockLabel->setText(home::ClientClock::labelText());

    if (m_refreshPeriod > 0) {
        m_refreshCounter %= m_refreshPeriod;
        if (m_refreshCounter == 0)
            OnTick(RefreshTick);
        ++m_refreshCounter;
    }
    if (m_everyTick > 0)
        OnTick(EveryTick);
    if (m_noticePeriod > 0) {
        m_noticeCounter = (m_noticeCounter + 1) % m_noticePeriod;
        if (m_noticeCounter == 0)
            OnTick(NoticeTick);
    }
}

void MyWidget::stepNoticeLine()
{
    if (m_noticeQueue.isEmpty()) {
        m_noticePeriod = -1;
        m_noticeLabel->hide();
        return;
    }
    // Skin controls are created after the label; keep the notice above them.
    m_noticeLabel->raise();
    m_noticeLabel->show();
    if (m_noticeQueue.size() == 1)
        m_noticePeriod = 3;
    m_noticeLabel->setText(m_noticeQueue.takeFirst());
}

void MyWidget::ExcuteCommand(int iIndex)
{
    const QString name = sender() ? sender()->objectName().toLower() : QString();
    OnCommand(name, iIndex);
}

void MyWidget::ExcuteCellClicked(int iRow, int iCol)
{
    const QString name = sender() ? sender()->objectName() : QString();
    OnCellClicked(name, iRow, iCol);
}

void MyWidget::ExcuteComboxChange(int index)
{
    OnComboxChange(qobject_cast<QComboBox *>(sender()), index);
}

void MyWidget::paintEvent(QPaintEvent *)
{
    home::ui::clearWideVectorHalves();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    home::ui::drawSkinBackgrounds(painter, m_backgrounds);
}

void MyWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject the dialog; no window closes that way.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MyWidget::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // The window system's close request (frame button, Alt+F4) on a top-level
    // window ends the program; windows closing themselves do not.
    if (event->spontaneous() && isWindow()) {
        event->accept();
        QCoreApplication::quit();
    }
}

void MyWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // A top-level popup of a window (the alarm window) comes up at full
    // window size at the screen's corner, or in full-screen mode at its centre
    // over the other windows.
    if (isWindow() && qobject_cast<QDialog *>(parentWidget())) {
        const QSize size(WindowWidth, WindowHeight);
        setGeometry(QRect(centredOnScreen ? screenCentreOrigin(size) : QPoint(0, 0), size));
    }
    m_clockLabel->raise();
    pushOpen(this);
}

void MyWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        openStack().removeAll(this);
}
