// The sounds, the country list and the help page in the program folder are
// usable by the program: real audio of the expected shape, a country list
// whose every line becomes an entry, a help page that opens in a browser.
#include "DataReferences.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace art_test;

namespace {

QByteArray programFile(const QString &name)
{
    QFile file(programDir().filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

TEST(ClickSound, IsAShortPcmWave)
{
    const QByteArray wav = programFile(QStringLiteral("click_01.wav"));
    ASSERT_GE(wav.size(), 44) << "click_01.wav missing or truncated";
    ASSERT_EQ(wav.left(4), QByteArray("RIFF"));
    ASSERT_EQ(wav.mid(8, 4), QByteArray("WAVE"));
    EXPECT_EQ(le32(wav, 4), quint32(wav.size() - 8)) << "RIFF size does not match the file";

    // Walk the chunks: a PCM "fmt " chunk, then "data".
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataBytes = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = le32(wav, at + 4);
        ASSERT_LE(at + 8 + qsizetype(size), wav.size()) << "chunk " << id.constData() << " runs past the end";
        if (id == "fmt ") {
            format = le16(wav, at + 8);
            channels = le16(wav, at + 10);
            rate = le32(wav, at + 12);
            bits = le16(wav, at + 22);
        } else if (id == "data") {
            dataBytes = size;
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(format, 1) << "plain PCM plays everywhere";
    EXPECT_EQ(bits, 16);
    ASSERT_GE(channels, 1);
    ASSERT_GE(rate, 8000u);
    ASSERT_GT(dataBytes, 0u);
    const double seconds = double(dataBytes) / (rate * channels * (bits / 8));
    EXPECT_LT(seconds, 0.2) << "a click must not outlast the touch";
}

TEST(AlarmSound, IsAnMpegLayer3StreamOfSomeSeconds)
{
    const QByteArray mp3 = programFile(QStringLiteral("sound/alarm1.mp3"));
    ASSERT_GE(mp3.size(), 4) << "sound/alarm1.mp3 missing";
    qsizetype at = 0;
    if (mp3.startsWith("ID3") && mp3.size() >= 10) // skip a tag: 4 x 7-bit size bytes
        at = 10 + ((mp3[6] & 0x7f) << 21 | (mp3[7] & 0x7f) << 14 | (mp3[8] & 0x7f) << 7 | (mp3[9] & 0x7f));
    ASSERT_LT(at + 4, mp3.size());
    const auto b1 = quint8(mp3[at]), b2 = quint8(mp3[at + 1]);
    EXPECT_EQ(b1, 0xff) << "no frame sync at the start of the stream";
    EXPECT_EQ(b2 & 0xe0, 0xe0) << "no frame sync at the start of the stream";
    EXPECT_EQ((b2 >> 1) & 0x3, 0x1) << "not layer III";
    // 128 kbit/s for at least two seconds: a siren that can be noticed.
    EXPECT_GT(mp3.size(), 2 * 128000 / 8);
}

// The country box reads each line, splits it at commas dropping empty fields,
// and makes an entry of lines with at least four fields: the name (field 0)
// and the calling code (field 3).
TEST(CountryList, EveryLineBecomesAnEntryWithACallingCode)
{
    const QByteArray text = programFile(QStringLiteral("country.csv"));
    ASSERT_FALSE(text.isEmpty()) << "country.csv missing";
    static const QRegularExpression callingCode(QStringLiteral("^[1-9][0-9]{0,3}$"));
    QSet<QString> names;
    int line = 0;
    bool hasDefault = false;
    for (const QByteArray &raw : text.split('\n')) {
        ++line;
        const QString l = QString::fromLatin1(raw).trimmed();
        if (l.isEmpty())
            continue;
        for (const QChar c : l)
            EXPECT_LT(c.unicode(), 128) << "line " << line << ": read in the local encoding, keep it ASCII";
        const QStringList fields = l.split(QLatin1Char(','), Qt::SkipEmptyParts);
        ASSERT_EQ(fields.size(), 4) << "line " << line << ": " << qPrintable(l);
        EXPECT_TRUE(callingCode.match(fields[3]).hasMatch()) << "line " << line << ": code " << qPrintable(fields[3]);
        EXPECT_FALSE(names.contains(fields[0])) << "line " << line << ": " << qPrintable(fields[0]) << " twice";
        names.insert(fields[0]);
        hasDefault = hasDefault || fields[3] == QLatin1String("86");
    }
    EXPECT_GT(names.size(), 100);
    EXPECT_TRUE(hasDefault) << "the window's default code 86 should be in the list";
}

TEST(HelpPage, IsACompleteHtmlPage)
{
    const QString html = QString::fromUtf8(programFile(QStringLiteral("help.html")));
    ASSERT_FALSE(html.isEmpty()) << "help.html missing";
    EXPECT_TRUE(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QLatin1String("<title>")));
    EXPECT_TRUE(html.trimmed().endsWith(QLatin1String("</html>")));
}

} // namespace
