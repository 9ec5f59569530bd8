#pragma once
// Full-screen ("kiosk") mode for screens larger than the program's 800 × 480
// windows.
//
// The whole interface is scaled by the toolkit's own scale factor: text,
// frames and drawings are rendered at the screen's resolution, and touches
// are mapped back to window coordinates by the toolkit, so no window knows
// about it. The factor has to be set before the application object exists,
// so the first start measures the screen and starts the program again with
// the factor in its environment. The scaled start shows the windows framed
// by a black backdrop that fills what the aspect ratio leaves over.
#include <QSize>
#include <QStringList>

#include <memory>

class QWidget;

namespace home {

class Kiosk
{
public:
    // Set in the environment of the scaled start; holds the factor.
    static constexpr const char *ScaleVariable = "ZEMRA_KIOSK_SCALE";

    // The factor that fits `window` into `screen` keeping its aspect ratio;
    // 1 when the screen is not larger (the windows are never shrunk).
    static double fittingScale(QSize screen, QSize window);

    // True in the start that already runs with the factor.
    static bool isScaledStart();

    // Needs the application object. When the primary screen is larger than
    // the windows and this is not yet the scaled start, replaces the process
    // with a start of `program` with `arguments` and the factor set; returns
    // only when no restart is needed or it failed.
    static void restartScaledIfLarger(const QString &program, const QStringList &arguments);

    // Makes the windows frameless and centred and shows the backdrop over
    // the whole screen. The backdrop lives as long as the returned widget.
    static std::unique_ptr<QWidget> showBackdrop();
};

} // namespace home
