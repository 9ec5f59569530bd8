// The dispatch's own texts in every language of the program: the warning for
// a taken wireless code, translated through the program's translation
// sources as the program merges them (all language/*_<language>.ts).
#include "QtPrinters.h"
#include "SourceMessages.h"

#include "link/InboundDispatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace {

// Every finished translation of the sources of one language, by context and
// source text, like the compiled file the program loads.
class SourceTranslator : public QTranslator
{
public:
    explicit SourceTranslator(const QString &language)
    {
        for (const testcases::SourceMessage &m : testcases::sourceMessages(language)) {
            if (!m.translation.isEmpty() && m.isLive())
                m_table[{m.context, m.source}] = m.translation;
        }
    }

    int count() const { return static_cast<int>(m_table.size()); }

    // The disambiguation and the plural number are ignored. A null string for an unknown text
    // tells Qt that this translator has no entry, so the lookup goes on to other translators and
    // finally to the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const auto it = m_table.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return it == m_table.end() ? QString() : it->second;
    }
    // The base class would report itself empty, as nothing went through load(), and
    // installTranslator() returns false for an empty translator.
    bool isEmpty() const override { return m_table.empty(); }

private:
    std::map<std::pair<QString, QString>, QString> m_table;
};

struct TranslationCase
{
    const char *name;
    const char *language;
    int value;
    const char *expected; // UTF-8
};

void PrintTo(const TranslationCase &c, std::ostream *os)
{
    *os << c.name;
}

class DispatchTranslation : public ::testing::TestWithParam<TranslationCase>
{
};

TEST_P(DispatchTranslation, CodeTakenWarningIsInTheChosenLanguage)
{
    const TranslationCase &c = GetParam();
    SourceTranslator translator(QString::fromLatin1(c.language));
    ASSERT_GT(translator.count(), 0) << "no translation sources for " << c.language;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QString text = home::InboundDispatch::codeTakenText(c.value);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, DispatchTranslation,
    ::testing::Values(
        TranslationCase{"English", "english", 7003, "This wireless code is already used by remote button 4."},
        TranslationCase{"EnglishZone", "english", 5, "This wireless code is already used by zone 6."},
        TranslationCase{"Chinese", "zh", 5, "无线编码已被占用：无线报警遥控器 6！"},
        TranslationCase{"Russian", "russian", 7003, "Беспроводной код уже занят: 4-кнопочный пульт 4!"},
        TranslationCase{"Turkish", "tu", 1000, "Kablosuz kod zaten kullanılıyor: alarm kumandası 1001!"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
