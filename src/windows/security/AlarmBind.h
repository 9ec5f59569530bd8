#pragma once
// CAlarmBind, the linkage editor of a defence zone: which lights, curtains
// and appliances the server switches on or off when the zone alarms, twelve
// rows to a page, each with an on box and an off box. It edits the zone
// configuration's working copy in place and sends nothing: the linkage
// travels with the zone when the zone configuration saves it. Its result
// tells the zone configuration whether anything was changed.
#include "MyWidget.h"
#include "Pager.h"
#include "StateRowGrid.h"
#include "wire/Records.h"

#include <memory>
#include <span>

class CClient;

class CAlarmBind : public MyWidget
{
    Q_OBJECT
public:
    enum Category { Lights = 0, Curtains = 1, Appliances = 2 };
    static constexpr int CategoryCount = 3;
    // "rightpage" stops here: device numbers 0..119.
    static constexpr int LastPage = 9;
    // What the editor's modal run returns.
    enum Result { Unchanged = QDialog::Rejected, Changed = QDialog::Accepted };

    // `zone` is the working copy the editor changes; it must outlive the
    // editor. `link` gives the device and room tables the rows are named from.
    CAlarmBind(QWidget *parent, CClient &link, wire::ZoneRecord &zone);
    ~CAlarmBind() override;

    bool isChanged() const { return m_changed; }
    int category() const { return m_category; }
    int page() const { return m_pager.page(); }
    home::ui::StateRowGrid &rows() { return *m_rows; }

private:
    void setTexts();
    void registerCommands();
    void makeRows();
    void drawPage();
    // The name of the row of `number` in `category`: its kind and number + 1.
    static QString rowName(int category, int number);
    home::ui::StateRowGrid::Row rowFor(int number) const;
    // The linkage string of a category, its last byte included.
    std::span<char> states(int category) const;
    void selectCategory(int category);
    void markCategory();
    void storeClick(const home::ui::StateRowGrid::Change &change);

    CClient &m_link;
    wire::ZoneRecord &m_zone;
    bool m_changed = false;
    int m_category = Lights;
    home::ui::Pager m_pager{home::ui::StateRowGrid::kRows};
    std::unique_ptr<home::ui::StateRowGrid> m_rows;
};
