// The map of the language: text keys to values. A program sees its keys in
// sorted order whenever it walks or prints a map, but most of its work is
// looking keys up and adding them; so the entries are kept in the order they
// came, found through an open-addressing table of their places, and the
// sorted order is a list of pointers to them made only when a walk needs it.
// Keys added since the last walk are sorted on their own and merged in.
// kela-prelude: standalone begin
#include "01_includes.cpp"
// kela-prelude: standalone end
// The hash of a key, which picks its slot: every byte taken in words of
// eight (a short key in two loads that may overlap) and folded through a
// 64 x 64 -> 128-bit product, so the low bits depend on all of them. Most
// keys are short, and std::hash went through them a byte at a time for
// about as many instructions as the search it served.
inline std::uint64_t ulvex_key_word(const unsigned char* at, std::size_t size) {
    if (size == 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        return word;
    }
    std::uint32_t word = 0;
    std::memcpy(&word, at, 4);
    return word;
}

__extension__ typedef unsigned __int128 ulvex_key_product;

inline std::uint64_t ulvex_key_mix(std::uint64_t a, std::uint64_t b) {
    const ulvex_key_product product = static_cast<ulvex_key_product>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

inline std::size_t ulvex_key_hash(const std::string& key) {
    constexpr std::uint64_t kFirst = 0xa0761d6478bd642full, kSecond = 0xe7037ed1a0b428dbull;
    const auto* at = reinterpret_cast<const unsigned char*>(key.data());
    const std::size_t size = key.size();
    std::uint64_t a = 0, b = 0, carried = size;
    if (size >= 8) {
        for (std::size_t i = 0; i + 16 < size; i += 16) {
            carried = ulvex_key_mix(ulvex_key_word(at + i, 8) ^ kFirst ^ carried, ulvex_key_word(at + i + 8, 8) ^ kSecond);
        }
        a = ulvex_key_word(at + (size > 16 ? size - 16 : 0), 8);
        b = ulvex_key_word(at + size - 8, 8);
    } else if (size >= 4) {
        a = ulvex_key_word(at, 4);
        b = ulvex_key_word(at + size - 4, 4);
    } else if (size > 0) {
        a = (std::uint64_t{at[0]} << 16) | (std::uint64_t{at[size / 2]} << 8) | at[size - 1];
    }
    return static_cast<std::size_t>(ulvex_key_mix(a ^ kFirst ^ carried, b ^ kSecond ^ size));
}

// The entries of a map in the order they were added, in blocks of a fixed
// number that never move: an entry stays where it is while others are added,
// and its place is found from its number by a shift (a deque of entries this
// size holds ten to a block, and found each by a division).
class _UlvexEntries {
public:
    using value_type = std::pair<const std::string, std::any>;

    template <typename Entry>
    class Walk {
    public:
        Walk(const _UlvexEntries* entries, std::size_t at) : entries_(entries), at_(at) {}
        Entry& operator*() const { return const_cast<_UlvexEntries*>(entries_)->at(at_); }
        Entry* operator->() const { return &**this; }
        Walk& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Walk& other) const { return at_ == other.at_; }
        bool operator!=(const Walk& other) const { return at_ != other.at_; }

    private:
        const _UlvexEntries* entries_;
        std::size_t at_;
    };

    _UlvexEntries() = default;
    _UlvexEntries(const _UlvexEntries& other);
    _UlvexEntries& operator=(const _UlvexEntries&) = delete;
    // The blocks move; the entries moved from are none.
    _UlvexEntries& operator=(_UlvexEntries&& other) noexcept {
        clear();
        blocks_.swap(other.blocks_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~_UlvexEntries() { clear(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    value_type& at(std::size_t i) { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    const value_type& at(std::size_t i) const { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    value_type& back() { return at(size_ - 1); }
    Walk<value_type> begin() { return {this, 0}; }
    Walk<value_type> end() { return {this, size_}; }
    Walk<const value_type> begin() const { return {this, 0}; }
    Walk<const value_type> end() const { return {this, size_}; }

    template <typename Key>
    void emplace_back(Key&& key, std::any&& value) {
        if ((size_ >> kShift) == blocks_.size()) addBlock();
        new (&blocks_[size_ >> kShift][size_ & (kBlock - 1)]) value_type(std::forward<Key>(key), std::move(value));
        ++size_;
    }
    void clear() noexcept;

private:
    static constexpr std::size_t kShift = 5, kBlock = std::size_t{1} << kShift;
    void addBlock();

    std::vector<value_type*> blocks_;
    std::size_t size_ = 0;
};

class _UlvexMap {
public:
    using value_type = std::pair<const std::string, std::any>;
    using Entries = _UlvexEntries;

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
    _UlvexMap(const _UlvexMap& other) : entries_(other.entries_), hashes_(other.hashes_), slots_(other.slots_) {}
    _UlvexMap(_UlvexMap&& other) noexcept { *this = std::move(other); }
    _UlvexMap& operator=(const _UlvexMap& other) {
        if (this != &other) {
            _UlvexMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // The entries move with their places; the map moved from is empty.
    _UlvexMap& operator=(_UlvexMap&& other) noexcept {
        entries_ = std::move(other.entries_);
        hashes_ = std::move(other.hashes_);
        slots_ = std::move(other.slots_);
        order_ = std::move(other.order_);
        sorted_ = other.sorted_;
        ordered_ = other.ordered_;
        other.entries_.clear();
        other.hashes_.clear();
        other.slots_.clear();
        other.order_.clear();
        other.sorted_ = 0;
        other.ordered_ = false;
        return *this;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The value of a key, or null; the key is not copied.
    std::any* find(const std::string& key) {
        const std::size_t hash = ulvex_key_hash(key);
        const std::size_t slot = slotOf(key, hash);
        return slots_.empty() || slots_[slot] == 0 ? nullptr : &entries_.at(slots_[slot] - 1).second;
    }
    const std::any* find(const std::string& key) const { return const_cast<_UlvexMap*>(this)->find(key); }

    // The value of a key, added empty when missing: one search either way.
    std::any& operator[](const std::string& key) { return place(key, std::any()); }
    std::any& operator[](std::string&& key) { return place(std::move(key), std::any()); }

    // Adds the key with the value unless the key is there already.
    template <typename Key, typename Value>
    void emplace(Key&& key, Value&& value) {
        place(std::string(std::forward<Key>(key)), std::any(std::forward<Value>(value)));
    }

    const_iterator begin() const {
        sort();
        return const_iterator(order_.begin());
    }
    const_iterator end() const {
        sort();
        return const_iterator(order_.end());
    }

    // The entries in the order they were added, for work that does not show
    // an order (freeing them, for one).
    Entries& entries() { return entries_; }
    const Entries& entries() const { return entries_; }

private:
    // The slot that holds the key, or the empty one where it would go.
    std::size_t slotOf(const std::string& key, std::size_t hash) const {
        if (slots_.empty()) return 0;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const unsigned held = slots_[slot];
            if (held == 0) return slot;
            if (hashes_[held - 1] == static_cast<std::uint32_t>(hash) && entries_.at(held - 1).first == key) return slot;
        }
    }

    template <typename Key>
    std::any& place(Key&& key, std::any&& value) {
        const std::size_t hash = ulvex_key_hash(key);
        if ((entries_.size() + 1) * 2 > slots_.size()) grow();
        const std::size_t slot = slotOf(key, hash);
        if (slots_[slot] != 0) return entries_.at(slots_[slot] - 1).second;
        entries_.emplace_back(std::forward<Key>(key), std::move(value));
        hashes_.push_back(static_cast<std::uint32_t>(hash));
        slots_[slot] = static_cast<unsigned>(entries_.size());
        if (ordered_) order_.push_back(&entries_.back());
        return entries_.back().second;
    }

    void grow();
    void sort() const;
    static void sortByKey(std::vector<value_type*>::iterator first, std::vector<value_type*>::iterator last);

    Entries entries_;
    // The low half of each entry's key's hash: all a slot is chosen by below
    // four billion slots, and half the memory.
    std::vector<std::uint32_t> hashes_;
    // Open addressing: each slot 0 or an entry's place plus one; never more
    // than half of them in use.
    std::vector<unsigned> slots_;
    // Pointers to every entry when `ordered_` (a copy starts without them);
    // the first `sorted_` in key order, those after them added since.
    mutable std::vector<value_type*> order_;
    mutable std::size_t sorted_ = 0;
    mutable bool ordered_ = false;
};

#ifndef KELA_PRELUDE_PREBUILT
_UlvexEntries::_UlvexEntries(const _UlvexEntries& other) {
    try {
        for (const value_type& entry : other) emplace_back(entry.first, std::any(entry.second));
    } catch (...) {
        clear();
        throw;
    }
}

void _UlvexEntries::clear() noexcept {
    for (std::size_t i = 0; i < size_; ++i) at(i).~value_type();
    for (value_type* block : blocks_) ::operator delete(block);
    blocks_.clear();
    size_ = 0;
}

void _UlvexEntries::addBlock() {
    // Room first, so that the block, once made, is kept.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
    blocks_.push_back(static_cast<value_type*>(::operator new(kBlock * sizeof(value_type))));
}

void _UlvexMap::grow() {
    std::vector<unsigned> slots(slots_.empty() ? 8 : slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        std::size_t slot = hashes_[i] & mask;
        while (slots[slot] != 0) slot = (slot + 1) & mask;
        slots[slot] = static_cast<unsigned>(i + 1);
    }
    slots_ = std::move(slots);
}

// Eight bytes of a key from `from` on as a number whose order is the
// keys' order (bytes compared unsigned, a shorter key padded with zeros).
// Keys that differ in their first sixteen bytes are told apart by two of
// them without following the pointers to their texts.
inline unsigned long long ulvex_key_prefix(const std::string& key, std::size_t from) {
    unsigned long long prefix = 0;
    if (key.size() >= from + 8) {
        std::memcpy(&prefix, key.data() + from, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        prefix = __builtin_bswap64(prefix);  // the first byte the most significant
#endif
        return prefix;
    }
    for (std::size_t i = from; i < from + 8; ++i) {
        prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    return prefix;
}

void _UlvexMap::sortByKey(std::vector<value_type*>::iterator first, std::vector<value_type*>::iterator last) {
    struct Keyed {
        unsigned long long head, next;
        value_type* entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(last - first));
    for (auto at = first; at != last; ++at) {
        keyed.push_back(Keyed{ulvex_key_prefix((*at)->first, 0), ulvex_key_prefix((*at)->first, 8), *at});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) return a.head < b.head;
        return a.next != b.next ? a.next < b.next : a.entry->first < b.entry->first;
    });
    for (const Keyed& entry : keyed) *first++ = entry.entry;
}

void _UlvexMap::sort() const {
    auto byKey = [](const value_type* a, const value_type* b) { return a->first < b->first; };
    if (!ordered_) {
        order_.clear();
        order_.reserve(entries_.size());
        for (const value_type& entry : entries_) order_.push_back(const_cast<value_type*>(&entry));
        sorted_ = 0;
        ordered_ = true;
    }
    if (sorted_ == order_.size()) return;
    const auto middle = order_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    sortByKey(middle, order_.end());
    std::inplace_merge(order_.begin(), middle, order_.end(), byKey);
    sorted_ = order_.size();
}
#endif
