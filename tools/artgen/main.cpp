// artgen: renders every picture of the program into a folder, and makes
// design previews of skins and of the whole picture set.
#include "Catalogue.h"
#include "SkinPreview.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Parses the command line and runs one of three jobs: listing the catalogue, saving one preview
// image, or rendering the whole catalogue into a folder. The first job that applies ends the run,
// with listing tested before previews. Exit code 0 means success, 1 that something could not be
// written or created, and 2 that --out is missing.
int main(int argc, char *argv[])
{
    // Pictures are drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this constructor, which reads it; a value the
    // user set is kept. Fonts need the application object, so nothing is rendered earlier.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("artgen"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Renders the program's pictures and design previews."));
    cli.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Folder for the pictures, or the preview file."),
                                       QStringLiteral("path"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Print the picture names."));
    const QCommandLineOption previewOption(QStringLiteral("preview"), QStringLiteral("Compose a skin file."),
                                           QStringLiteral("skin"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QStringLiteral("Contact sheet of a picture folder."));
    const QCommandLineOption imagesOption(QStringLiteral("images"), QStringLiteral("Picture folder for previews."),
                                          QStringLiteral("dir"));
    const QCommandLineOption pressedOption(QStringLiteral("pressed"), QStringLiteral("Preview with pictures 1."));
    const QCommandLineOption textsOption(QStringLiteral("texts"), QStringLiteral("Sample texts for the preview."),
                                         QStringLiteral("file"));
    cli.addOptions({outOption, listOption, previewOption, sheetOption, imagesOption, pressedOption, textsOption});
    cli.process(app);

    const art::Catalogue catalogue = art::buildCatalogue();
    // Comes before the check of --out, so names can be listed without it.
    if (cli.isSet(listOption)) {
        for (const art::Artwork &a : catalogue.items())
            std::printf("%s\n", qPrintable(a.fileName));
        return 0;
    }
    const QString out = cli.value(outOption);
    if (out.isEmpty()) {
        std::fprintf(stderr, "artgen: --out is required\n");
        return 2;
    }
    if (cli.isSet(previewOption) || cli.isSet(sheetOption)) {
        const QString images = cli.value(imagesOption);
        // The sheet wins if both options are given. Here `out` is a single file, and save takes
        // the image format from its suffix.
        const QImage image = cli.isSet(sheetOption)
                                 ? art::contactSheet(images, 6)
                                 : art::previewSkin(cli.value(previewOption), images, cli.isSet(pressedOption),
                                                    cli.value(textsOption));
        if (!image.save(out)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(out));
            return 1;
        }
        return 0;
    }

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(out));
        return 1;
    }
    const QDir dir(out);
    // A failed picture is reported and counted but does not stop the others; a single failure
    // still turns the exit code to 1.
    int failures = 0;
    for (const art::Artwork &a : catalogue.items()) {
        if (!art::writePicture(art::render(a), dir.filePath(a.fileName))) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(dir.filePath(a.fileName)));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
