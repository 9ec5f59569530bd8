#pragma once
// Keeps the clips folder within its byte budget: the oldest clips (by the
// alarm time in their names, then by modification time) go first, never one
// that is being recorded. Only files named like clips are counted or
// deleted; nothing outside the folder is touched, and symbolic links are
// neither followed nor removed.
#include <QSet>
#include <QString>
#include <QStringList>

namespace home::clips {

class ClipBudget
{
public:
    ClipBudget(QString folder, qint64 budgetBytes);

    qint64 budget() const { return m_budget; }
    // Bytes the clips in the folder take now.
    qint64 used() const;
    // Deletes the oldest clips not in `keep` (file names) until `needed`
    // more bytes fit within the budget. Returns the names deleted; `fits`
    // tells whether the room was made.
    QStringList makeRoom(qint64 needed, const QSet<QString> &keep, bool *fits = nullptr) const;

private:
    QString m_folder;
    qint64 m_budget;
};

} // namespace home::clips
