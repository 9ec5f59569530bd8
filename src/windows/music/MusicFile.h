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

class CClient;
class QTableWidget;

class CMusicFile : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int RemovableList = 5;
    static constexpr int LocalList = 6;
    static constexpr char ObjectName[] = "musicfile";

    CMusicFile(QWidget *parent, CClient &link);

public slots:
    // The house's news of imported and deleted files.
    void AddFileRow(int list, const QString &name);
    void RemoveFileRow(int list, const QString &name);

public:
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
