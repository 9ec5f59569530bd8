#pragma once
// SIGTERM and SIGINT as a Qt signal on the event loop: the handler only
// writes a byte into a pipe that a socket notifier watches.
#include <QObject>

class QSocketNotifier;

namespace home::bridge {

class StopSignals : public QObject
{
    Q_OBJECT
public:
    // One at a time; it takes SIGTERM and SIGINT over while it lives.
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

signals:
    void stopRequested(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace home::bridge
