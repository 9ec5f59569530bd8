#pragma once
// The password key in a file readable and writable only by the user (0600),
// for machines without a running secret store.
#include "KeyStore.h"

#include <QString>

namespace home {

class KeyFileStore : public KeyStore
{
public:
    // The key lives in `directory`/password.key; the directory is created
    // (owner-only) on first use.
    explicit KeyFileStore(QString directory);

    QByteArray fetchKey(bool create) override;

    QString filePath() const;

    // <generic config location>/ZEMRA, beside the per-user "type" file.
    static QString defaultDirectory();

private:
    QByteArray readExisting();
    QByteArray createNew();
    bool placeNewKey(const QByteArray &key);

    QString m_directory;
};

} // namespace home
