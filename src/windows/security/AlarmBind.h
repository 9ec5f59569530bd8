#pragma once
// CAlarmBind, the linkage editor of a defence zone: which lights, curtains
// and appliances the server switches on or off when the zone alarms, twelve
// rows to a page, each with an on box and an off box. It edits the zone
// configuration's working copy in place and sends nothing: the linkage
// travels with the zone when the zone configuration saves it. Its result
// tells the zone configuration whether anything was changed.
#include "MyWidget.h"
#include "StateRowEditor.h"
#include "mirror/HouseRecords.h"

#include <memory>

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
    CAlarmBind(QWidget *parent, CClient &link, home::Zone &zone);
    ~CAlarmBind() override;

    bool isChanged() const { return m_rows->isChanged(); }
    int category() const { return m_rows->category(); }
    int page() const { return m_rows->page(); }
    home::ui::StateRowGrid &rows() { return m_rows->grid(); }

private:
    void setTexts();
    void registerCommands();
    void makeRows();
    // The name of the row of `number` in `category`: its kind and number + 1.
    static QString rowName(int category, int number);
    home::ui::StateRowGrid::Row rowFor(int category, int number) const;

    CClient &m_link;
    home::Zone &m_zone;
    std::unique_ptr<home::ui::StateRowEditor> m_rows;
};
