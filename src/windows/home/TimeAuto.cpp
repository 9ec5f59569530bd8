/*
 * Offers one button per kind of timer and opens the same editor class for each, told apart by a
 * category number. That number is the button's index in kCategoryButtons, so the array's order is
 * part of the contract with the editor. The link is handed through without being used here.
 */
#include "TimeAuto.h"

#include "ModalWindow.h"
#include "Palette.h"
#include "home/AutoSet.h"

#include <iterator>

namespace {

// The editor's buttons in category order (lights, curtains, appliances,
// defence zones, scenes).
constexpr const char *kCategoryButtons[] = {"light", "curtain", "ele", "alarm", "scene"};

} // namespace

CTimeAuto::CTimeAuto(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("timema"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/timeauto.xml"));
    setTexts();
    registerCommands();
}

void CTimeAuto::setTexts()
{
    constexpr int margin = 12;
    const QColor tile = home::ui::palette::kOnDark;
    SetTexts({
        {.control = "light", .text = QT_TR_NOOP("Lighting Timing"), .colour = tile, .fitMargin = margin},
        {.control = "curtain", .text = QT_TR_NOOP("Curtain Timing"), .colour = tile, .fitMargin = margin},
        {.control = "ele", .text = QT_TR_NOOP("Appliances Timing"), .colour = tile, .fitMargin = margin},
        {.control = "alarm", .text = QT_TR_NOOP("Defence Zone Timing"), .colour = tile, .fitMargin = margin},
        {.control = "scene", .text = QT_TR_NOOP("Scene Timing"), .colour = tile, .fitMargin = margin},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = home::ui::palette::kCaption, .fitMargin = 8},
    });
}

void CTimeAuto::registerCommands()
{
    home::ui::CommandTable &table = commands();
    for (int category = 0; category < static_cast<int>(std::size(kCategoryButtons)); ++category) {
        // The category is captured by value, so "light" opens the editor with 0 and "scene" with
        // 4. The editor is made at the press and runs modally over this menu.
        table.on(kCategoryButtons[category],
                 [this, category] { home::ui::openModal<CAutoSet>(this, m_link, category); });
    }
    // Ends the menu itself; an editor opened from it has its own way back.
    table.on("reback", [this] { close(); });
}
