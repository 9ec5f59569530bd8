#pragma once
// One table of the mirror: an ordered map whose walk visits the keys in
// ascending order (integers numerically, strings by their UTF-16 code units,
// which is what QString's operator< compares). Windows read it by key, walk it
// in key order and count it; only the inbound dispatch and the link change it.
#include <map>

namespace home {

template<typename Key, typename Value>
class MirrorTable
{
public:
    using Map = std::map<Key, Value>;
    using const_iterator = typename Map::const_iterator;

    // After the call the table holds exactly `value` under `key`.
    void insertOrReplace(const Key &key, const Value &value) { m_entries.insert_or_assign(key, value); }
    // An absent key is no error.
    void remove(const Key &key) { m_entries.erase(key); }
    void clear() { m_entries.clear(); }

    // Looking up never creates an entry; an absent key yields nullptr.
    const Value *find(const Key &key) const
    {
        const auto it = m_entries.find(key);
        return it == m_entries.end() ? nullptr : &it->second;
    }
    // A copy of the entry, or a zeroed value when the key is absent (the
    // table is not changed).
    Value value(const Key &key) const
    {
        const Value *found = find(key);
        return found ? *found : Value{};
    }
    Value *findForUpdate(const Key &key)
    {
        const auto it = m_entries.find(key);
        return it == m_entries.end() ? nullptr : &it->second;
    }

    bool contains(const Key &key) const { return m_entries.count(key) != 0; }
    int count() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // Walk in ascending key order: for (const auto &[key, value] : table) ...
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // In-place walk for the operations that change a field of every record.
    template<typename Fn>
    void forEachForUpdate(Fn &&fn)
    {
        for (auto &[key, value] : m_entries)
            fn(key, value);
    }

private:
    Map m_entries;
};

} // namespace home
