// The music file manager against a scripted server: import, delete with its
// confirmation naming where the file is, cell clicks choosing the list, and
// the server's answers changing the rows.
#include "MusicWindowFixture.h"

#include <QMessageBox>

using namespace musictest;

#include <tuple>

namespace {

class MusicFiles : public MusicWindowTest
{
protected:
    // Two files in each list, so that row 1 differs from the first row and a wrong row shows up by
    // name.
    std::unique_ptr<CMusicFile> openWithFiles()
    {
        // The lists are held before the window opens, so it can fill its tables from them at once.
        holdList(CMusicFile::RemovableList, {QStringLiteral("x.mp3"), QStringLiteral("y.mp3")});
        holdList(CMusicFile::LocalList, {QStringLiteral("a.mp3"), QStringLiteral("ab.mp3")});
        connectToServer();
        auto window = openWindow<CMusicFile>();
        // Drops what opening sent, so that later checks see only the messages the test itself
        // causes.
        sentByWindow();
        return window;
    }

    // Presses "delete", answers the question with `answer` and returns its text.
    QString deleteAnswering(CMusicFile *window, QMessageBox::StandardButton answer)
    {
        QString question;
        // The click does not return while the question is open. The second function runs during
        // that time and has to close the box, or the first would keep waiting.
        duringModalRun([&] { click(window, "delete"); },
                       [&] {
                           auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                           // Leaves only this inner function; the question text then stays empty
                           // and the caller's comparison fails.
                           ASSERT_NE(box, nullptr);
                           question = box->text();
                           answerMessageBox(answer);
                       });
        return question;
    }
};

// With neither list held, one request goes out per list, first for key 5 and then for key 6.
TEST_F(MusicFiles, OpeningAsksForListsItDoesNotHold)
{
    connectToServer();
    auto window = openWindow<CMusicFile>();
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).subcode, 15);
    EXPECT_EQ(sent.at(0).argument, 5);
    EXPECT_EQ(sent.at(1).argument, 6);
}

TEST_F(MusicFiles, CellClicksChooseTheListAndSelectTheRow)
{
    auto window = openWithFiles();
    // No list is chosen until a cell is clicked, which is why delete has nothing to work on at
    // first.
    EXPECT_EQ(window->currentList(), nullptr);
    clickRow(window->localList(), 1);
    EXPECT_EQ(window->currentList(), window->localList());
    EXPECT_EQ(window->localList()->currentRow(), 1);
    clickRow(window->removableList(), 0);
    EXPECT_EQ(window->currentList(), window->removableList());
}

TEST_F(MusicFiles, ImportSendsTheSelectedRemovableFile)
{
    auto window = openWithFiles();
    click(window.get(), "import");
    EXPECT_TRUE(sentByWindow().isEmpty()) << "nothing selected";
    clickRow(window->removableList(), 1);
    click(window.get(), "import");
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{kFileImport});
    // Row 1 of the removable list is y.mp3, and the message carries that list's key, 5.
    EXPECT_EQ(trackOf(sent.first()), (std::pair<int, QString>{5, "y.mp3"}));

    // The import itself adds no row; the local list grows to three when the server reports the
    // file under key 6.
    serverSends(trackNews(MessageType::FileImport, 6, QStringLiteral("y.mp3")));
    EXPECT_EQ(rowsOf(window->localList()), (QStringList{"a.mp3", "ab.mp3", "y.mp3"}));
}

struct DeleteCase
{
    const char *label;
    // The name that picks the table in the test: "list1" is the removable list, anything else the
    // local one.
    const char *list;
    int key;
    // The words the question uses for where the file is.
    const char *place;
    const char *name;
};

// Lets the test framework print a failing case by its label instead of as raw bytes.
void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.label; }

class DeleteFile : public MusicFiles, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(DeleteFile, AsksNamingWhereTheFileIsAndSendsOnYes)
{
    const DeleteCase &c = GetParam();
    auto window = openWithFiles();
    // Row 1 is clicked next, giving y.mp3 in the removable list and ab.mp3 in the local one.
    QTableWidget *list = QLatin1String(c.list) == QLatin1String("list1") ? window->removableList() : window->localList();
    clickRow(list, 1);

    const QString question = deleteAnswering(window.get(), QMessageBox::No);
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to delete this file on %1?").arg(QLatin1String(c.place)));
    EXPECT_TRUE(sentByWindow().isEmpty()) << "No cancels";

    // The row is still selected after No, so the same file can be deleted without another click.
    deleteAnswering(window.get(), QMessageBox::Yes);
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{kFileDelete});
    EXPECT_EQ(trackOf(sent.first()), (std::pair<int, QString>{c.key, QLatin1String(c.name)}));
    // Yes sends the request and leaves both rows in place until the server answers.
    EXPECT_EQ(list->rowCount(), 2) << "the row waits for the server";
}

INSTANTIATE_TEST_SUITE_P(Lists, DeleteFile,
                         ::testing::Values(DeleteCase{"Removable", "list1", 5, "Mobile U disk", "y.mp3"},
                                           DeleteCase{"Local", "list2", 6, "server", "ab.mp3"}),
                         [](const ::testing::TestParamInfo<DeleteCase> &info) {
                             return std::string(info.param.label);
                         });

// Rows are present but none was clicked, so currentList() is still null and the button ends
// without a question or a message.
TEST_F(MusicFiles, DeleteWithoutAChosenListAsksNothing)
{
    auto window = openWithFiles();
    click(window.get(), "delete"); // a question would stay open and fail the test
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(MusicFiles, TheServersDeletionRemovesThatFileOnly)
{
    auto window = openWithFiles();
    // "a.mp3" is contained in "ab.mp3" too: the exact name goes.
    serverSends(trackNews(MessageType::FileDelete, 6, QStringLiteral("ab.mp3")));
    EXPECT_EQ(rowsOf(window->localList()), QStringList{"a.mp3"});
    // The key picks the list: 5 takes x.mp3 out of the removable list and leaves the local one
    // alone.
    serverSends(trackNews(MessageType::FileDelete, 5, QStringLiteral("x.mp3")));
    EXPECT_EQ(rowsOf(window->removableList()), QStringList{"y.mp3"});
    // Unknown keys, empty names and names not listed change nothing.
    for (int key : {-1, 0, 4, 7})
        serverSends(trackNews(MessageType::FileDelete, key, QStringLiteral("y.mp3")));
    // An empty name must not match, although every string contains it.
    serverSends(trackNews(MessageType::FileDelete, 5, QString()));
    serverSends(trackNews(MessageType::FileDelete, 5, QStringLiteral("none.mp3")));
    EXPECT_EQ(rowsOf(window->removableList()), QStringList{"y.mp3"});
}

TEST_F(MusicFiles, ThePlayerBelowFollowsImportsAndDeletions)
{
    // The file manager is opened over the player; both show the files.
    holdList(CMusicFile::RemovableList, {QStringLiteral("x.mp3"), QStringLiteral("y.mp3")});
    holdList(CMusicFile::LocalList, {QStringLiteral("a.mp3")});
    connectToServer();
    auto player = openWindow<CMusicPlay>();
    auto files = std::make_unique<CMusicFile>(player.get(), client());
    files->show();
    serverSends(trackNews(MessageType::FileImport, 5, QStringLiteral("x.mp3")));
    serverSends(trackNews(MessageType::FileDelete, 5, QStringLiteral("y.mp3")));
    for (const auto &[shownBy, local, removable] :
         {std::tuple{"files", files->localList(), files->removableList()},
          std::tuple{"player", player->localList(), player->removableList()}}) {
        EXPECT_EQ(rowsOf(local), (QStringList{"a.mp3", "x.mp3"})) << shownBy;
        EXPECT_EQ(rowsOf(removable), QStringList{"x.mp3"}) << shownBy;
    }
}

} // namespace
