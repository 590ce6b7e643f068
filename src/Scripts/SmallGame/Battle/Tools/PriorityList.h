#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace QuorvelFramework {

// A list kept in ascending order of a weight that a function computes from each item, with binary searches by
// weight. Searches give -1 for a miss; a position outside the list throws std::out_of_range.
template <class T, class K = std::int32_t>
class PriorityList {
public:
    using Weight = std::function<K(const T&)>;
    // Negative, zero or positive as the first weight sorts before, with or after the second.
    using Order = std::function<int(K, K)>;

    // Which item of a run of equal weights a search stops at; Near takes the first it meets.
    enum class SearchType { Near, First, Last };

    // A run of equal weights. Without one, Index is where it would begin.
    struct Result {
        int Count = 0;
        int Index = 0;
        bool Suc = false;

        bool operator==(const Result&) const = default;
    };

    struct MyComparer {
        Weight mOnWeight;
        Order mOnCompare;

        K GetWeight(const T& x) const { return mOnWeight(x); }
        int GetCompare(K x, K y) const { return mOnCompare(x, y); }
        int Compare(const T& x, const T& y) const { return GetCompare(GetWeight(x), GetWeight(y)); }
    };

    // Stepping on after the list has changed throws std::logic_error.
    class Iterator {
    public:
        Iterator(const PriorityList& list, int index)
            : m_owner(&list), m_index(index), m_version(list.m_version) {}

        const T& operator*() const { return (*m_owner)[m_index]; }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

        Iterator& operator++() {
            if (m_version != m_owner->m_version)
                throw std::logic_error("A priority list changed during a walk");
            ++m_index;
            return *this;
        }

    private:
        const PriorityList* m_owner;
        int m_index;
        std::uint64_t m_version;
    };

    explicit PriorityList(Weight weight) : mComparer{std::move(weight), &OnCompare} {}

    static int OnCompare(K k1, K k2) { return (k1 > k2) - (k1 < k2); }

    // Drops the items held so far.
    void SetComparer(Weight weight, Order compare) {
        mComparer = {std::move(weight), std::move(compare)};
        Clear();
    }

    int Count() const { return static_cast<int>(mList.size()); }
    const T& operator[](int index) const { return mList[Checked(index)]; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }
    std::vector<T> ToList() const { return mList; }

    // The items themselves. Changing them bypasses the ordering; Sort() restores it.
    std::vector<T>& GetList() { return mList; }

    void Add(T item) { Insert(IndexNear(mComparer.GetWeight(item)), item); }
    void AddFrist(T item) { AddDirection(std::move(item), true); }
    void AddLast(T item) { AddDirection(std::move(item), false); }

    // Inserts before, or after, all items of the same weight.
    void AddDirection(T item, bool front) {
        int near = 0;
        const int found =
            BinarySearch(mComparer.GetWeight(item), front ? SearchType::First : SearchType::Last, near);
        Insert(found >= 0 && !front ? found + 1 : near, item);
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
        ++m_version;
    }

    void Clear() {
        mList.clear();
        ++m_version;
    }

    void Sort() {
        std::ranges::stable_sort(mList,
                                 [this](const T& x, const T& y) { return mComparer.Compare(x, y) < 0; });
        ++m_version;
    }

    bool IsEqual(const T& item, K fit) const {
        return mComparer.GetCompare(mComparer.GetWeight(item), fit) == 0;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexFristOf(K fit) const { return BinarySearch(fit, SearchType::First); }
    int IndexLastOf(K fit) const { return BinarySearch(fit, SearchType::Last); }

    int IndexNear(K fit) const {
        int near = 0;
        BinarySearch(fit, SearchType::Near, near);
        return near;
    }

    Result IndexResult(K fit) const {
        int near = 0;
        const int first = BinarySearch(fit, SearchType::First, near);
        if (first < 0) return {.Index = near};
        // The end of the run is sought after its first item, which matters once GetList() has disordered the
        // items.
        const int last = BinarySearch(fit, first + 1, Count() - 1, SearchType::Last, near);
        return {.Count = last < 0 ? 1 : last - first + 1, .Index = first, .Suc = true};
    }

    // Looks only among the items of the item's own weight.
    int IndexOf(const T& item) const {
        const K fit = mComparer.GetWeight(item);
        for (int i = IndexFristOf(fit); i >= 0 && i < Count() && IsEqual((*this)[i], fit); ++i) {
            if (item == (*this)[i]) return i;
        }
        return -1;
    }

    int BinarySearch(K weight, SearchType type) const {
        int near = 0;
        return BinarySearch(weight, type, near);
    }

    int BinarySearch(K weight, SearchType type, int& near) const {
        return BinarySearch(weight, 0, Count() - 1, type, near);
    }

    // Searches low to high, both included. Sets near to the result, or on a miss to the position at which the
    // weight would keep the list ascending (0 for an empty range).
    int BinarySearch(K weight, int low, int high, SearchType type, int& near) const {
        near = 0;
        if (low > high) return -1;
        int found = -1;
        while (low <= high) {
            const auto mid = static_cast<int>((std::int64_t{low} + high) / 2);
            const int order = mComparer.GetCompare(weight, mComparer.GetWeight((*this)[mid]));
            if (order == 0) found = mid;
            if (order > 0 || (order == 0 && type == SearchType::Last)) {
                low = mid + 1;
            } else if (order < 0 || type == SearchType::First) {
                high = mid - 1;
            } else {
                break;
            }
        }
        near = found >= 0 ? found : low;
        return found;
    }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("No such position in the priority list");
        return static_cast<std::size_t>(index);
    }

    void Insert(int index, T& item) {
        mList.insert(mList.begin() + index, std::move(item));
        ++m_version;
    }

    MyComparer mComparer;
    std::vector<T> mList;
    std::uint64_t m_version = 0;
};

template <class T>
using PriorityLongList = PriorityList<T, std::int64_t>;

}  // namespace QuorvelFramework
