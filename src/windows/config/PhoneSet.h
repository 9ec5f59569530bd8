#pragma once
// CPhoneSet, the alarm phone numbers of the home server's GSM unit: four
// groups of numbers (duress alarm, SMS call, SMS control, password get), a
// security question with its answer, and the country calling code put in
// front of every number entered. The numbers live on the server: the window
// asks for them when it opens, shows them when the server's PhoneSettings
// arrives (ShowPhoneSettings, whether or not the window is on top) and sends
// the whole set back when the user leaves with Back, but only once the
// server's set has arrived, so that an empty window never overwrites the
// server's numbers; the server answers with the set it stored, and the
// window the user sees then (the settings menu) says they were saved. The
// chosen country is kept in ./set.txt. A test text message can be sent to
// the typed number.
#include "MyWidget.h"
#include "mirror/HouseRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class CClient;
class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class MyPushButton;

class CPhoneSet : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int GroupCount = 4;
    static constexpr int LabelsPerGroup = 5;

    // Made with the settings menu as parent and run modally; `link` is the
    // server link it loads the numbers from and sends them back through.
    CPhoneSet(QWidget *parent, CClient &link);

    // How many numbers group `group` (1 to 4) holds at most.
    static int groupLimit(int group);

    // Shows the numbers of `group` (1 to 4) on its labels, in order.
    void ShowGroup(int group);

    bool settingsLoaded() const { return m_settingsLoaded; }
    int currentGroup() const { return m_currentGroup; }
    // The numbers of `group` (1 to 4).
    const QStringList &groupNumbers(int group) const;
    // Label `position` (1 to 5) of `group`, nullptr when the skin has none.
    QLabel *groupLabel(int group, int position) const;
    QLabel *selectedLabel() const { return m_selectedLabel; }
    QLineEdit *numberEdit() const { return m_number; }
    QLineEdit *questionEdit() const { return m_question; }
    QLineEdit *answerEdit() const { return m_answer; }
    QComboBox *countryBox() const { return m_country; }

public slots:
    // Shows the server's set: the numbers of each group packed from its
    // first label on, the question and the answer.
    void ShowPhoneSettings(const home::AlarmPhones &phones);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // After the window's texts are set again in a new language, the numbers
    // get their fitted sizes back.
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void registerCommands();
    void collectGroupLabels();
    void fillCountryBox();
    void restoreCountry();
    void chooseGroup(int group);
    void selectLabel(QLabel *label, int group);
    // The calling code for a new entry: the chosen country's code, or the
    // text typed into the country box. Empty (after telling the user) when
    // the box is empty.
    std::optional<QString> countryCode();
    void addEntry();
    void deleteSelected();
    void sendTestMessage();
    void saveAndClose();
    // Says on the notice line that the numbers were saved, once the server
    // answers with its set.
    void confirmWhenAnswered();

    CClient &m_link;
    bool m_settingsLoaded = false;
    std::array<QStringList, GroupCount> m_groups;
    int m_currentGroup = 1;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_question = nullptr;
    QLineEdit *m_answer = nullptr;
    QLabel *m_selectedLabel = nullptr;
    QComboBox *m_country = nullptr;
    std::array<std::vector<QLabel *>, GroupCount> m_groupLabels;
};
