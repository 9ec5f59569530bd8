/*
 * Builds the MQTT topics from two prefixes and turns free text into parts that fit a topic. The
 * constructor derives the node id once and config() puts it into each discovery topic. The
 * builders join their parts unchecked, so prefixes must pass isValidPrefix() first and foreign
 * keys go through escapedKey().
 */
#include "bridge/TopicLayout.h"

#include <QStringList>

namespace home::bridge {

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

TopicLayout::TopicLayout(const QString &base, const QString &discoveryPrefix)
    : m_base(base.toUtf8())
    , m_discovery(discoveryPrefix.toUtf8())
{
    // Works on UTF-8 bytes: "my/home" becomes "my_home", and a two-byte letter becomes two
    // underscores.
    for (const char c : std::as_const(m_base))
        m_nodeId += isAsciiAlnum(c) || c == '-' ? c : '_';
}

QByteArray TopicLayout::entity(const char *kind, const QByteArray &id, const char *leaf) const
{
    return m_base + '/' + kind + '/' + id + '/' + leaf;
}

QByteArray TopicLayout::entity(const char *kind, int id, const char *leaf) const
{
    return entity(kind, QByteArray::number(id), leaf);
}

QByteArray TopicLayout::config(const char *component, const QByteArray &objectId) const
{
    return m_discovery + '/' + component + '/' + m_nodeId + '/' + objectId + "/config";
}

bool TopicLayout::isValidPrefix(const QString &text)
{
    if (text.isEmpty() || text.size() > 100 || text.startsWith(QLatin1Char('$')))
        return false;
    // split() keeps empty parts, so a leading, trailing or doubled "/" is refused here.
    for (const QString &level : text.split(QLatin1Char('/')))
        if (level.isEmpty())
            return false;
    for (const QChar c : text)
        if (c == QLatin1Char('+') || c == QLatin1Char('#') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

QByteArray TopicLayout::escapedKey(const QString &key)
{
    static const char digits[] = "0123456789abcdef";
    QByteArray escaped;
    for (const char c : key.toUtf8()) {
        if (isAsciiAlnum(c)) {
            escaped += c;
        } else {
            // "a.b" becomes "a_2eb", and "_" itself becomes "_5f", which keeps the escapes
            // unambiguous. The unsigned cast matters: a negative char would index outside the
            // digits.
            const auto byte = static_cast<unsigned char>(c);
            escaped += '_';
            escaped += digits[byte >> 4];
            escaped += digits[byte & 0xf];
        }
    }
    return escaped;
}

} // namespace home::bridge
