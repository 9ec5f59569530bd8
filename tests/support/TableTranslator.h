#pragma once
// A translator with a fixed table, (context, source) -> translation, for
// tests of texts that follow the language.
#include <QString>
#include <QTranslator>

#include <map>
#include <string>
#include <utility>

namespace testcases {

class TableTranslator : public QTranslator
{
public:
    void add(const char *context, const char *source, const QString &translation)
    {
        m_table[{context, source}] = translation;
    }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const auto it = m_table.find({context, source});
        return it == m_table.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<std::string, std::string>, QString> m_table;
};

} // namespace testcases
