// The sample skins are written so that the program's line reader creates
// exactly what they describe: every element line is read as intended, every
// control is named, placed on the 800 x 480 window without hiding another,
// and drawn with pictures of its own size (nothing stretched).
#include "DataReferences.h"

#include <SkinParser.h>

#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace art_test;
using home::ui::SkinElement;
using home::ui::SkinKind;

namespace {

const QRect windowArea(0, 0, 800, 480);

// Keeps the 1-based file line beside the parsed element, so checks that run after reading, such as
// duplicate names and overlaps, can still point to both lines involved.
struct SkinLine {
    int number;
    SkinElement element;
};

// QRect built from two points counts both corners as inside. In the window check an element with
// right edge 799 therefore still fits, while 800 falls outside.
QRect rectOf(const SkinElement &e)
{
    return QRect(QPoint(e.edges.left, e.edges.top), QPoint(e.edges.right, e.edges.bottom));
}

// Asks the image reader for the size alone, without decoding the picture. A missing or unreadable
// file gives an invalid QSize, which elementProblems reports separately from a wrong size.
QSize pictureSize(const QString &name)
{
    return QImageReader(programDir().filePath(QStringLiteral("image/") + name)).size();
}

// Written as a list of exclusions, so a kind added to SkinKind later counts as a control and must
// have a name until it is excluded here.
bool isControl(SkinKind kind)
{
    return kind != SkinKind::Background && kind != SkinKind::Window && kind != SkinKind::Other;
}

// Unlike isControl this lists what is included. StaticBox is left out, so a label may overlap a
// button or another label without being reported.
bool takesClicks(SkinKind kind)
{
    return kind == SkinKind::Button || kind == SkinKind::CheckBox || kind == SkinKind::Edit ||
           kind == SkinKind::ComboBox || kind == SkinKind::ListBox;
}

// Problems of one line as the reader sees it; `inComment` carries an XML
// comment across lines (the reader itself does not know comments).
QStringList lineProblems(const QString &raw, bool &inComment)
{
    QStringList problems;
    // The comment state is updated before any return, so lines without '=' still open or close a
    // comment. The closing line counts as a comment line itself, although inComment is already
    // false for the next one.
    const bool opens = raw.contains(QLatin1String("<!--"));
    const bool closes = raw.contains(QLatin1String("-->"));
    const bool commentLine = inComment || opens;
    inComment = (inComment || opens) && !closes;
    // Without '=' there is no attribute to check, so plain words, blank lines and bare comment
    // markers pass.
    if (!raw.contains(QLatin1Char('=')))
        return problems;
    if (commentLine) {
        problems << QStringLiteral("'=' inside a comment: the reader would still create this line");
        return problems;
    }
    // No return here: a tab is reported as the likely cause, and the parse below may add that the
    // line is skipped. The TabIndented case expects the second message.
    if (raw.contains(QLatin1Char('\t')))
        problems << QStringLiteral("tab character (an indented line is skipped)");
    const std::optional<SkinElement> element = home::ui::parseSkinLine(raw);
    if (!element) {
        problems << QStringLiteral("the reader skips this line");
        return problems;
    }
    // Names are spelled in lower case because they are compared with the lower-cased line. An
    // attribute the reader learns later has to be added here too, or each use of it is reported.
    static const QSet<QString> known = {
        QStringLiteral("x"),        QStringLiteral("y"),       QStringLiteral("width"),      QStringLiteral("height"),
        QStringLiteral("titletext"), QStringLiteral("backimage"), QStringLiteral("expimg1"), QStringLiteral("expimg"),
        QStringLiteral("stylesheet"), QStringLiteral("style"),  QStringLiteral("name"),       QStringLiteral("id")};
    // The raw text is split again because the parsed element no longer shows the order of its
    // attributes or names that were not recognised.
    auto pairs = home::ui::splitSkinAttributes(raw.toLower());
    // The first name still carries the element word, as in "button x", so the part after the first
    // space is kept, giving "x". first() needs a non-empty list, which is why this comes after the
    // line has been accepted by the reader.
    pairs.first().first = pairs.first().first.section(QLatin1Char(' '), 1).trimmed();
    QStringList order;
    for (const auto &[name, value] : pairs) {
        if (!known.contains(name))
            problems << QStringLiteral("unknown attribute '%1'").arg(name);
        else if (value.isEmpty())
            problems << QStringLiteral("empty value for '%1'").arg(name);
        // Unknown and empty attributes are recorded as well, so positions in this list match
        // positions in the line.
        order << name;
    }
    // An absent attribute has index -1 and raises no complaint here. For "width=100 x=10 y=2
    // height=4" x has index 1 and width index 0, so 1 > 0 is reported, while y at 2 and height at
    // 3 pass.
    auto before = [&](const char *first, const char *second) {
        const qsizetype a = order.indexOf(QLatin1String(first)), b = order.indexOf(QLatin1String(second));
        if (a >= 0 && b >= 0 && a > b)
            problems << QStringLiteral("%1 must come before %2").arg(QLatin1String(first), QLatin1String(second));
    };
    before("x", "width");
    before("y", "height");
    return problems;
}

// Checks the values of one element by itself; anything that needs a second element is done in
// skinProblems. Several problems can be returned for the same element.
QStringList elementProblems(const SkinElement &e)
{
    QStringList problems;
    if (isControl(e.kind) && e.name.isEmpty())
        problems << QStringLiteral("control without a name");
    if (e.kind == SkinKind::Button && e.expImg1.isEmpty())
        problems << QStringLiteral("button without a picture");
    // Elements of kind Other may leave out their size; backgrounds, windows and controls may not.
    if (e.kind != SkinKind::Other && (!e.hasWidth || !e.hasHeight))
        problems << QStringLiteral("no width or height");
    if (e.hasWidth && e.hasHeight && !windowArea.contains(rectOf(e)))
        problems << QStringLiteral("outside the 800 x 480 window");
    // Without both dimensions there is no placed size, so comparing pictures would only add
    // misleading reports to the one above.
    if (!e.hasWidth || !e.hasHeight)
        return problems;
    const QSize placed(e.edges.width(), e.edges.height());
    // Pictures are optional at this point, and an empty name is skipped. Each one given must match
    // exactly: a 100 x 40 picture placed at 100 x 41 is reported.
    for (const QString &picture : {e.backImage, e.expImg1, e.expImg}) {
        if (picture.isEmpty())
            continue;
        const QSize size = pictureSize(picture);
        if (!size.isValid())
            problems << QStringLiteral("picture %1 cannot be read").arg(picture);
        else if (size != placed)
            problems << QStringLiteral("picture %1 is %2x%3 but placed %4x%5 (it would be stretched)")
                            .arg(picture)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(placed.width())
                            .arg(placed.height());
    }
    return problems;
}

// Returns the problems of a whole skin and, when asked, hands its elements to the caller. If the
// file cannot be opened, *elements is left untouched, so callers should pass an empty list.
QStringList skinProblems(const QString &path, QList<SkinLine> *elements = nullptr)
{
    QStringList problems;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("cannot open %1").arg(path)};
    QTextStream in(&file);
    // Lives outside the loop because lineProblems reads and updates it from one line to the next;
    // the lines must be fed in file order.
    bool inComment = false;
    QList<SkinLine> lines;
    for (int number = 1; !in.atEnd(); ++number) {
        const QString raw = in.readLine();
        QStringList found = lineProblems(raw, inComment);
        const std::optional<SkinElement> element = home::ui::parseSkinLine(raw);
        // Only lines without text problems are kept. A misread element thus takes no part in the
        // name and overlap checks and is missing from *elements, whereas one with a bad size or
        // picture is still kept.
        if (found.isEmpty() && element) {
            found = elementProblems(*element);
            lines.append({number, *element});
        }
        for (const QString &p : found)
            problems << QStringLiteral("line %1: %2").arg(number).arg(p);
    }

    // Maps each name to the line where it first appeared. The entry is not replaced, so a third
    // use of a name also points back to the first. Elements without a name are passed over.
    QHash<QString, int> names;
    for (const SkinLine &l : lines) {
        if (l.element.name.isEmpty())
            continue;
        if (names.contains(l.element.name))
            problems << QStringLiteral("line %1: name '%2' already used on line %3")
                            .arg(l.number)
                            .arg(l.element.name)
                            .arg(names.value(l.element.name));
        else
            names.insert(l.element.name, l.number);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares an element with itself. The
        // later line is named as the one that covers.
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const SkinElement &a = lines[i].element, &b = lines[j].element;
            // Because both edges belong to the rectangle, neighbours with right edge 99 and left
            // edge 100 do not intersect, but sharing column 100 does count.
            if (takesClicks(a.kind) && takesClicks(b.kind) && rectOf(a).intersects(rectOf(b)))
                problems << QStringLiteral("line %1: '%2' covers '%3' of line %4")
                                .arg(lines[j].number)
                                .arg(b.name, a.name)
                                .arg(lines[i].number);
        }
    }
    if (elements)
        *elements = lines;
    return problems;
}

class SampleSkin : public ::testing::TestWithParam<QString>
{
};

TEST_P(SampleSkin, IsReadAsWritten)
{
    // All problems of the skin are gathered first and printed as one failure, so a single run
    // shows everything there is to correct.
    const QStringList problems = skinProblems(GetParam());
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}

// googletest needs the parameters to register the tests, so this runs before any test body and
// cannot rely on fixture setup.
std::vector<QString> sampleSkins()
{
    const QStringList files = skinFiles();
    return std::vector<QString>(files.begin(), files.end());
}

INSTANTIATE_TEST_SUITE_P(Skins, SampleSkin, ::testing::ValuesIn(sampleSkins()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // googletest accepts only letters, digits and underscores in a
                             // parameter name and requires names to be unique, so the file name is
                             // converted. Two skins with the same file name in different folders
                             // would clash.
                             return testNameFor(QFileInfo(info.param).fileName()).toStdString();
                         });

// The checker itself: lines the reader would misread are reported.
struct LintCase {
    const char *label;
    const char *line;
    // Compared as a substring of all reports joined together, so a case may cause further problems
    // beyond the one it names.
    const char *problem; // part of the expected report; empty: no problem
};

// Found by googletest through the argument's namespace; without it a failing case would be printed
// as raw bytes instead of its label.
void PrintTo(const LintCase &c, std::ostream *os)
{
    *os << c.label;
}

class SkinLineCheck : public ::testing::TestWithParam<LintCase>
{
};

TEST_P(SkinLineCheck, ReportsMisreadLines)
{
    const LintCase &c = GetParam();
    // Each case starts outside a comment, so only comments that fit on one line can be tested
    // here.
    bool inComment = false;
    const QStringList problems = lineProblems(QString::fromUtf8(c.line), inComment);
    const QString expected = QString::fromUtf8(c.problem);
    if (expected.isEmpty())
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
    else
        EXPECT_TRUE(problems.join(QLatin1Char('\n')).contains(expected)) << qPrintable(problems.join(QLatin1Char('\n')));
}

// CommentedElement and PlainComment differ in the '=' alone: the first is reported because the
// reader would create it, the second returns early. WellFormed shows that the angle bracket and
// the closing slash cause no report.
INSTANTIATE_TEST_SUITE_P(
    Lines, SkinLineCheck,
    ::testing::Values(LintCase{"WellFormed", "<button x=1 y=2 width=3 height=4 expimg1=a.png name=ok />", ""},
                      LintCase{"SpacesAroundEquals", "button x=5 y = 20 width=100 height=4 name=a", "unknown attribute"},
                      LintCase{"QuotedValue", "button x=\"10\" y=2 width=3 height=4 name=a", "empty value"},
                      LintCase{"TabIndented", "\tbutton x=1 y=2 width=3 height=4 name=a", "skips this line"},
                      LintCase{"UnknownKind", "label x=1 y=2 width=3 height=4 name=a", "skips this line"},
                      LintCase{"WidthBeforeX", "button width=100 x=10 y=2 height=4 name=a", "x must come before width"},
                      LintCase{"CommentedElement", "<!-- button x=1 y=2 width=3 height=4 name=a -->",
                               "inside a comment"},
                      LintCase{"PlainComment", "<!-- just words -->", ""}),
    [](const ::testing::TestParamInfo<LintCase> &info) { return std::string(info.param.label); });

// A plain TEST may share this name because the parameterized cases are registered under the prefix
// "Lines/".
TEST(SkinLineCheck, FollowsCommentsAcrossLines)
{
    bool inComment = false;
    EXPECT_TRUE(lineProblems(QStringLiteral("<!-- a comment that goes on"), inComment).isEmpty());
    EXPECT_TRUE(inComment);
    // This line has no comment marker of its own; it is reported purely because of the state left
    // by the call before it, so the order of these calls matters.
    EXPECT_FALSE(lineProblems(QStringLiteral("   button x=1 y=2 width=3 height=4 name=a"), inComment).isEmpty());
    EXPECT_TRUE(lineProblems(QStringLiteral("   and ends here -->"), inComment).isEmpty());
    EXPECT_FALSE(inComment);
}

// The controls each window looks up by name, and their kinds.
struct RequiredControls {
    const char *skin;
    std::vector<std::pair<const char *, SkinKind>> controls;
};

void PrintTo(const RequiredControls &r, std::ostream *os)
{
    *os << r.skin;
}

class SkinControls : public ::testing::TestWithParam<RequiredControls>
{
};

// The returned problems are ignored, as this test asks only for presence and kind. A skin that
// cannot be opened leaves the list empty, and then every required control is reported as lacking.
TEST_P(SkinControls, AreAllThere)
{
    const RequiredControls &r = GetParam();
    QList<SkinLine> lines;
    skinProblems(sourceDir().filePath(QStringLiteral("data/skin/") + QLatin1String(r.skin)), &lines);
    QHash<QString, SkinElement> byName;
    for (const SkinLine &l : lines)
        byName.insert(l.element.name, l.element);
    for (const auto &[name, kind] : r.controls) {
        const auto it = byName.constFind(QLatin1String(name));
        if (it == byName.constEnd()) {
            // A non-fatal failure followed by continue lists all missing controls in one run and
            // avoids dereferencing the end iterator below.
            ADD_FAILURE() << r.skin << " lacks \"" << name << "\"";
            continue;
        }
        EXPECT_EQ(it->kind, kind) << r.skin << ": \"" << name << "\" has the wrong kind";
    }
}

std::vector<std::pair<const char *, SkinKind>> buttons(std::initializer_list<const char *> names)
{
    std::vector<std::pair<const char *, SkinKind>> list;
    for (const char *n : names)
        list.emplace_back(n, SkinKind::Button);
    return list;
}

// Takes the first list by value, so it can be extended and returned without changing the caller's
// list.
std::vector<std::pair<const char *, SkinKind>> with(std::vector<std::pair<const char *, SkinKind>> a,
                                                   std::initializer_list<std::pair<const char *, SkinKind>> b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names are matched exactly, "cacel" and the digit names included. A control renamed in a skin has
// to be renamed here and wherever it is looked up.
INSTANTIATE_TEST_SUITE_P(
    Windows, SkinControls,
    ::testing::Values(
        RequiredControls{"main.xml",
                         with(buttons({"lightma", "curtainma", "elema", "music", "scenema", "timema", "alarmma",
                                       "alarmse", "video", "log", "ksdj", "help", "sysma", "poweroff", "inon", "inoff",
                                       "outon", "outoff"}),
                              {{"label1", SkinKind::StaticBox}, {"label2", SkinKind::StaticBox},
                               {"label3", SkinKind::StaticBox}, {"label4", SkinKind::StaticBox},
                               {"label5", SkinKind::StaticBox}, {"label6", SkinKind::StaticBox},
                               {"label7", SkinKind::StaticBox}, {"label8", SkinKind::StaticBox},
                               {"label9", SkinKind::StaticBox}, {"label10", SkinKind::StaticBox}})},
        RequiredControls{"userlog.xml",
                         with(buttons({"login", "reback", "high", "low", "brepass", "blocal", "text"}),
                              {{"ip", SkinKind::ComboBox}, {"username", SkinKind::Edit}, {"pass", SkinKind::Edit},
                               {"textshow", SkinKind::StaticBox}, {"label1", SkinKind::StaticBox},
                               {"label2", SkinKind::StaticBox}, {"label3", SkinKind::StaticBox},
                               {"label4", SkinKind::StaticBox}, {"label5", SkinKind::StaticBox},
                               {"label6", SkinKind::StaticBox}, {"label7", SkinKind::StaticBox},
                               {"label8", SkinKind::StaticBox}, {"date", SkinKind::StaticBox},
                               {"version", SkinKind::StaticBox}, {"ver", SkinKind::StaticBox}})},
        RequiredControls{"login.xml",
                         with(buttons({"ok", "cacel", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "back", "clear"}),
                              {{"name", SkinKind::Edit}, {"pass", SkinKind::Edit}, {"2400", SkinKind::StaticBox},
                               {"label1", SkinKind::StaticBox}, {"label2", SkinKind::StaticBox}})}),
    [](const ::testing::TestParamInfo<RequiredControls> &info) {
        return testNameFor(QLatin1String(info.param.skin)).toStdString();
    });

TEST(SkinControls, PasswordFieldsAreMasked)
{
    for (const char *skin : {"userlog.xml", "login.xml"}) {
        QList<SkinLine> lines;
        skinProblems(sourceDir().filePath(QStringLiteral("data/skin/") + QLatin1String(skin)), &lines);
        // Without this flag a skin lacking a "pass" element would run no comparison at all and the
        // test would succeed.
        bool found = false;
        for (const SkinLine &l : lines) {
            if (l.element.name == QLatin1String("pass")) {
                found = true;
                EXPECT_EQ(l.element.style, 1) << skin << ": the password field must be masked (style=1)";
            }
        }
        EXPECT_TRUE(found) << skin;
    }
}

} // namespace
