#pragma once
// The camera simulator as a child process of a benchmark: started on a free
// port with the given arguments, ready once it has said "listening <port>",
// killed with the object. Blocks while it starts (a benchmark has no event
// loop running yet).
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

class CamsimChild
{
public:
    CamsimChild() = default;
    CamsimChild(const CamsimChild &) = delete;
    CamsimChild &operator=(const CamsimChild &) = delete;
    ~CamsimChild() { stop(); }

    // False when it ended or said nothing within a minute.
    bool start(const QString &program, const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
        const QRegularExpression listening(QStringLiteral("listening (\\d+)"));
        QByteArray output;
        QElapsedTimer waited;
        waited.start();
        while (m_port == 0 && waited.elapsed() < 60000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(200);
            output += m_process.readAllStandardOutput();
            const QRegularExpressionMatch match = listening.match(QString::fromLatin1(output));
            if (match.hasMatch())
                m_port = quint16(match.captured(1).toUInt());
        }
        return m_port != 0;
    }

    quint16 port() const { return m_port; }

    // Ends the camera, so that it takes no more time from what is measured.
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
