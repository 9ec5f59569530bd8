/*
 * Rebuilds a program window as an image from a skin text file and a picture folder, and tiles a
 * whole folder into one sheet. A skin is read line by line: parseLine turns a line into an Element
 * and previewSkin paints it at once, so later lines cover earlier ones and a background has to
 * precede what lies on it. Sample texts are loaded first, keyed by lower-case name to match the
 * lower-cased attributes. Unreadable files yield a plainer image rather than an error.
 */
#include "SkinPreview.h"

#include "Theme.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QTextStream>

namespace art {

namespace {

// One element line, split the way the program's loader splits it: lower
// case, values end at a space, angle bracket, slash or double quote.
struct Element {
    QString kind;
    QHash<QString, QString> attributes;
    // A missing key and text that is not an integer both give the fallback.
    int number(const QString &key, int fallback = 0) const
    {
        bool ok = false;
        const int v = attributes.value(key).toInt(&ok);
        return ok ? v : fallback;
    }
    // Width and height default to -1, which previewSkin sees as not positive and, for backgrounds,
    // buttons and check boxes, replaces with a picture's size or a fixed one.
    QRect rect() const
    {
        return QRect(number(QStringLiteral("x")), number(QStringLiteral("y")), number(QStringLiteral("width"), -1),
                     number(QStringLiteral("height"), -1));
    }
};

bool isDelimiter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('<') ||
           c == QLatin1Char('>') || c == QLatin1Char('/') || c == QLatin1Char('"');
}

// Walks from one equals sign to the next. In Button Name=Ok x=10 the first key reads "button
// name", which is split into the kind button and the attribute name with value ok; the second pair
// gives x the value 10. A line without an equals sign, or with no space in its first key, returns
// false. Because the whole line is lower-cased, picture files are looked up by lower-case names
// too.
bool parseLine(const QString &raw, Element &out)
{
    const QString line = raw.toLower();
    qsizetype p = 0;
    bool first = true;
    while (p < line.size()) {
        qsizetype s = p;
        while (s < line.size() && isDelimiter(line[s]))
            ++s;
        const qsizetype e = line.indexOf(QLatin1Char('='), s);
        if (e < 0)
            break;
        QString name = line.mid(s, e - s);
        qsizetype d = e + 1;
        while (d < line.size() && !isDelimiter(line[d]))
            ++d;
        const QString value = line.mid(e + 1, d - e - 1);
        if (first) {
            const qsizetype space = name.indexOf(QLatin1Char(' '));
            if (space < 0)
                return false;
            out.kind = name.left(space);
            name = name.mid(space + 1).trimmed();
            first = false;
        }
        out.attributes.insert(name, value);
        p = d + 1;
    }
    return !first;
}

void outline(QPainter &p, const QRect &r, const QString &caption, const QColor &colour)
{
    p.setPen(QPen(colour, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(theme::pictureFont(10, false));
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

} // namespace

struct SampleText {
    QString text;
    int points = 12;
    bool centred = false;
    QColor colour = Qt::white;
};

// Reads lines such as Title|Hello|18|center|#ffffff. Lines with fewer than two fields are skipped,
// missing later fields keep the defaults of SampleText, and a repeated name replaces the earlier
// entry. An empty path or unreadable file gives an empty table, so labels and lists fall back to
// outlines.
QHash<QString, SampleText> readSampleTexts(const QString &path)
{
    QHash<QString, SampleText> texts;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char('|'));
        if (f.size() < 2)
            continue;
        SampleText t;
        t.text = f[1];
        if (f.size() > 2)
            t.points = f[2].toInt();
        if (f.size() > 3)
            t.centred = f[3] == QLatin1String("center");
        if (f.size() > 4)
            t.colour = QColor(f[4]);
        texts.insert(f[0].toLower(), t);
    }
    return texts;
}

QImage previewSkin(const QString &skinPath, const QString &imageDir, bool pressed, const QString &textsPath)
{
    const QHash<QString, SampleText> texts = readSampleTexts(textsPath);
    // Returns false when no sample exists, which lets labels and lists draw an outline instead;
    // buttons ignore the result. A 12 point sample gets a 16 pixel font.
    auto drawSample = [&](QPainter &p, const QRect &r, const QString &name) {
        const auto it = texts.constFind(name);
        if (it == texts.constEnd())
            return false;
        // Program fonts are in points; at 96 dots per inch a point is 4/3 pixels.
        p.setFont(theme::pictureFont(it->points * 4.0 / 3.0));
        p.setPen(it->colour);
        p.drawText(r, (it->centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, it->text);
        return true;
    };
    QImage canvas(800, 480, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(0x20, 0x20, 0x20));
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);

    QFile file(skinPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return canvas;
    QTextStream in(&file);
    const QDir images(imageDir);
    while (!in.atEnd()) {
        Element el;
        if (!parseLine(in.readLine(), el))
            continue;
        QRect r = el.rect();
        if (el.kind == QLatin1String("background")) {
            const QImage pic(images.filePath(el.attributes.value(QStringLiteral("backimage"))));
            if (r.width() <= 0)
                r.setSize(pic.size());
            p.drawImage(r, pic);
        } else if (el.kind == QLatin1String("button")) {
            const QString normal = el.attributes.value(QStringLiteral("expimg1"));
            const QString down = el.attributes.value(QStringLiteral("expimg"));
            // expimg holds the pressed picture and expimg1 the normal one; a button without expimg
            // shows expimg1 in both modes.
            const QImage pic(images.filePath(pressed && !down.isEmpty() ? down : normal));
            // With no height given, the picture's size plus one pixel each way is used, so a 100
            // by 40 picture is stretched to 101 by 41.
            if (r.height() <= 0)
                r.setSize(pic.size() + QSize(1, 1));
            if (!pic.isNull())
                p.drawImage(r, pic);
            else
                outline(p, r, el.attributes.value(QStringLiteral("name")), QColor(255, 120, 120));
            drawSample(p, r, el.attributes.value(QStringLiteral("name")));
        } else if (el.kind == QLatin1String("checkbox")) {
            if (r.height() <= 0)
                r.setSize(QSize(30, 30));
            p.drawImage(r, QImage(images.filePath(pressed ? QStringLiteral("1.png") : QStringLiteral("0.png"))));
        } else if (el.kind == QLatin1String("edit")) {
            p.fillRect(r, QColor(255, 255, 255));
            p.setPen(QColor(120, 120, 120));
            p.drawText(r.adjusted(6, 0, 0, 0), Qt::AlignVCenter, el.attributes.value(QStringLiteral("name")));
        } else if (el.kind == QLatin1String("combobox") || el.kind == QLatin1String("listbox") ||
                   el.kind == QLatin1String("staticbox")) {
            if (drawSample(p, r, el.attributes.value(QStringLiteral("name"))))
                continue;
            QString caption = el.attributes.value(QStringLiteral("titletext"));
            if (caption.isEmpty())
                caption = el.attributes.value(QStringLiteral("name"));
            outline(p, r, caption, el.kind == QLatin1String("staticbox") ? QColor(200, 230, 255) : QColor(255, 220, 120));
        }
    }
    return canvas;
}

QImage contactSheet(const QString &imageDir, int columns)
{
    const QDir dir(imageDir);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    const int cell = 150;
    // Rounds up: 13 files in 6 columns give (13 + 5) / 6 = 3 rows. An empty folder gives 0, which
    // qMax lifts to 1 so that the sheet is not a null image. `columns` must be at least 1 for the
    // division.
    const int rows = (int(names.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, qMax(1, rows) * cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x2b, 0x2b, 0x2b));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    for (int i = 0; i < names.size(); ++i) {
        const QRect slot((i % columns) * cell, (i / columns) * cell, cell, cell);
        const QImage pic(dir.filePath(names[i]));
        const QRect area = slot.adjusted(6, 6, -6, -22);
        // Files that cannot be read as pictures keep their slot and show only the name.
        if (!pic.isNull()) {
            // Shrinks to the 138 by 122 area but does not enlarge: a 276 by 100 picture becomes
            // 138 by 50, while a 20 by 20 one is scaled to 122 and then cut back to its own size.
            const QSize fitted = pic.size().scaled(area.size(), Qt::KeepAspectRatio).boundedTo(pic.size());
            const QRect target(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2,
                               fitted.width(), fitted.height());
            p.drawImage(target, pic);
        }
        p.setPen(QColor(220, 220, 220));
        p.setFont(theme::pictureFont(10, false));
        p.drawText(slot.adjusted(2, cell - 20, -2, 0), Qt::AlignHCenter | Qt::AlignTop, names[i]);
    }
    return sheet;
}

} // namespace art
