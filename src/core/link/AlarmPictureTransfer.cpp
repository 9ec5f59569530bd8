#include "link/AlarmPictureTransfer.h"

#include "link/PictureName.h"
#include "text/WireCodec.h"

#include <QFile>

#include <limits>

namespace home {

AlarmPictureTransfer::AlarmPictureTransfer(const QString &programDirectory)
    : m_programDirectory(programDirectory)
{
}

QString AlarmPictureTransfer::serverCopy(const QString &fileName)
{
    return QString::fromLatin1(kServerPictureFolder) + QLatin1Char('/') + fileName;
}

QString AlarmPictureTransfer::downloadedCopy(const QString &fileName)
{
    return QString::fromLatin1(kDownloadedPictureFolder) + QLatin1Char('/') + fileName;
}

AlarmPictureTransfer::Result AlarmPictureTransfer::handle(const wire::AlarmPictureChunkView &chunk)
{
    // A name that fills its whole field has lost its end.
    if (chunk.name.size() >= sizeof(wire::AlarmPictureChunk::name))
        return {};
    const QString fileName = confinedPictureFileName(
        WireCodec::decode(chunk.name.data(), static_cast<int>(chunk.name.size())));
    if (fileName.isEmpty())
        return {};

    Result result;
    result.localPath = downloadedCopy(fileName);
    const QString localFile = m_programDirectory.filePath(result.localPath);

    // A picture the server also pushed to this computer needs no download.
    const bool over = chunk.chunk == wire::AlarmPictureChunk::kTransferOver
                      || (chunk.chunk == 0 && QFile::exists(m_programDirectory.filePath(serverCopy(fileName))));
    if (over) {
        result.outcome = Outcome::Complete;
        return result;
    }

    result.outcome = Outcome::Stopped;
    // A copy from an earlier download is kept as it is.
    if (chunk.chunk == 0 && QFile::exists(localFile))
        return result;
    if (chunk.data.size() > static_cast<std::size_t>(wire::kMaxPictureChunkData))
        return result;
    // Chunk numbers count up from 0; no next chunk after the largest number.
    if (chunk.chunk < 0 || chunk.chunk == std::numeric_limits<std::int32_t>::max())
        return result;

    m_programDirectory.mkpath(QString::fromLatin1(kDownloadedPictureFolder));
    QFile file(localFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return result;
    file.write(chunk.data.data(), static_cast<qint64>(chunk.data.size()));
    file.close();

    result.outcome = Outcome::NextRequested;
    result.nextRequest = wire::makeAlarmPictureRequest(chunk.name, chunk.chunk + 1);
    return result;
}

} // namespace home
