#pragma once
// CMusicFile, the music file manager: object name "musicfile", skin
// "./skin/musicfile.xml", opened modally from the player.
//
// It lists the files of the server's removable storage and of its local
// storage. "import" copies the selected removable file into the local storage,
// "delete" removes the selected file of the list last clicked, after a
// confirmation that names where the file is. The lists change only when the
// server answers (AddFileRow, RemoveFileRow).
#include "MyWidget.h"
#include "link/WindowOperations.h"

class CClient;
class QTableWidget;

class CMusicFile : public MyWidget, public home::MusicFilesView
{
    Q_OBJECT
public:
    static constexpr int RemovableList = 5;
    static constexpr int LocalList = 6;

    CMusicFile(QWidget *parent, CClient &link);

    // What the dispatch asks of the file manager.
    void AddFileRow(int list, const QString &name) override;
    void RemoveFileRow(int list, const QString &name) override;

    void OnCellClicked(const QString &name, int row, int col) override;

    // The question asked before deleting from `list` (removable or local).
    QString deleteQuestion(int list) const;

    QTableWidget *removableList() const { return m_removable; }
    QTableWidget *localList() const { return m_local; }
    // The list last clicked, or nullptr.
    QTableWidget *currentList() const { return m_current; }

private:
    void setTexts();
    void registerCommands();
    void fillList(int list);
    QTableWidget *listOf(int list) const;
    void askToDelete();

    QTableWidget *m_removable = nullptr;
    QTableWidget *m_local = nullptr;
    QTableWidget *m_current = nullptr;
    CClient &m_link;
};
