// Owning collections shared by storage, reports and the framework layer.
//
// TNSCollection keeps insertion order; TNSSortedCollection keeps its items in
// the order of a class-specific comparison and decides about duplicates;
// TStringCollection is a sorted collection of strings in byte order. A
// comparison that always answers "less" turns a sorted collection into one
// that appends every item and accepts equal ones.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class T>
class TNSCollection {
public:
    TNSCollection() = default;
    explicit TNSCollection(int capacity) { items_.reserve(capacity > 0 ? capacity : 0); }
    virtual ~TNSCollection() = default;
    TNSCollection(const TNSCollection&) = delete;
    TNSCollection& operator=(const TNSCollection&) = delete;

    int getCount() const { return static_cast<int>(items_.size()); }
    // Null for an index outside the collection, so damaged indexes never crash.
    T* at(int index) const { return index >= 0 && index < getCount() ? items_[index].get() : nullptr; }
    // Appends (unsorted) or places the item by its key (sorted). Returns the
    // index it went to, or -1 when a sorted collection refused a duplicate
    // (the item is then destroyed: nothing else owns it).
    virtual int insert(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return getCount() - 1;
    }
    void atInsert(int index, std::unique_ptr<T> item) {
        if (index < 0) index = 0;
        if (index > getCount()) index = getCount();
        items_.insert(items_.begin() + index, std::move(item));
    }
    // Takes the item out and hands it to the caller.
    std::unique_ptr<T> atRemove(int index) {
        if (index < 0 || index >= getCount()) return nullptr;
        std::unique_ptr<T> item = std::move(items_[index]);
        items_.erase(items_.begin() + index);
        return item;
    }
    void atFree(int index) { atRemove(index); }
    void freeAll() { items_.clear(); }
    int indexOf(const T* item) const {
        for (int i = 0; i < getCount(); ++i)
            if (items_[i].get() == item) return i;
        return -1;
    }
    template <class Pred>
    T* firstThat(Pred pred) const {
        for (const auto& item : items_)
            if (pred(*item)) return item.get();
        return nullptr;
    }
    template <class Fn>
    void forEach(Fn fn) const {
        for (const auto& item : items_) fn(*item);
    }

protected:
    std::vector<std::unique_ptr<T>> items_;
};

template <class T>
class TNSSortedCollection : public TNSCollection<T> {
public:
    using TNSCollection<T>::TNSCollection;

    // Negative when `item` sorts before `key`, zero when equal, positive after.
    virtual int compare(const T& item, const T& key) const = 0;

    // Binary search for `key`. True when an equal item exists; `index` is then
    // the first equal item, otherwise the place where `key` would be inserted.
    bool search(const T& key, int& index) const {
        int lo = 0;
        int hi = this->getCount() - 1;
        bool found = false;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const int c = compare(*this->items_[mid], key);
            if (c < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
                if (c == 0) {
                    found = true;
                    if (!duplicates) lo = mid;
                }
            }
        }
        index = lo;
        return found;
    }

    // With duplicates allowed an item goes after the items equal to it, so
    // equal items keep the order in which they came.
    int insert(std::unique_ptr<T> item) override {
        int index = 0;
        if (search(*item, index)) {
            if (!duplicates) return -1;
            while (index < this->getCount() && compare(*this->items_[index], *item) == 0) ++index;
        }
        this->atInsert(index, std::move(item));
        return index;
    }

    bool duplicates = false;
};

// Byte-wise comparison of unsigned character codes; a prefix sorts first.
inline int compareBytes(const std::string& a, const std::string& b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

class TStringCollection : public TNSSortedCollection<std::string> {
public:
    using TNSSortedCollection<std::string>::TNSSortedCollection;
    int compare(const std::string& item, const std::string& key) const override {
        return compareBytes(item, key);
    }
    // Convenience for callers that hold plain text.
    int insert(std::string text) { return insert(std::make_unique<std::string>(std::move(text))); }
    using TNSSortedCollection<std::string>::insert;
};
