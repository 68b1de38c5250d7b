// The map of the language: text keys to values. A program sees its keys in
// sorted order whenever it walks or prints a map, but most of its work is
// looking keys up and adding them; so the entries live in a hash table, and
// the sorted order is a list of pointers to them made only when a walk needs
// it. Keys added since the last walk are sorted on their own and merged in.
// kela-prelude: standalone begin
#include "01_includes.cpp"
// kela-prelude: standalone end
class _UlvexMap {
public:
    using value_type = std::pair<const std::string, std::any>;
    using Index = std::unordered_map<std::string, std::any>;

    // Walks the entries in key order.
    class const_iterator {
    public:
        const_iterator() = default;
        explicit const_iterator(std::vector<value_type*>::const_iterator at) : at_(at) {}
        const value_type& operator*() const { return **at_; }
        const value_type* operator->() const { return *at_; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        std::vector<value_type*>::const_iterator at_{};
    };

    _UlvexMap() = default;
    // A key written twice keeps its first value, as in a literal.
    _UlvexMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) emplace(entry.first, entry.second);
    }
    _UlvexMap(const _UlvexMap& other) : index_(other.index_) {}
    _UlvexMap(_UlvexMap&& other) noexcept { *this = std::move(other); }
    _UlvexMap& operator=(const _UlvexMap& other) {
        if (this != &other) {
            _UlvexMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // The entries move with their pointers; the map moved from is empty.
    _UlvexMap& operator=(_UlvexMap&& other) noexcept {
        index_ = std::move(other.index_);
        order_ = std::move(other.order_);
        sorted_ = other.sorted_;
        ordered_ = other.ordered_;
        other.index_.clear();
        other.order_.clear();
        other.sorted_ = 0;
        other.ordered_ = false;
        return *this;
    }

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    // The value of a key, or null; the key is not copied.
    std::any* find(const std::string& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second;
    }
    const std::any* find(const std::string& key) const { return const_cast<_UlvexMap*>(this)->find(key); }

    // The value of a key, added empty when missing: one search either way.
    std::any& operator[](const std::string& key) { return added(index_.try_emplace(key)); }
    std::any& operator[](std::string&& key) { return added(index_.try_emplace(std::move(key))); }

    // Adds the key with the value unless the key is there already.
    template <typename Key, typename Value>
    void emplace(Key&& key, Value&& value) {
        added(index_.try_emplace(std::forward<Key>(key), std::forward<Value>(value)));
    }

    const_iterator begin() const {
        sort();
        return const_iterator(order_.begin());
    }
    const_iterator end() const {
        sort();
        return const_iterator(order_.end());
    }

    // The entries in no particular order, for work that does not show it
    // (freeing them, for one).
    Index& entries() { return index_; }
    const Index& entries() const { return index_; }

private:
    std::any& added(std::pair<Index::iterator, bool> result) {
        if (result.second && ordered_) order_.push_back(&*result.first);
        return result.first->second;
    }

    void sort() const;

    Index index_;
    // Pointers to every entry when `ordered_` (a copy starts without them);
    // the first `sorted_` in key order, those after them added since.
    mutable std::vector<value_type*> order_;
    mutable std::size_t sorted_ = 0;
    mutable bool ordered_ = false;
};

#ifndef KELA_PRELUDE_PREBUILT
void _UlvexMap::sort() const {
    auto byKey = [](const value_type* a, const value_type* b) { return a->first < b->first; };
    if (!ordered_) {
        order_.clear();
        order_.reserve(index_.size());
        for (const value_type& entry : index_) order_.push_back(const_cast<value_type*>(&entry));
        sorted_ = 0;
        ordered_ = true;
    }
    if (sorted_ == order_.size()) return;
    const auto middle = order_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    std::sort(middle, order_.end(), byKey);
    std::inplace_merge(order_.begin(), middle, order_.end(), byKey);
    sorted_ = order_.size();
}
#endif
