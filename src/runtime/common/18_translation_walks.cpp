// Lists made and walked: a list literal's elements moved in, a for-each
// loop's walk over a list or a map's keys, in place or over a copy, and an
// append to a value that lives nowhere.
// kela-prelude: standalone begin
#include "18_translation_text_keys.cpp"
// kela-prelude: standalone end

// The elements of a list literal, evaluated in order (a braced list's rule,
// which a call's arguments do not have) and each moved in: an element made
// for the list (a call's result, a list inside it) is not copied again.
struct _UlvexListOf {
    std::vector<std::any> items;
    _UlvexListOf() = default;
    template <typename... Values>
    _UlvexListOf(Values&&... values) {
        items.reserve(sizeof...(values));
        (items.emplace_back(std::forward<Values>(values)), ...);
    }
};

// A list of the given values, each moved in: `x = [x]` puts the variable's
// value into the new list without copying everything it holds.
template <typename... Values>
std::any fn_list_of(Values&&... values) {
    std::vector<std::any> list;
    list.reserve(sizeof...(values));
    (list.emplace_back(std::forward<Values>(values)), ...);
    return std::any(std::move(list));
}

// A list's elements, or a map's keys in order, walked where they stand, for
// a loop whose body changes neither the collection nor the variable holding
// it; any other value is the run-time error 313, as for a copied walk.
class _UlvexWalk {
public:
    _UlvexWalk(const std::any& iterable, const char* file, int line);
    bool next() {
        if (list_ != nullptr) {
            if (index_ >= list_->size()) return false;
            current_ = &(*list_)[index_++];
            return true;
        }
        if (packed_ != nullptr) return nextPacked();
        if (entry_ == end_) return false;
        // The body cannot keep the key, so the text of the last one is reused.
        if (std::string* text = ulvex_as<std::string>(&key_)) {
            text->assign(entry_->first);
        } else {
            key_ = std::any(entry_->first);
        }
        ++entry_;
        current_ = &key_;
        return true;
    }
    const std::any& item() const { return *current_; }

private:
    // A packed list's numbers are handed out one by one in key_. A read in
    // the body may turn the list general; the walk then goes on over that.
    bool nextPacked() {
        const auto* packed = ulvex_held<_UlvexWholeList>(packed_);
        if (packed == nullptr) {
            list_ = ulvex_as<std::vector<std::any>>(packed_);
            packed_ = nullptr;
            return next();
        }
        if (index_ >= packed->size) return false;
        if (long long* whole = ulvex_held<long long>(&key_)) {
            *whole = packed->data[index_++];
        } else {
            key_ = std::any(packed->data[index_++]);
        }
        current_ = &key_;
        return true;
    }

    const std::any* packed_ = nullptr;  // the variable's value while it holds a packed list
    const std::vector<std::any>* list_ = nullptr;
    std::size_t index_ = 0;
    _UlvexMap::const_iterator entry_;
    _UlvexMap::const_iterator end_;
    std::any key_;
    const std::any* current_ = nullptr;
};

#ifndef KELA_PRELUDE_PREBUILT
_UlvexWalk::_UlvexWalk(const std::any& iterable, const char* file, int line) {
    if (ulvex_held<_UlvexWholeList>(&iterable) != nullptr) {
        packed_ = &iterable;
        return;
    }
    list_ = ulvex_as<std::vector<std::any>>(&iterable);
    if (list_ != nullptr) return;
    const auto* map = ulvex_as<_UlvexMap>(&iterable);
    if (map == nullptr) ulvex_runtime_error("கெல-313", file, line);
    entry_ = map->begin();
    end_ = map->end();
}

// Appending to a value that lives nowhere changes nothing stored.
std::any fn_list_append(std::any&& target, const std::any& value, const char* file, int line) {
    return fn_list_append(target, value, file, line);
}

// A copy of a list's elements, or a map's keys in order, each of which the
// loop moves into its variable in turn; any other value is the run-time
// error 313.
std::vector<std::any> fn_iteration_items(const std::any& iterable, const char* file, int line) {
    if (const auto* packed = ulvex_held<_UlvexWholeList>(&iterable)) {
        return std::vector<std::any>(packed->data, packed->data + packed->size);
    }
    if (const auto* list = ulvex_as<std::vector<std::any>>(&iterable)) return *list;
    if (const auto* map = ulvex_as<_UlvexMap>(&iterable)) {
        std::vector<std::any> keys;
        keys.reserve(map->size());
        for (const auto& entry : *map) keys.push_back(std::any(entry.first));
        return keys;
    }
    ulvex_runtime_error("கெல-313", file, line);
}
#endif
