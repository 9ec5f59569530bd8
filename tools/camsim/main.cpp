// camsim: a simulated hi3510 IP camera on loopback for trying and testing
// the camera client. Prints "listening <port>" once it accepts connections.
#include "CameraSimulator.h"
#include "PatternStream.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

extern "C" {
#include <libavutil/log.h>
}

// Turns the command line into simulator options, encodes the picture loops, and then runs the
// camera in Qt's event loop. All values are checked before the encoding starts, so a bad option
// fails at once. Encoding comes before listening, so a client can connect no earlier than the
// pictures are ready. The result is 2 for values that fail the checks here, 1 when encoding or
// listening fails, and otherwise that of the event loop; the reason for a failure goes to stderr
// and leaves stdout to the "listening" line.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("camsim"));

    // Its defaults also become the defaults of the user, password and ftp-user options below, so
    // they are written down in one place.
    camsim::SimulatorOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated hi3510 IP camera on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port; 0 picks a free one (default 3000)."),
                                  QStringLiteral("port"), QStringLiteral("3000"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User name the camera accepts."),
                                  QStringLiteral("name"), options.user);
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Password the camera accepts."),
                                      QStringLiteral("password"), options.password);
    const QCommandLineOption ftpUser(QStringLiteral("ftp-user"),
                                     QStringLiteral("ft_username value that marks the supported camera."),
                                     QStringLiteral("value"), options.ftpUser);
    const QCommandLineOption unsupported(QStringLiteral("unsupported"),
                                         QStringLiteral("Behave as a camera of another kind."));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Put bytes that are no packet into the stream every 10 frames."));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Picture size, 1280x720 or 640x360 (default 1280x720)."),
                                  QStringLiteral("WxH"), QStringLiteral("1280x720"));
    // Has no default value on purpose: isSet() below decides whether the main size is used
    // instead.
    const QCommandLineOption subSize(QStringLiteral("sub-size"),
                                     QStringLiteral("Picture size of the sub-stream (12); default: as --size."),
                                     QStringLiteral("WxH"));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("Name the camera writes into its picture (letters, digits, "
                                                 "- . : ' /)."),
                                  QStringLiteral("text"));
    const QCommandLineOption scene(QStringLiteral("scene"),
                                   QStringLiteral("Which scene the camera films, 0 to 3: the order of the bars, the "
                                                  "tint below them and the way the square goes (default 0)."),
                                   QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption turned(QStringLiteral("turned"),
                                    QStringLiteral("Film upside down, as a camera hung from the ceiling."));
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("Frames per second (default 25)."),
                                 QStringLiteral("n"), QStringLiteral("25"));
    // The default goes through ParseHostility like a typed value, so "none" has to be a name it
    // knows.
    const QCommandLineOption hostile(QStringLiteral("hostile"),
                                 QStringLiteral("Misbehave: garbage (long runs of random bytes instead of pictures), "
                                                "huge-length (channel headers claiming absurd lengths or more than "
                                                "follows), huge-frame (frames larger than the client's frame buffer), "
                                                "noise (video packets of random bytes), slow (answers and stream "
                                                "trickle out a few bytes at a time) or silent (connections are "
                                                "accepted, never answered)."),
                                 QStringLiteral("mode"), QStringLiteral("none"));
    const QCommandLineOption hostileConnections(
        QStringLiteral("hostile-connections"),
        QStringLiteral("Misbehave on the first N connections only (live streams for garbage, huge-length, "
                       "huge-frame and noise), then behave; 0 for all (default)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption hostileFrames(
        QStringLiteral("hostile-frames"),
        QStringLiteral("A misbehaving stream plays the pattern after N frame periods; 0: never (default)."),
        QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({port, user, password, ftpUser, unsupported, garbage, size, subSize, name, scene, turned, fps,
                       hostile, hostileConnections, hostileFrames});
    // Handles --help and unknown options itself by printing a message and ending the process, so
    // the code below sees a well-formed command line.
    parser.process(app);

    // The anchors refuse trailing text such as "1280x720p". The form lets odd sizes like 641x361
    // through; those fail later in EncodePatternLoop, with result 1 instead of 2.
    const QRegularExpression sizeForm(QStringLiteral("^(\\d{2,4})x(\\d{2,4})$"));
    const QRegularExpressionMatch sizeMatch = sizeForm.match(parser.value(size));
    // Without --sub-size the main size is matched again, which makes both sizes equal and skips
    // the second encoding below.
    const QRegularExpressionMatch subSizeMatch =
        sizeForm.match(parser.isSet(subSize) ? parser.value(subSize) : parser.value(size));
    bool portOk = false, fpsOk = false, sceneOk = false;
    // toUInt refuses a minus sign and text that is no number. The limit of 65535 matters because
    // the port is narrowed to 16 bits later: 70000 would become 4464.
    const uint portNumber = parser.value(port).toUInt(&portOk);
    options.frameRate = parser.value(fps).toInt(&fpsOk);
    const int sceneNumber = parser.value(scene).toInt(&sceneOk);
    // The match results must be tested before captured() is used below, since a failed match
    // yields empty strings and so a size of 0x0.
    if (!sizeMatch.hasMatch() || !subSizeMatch.hasMatch() || !portOk || portNumber > 65535 || !fpsOk
        || options.frameRate < 1 || options.frameRate > 100 || !sceneOk || sceneNumber < 0
        || sceneNumber >= camsim::kSceneCount) {
        std::fprintf(stderr, "camsim: bad --size, --sub-size, --port, --fps or --scene\n");
        return 2;
    }
    options.user = parser.value(user);
    options.password = parser.value(password);
    options.ftpUser = parser.value(ftpUser);
    options.unsupported = parser.isSet(unsupported);
    options.garbage = parser.isSet(garbage);
    // Both counts are converted before the test, so one message covers them and the mode. Zero is
    // valid and means no limit; negative numbers are refused.
    bool countsOk = false, framesOk = false;
    options.hostileConnections = parser.value(hostileConnections).toInt(&countsOk);
    options.hostileFrames = parser.value(hostileFrames).toInt(&framesOk);
    if (!camsim::ParseHostility(parser.value(hostile), &options.hostile) || !countsOk || !framesOk
        || options.hostileConnections < 0 || options.hostileFrames < 0) {
        std::fprintf(stderr, "camsim: bad --hostile, --hostile-connections or --hostile-frames\n");
        return 2;
    }

    // Keeps the encoder's information and warning lines off stderr; it has to be set before the
    // first encoding.
    av_log_set_level(AV_LOG_ERROR);
    // Loop length and key interval keep their defaults of 50 and 25 frames whatever the frame
    // rate, so a loop lasts 2 seconds at 25 frames per second and 5 seconds at 10.
    camsim::PatternStreamOptions streamOptions;
    streamOptions.size = QSize(sizeMatch.captured(1).toInt(), sizeMatch.captured(2).toInt());
    streamOptions.frameRate = options.frameRate;
    streamOptions.look.scene = sceneNumber;
    // Latin-1 gives one byte per letter, as the drawing code expects: it reserves the width of one
    // letter for each byte.
    streamOptions.look.name = parser.value(name).toLatin1();
    streamOptions.look.turned = parser.isSet(turned);
    QString error;
    std::vector<camsim::EncodedFrame> frames = camsim::EncodePatternLoop(streamOptions, &error);
    std::vector<camsim::EncodedFrame> subFrames;
    const QSize subPicture(subSizeMatch.captured(1).toInt(), subSizeMatch.captured(2).toInt());
    // A second loop is encoded just for a different size. Otherwise subFrames stays empty, which
    // tells the simulator that the sub-stream has no loop of its own.
    if (!frames.empty() && subPicture != streamOptions.size) {
        // Copying the options keeps frame rate, scene, name and turn the same, so both streams
        // show the same view at two sizes.
        camsim::PatternStreamOptions subOptions = streamOptions;
        subOptions.size = subPicture;
        subFrames = camsim::EncodePatternLoop(subOptions, &error);
        // Dropping the main loop sends this failure through the check below, where `error` holds
        // the reason from the second encoding.
        if (subFrames.empty())
            frames.clear();
    }
    if (frames.empty()) {
        std::fprintf(stderr, "camsim: %s\n", qPrintable(error));
        return 1;
    }

    // The loops are moved, not copied, and must not be used here afterwards. The camera is
    // declared after `app`, so it is destroyed before it.
    camsim::CameraSimulator camera(options, std::move(frames), std::move(subFrames));
    // Binds to the loopback address, so other machines cannot reach the camera. A port already in
    // use ends up here.
    if (!camera.Listen(QHostAddress::LocalHost, quint16(portNumber))) {
        std::fprintf(stderr, "camsim: %s\n", qPrintable(camera.ErrorString()));
        return 1;
    }
    // Asks the camera for the port because with --port 0 the system picks it and portNumber is
    // still 0.
    std::printf("listening %u\n", unsigned(camera.Port()));
    // Stdout is usually block buffered when it goes to a pipe; without the flush, a program
    // waiting for this line could wait for as long as the camera runs.
    std::fflush(stdout);
    return app.exec();
}
