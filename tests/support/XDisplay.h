#pragma once
// A real X display for tests that must see the program as a user does: an
// Xvfb server of a given size, input through xdotool (real X events, which
// reach the program's native windows first) and screenshots through the
// project's grab tool. Needs HOME_BIN_DIR (the tools' folder).
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace xtest {

class XDisplay
{
public:
    XDisplay() = default;
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;
    ~XDisplay() { stop(); }

    // Whether Xvfb and xdotool are installed at all.
    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    }

    // Starts a screen of `size`; false when the server did not come up.
    bool start(QSize size)
    {
        m_size = size;
        // The server picks a display number nobody uses and tells it on its
        // standard output: tests running side by side never share a display.
        // It never resets: by default it starts over whenever its last client
        // goes, and refuses connections meanwhile, which a program that
        // starts itself again (full-screen mode) or a grab between two
        // clients can run into.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                QStringLiteral("-noreset")});
        if (!m_server.waitForStarted())
            return false;
        QByteArray number;
        for (int i = 0; i < 100 && !number.endsWith('\n'); ++i) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        bool isNumber = false;
        const int display = number.trimmed().toInt(&isNumber);
        if (!isNumber)
            return false;
        m_display = QStringLiteral(":%1").arg(display);
        return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display));
    }

    void stop()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    QSize size() const { return m_size; }

    // The environment of a program shown on this display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.multimedia*=false"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        return env;
    }

    // The whole screen as it is now; a null image when the grab failed.
    QImage grab()
    {
        const QString file = m_scratch.filePath(QStringLiteral("screen.png"));
        QFile::remove(file);
        QProcess grabber;
        grabber.setProcessEnvironment(environment());
        grabber.start(QStringLiteral(HOME_BIN_DIR "/screengrab"), {file});
        grabber.waitForFinished(10000);
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    void click(QPoint at) { xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                     QStringLiteral("click"), QStringLiteral("1")}); }
    // Typed key by key into whatever has the keyboard focus.
    void type(const QString &text) { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}); }

    // Polls the screen until `wanted` holds for a grab, for up to `ms`;
    // the last grab is left in `shot`.
    bool waitForScreen(const std::function<bool(const QImage &)> &wanted, int ms, QImage *shot = nullptr)
    {
        QImage last;
        for (int waited = 0;; waited += 150) {
            last = grab();
            if (!last.isNull() && wanted(last))
                break;
            if (waited >= ms) {
                if (shot)
                    *shot = last;
                return false;
            }
            QThread::msleep(150);
        }
        if (shot)
            *shot = last;
        return true;
    }

    // The share of pixels in `area` that differ clearly between two shots.
    static double difference(const QImage &a, const QImage &b, const QRect &area)
    {
        if (a.size() != b.size() || a.isNull())
            return 1.0;
        const QRect r = area.intersected(a.rect());
        qint64 differing = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb pa = la[x];
                const QRgb pb = lb[x];
                if (qAbs(qRed(pa) - qRed(pb)) > 40 || qAbs(qGreen(pa) - qGreen(pb)) > 40
                    || qAbs(qBlue(pa) - qBlue(pb)) > 40)
                    ++differing;
            }
        }
        return r.isEmpty() ? 1.0 : double(differing) / (qint64(r.width()) * r.height());
    }

private:
    void xdotool(const QStringList &arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
    }

    QString m_display;
    QSize m_size;
    QProcess m_server;
    QTemporaryDir m_scratch;
};

} // namespace xtest
