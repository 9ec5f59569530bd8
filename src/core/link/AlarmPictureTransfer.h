#pragma once
// Fetching an alarm snapshot from the server over the link, chunk by chunk:
// each delivered chunk is appended to the downloaded copy and the next one is
// asked for, until the server says the transfer is over. The server names the
// picture as it keeps it ("alarm/<file>"); the copy lands in
// "clientalarm/<file>" of the program directory and nowhere else.
#include "wire/Messages.h"

#include <QDir>
#include <QString>

#include <optional>

namespace home {

class AlarmPictureTransfer
{
public:
    enum class Outcome {
        Refused,       // the name is no plain file name: nothing happened
        Complete,      // the picture is there; see localPath
        Stopped,       // nothing written and nothing more asked for
        NextRequested, // a chunk was stored; nextRequest asks for the one after
    };
    struct Result
    {
        Outcome outcome = Outcome::Refused;
        QString localPath; // "clientalarm/<file>", relative to the program directory
        std::optional<wire::AlarmPictureChunk> nextRequest;
    };

    explicit AlarmPictureTransfer(const QString &programDirectory);

    Result handle(const wire::AlarmPictureChunkView &chunk);

    // Where the server's copy and the downloaded copy of `fileName` live.
    static QString serverCopy(const QString &fileName);
    static QString downloadedCopy(const QString &fileName);

private:
    QDir m_programDirectory;
};

} // namespace home
