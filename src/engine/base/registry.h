#pragma once

#include <iterator>
#include <unordered_map>
#include <vector>

namespace mt {

/// The live objects of one kind, in the order they joined; they add and remove themselves, in constant time.
///
/// It may change while it is walked: `for (Enemy& enemy : Enemy::All)` skips those that leave on the way and does not
/// reach those that join.
template <class T>
class Registry {
public:
    class Walk {
    public:
        explicit Walk(const Registry& registry) : _registry(registry), _end(registry._slots.size()) {
            ++_registry._walks;
            SkipGaps();
        }
        Walk(const Walk&) = delete;
        ~Walk() { --_registry._walks; }

        T& operator*() const { return *_registry._slots[_at]; }
        void operator++() {
            ++_at;
            SkipGaps();
        }
        bool operator==(std::default_sentinel_t) const { return _at >= _end; }

    private:
        void SkipGaps() {
            while (_at < _end && !_registry._slots[_at]) ++_at;
        }

        const Registry& _registry;
        size_t _at = 0;
        size_t _end;
    };

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// Does nothing for a member.
    void Add(T& item) {
        if (_slotOf.try_emplace(&item, _slots.size()).second) _slots.push_back(&item);
    }

    /// Does nothing for a stranger.
    void Remove(const T& item) {
        const auto found = _slotOf.find(&item);
        if (found == _slotOf.end()) return;
        _slots[found->second] = nullptr;
        _slotOf.erase(found);
        CloseGaps();
    }

    void Clear() {
        _slots.assign(_slots.size(), nullptr);
        _slotOf.clear();
        CloseGaps();
    }

    int Count() const { return static_cast<int>(_slotOf.size()); }
    bool IsEmpty() const { return _slotOf.empty(); }
    bool Contains(const T& item) const { return _slotOf.contains(&item); }

    /// The first member that passes the test, or null.
    template <class Test>
    T* Find(Test test) const {
        for (T& item : *this) {
            if (test(item)) return &item;
        }
        return nullptr;
    }

    template <class Test>
    int Count(Test test) const {
        int count = 0;
        for (T& item : *this) count += test(item) ? 1 : 0;
        return count;
    }

private:
    /// Waits until half of the slots are gaps, so that removing stays cheap.
    void CloseGaps() {
        if (_walks > 0 || _slotOf.size() * 2 > _slots.size()) return;
        std::erase(_slots, nullptr);
        for (size_t slot = 0; slot < _slots.size(); ++slot) _slotOf[_slots[slot]] = slot;
    }

    std::vector<T*> _slots;
    std::unordered_map<const T*, size_t> _slotOf;
    mutable int _walks = 0;
};

}  // namespace mt
