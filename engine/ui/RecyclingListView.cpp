/*
 * Shows a long list with a small ring of reused cells. Initialize sizes the content for the whole
 * row count, builds enough cells to cover the viewport and calls Place. Place derives the first
 * row from the scroll position and moves and binds cells whose recorded row differs, which
 * LateUpdate repeats each frame. Refresh uses the same path but forces cells to bind again even
 * when their row is unchanged.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

bool RecyclingListView::horizontalList() const {
  const ScrollRect* s = GetComponent<ScrollRect>();
  return s && s->horizontal && !s->vertical;
}

void RecyclingListView::Initialize(int rowCount, CellFactory make, CellBinder bind) {
  ScrollRect* scroll = GetComponent<ScrollRect>();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  RectTransform* view = scroll ? scroll->viewport() : nullptr;
  // Checked before anything is torn down, so a refused call leaves the previous cells and rows as
  // they were. The binder is optional: without one, cells are only positioned.
  if (!content || !view || !make) {
    Log::Error("RecyclingListView '{}' needs a scroll view with content and a cell factory",
               gameObject().name());
    return;
  }
  for (Cell& c : cells_) {
    if (c.go) Destroy(c.go.get());
  }
  cells_.clear();
  rowCount_ = std::max(0, rowCount);
  bind_ = std::move(bind);

  const bool h = horizontalList();
  const float step = cellExtent + spacing;
  // No gap follows the last row: 10 rows of 100 with spacing 10 make 1090, not 1100.
  const float total = rowCount_ > 0 ? rowCount_ * step - spacing : 0.0f;
  // Content is pinned to the edge where row 0 sits, so its anchored position is the scrolled
  // distance Place reads, and stretched across the other axis.
  if (h) {
    content->anchorMin({0, 0});
    content->anchorMax({0, 1});
    content->pivot({0, 0.5f});
    content->sizeDelta({total, 0});
  } else {
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, total});
  }
  const float viewExtent = h ? view->rect().width : view->rect().height;
  // A view of 450 with a step of 100 needs 5 cells plus 2 spare, so 7. A step of zero or less
  // cannot be divided by and yields one cell.
  const int needed = step > 0.0f ? static_cast<int>(std::ceil(viewExtent / step)) + 2 : 1;
  const int count = std::min(rowCount_, needed);
  for (int i = 0; i < count; ++i) {
    GameObject* go = make(&content->transform());
    // A factory that returns null just makes the ring smaller, since Place takes its size from
    // cells_.
    if (!go) continue;
    RectTransform& r = EnsureRect(*go);
    if (h) {
      r.anchorMin({0, 0});
      r.anchorMax({0, 1});
      r.pivot({0, 0.5f});
      r.sizeDelta({cellExtent, 0});
    } else {
      r.anchorMin({0, 1});
      r.anchorMax({1, 1});
      r.pivot({0.5f, 1});
      r.sizeDelta({0, cellExtent});
    }
    cells_.push_back({go, -1});
  }
  Place(true);
}

void RecyclingListView::Refresh() { Place(true); }

int RecyclingListView::RowOf(const GameObject& cell) const {
  for (const Cell& c : cells_) {
    if (c.go.get() == &cell) return c.row;
  }
  return -1;
}

std::vector<GameObject*> RecyclingListView::cells() const {
  std::vector<GameObject*> out;
  for (const Cell& c : cells_) {
    if (c.go) out.push_back(c.go.get());
  }
  return out;
}

void RecyclingListView::LateUpdate() { Place(false); }

void RecyclingListView::Place(bool rebindAll) {
  const ScrollRect* scroll = GetComponent<ScrollRect>();
  const RectTransform* content = scroll ? scroll->content() : nullptr;
  const int n = static_cast<int>(cells_.size());
  if (!content || n == 0) return;
  const bool h = horizontalList();
  const float step = cellExtent + spacing;
  const float scrolled = h ? -content->anchoredPosition().x : content->anchoredPosition().y;
  // Starts one row early: scrolled 350 at step 100 gives row 2. The upper bound keeps the ring
  // inside the list, so 20 rows and 7 cells stop at row 13.
  const int first = Mathf::Clamp(step > 0.0f ? Mathf::FloorToInt(scrolled / step) - 1 : 0, 0,
                                 std::max(0, rowCount_ - n));
  // Row r always lives in cell r mod n, so a scroll of one row rebinds one cell.
  for (int row = first; row < first + n; ++row) {
    // With 7 cells, going from rows 2-8 to 3-9 changes only cell 2, which swaps row 2 for row 9.
    Cell& c = cells_[static_cast<size_t>(row % n)];
    GameObject* go = c.go.get();
    if (!go || (c.row == row && !rebindAll)) continue;
    c.row = row;
    RectTransform& r = EnsureRect(*go);
    const float at = row * step;
    // Vertical rows hang from the top edge with y pointing up, hence the minus.
    r.anchoredPosition(h ? Vec2(at, 0) : Vec2(0, -at));
    if (bind_) bind_(*go, row);
  }
}

}  // namespace engine
