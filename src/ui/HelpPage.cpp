#include "HelpPage.h"

#include "CodeButtons.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"

#include <QAbstractSlider>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QTextBrowser>
#include <QUrl>

namespace home::ui {

namespace {

// The title along the top, the page below it with its arrows on the right,
// and the bottom bar with Back where the windows have it.
const QRect kTitle(20, 8, 560, 30);
constexpr int kTitleBarBottom = 44;
const QRect kPage(12, 50, 728, 342);
const QRect kPageUp(752, 62, 36, 84);
const QRect kPageDown(752, 296, 36, 84);
const QRect kBottomBar(12, 400, 776, 70);
const QRect kBack(670, 412, 110, 44);
constexpr int kBarRadius = 10;
constexpr int kPageMargin = 12;

// The page in the colours of the kit's wells, with a scroll bar slim enough
// to leave the text its width and wide enough to be seen.
QString pageSheet()
{
    using namespace palette;
    return QStringLiteral("QTextBrowser{background-color:%1;color:%2;border:1px solid %3;border-radius:8px;}"
                          "QScrollBar:vertical{background:%1;width:12px;margin:2px;border:0;}"
                          "QScrollBar::handle:vertical{background:%4;border-radius:4px;min-height:32px;}"
                          "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;border:0;}"
                          "QScrollBar::add-page,QScrollBar::sub-page{background:none;}")
        .arg(sheetColour(kWell), sheetColour(kInk), sheetColour(kPanelBorder), sheetColour(kPlateBorder));
}

} // namespace

TextPage::TextPage(QWidget *opener, const QString &objectName)
    : MyWidget(opener, objectName)
{
    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(kTitle);
    makeBrowser();
    makeCommands();
}

HelpPage::HelpPage(QWidget *opener, const QString &file)
    : TextPage(opener, QLatin1String(ObjectName))
{
    setTexts(QT_TR_NOOP("Help"));
    load(file);
}

void TextPage::setTexts(const char *title)
{
    SetTexts({
        {.control = "title",
         .text = title,
         .colour = palette::kInk,
         .alignment = Qt::AlignLeft | Qt::AlignVCenter},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = palette::kCaption, .fitMargin = 8},
    });
}

void TextPage::makeBrowser()
{
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("page"));
    m_browser->setGeometry(kPage);
    m_browser->setStyleSheet(pageSheet());
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->document()->setDocumentMargin(kPageMargin);
    // A finger drags the page; links are the only thing a press picks.
    m_browser->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QScroller::grabGesture(m_browser->viewport(), QScroller::LeftMouseButtonGesture);
    // Only the page's own anchors lead anywhere: there is no browser behind it.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        if (!link.fragment().isEmpty())
            m_browser->scrollToAnchor(link.fragment());
    });
}

void TextPage::makeCommands()
{
    makeCommandButton(this, QStringLiteral("leftpage"), kPageUp, picture(QStringLiteral("armpageup.png")),
                      picture(QStringLiteral("armpageup_p.png")));
    makeCommandButton(this, QStringLiteral("rightpage"), kPageDown, picture(QStringLiteral("armpagedown.png")),
                      picture(QStringLiteral("armpagedown_p.png")));
    makeCommandButton(this, QStringLiteral("reback"), kBack, picture(QStringLiteral("btnback.png")),
                      picture(QStringLiteral("btnback_p.png")));
    CommandTable &table = commands();
    table.on("leftpage", [this] { turn(false); });
    table.on("rightpage", [this] { turn(true); });
    table.on("reback", [this] { close(); });
}

void HelpPage::load(const QString &file)
{
    const QFileInfo page(file);
    if (page.isFile() && page.isReadable()) {
        browser()->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
        return;
    }
    browser()->setHtml(QStringLiteral("<p style=\"font-size:16px;\">%1</p>")
                           .arg(tr("The help page %1 is missing.").arg(file.toHtmlEscaped())));
}

void TextPage::turn(bool down)
{
    m_browser->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                       : QAbstractSlider::SliderPageStepSub);
}

void TextPage::paintEvent(QPaintEvent *)
{
    // No skin: the page draws its own panels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette::kWell);
    painter.setPen(palette::kPanelBorder);
    painter.drawLine(0, kTitleBarBottom, width(), kTitleBarBottom);
    painter.setBrush(palette::kPanel);
    painter.drawRoundedRect(QRectF(kBottomBar).adjusted(0.5, 0.5, -0.5, -0.5), kBarRadius, kBarRadius);
}

void openHelpPage(const QString &programDirectory)
{
    const QString file = programDirectory + QStringLiteral("help.html");
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    // No viewer took the page: it is shown here, over the window the user sees.
    openModal<HelpPage>(MyWidget::topmostOpen(), file);
}

} // namespace home::ui
