#include "ClickSound.h"

#include "sound/SoundModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace home::ui {

namespace {

ClickSound::Sink &customSink()
{
    static ClickSound::Sink sink;
    return sink;
}

// Headless platforms (tests, window shots) have nobody to hear the click;
// touching the audio back-end there only costs time.
bool headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Created on the first click that can be heard, then reused for the whole
// run; nullptr when the machine has no audio output or the file is missing.
sound::Effect *player()
{
    static sound::Effect *effect = nullptr;
    static bool tried = false;
    if (effect || tried)
        return effect;
    const QString path = ClickSound::filePath();
    if (!QFileInfo::exists(path))
        return nullptr; // the file may still appear later: try again then
    tried = true;
    if (headless())
        return nullptr;
    sound::SoundModule *module = sound::soundModule();
    if (!module || !module->hasOutput())
        return nullptr;
    effect = module->createEffect(path);
    // Gone with the application object, as the audio stack wants.
    qAddPostRoutine([] {
        delete effect;
        effect = nullptr;
    });
    return effect;
}

} // namespace

QString ClickSound::filePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/click_01.wav");
}

void ClickSound::setSink(Sink sink)
{
    customSink() = std::move(sink);
}

void ClickSound::play()
{
    if (customSink()) {
        customSink()();
        return;
    }
    if (sound::Effect *effect = player())
        effect->play();
}

} // namespace home::ui
