#pragma once
// The operator's control of the demo server, line by line, from standard
// input and from a loopback TCP port. Every command is answered with one line
// starting "ok <command>" or "error <command>:", so scripts and tests can wait
// for the answer before going on.
#include <QObject>
#include <QSocketNotifier>
#include <QTcpServer>

#include <functional>

namespace homesim {

class HomeServer;
class HouseService;
class PictureCourier;

class ControlCommands : public QObject
{
    Q_OBJECT
public:
    ControlCommands(HouseService *service, HomeServer *server, PictureCourier *courier,
                    QObject *parent = nullptr);

    QString execute(const QString &line);
    static QString help();
    // The "hostile ..." commands, when the server runs in hostile mode.
    void setHostileCommands(std::function<QString(const QStringList &)> hostile) { m_hostile = std::move(hostile); }

signals:
    void quitRequested();

private:
    QString picture(const QStringList &words);

    HouseService *m_service;
    HomeServer *m_server;
    PictureCourier *m_courier;
    std::function<QString(const QStringList &)> m_hostile;
};

class ControlConsole : public QObject
{
    Q_OBJECT
public:
    explicit ControlConsole(ControlCommands *commands, QObject *parent = nullptr);

    void watchStandardInput();
    bool listen(quint16 port, QString *error); // loopback only
    quint16 port() const { return m_server.serverPort(); }

private:
    void readStandardInput();
    void acceptControlClient();

    ControlCommands *m_commands;
    QSocketNotifier *m_stdin = nullptr;
    QByteArray m_stdinBuffer;
    QTcpServer m_server;
};

// One line on standard output, flushed at once (tests read it through a pipe).
void printLine(const QString &line);

} // namespace homesim
