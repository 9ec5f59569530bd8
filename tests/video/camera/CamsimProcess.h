#pragma once
// Runs the camera simulator as a child process for a test and collects what
// it logs. Waits for its "listening <port>" line.
#include <QProcess>
#include <QStringList>
#include <QTest>

class CamsimProcess
{
public:
    static constexpr int kEventWaitMs = 30000; // upper bound only

    CamsimProcess()
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            m_output += m_process.readAllStandardOutput();
            while (true) {
                const qsizetype end = m_output.indexOf('\n');
                if (end < 0)
                    break;
                const QString line = QString::fromLatin1(m_output.left(end));
                m_output.remove(0, end + 1);
                m_lines.append(line);
                if (line.startsWith(QLatin1String("listening ")))
                    m_port = quint16(line.section(QLatin1Char(' '), 1).toUInt());
            }
        });
    }
    ~CamsimProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    CamsimProcess(const CamsimProcess &) = delete;
    CamsimProcess &operator=(const CamsimProcess &) = delete;

    // Starts camsim on a free port with a 640x360 picture plus `arguments`.
    bool Start(const QStringList &arguments = {})
    {
        m_process.setProgram(QStringLiteral(HOME_BIN_DIR "/camsim"));
        m_process.setArguments(QStringList{"--port", "0", "--size", "640x360"} + arguments);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        return QTest::qWaitFor([this] { return m_port != 0 || m_process.state() == QProcess::NotRunning; },
                               kEventWaitMs)
               && m_port != 0;
    }

    // Ends the camera at once: its connections close.
    void Stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    qint64 ProcessId() const { return m_process.processId(); }

    quint16 Port() const { return m_port; }
    bool HasLine(const QString &line) const { return m_lines.contains(line); }
    const QStringList &Lines() const { return m_lines; }

private:
    QProcess m_process;
    QByteArray m_output;
    QStringList m_lines;
    quint16 m_port = 0;
};
