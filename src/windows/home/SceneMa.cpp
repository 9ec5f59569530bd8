#include "SceneMa.h"

#include "Fonts.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "CodeButtons.h"
#include "home/SceneSet.h"
#include "link/Client.h"
#include "main/SnapImage.h"
#include "wire/Messages.h"

#include <QLabel>
#include <QMessageBox>

namespace {

// Slot buttons: two rows of four.
constexpr int kSlotWidth = 170;
constexpr int kSlotHeight = 135;
constexpr int kSlotLefts[] = {43, 223, 403, 583};
constexpr int kSlotTops[] = {54, 230};
constexpr int kSlotsPerRow = 4;

constexpr int kNormal = 0;
constexpr int kSelected = 1;

const QColor kLightGrey(200, 200, 200);

const char *const kAddButtonName = "addscene";

} // namespace

CSceneMa::CSceneMa(QWidget *parent)
    : MyWidget(parent, QString::fromLatin1(home::windowname::kScenes))
{
    LoadSkin(QStringLiteral("./skin/scenema.xml"));
    makeSlotButtons();
    setTexts();
    RefreshPage();
}

void CSceneMa::makeSlotButtons()
{
    const QFont font = home::ui::Fonts::button();
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QRect place(kSlotLefts[slot % kSlotsPerRow], kSlotTops[slot / kSlotsPerRow], kSlotWidth, kSlotHeight);
        MyPushButton *button = home::ui::makeCommandButton(this, QString::number(slot), place,
                                                           QStringLiteral("./image/before.png"),
                                                           QStringLiteral("./image/after.png"));
        button->SetMode(MyPushButton::ToggleMode);
        button->setFont(font);
        button->SetTextColor(Qt::white);
        m_slots.at(slot) = button;
    }
}

void CSceneMa::setTexts()
{
    struct Text
    {
        const char *control;
        QString text;
        QColor colour;
    };
    const Text texts[] = {{"set", tr("Settings"), kLightGrey},
                          {"delete", tr("Delete"), kLightGrey},
                          {"start", tr("Start"), Qt::black},
                          {"reback", tr("Back"), kLightGrey}};
    const QFont font = home::ui::Fonts::button();
    if (auto *title = findChild<QLabel *>(QStringLiteral("title"))) {
        title->setFont(font);
        title->setText(tr("Scenes"));
    }
    for (const Text &t : texts) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(t.control))) {
            button->setFont(home::ui::Fonts::fittingWidth(font, t.text, button->width() - 8));
            button->SetText(t.text);
            button->SetTextColor(t.colour);
        }
    }
}

int CSceneMa::nextSceneId()
{
    const home::Mirror::SceneTable &scenes = CClient::Instance()->mirror().scenes;
    int largest = -1;
    for (const auto &[id, record] : scenes)
        largest = std::max(largest, id);
    return largest + 1;
}

void CSceneMa::RefreshPage()
{
    const auto entries = m_pager.entriesOnPage(CClient::Instance()->mirror().scenes);
    const int shown = static_cast<int>(entries.size());
    for (int slot = 0; slot < SlotCount; ++slot) {
        MyPushButton *button = m_slots.at(slot);
        if (slot < shown) {
            showScene(button, slot, entries.at(slot).first, wire::readText(entries.at(slot).second->name));
        } else if (slot == shown) {
            showAddButton(button);
        } else {
            button->hide();
            button->tag = -1; // an empty slot stands for no scene
        }
    }
}

void CSceneMa::showScene(MyPushButton *button, int slot, int sceneId, const QString &name)
{
    button->show();
    const QString text = name.isEmpty() ? tr("Scene") + QString::number(m_pager.indexOf(slot) + 1) : name;
    // A long name takes a smaller size rather than losing its ends.
    button->setFont(home::ui::Fonts::fittingWidth(home::ui::Fonts::button(), text, button->width() - 12));
    button->SetText(text);
    button->SetImage(0, QStringLiteral("./image/before.png"));
    button->SetImage(1, QStringLiteral("./image/after.png"));
    button->SetMode(MyPushButton::ToggleMode);
    button->tag = sceneId;
    button->setObjectName(QString::number(slot));
}

void CSceneMa::showAddButton(MyPushButton *button)
{
    button->SetMode(MyPushButton::PushMode);
    button->SetImage(0, QStringLiteral("./image/roomadd.png"));
    button->SetImage(1, QStringLiteral("./image/roomadd2.png"));
    button->SetImageIndex(kNormal);
    button->SetText(QString());
    button->setObjectName(QLatin1String(kAddButtonName));
    // The add button stands for no scene: with its slot selected, start, edit
    // and delete ask for a choice instead of acting on a scene no longer shown.
    button->tag = -1;
    button->show();
}

void CSceneMa::selectSlot(int slot)
{
    if (m_selected != NoSelection && m_selected != slot)
        m_slots.at(m_selected)->SetImageIndex(kNormal);
    m_selected = slot;
    m_slots.at(slot)->SetImageIndex(kSelected);
}

int CSceneMa::selectedScene()
{
    const int sceneId = m_selected == NoSelection ? -1 : m_slots.at(m_selected)->tag;
    if (sceneId < 0)
        ShowMessage(tr("Please choose a scene before!"));
    return sceneId;
}

void CSceneMa::startScene(int sceneId)
{
    CClient::Instance()->Send(wire::makeNotice(wire::NoticeCode::StartScene, wire::startSceneValue(sceneId)));
    CSnapImage wait(this);
    wait.exec();
}

void CSceneMa::openEditor(int sceneId)
{
    home::ui::openModal<CSceneSet>(this, sceneId);
    // News that came while the editor lay on top went to the editor, not to
    // this window; the page catches up now.
    RefreshPage();
}

void CSceneMa::askToDelete(int sceneId)
{
    QMessageBox box(QMessageBox::Warning, tr("Note"), tr("are you sure to delete?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setStyleSheet(QStringLiteral("font:Arail 9pt"));
    if (box.exec() == QMessageBox::No)
        return;
    CClient::Instance()->Send(wire::makeSceneDelete(sceneId));
}

void CSceneMa::OnCommand(const QString &name, int value)
{
    Q_UNUSED(value);
    if (name == QLatin1String("reback")) {
        close();
    } else if (name == QLatin1String("start")) {
        if (const int id = selectedScene(); id >= 0)
            startScene(id);
    } else if (name == QLatin1String("set")) {
        if (const int id = selectedScene(); id >= 0)
            openEditor(id);
    } else if (name == QLatin1String(kAddButtonName)) {
        openEditor(nextSceneId());
    } else if (name == QLatin1String("delete")) {
        if (const int id = selectedScene(); id >= 0)
            askToDelete(id);
    } else if (name == QLatin1String("leftpage")) {
        if (m_pager.back())
            RefreshPage();
    } else if (name == QLatin1String("rightpage")) {
        // A page that holds only the add button can be reached.
        if (m_pager.forward(m_pager.lastPageFor(CClient::Instance()->mirror().scenes.count() + 1)))
            RefreshPage();
    } else {
        bool isSlot = false;
        const int slot = name.toInt(&isSlot);
        if (isSlot && slot >= 0 && slot < SlotCount && name == QString::number(slot))
            selectSlot(slot);
    }
}
