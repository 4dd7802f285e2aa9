#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A list in insertion order that an entry leaves in O(1): each entry keeps its own position
// (SlotOf::Get(entry) is a reference to it), leaving empties that slot, and Compact() closes
// the gaps later, in one pass. Walks skip empty slots, so entries may leave while the list is
// walked; nothing may be compacted then. P is T* or an owning std::unique_ptr<T> (leaving then
// deletes the entry).
template <typename T, typename SlotOf, typename P = T*>
class SlotList {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  void Add(P entry) {
    SlotOf::Get(*entry) = static_cast<uint32_t>(items_.size());
    items_.push_back(std::move(entry));
  }
  // Puts `entry` at `index` among the occupied slots, moving the ones from there on.
  void Insert(size_t index, P entry) {
    Compact();
    if (index > items_.size()) index = items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
    Renumber(index);
  }
  void Remove(T* entry) {
    uint32_t& slot = SlotOf::Get(*entry);
    if (slot == kNone) return;
    const uint32_t at = std::exchange(slot, kNone);
    items_[at] = nullptr;
    ++empty_;
  }

  // Slots, empty ones included; an empty slot reads as null.
  size_t size() const { return items_.size(); }
  T* operator[](size_t i) const { return ToRaw(items_[i]); }
  // The occupied slots in order, after closing the gaps.
  const std::vector<P>& Entries() {
    Compact();
    return items_;
  }

  void Compact() {
    if (empty_ == 0) return;
    std::erase(items_, nullptr);
    empty_ = 0;
    Renumber(0);
  }
  // Compacts once a quarter of the slots are empty, so that leaving stays O(1) amortised.
  void CompactIfSparse() {
    if (empty_ > 0 && empty_ * 4 >= items_.size()) Compact();
  }
  void Clear() {
    for (auto& e : items_) {
      if (e) SlotOf::Get(*e) = kNone;
    }
    items_.clear();
    empty_ = 0;
  }

 private:
  static T* ToRaw(T* p) { return p; }
  template <typename U>
  static T* ToRaw(const U& p) {
    return p.get();
  }
  void Renumber(size_t from) {
    for (size_t i = from; i < items_.size(); ++i)
      SlotOf::Get(*items_[i]) = static_cast<uint32_t>(i);
  }

  std::vector<P> items_;
  size_t empty_ = 0;
};

}  // namespace engine
