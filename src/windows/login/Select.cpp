#include "Select.h"

#include "Fonts.h"
#include "ThemedControls.h"
#include "settings/AppSettings.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    return label;
}

} // namespace

CSelect::CSelect()
    : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Language set"));
    resize(320, 200);
    setFixedSize(320, 200);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
    }

    // The language's own login font, so the dialog reads in the script of the
    // language currently loaded.
    const QFont font = home::ui::Fonts::withFamily(home::ui::Fonts::family("loginfont", "Login"),
                                                   home::ui::Fonts::pointSize("buttonfontsize", "Login"));

    // Rows and buttons a finger tall, in the columns of the old layout.
    makeLabel(this, tr("select language:"), QRect(20, 20, 140, 40));
    m_language = new QComboBox(this);
    m_language->setGeometry(170, 20, 140, 40);
    // Each language by its own name, so that whoever cannot read the
    // language on show still finds their own.
    m_language->addItems({QStringLiteral("English"), QStringLiteral("中文"), QStringLiteral("Русский"),
                          QStringLiteral("Türkçe")});
    m_language->setFont(font);

    makeLabel(this, tr("select code:"), QRect(20, 76, 140, 40));
    m_codec = new QComboBox(this);
    m_codec->setGeometry(170, 76, 140, 40);
    m_codec->addItems({QStringLiteral("UTF8"), QStringLiteral("GBK")});

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setGeometry(20, 136, 140, 48);
    m_ok->setFont(font);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setGeometry(170, 136, 140, 48);
    m_cancel->setFont(font);
    home::ui::themeDialog(this);
    home::ui::themeComboBox(m_language);
    home::ui::themeComboBox(m_codec);
    connect(m_ok, &QPushButton::clicked, this, &CSelect::Onok);
    connect(m_cancel, &QPushButton::clicked, this, &CSelect::Oncancel);

    // A stored value outside the lists selects nothing.
    const home::AppSettings settings;
    m_language->setCurrentIndex(settings.language() < m_language->count() ? settings.language() : -1);
    m_codec->setCurrentIndex(settings.codec() < m_codec->count() ? settings.codec() : -1);
}

void CSelect::Onok()
{
    m_accepted = true;
    home::AppSettings settings;
    // Index -1 means nothing is selected. It is not written, so a stored value outside the list
    // survives OK unless the user picks an entry.
    if (m_language->currentIndex() >= 0)
        settings.setLanguage(m_language->currentIndex());
    if (m_codec->currentIndex() >= 0)
        settings.setCodec(m_codec->currentIndex());
    accept();
}

void CSelect::Oncancel()
{
    m_accepted = false;
    reject();
}
