#include "wire/Records.h"

#include "text/WireCodec.h"

#include <algorithm>
#include <cstring>

namespace wire {

std::string_view textBytes(const char *field, std::size_t size)
{
    // An empty view may come without storage (a null pointer), which the C
    // string functions must not be given.
    if (size == 0)
        return {field, 0};
    const void *zero = std::memchr(field, '\0', size);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char *>(zero) - field)
                                    : size;
    return {field, length};
}

QString readText(const char *field, std::size_t size)
{
    const std::string_view bytes = textBytes(field, size);
    return home::WireCodec::decode(bytes.data(), static_cast<int>(bytes.size()));
}

bool writeTextBytes(char *field, std::size_t size, std::string_view bytes)
{
    if (size == 0)
        return bytes.empty();
    // An embedded zero ends the text: the receiver would stop there anyway.
    const std::string_view text = textBytes(bytes.data(), bytes.size());
    const std::size_t count = std::min(text.size(), size - 1);
    if (count > 0)
        std::memcpy(field, text.data(), count);
    std::memset(field + count, 0, size - count);
    return count == bytes.size();
}

bool writeText(char *field, std::size_t size, const QString &text)
{
    if (size == 0)
        return text.isEmpty();
    const int capacity = static_cast<int>(size - 1);
    QByteArray bytes = home::WireCodec::encode(text);
    bool whole = bytes.size() <= capacity;
    if (!whole)
        bytes = home::WireCodec::encodeFitting(text, capacity);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return writeTextBytes(field, size, view) && whole;
}

} // namespace wire
