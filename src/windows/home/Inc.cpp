/*
 * Works one light at a time from a small panel: the owner names the light through SetDevice, and
 * from then on the "add" and "sub" commands and the slider send to that key through HomeControl.
 * The constructor leaves the panel hidden and without a key, so each send first asks hasLight.
 */
#include "Inc.h"

#include "Controls.h"
#include "Fonts.h"
#include "MySpliter.h"
#include "Palette.h"
#include "commands/HomeControl.h"
#include "link/Client.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// The popup's labels are drawn in this face whatever the language.
constexpr int kLabelPointSize = 15;

void styleLabel(QLabel *label)
{
    label->setFont(home::ui::Fonts::withFamily(QStringLiteral("宋体"), kLabelPointSize));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, home::ui::palette::kOnDark);
    label->setPalette(palette);
}

} // namespace

CInclight::CInclight(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("inc"))
    , m_link(&link)
{
    LoadSkin(QStringLiteral("skin/lightsub.xml"));
    setGeometry(0, 0, PanelWidth, PanelHeight);
    // A panel inside the room window, above its controls.
    setWindowFlags(Qt::Widget | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    if (parent) {
        // Centred in the parent, then shifted 150 pixels right: in a parent of 1024 x 768 the
        // panel stands at (1023 - 354) / 2 + 150 = 484 and (767 - 199) / 2 = 284.
        move((parent->width() - 1 - (PanelWidth - 1)) / 2 + 150,
             (parent->height() - 1 - (PanelHeight - 1)) / 2);
    }
    hide();

    // The label only marks the place. The slider takes over its geometry, so this has to follow
    // LoadSkin.
    if (auto *place = findChild<QLabel *>(QStringLiteral("lable1"))) {
        m_slider = new MySpliter(this);
        m_slider->setGeometry(place->geometry());
        connect(m_slider, &MySpliter::posChanged, this, &CInclight::spliterChange);
    }
    m_name = home::ui::controlOrStandIn<QLabel>(this, "name");
    m_level = home::ui::controlOrStandIn<QLabel>(this, "curpos");
    styleLabel(m_name);
    styleLabel(m_level);

    commands().on("add", [this] {
        if (hasLight())
            home::HomeControl(*m_link).brighten(m_key);
    });
    commands().on("sub", [this] {
        if (hasLight())
            home::HomeControl(*m_link).darken(m_key);
    });
}

void CInclight::SetDevice(int key, const QString &name)
{
    m_key = key;
    m_name->setText(name);
}

void CInclight::spliterChange(int iPos)
{
    // Position 0 counts as level 1 for the command and the label alike: letting go at 0 sends 1
    // and shows "1%".
    const int level = iPos == 0 ? 1 : iPos;
    if (hasLight())
        home::HomeControl(*m_link).dim(m_key, level);
    m_level->setText(QStringLiteral("%1%2%").arg(QString(), QString::number(level)));
}

void CInclight::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

bool CInclight::hasLight() const
{
    // Nothing to dim before the room window has named a light.
    return m_link && m_key >= 0;
}
