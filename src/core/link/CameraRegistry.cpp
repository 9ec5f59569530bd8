#include "link/CameraRegistry.h"

#include "runtime/Logging.h"

#include "mirror/Mirror.h"

#include <QRegularExpression>

namespace home {

CameraRegistry::CameraRegistry(CameraClientFactory factory)
    : m_factory(std::move(factory))
{
}

CameraRegistry::~CameraRegistry()
{
    closeAll();
}

CameraClient *CameraRegistry::client(const QString &key) const
{
    const auto it = m_clients.find(key);
    return it == m_clients.end() ? nullptr : it->second.get();
}

void CameraRegistry::open(const QString &key, const TerminalRecord *terminal, const QString &serverAddress,
                          int streamSelector, VideoSurface *view)
{
    if (!terminal || terminal->kind != TerminalRecord::kIpCamera) {
        qCDebug(lcCamera) << "no IP camera" << key;
        return;
    }
    qCDebug(lcCamera) << "open" << key << "port" << terminal->port << "stream" << streamSelector;

    CameraClient *camera = client(key);
    if (!camera) {
        if (!m_factory)
            return;
        std::unique_ptr<CameraClient> made = m_factory();
        if (!made)
            return;
        const QString host = cameraHostFor(serverAddress, key);
        qCDebug(lcCamera) << "camera" << key << "reached at" << host;
        made->SetHost(host);
        camera = made.get();
        m_clients.emplace(key, std::move(made));
    }
    // One camera a surface: whatever played here before gives way.
    if (view) {
        for (auto it = m_playing.begin(); it != m_playing.end();) {
            if (it->first != key && it->second == view) {
                qCDebug(lcCamera) << "stop" << it->first << "for" << key;
                if (CameraClient *other = client(it->first))
                    other->StopVideo();
                it = m_playing.erase(it);
            } else {
                ++it;
            }
        }
    }
    camera->SetPort(static_cast<quint16>(terminal->port));
    camera->SetUser(terminal->user);
    camera->SetPassword(terminal->password);
    // The view names the camera as the terminals window lists it, whatever
    // host the client reaches it through.
    if (view)
        view->SetCameraAddress(cameraAddress(key, static_cast<quint16>(terminal->port)));
    m_playing[key] = view;
    camera->StartVideo(view ? view->StreamFor(streamSelector) : streamSelector, view);
    // After the start: the client hands the mounting on to the view it now plays into.
    camera->SetReverse(terminal->reverse != 0);
}

void CameraRegistry::stop(const QString &key)
{
    m_playing.erase(key);
    if (CameraClient *camera = client(key)) {
        qCDebug(lcCamera) << "stop" << key;
        camera->StopVideo();
    }
}

bool CameraRegistry::command(const QString &key, int command, int value)
{
    CameraClient *camera = client(key);
    return camera && camera->PtzControl(static_cast<quint16>(command), value);
}

void CameraRegistry::closeAll()
{
    for (auto &[key, camera] : m_clients)
        camera->StopVideo();
    m_clients.clear();
    m_playing.clear();
}

std::vector<QString> CameraRegistry::playing() const
{
    std::vector<QString> keys;
    for (const auto &[key, view] : m_playing)
        keys.push_back(key);
    return keys;
}

QString cameraAddress(const QString &key, quint16 port)
{
    return QStringLiteral("%1:%2").arg(key).arg(port);
}

QString cameraHostFor(const QString &serverAddress, const QString &key)
{
    static const QRegularExpression registeredName(QStringLiteral("[a-z][A-Z]"));
    if (registeredName.match(serverAddress).hasMatch())
        return serverAddress;
    const qsizetype lastDot = serverAddress.lastIndexOf(QLatin1Char('.'));
    if (lastDot < 0)
        return {};
    const QString network = serverAddress.left(lastDot);
    return key.contains(network) ? key : serverAddress;
}

} // namespace home
