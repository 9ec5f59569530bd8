#pragma once
// The camera simulator with the camera client and a video view pointed at
// it, the client's trace lines collected: what the tests that play camsim's
// stream start from. Start() leaves the client idle, so a test can set it up
// further (a mirrored camera, say) before Play().
#include "CamsimProcess.h"
#include "LcIPC.h"
#include "TraceCapture.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QTest>

class CamsimCamera
{
public:
    // The picture size CamsimProcess asks camsim for.
    static constexpr QSize kPictureSize{640, 360};

    // Starts camsim with `arguments` on a free port and points the client at it.
    bool Start(const QStringList &arguments = {})
    {
        if (!camsim.Start(arguments))
            return false;
        client.SetHost(QStringLiteral("127.0.0.1"));
        client.SetPort(camsim.Port());
        return true;
    }

    // Asks for stream `selector` (1 the main stream, others the sub-stream),
    // played into the view.
    void Play(int selector) { client.StartVideo(selector, &view); }

    // Waits until the view holds a whole picture of camsim's size.
    bool WaitForPicture()
    {
        return QTest::qWaitFor(
            [this] {
                const QImage *picture = view.CurrentPicture();
                return picture && picture->size() == kPictureSize;
            },
            CamsimProcess::kEventWaitMs);
    }

    // Made first and gone last, so the client's lines from start to end land here.
    TraceCapture trace;
    CamsimProcess camsim;
    CPlayWidget view;
    CLcIPC client{lcipc::CameraSettings{}};
};
