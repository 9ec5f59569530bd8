#pragma once
// The server's notice texts as they came, newest last, with the client
// clock's time of each: the notice line shows a text for a few seconds, and
// a resident who looked away can read them here. Only the last ones are
// kept.
#include <QDateTime>
#include <QObject>
#include <QString>

#include <deque>

namespace home {

class House;

class NoticeLog : public QObject
{
    Q_OBJECT
public:
    static constexpr int Kept = 20;

    struct Notice
    {
        QDateTime time;
        QString text;
    };

    // Follows the notices `house` announces from now on.
    explicit NoticeLog(const House &house, QObject *parent = nullptr);

    const std::deque<Notice> &notices() const { return m_notices; }
    void add(const QString &text);

signals:
    void added();

private:
    std::deque<Notice> m_notices;
};

} // namespace home
