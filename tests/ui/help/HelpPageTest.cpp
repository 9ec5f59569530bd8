// The help page: handed to the system's viewer when there is one, shown
// inside the program over the window the user sees when there is none (the
// offscreen platform of the tests has none), with its arrows, its Back and
// the kit's dark colours; a missing page says so.
#include "QtPrinters.h"

#include "ClickSound.h"
#include "HelpPage.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "Palette.h"
#include "ThemedControls.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>

namespace {

using home::ui::HelpPage;

// A handler that takes every file the program asks the system to open.
class Viewer : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class HelpPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            GTEST_SKIP() << "a desktop may have a viewer for the page";
        m_previous = QDir::currentPath();
        // The program folder's pictures: the arrows and Back.
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(HOME_PROGRAM_DIR)));
        home::ui::ClickSound::setSink([] {});
        ASSERT_TRUE(folder.isValid());
        home.show();
    }
    void TearDown() override
    {
        home::ui::ClickSound::setSink({});
        if (!m_previous.isEmpty())
            QDir::setCurrent(m_previous);
    }

    QString programDirectory() const { return folder.path() + QLatin1Char('/'); }

    void writePage(const QByteArray &html)
    {
        QFile page(folder.filePath(QStringLiteral("help.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(html);
    }

    // Asks for help; `inside` runs while the page is open and must leave it.
    // False when no page came up.
    bool whileHelpIsOpen(const std::function<void(HelpPage &)> &inside)
    {
        bool shown = false;
        QTimer::singleShot(0, qApp, [&] {
            auto *page = dynamic_cast<HelpPage *>(MyWidget::topmostOpen());
            shown = page != nullptr;
            if (page)
                inside(*page);
        });
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, qApp, [] {
            ADD_FAILURE() << "the help page stayed open";
            if (auto *page = dynamic_cast<HelpPage *>(MyWidget::topmostOpen()))
                page->close();
        });
        rescue.start(10000);
        home::ui::openHelpPage(programDirectory());
        return shown;
    }

    static void click(HelpPage &page, const char *name)
    {
        auto *button = page.findChild<MyPushButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        const QPoint at = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, {}, at);
        QTest::mouseRelease(button, Qt::LeftButton, {}, at);
    }

    QTemporaryDir folder;
    MyWidget home{nullptr, QStringLiteral("maindlg")};

private:
    QString m_previous;
};

TEST_F(HelpPageTest, WithoutAViewerThePageOpensOverTheWindowOnTopUntilBack)
{
    writePage("<html><body><h1>Zemra help</h1><p>Touch a tile to open its window.</p></body></html>");
    const bool opened = whileHelpIsOpen([this](HelpPage &page) {
        EXPECT_EQ(page.parentWidget(), &home);
        EXPECT_EQ(page.geometry(), home.rect());
        EXPECT_TRUE(page.browser()->toPlainText().contains(QStringLiteral("Touch a tile to open its window.")));
        click(page, "reback");
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(MyWidget::topmostOpen(), &home);
}

TEST_F(HelpPageTest, AViewerThatTakesThePageLeavesTheProgramAsItIs)
{
    writePage("<p>help</p>");
    Viewer viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    home::ui::openHelpPage(programDirectory());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(viewer.opened, QList<QUrl>{QUrl::fromLocalFile(folder.filePath(QStringLiteral("help.html")))});
    EXPECT_EQ(MyWidget::topmostOpen(), &home);
}

TEST_F(HelpPageTest, AMissingPageSaysSo)
{
    const bool opened = whileHelpIsOpen([this](HelpPage &page) {
        EXPECT_EQ(page.browser()->toPlainText(),
                  QStringLiteral("The help page %1 is missing.").arg(folder.filePath(QStringLiteral("help.html"))));
        click(page, "reback");
    });
    EXPECT_TRUE(opened);
}

TEST_F(HelpPageTest, TheArrowsTurnThePageAScreenAtATime)
{
    QByteArray html = "<html><body>";
    for (int n = 0; n < 200; ++n)
        html += "<p>Line " + QByteArray::number(n) + "</p>";
    writePage(html + "</body></html>");
    const bool opened = whileHelpIsOpen([](HelpPage &page) {
        QScrollBar *bar = page.browser()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 2 * bar->pageStep());
        click(page, "leftpage"); // at the top already
        EXPECT_EQ(bar->value(), 0);
        click(page, "rightpage");
        click(page, "rightpage");
        EXPECT_EQ(bar->value(), 2 * bar->pageStep());
        click(page, "leftpage");
        EXPECT_EQ(bar->value(), bar->pageStep());
        click(page, "reback");
    });
    EXPECT_TRUE(opened);
}

// The page sits in the program as one of its windows: the kit's dark well
// around the page, the panel of the bottom bar, the light title, and a Back
// a finger can hit where every window has it.
TEST_F(HelpPageTest, IsDrawnInTheKitsColoursWithBackAtFingerSize)
{
    writePage("<p>help</p>");
    const bool opened = whileHelpIsOpen([](HelpPage &page) {
        const QImage shot = page.grab().toImage();
        EXPECT_EQ(shot.pixelColor(4, 240), home::ui::palette::kWell);
        EXPECT_EQ(shot.pixelColor(40, 466), home::ui::palette::kPanel);
        auto *title = page.findChild<QLabel *>(QStringLiteral("title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QStringLiteral("Help"));
        EXPECT_EQ(title->palette().color(QPalette::WindowText), home::ui::palette::kInk);
        auto *back = page.findChild<MyPushButton *>(QStringLiteral("reback"));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Text(), QStringLiteral("Back"));
        EXPECT_GE(back->height(), home::ui::kTouchHeight);
        EXPECT_GE(back->width(), home::ui::kTouchButtonWidth);
        EXPECT_TRUE(page.rect().contains(back->geometry()));
        EXPECT_FALSE(back->geometry().intersects(page.browser()->geometry()));
        click(page, "reback");
    });
    EXPECT_TRUE(opened);
}

} // namespace

#include "HelpPageTest.moc"
