#pragma once
// Paging of a window's list: the current page of a fixed number of slots, the
// "leftpage"/"rightpage" moves with their bounds, and the entries of a mirror
// table that fall on the page shown.
#include <type_traits>
#include <utility>
#include <vector>

namespace home::ui {

class Pager
{
public:
    explicit Pager(int slotsPerPage)
        : m_slots(slotsPerPage > 0 ? slotsPerPage : 1)
    {
    }

    int page() const { return m_page; }
    int slotsPerPage() const { return m_slots; }
    // Position in the whole list of the first slot, and of slot `slot`.
    int first() const { return m_page * m_slots; }
    int indexOf(int slot) const { return first() + slot; }

    // "leftpage": one page back unless on the first page. True when it moved.
    bool back()
    {
        if (m_page <= 0)
            return false;
        --m_page;
        return true;
    }
    // "rightpage": one page on while the page is below `lastPage`. True when
    // it moved.
    bool forward(int lastPage)
    {
        if (m_page >= lastPage)
            return false;
        ++m_page;
        return true;
    }
    // One page on without a bound: a list that arrives from the server page
    // by page, for as long as it sends more.
    void next() { ++m_page; }
    void reset() { m_page = 0; }
    // Shows page `page` (a negative page counts as the first).
    void turnTo(int page) { m_page = page > 0 ? page : 0; }

    // The last page that holds any of `itemCount` items (0 for none). A list
    // that ends with an add slot passes its item count plus one.
    int lastPageFor(int itemCount) const { return itemCount <= 0 ? 0 : (itemCount - 1) / m_slots; }
    // The pages that hold any of `itemCount` items (none for none): the page
    // marks a list shows.
    int pagesFor(int itemCount) const { return itemCount <= 0 ? 0 : lastPageFor(itemCount) + 1; }

    // The entries of an ordered table (a MirrorTable walks in ascending key
    // order) on the page shown: the table's entries skipping first(), at most
    // slotsPerPage() of them, as (key, value pointer) pairs.
    template<class Table>
    auto entriesOnPage(const Table &table) const
    {
        using Key = std::remove_cvref_t<decltype(table.begin()->first)>;
        using Value = std::remove_cvref_t<decltype(table.begin()->second)>;
        std::vector<std::pair<Key, const Value *>> entries;
        int skip = first();
        for (const auto &[key, value] : table) {
            if (skip > 0) {
                --skip;
                continue;
            }
            if (static_cast<int>(entries.size()) == m_slots)
                break;
            entries.emplace_back(key, &value);
        }
        return entries;
    }

private:
    int m_slots;
    int m_page = 0;
};

} // namespace home::ui
