/*
 * Shows the files of two storages side by side and turns the buttons into import and delete
 * commands for the server. Sending a command leaves the tables alone; rows change when the house
 * emits fileImported or fileDeleted. fillList takes names from the link's mirror, or requests the
 * list if the mirror has none. OnCellClicked records which table was clicked last, and askToDelete
 * derives the storage from that.
 */
#include "music/MusicFile.h"

#include "MessageBoxes.h"
#include "Palette.h"
#include "link/Client.h"
#include "music/MusicTables.h"
#include "commands/Music.h"

#include <QTableWidget>

namespace {

using home::ui::FontRole;

} // namespace

CMusicFile::CMusicFile(QWidget *parent, CClient &link)
    : MyWidget(parent, QString::fromLatin1(ObjectName))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/musicfile.xml"));
    setTexts();
    // Both tables have to exist before the slots are connected and the lists filled, because
    // listOf hands out these two pointers.
    m_removable = home::music::nameList(this, "list1", QRect(25, 92, 290, 290));
    m_local = home::music::nameList(this, "list2", QRect(485, 92, 290, 290));
    registerCommands();
    home::House &house = link.house();
    // fileImported carries just a name, so the lambda supplies the list number: an import ends in
    // the local storage.
    connect(&house, &home::House::fileImported, this, [this](const QString &name) { AddFileRow(LocalList, name); });
    connect(&house, &home::House::fileDeleted, this, &CMusicFile::RemoveFileRow);
    fillList(RemovableList);
    fillList(LocalList);
}

void CMusicFile::setTexts()
{
    const auto heading = [](const char *control, const char *text) {
        return home::ui::TextEntry{
            .control = control, .text = text, .alignment = Qt::AlignCenter, .fitMargin = 4};
    };
    const auto command = [](const char *control, const char *text, const QColor &colour) {
        return home::ui::TextEntry{.control = control, .text = text, .colour = colour, .fitMargin = 8};
    };
    SetTexts({
        {.control = "title", .text = QT_TR_NOOP("Music files")},
        heading("label1", QT_TR_NOOP("Removable Storage")),
        heading("label2", QT_TR_NOOP("Operation Select")),
        heading("label3", QT_TR_NOOP("Local Storage")),
        command("import", QT_TR_NOOP("Import"), home::ui::palette::kOnBright),
        command("delete", QT_TR_NOOP("Delete"), home::ui::palette::kCaption),
        command("reback", QT_TR_NOOP("Back"), home::ui::palette::kLightCaption),
    });
}

void CMusicFile::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { close(); });
    table.on("import", [this] {
        const int row = home::music::selectedRow(m_removable);
        if (row < 0)
            return;
        home::MusicCommands(m_link).importFile(home::music::rowText(m_removable, row));
    });
    table.on("delete", [this] { askToDelete(); });
}

void CMusicFile::fillList(int list)
{
    if (const QStringList *names = m_link.mirror().musicLists.find(list)) {
        const QStringList held = *names;
        for (const QString &name : held)
            AddFileRow(list, name);
    } else {
        m_link.RequestMusic(list);
    }
}

QTableWidget *CMusicFile::listOf(int list) const
{
    if (list == RemovableList)
        return m_removable;
    if (list == LocalList)
        return m_local;
    return nullptr;
}

void CMusicFile::OnCellClicked(const QString &name, int row, int)
{
    // Another table name, or a row outside the table, leaves the earlier choice standing.
    QTableWidget *clicked = name == QLatin1String("list1")   ? m_removable
                            : name == QLatin1String("list2") ? m_local
                                                             : nullptr;
    if (!clicked || row < 0 || row >= clicked->rowCount())
        return;
    m_current = clicked;
    clicked->selectRow(row);
}

QString CMusicFile::deleteQuestion(int list) const
{
    QString question = tr("Are you sure you want to delete this file on position?");
    // The storage is put in by replacing the translated word "position". A translation of the
    // question therefore has to contain its own translation of that word, or the question names no
    // place.
    return question.replace(tr("position"),
                            list == RemovableList ? tr("Mobile U disk") : QStringLiteral("server"));
}

void CMusicFile::askToDelete()
{
    if (!m_current)
        return;
    const int row = home::music::selectedRow(m_current);
    if (row < 0)
        return;
    const int list = m_current == m_removable ? RemovableList : LocalList;
    // The name is read before the question opens. Rows may move while it is open, and a row number
    // kept until the answer could then point to another file.
    const QString name = home::music::rowText(m_current, row);
    if (home::ui::confirm(this, deleteQuestion(list)))
        home::MusicCommands(m_link).deleteFile(list, name);
}

void CMusicFile::AddFileRow(int list, const QString &name)
{
    if (QTableWidget *table = listOf(list))
        home::music::appendRow(table, name);
}

void CMusicFile::RemoveFileRow(int list, const QString &name)
{
    QTableWidget *table = listOf(list);
    // An empty name has to stop here: every string contains the empty string, so the second search
    // below would remove the first row.
    if (!table || name.isEmpty())
        return;
    // The row of that very name first; else the first row that holds it.
    int found = -1;
    // With the rows "my song.mp3" and "song.mp3", the name "song.mp3" finds row 1 here. The looser
    // search alone would have stopped at row 0. Both loops end as soon as found is set, so a hit
    // here skips the second one.
    for (int row = 0; row < table->rowCount() && found < 0; ++row) {
        if (home::music::rowText(table, row) == name)
            found = row;
    }
    for (int row = 0; row < table->rowCount() && found < 0; ++row) {
        if (home::music::rowText(table, row).contains(name))
            found = row;
    }
    if (found >= 0)
        table->removeRow(found);
}
