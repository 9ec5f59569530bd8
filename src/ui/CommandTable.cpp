/*
 * Keeps handlers by control name and dispatches a command to an exact entry, or failing that to
 * the first matcher that accepts it.
 */
#include "CommandTable.h"

namespace home::ui {

void CommandTable::on(const QString &name, Handler handler)
{
    // Registering a name again replaces its earlier handler.
    m_exact[name] = std::move(handler);
}

void CommandTable::on(const char *name, std::function<void()> handler)
{
    on(QLatin1String(name), [handler = std::move(handler)](int) { handler(); });
}

void CommandTable::onPaging(Pager &pager, std::function<int()> lastPage, std::function<void()> turned,
                            const char *back, const char *forward)
{
    // The pager is captured by reference and must outlive these entries; turned is copied because
    // the second handler needs it too.
    on(back, [&pager, turned](int) {
        if (pager.back())
            turned();
    });
    on(forward, [&pager, lastPage = std::move(lastPage), turned](int) {
        // The last page is asked at each click, so a list that grew or shrank is respected.
        if (pager.forward(lastPage()))
            turned();
    });
}

bool CommandTable::run(const QString &name, int value) const
{
    if (const auto it = m_exact.find(name); it != m_exact.end()) {
        // A copy: the handler may change the table (a window that rebuilds
        // its page) while it runs.
        const Handler handler = it->second;
        handler(value);
        return true;
    }
    for (const Matcher &matcher : m_matchers) {
        if (matcher(name, value))
            return true;
    }
    return false;
}

} // namespace home::ui
