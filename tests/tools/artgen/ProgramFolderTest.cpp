// The program folder holds every picture, sound and skin that the program's
// sources and skin files name, and the name checker itself finds them right.
#include "DataReferences.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace art_test;

namespace {

// Shortens a path for messages and test names, so that they do not depend on where the source tree
// lies.
QString relativeToSources(const QString &path)
{
    return sourceDir().relativeFilePath(path);
}

// Sources that name at least one installed data file, and every skin.
std::vector<QString> filesThatNameData()
{
    // This list is built while gtest registers the tests, before any of them runs, and each entry
    // becomes one test.
    std::vector<QString> files;
    for (const QString &source : programSources()) {
        for (const DataReference &ref : dataLiteralsIn(source)) {
            if (expectationFor(ref.written)) {
                files.push_back(source);
                // One usable name is enough. Adding the source again for its next literal would
                // give two tests the same name, which gtest refuses.
                break;
            }
        }
    }
    // Skins are added without looking inside; one that names no picture makes a test that passes
    // with nothing to check.
    for (const QString &skin : skinFiles())
        files.push_back(skin);
    return files;
}

class FilesNamedBy : public ::testing::TestWithParam<QString>
{
};

// Checks each name in one source or skin. The expectations do not stop at the first failure, so
// one run lists every missing file with the line that names it.
TEST_P(FilesNamedBy, AreInTheProgramFolder)
{
    const QString path = GetParam();
    const bool isSkin = path.endsWith(QLatin1String(".xml"));
    const QList<DataReference> refs = isSkin ? picturesInSkin(path) : dataLiteralsIn(path);
    for (const DataReference &ref : refs) {
        // Pictures in a skin are always looked up in image and skip expectationFor, so none of
        // them is dropped as a run-time name. Only source literals can come out empty here.
        const std::optional<Expectation> e =
            isSkin ? std::optional(Expectation{DataKind::Picture, QStringLiteral("image"), ref.written})
                   : expectationFor(ref.written);
        if (!e)
            continue;
        EXPECT_TRUE(isSatisfied(programDir(), *e))
            << qPrintable(relativeToSources(path)) << ":" << ref.line << " names \"" << qPrintable(ref.written)
            << "\", which is not in " << qPrintable(programDir().filePath(e->folder)) << " as "
            << qPrintable(e->kind == DataKind::Picture ? e->fileName.toLower() : e->fileName);
    }
}

// gtest allows only letters, digits and underscores in these names and needs each to be unique,
// hence testNameFor on the relative path.
INSTANTIATE_TEST_SUITE_P(ProgramFolder, FilesNamedBy, ::testing::ValuesIn(filesThatNameData()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return testNameFor(relativeToSources(info.param)).toStdString();
                         });

TEST(ProgramFolderPictures, AreStoredInLowerCaseAndLoad)
{
    const QDir images(programDir().filePath(QStringLiteral("image")));
    const QStringList names = images.entryList(QDir::Files);
    // Without this stop, an empty or missing folder would pass, since the loop below would have
    // nothing to check.
    ASSERT_FALSE(names.isEmpty()) << "no pictures in " << qPrintable(images.path());
    for (const QString &name : names) {
        EXPECT_EQ(name, name.toLower()) << "skins can only name lower-case pictures";
        // Decodes the whole picture rather than only its header, so a damaged file is caught too;
        // the reader is kept for its error text.
        QImageReader reader(images.filePath(name));
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << qPrintable(name) << ": " << qPrintable(reader.errorString());
    }
}

// The checker must find literals only where the program uses them and map
// them to the folders the program reads.
struct LiteralCase {
    const char *label;
    const char *literal;
    // When false, expectationFor must return nothing, and the kind, folder and fileName that
    // follow are fillers that the test does not read.
    bool expected;
    DataKind kind;
    const char *folder;
    const char *fileName;
};

// gtest finds this through the struct's namespace; otherwise it would print the raw bytes of the
// case in failure messages.
void PrintTo(const LiteralCase &c, std::ostream *os)
{
    *os << c.literal;
}

class ExpectationForLiteral : public ::testing::TestWithParam<LiteralCase>
{
};

TEST_P(ExpectationForLiteral, MapsToTheProgramFolder)
{
    const LiteralCase &c = GetParam();
    const std::optional<Expectation> e = expectationFor(QString::fromUtf8(c.literal));
    // Has to stop the test on a mismatch, because the lines below dereference e.
    ASSERT_EQ(e.has_value(), c.expected);
    if (!e)
        return;
    EXPECT_EQ(e->kind, c.kind);
    EXPECT_EQ(e->folder, QString::fromUtf8(c.folder));
    EXPECT_EQ(e->fileName, QString::fromUtf8(c.fileName));
}

// The accepted cases cover prefix removal, default folders and kept capitals: "/click_01.wav"
// loses its slash, has no folder left and stays in the program folder as a sound, while
// "./skin/Curtain.xml" keeps its capital C. The rejected ones each meet a different rule, such as
// the folder "%1" in "%1/p%2_%3.jpg" or the leading underscore in "_%1.jpg".
INSTANTIATE_TEST_SUITE_P(
    Literals, ExpectationForLiteral,
    ::testing::Values(LiteralCase{"DotImage", "./image/door1.png", true, DataKind::Picture, "image", "door1.png"},
                      LiteralCase{"ImageMixedCase", "image/controlNormal.png", true, DataKind::Picture, "image",
                                  "controlNormal.png"},
                      LiteralCase{"BarePicture", "dvdsd.png", true, DataKind::Picture, "image", "dvdsd.png"},
                      LiteralCase{"SkinWithCapital", "./skin/Curtain.xml", true, DataKind::Skin, "skin", "Curtain.xml"},
                      LiteralCase{"SkinWithoutDot", "skin/dvd.xml", true, DataKind::Skin, "skin", "dvd.xml"},
                      LiteralCase{"ClickSound", "click_01.wav", true, DataKind::Sound, "", "click_01.wav"},
                      LiteralCase{"ClickSoundAfterDir", "/click_01.wav", true, DataKind::Sound, "", "click_01.wav"},
                      LiteralCase{"AlarmSound", "sound/alarm1.mp3", true, DataKind::Sound, "sound", "alarm1.mp3"},
                      LiteralCase{"Numbered", "rc_tc_%1.png", true, DataKind::Picture, "image", "rc_tc_%1.png"},
                      LiteralCase{"DownloadedSnapshot", "clientalarm/p2014062712345605_2.jpg", false,
                                  DataKind::Picture, "", ""},
                      LiteralCase{"ServerSnapshot", "alarm/x.jpg", false, DataKind::Picture, "", ""},
                      LiteralCase{"AssembledFolder", "%1/p%2_%3.jpg", false, DataKind::Picture, "", ""},
                      LiteralCase{"SuffixPiece", ".jpg", false, DataKind::Picture, "", ""},
                      LiteralCase{"NamePiece", "_%1.jpg", false, DataKind::Picture, "", ""}),
    [](const ::testing::TestParamInfo<LiteralCase> &info) { return std::string(info.param.label); });

// Writes a small source and compares the names found, each with its line number, against the
// expected list.
TEST(DataLiterals, AreTakenFromCodeButNotFromComments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Sample.cpp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("// loads \"commented.png\"\n"
               "/* a block comment\n"
               "   naming \"block.png\" */\n"
               "auto a = QStringLiteral(\"./image/live.png\"); // and \"tail.png\"\n"
               "auto b = \"not a picture\";\n"
               "auto c = QString(\"http://host/x\") + \"./skin/Two.xml\";\n"
               "auto d = \"escaped \\\" quote.png\";\n");
    // Closing flushes the text to disk before dataLiteralsIn opens the same path.
    file.close();

    QStringList found;
    for (const DataReference &ref : dataLiteralsIn(path))
        found << QStringLiteral("%1:%2").arg(ref.line).arg(ref.written);
    EXPECT_EQ(found, QStringList({QStringLiteral("4:./image/live.png"), QStringLiteral("6:./skin/Two.xml"),
                                  QStringLiteral("7:escaped \\\" quote.png")}));
}

// How names are matched against what is stored.
struct StoredCase {
    const char *label;
    // Path of the one file created, relative to the temporary root. Its directory must be the
    // case's folder, since that is the only one the test makes.
    const char *stored;
    DataKind kind;
    const char *folder;
    // The name as a source or skin would write it, capitals and placeholders included.
    const char *named;
    bool satisfied;
};

void PrintTo(const StoredCase &c, std::ostream *os)
{
    *os << c.named;
}

class ProgramFolderMatching : public ::testing::TestWithParam<StoredCase>
{
};

TEST_P(ProgramFolderMatching, FollowsTheProgramsLookup)
{
    const StoredCase &c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir folder(root.path());
    // An empty folder means the root itself, which mkpath accepts as "." because it already
    // exists.
    ASSERT_TRUE(folder.mkpath(QString::fromUtf8(c.folder).isEmpty() ? QStringLiteral(".") : QString::fromUtf8(c.folder)));
    QFile stored(folder.filePath(QString::fromUtf8(c.stored)));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    // The file stays empty: isSatisfied looks at names, not at contents.
    stored.close();
    EXPECT_EQ(isSatisfied(folder, {c.kind, QString::fromUtf8(c.folder), QString::fromUtf8(c.named)}), c.satisfied);
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, ProgramFolderMatching,
    ::testing::Values(
        StoredCase{"PictureLowerCaseForMixedName", "image/controlnormal.png", DataKind::Picture, "image",
                   "controlNormal.png", true},
        StoredCase{"PictureStoredWithCapitals", "image/Door1.png", DataKind::Picture, "image", "door1.png", false},
        StoredCase{"SkinFoundIgnoringCase", "skin/curtain.xml", DataKind::Skin, "skin", "Curtain.xml", true},
        StoredCase{"SkinMissing", "skin/light.xml", DataKind::Skin, "skin", "ele.xml", false},
        StoredCase{"SoundExact", "click_01.wav", DataKind::Sound, "", "click_01.wav", true},
        StoredCase{"SoundCaseDiffers", "Click_01.wav", DataKind::Sound, "", "click_01.wav", false},
        StoredCase{"NumberedPicture", "image/rc_tc_7.png", DataKind::Picture, "image", "rc_tc_%1.png", true},
        StoredCase{"NumberedPictureNone", "image/rc_tc_x.png", DataKind::Picture, "image", "rc_tc_%d.png", false}),
    [](const ::testing::TestParamInfo<StoredCase> &info) { return std::string(info.param.label); });

} // namespace
