#pragma once
// What a window does for each of its controls, registered once at
// construction instead of an if/else chain in the command handler:
//
//   commands().on("reback", [this] { close(); });
//   commands().on("start", [this](int value) { ... });
//   commands().onPaging(m_pager, [this] { return lastPage(); }, [this] { RefreshPage(); });
//
// Exact names are looked up first; then the matchers run in the order they
// were added (for families of names such as slot buttons), and the first one
// that takes the name handles it.
#include "Pager.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace home::ui {

class CommandTable
{
public:
    using Handler = std::function<void(int value)>;
    // Takes `name` (true) or leaves it to the next matcher (false).
    using Matcher = std::function<bool(const QString &name, int value)>;

    void on(const QString &name, Handler handler);
    void on(const char *name, Handler handler) { on(QLatin1String(name), std::move(handler)); }
    // For handlers that don't need the control's value.
    void on(const char *name, std::function<void()> handler);

    void onMatch(Matcher matcher) { m_matchers.push_back(std::move(matcher)); }

    // The page arrows of a list: `back` turns `pager` one page back, `forward`
    // one page on while the page is below `lastPage()`; `turned` runs after
    // every move (and only then).
    void onPaging(Pager &pager, std::function<int()> lastPage, std::function<void()> turned,
                  const char *back = "leftpage", const char *forward = "rightpage");

    // Runs the handler of `name`; false when no entry takes it.
    bool run(const QString &name, int value) const;

private:
    std::map<QString, Handler> m_exact;
    std::vector<Matcher> m_matchers;
};

} // namespace home::ui
