/*
 * Holds the shown page as an index and turns it into a position of the content row, page p lying p
 * viewport widths to the left. The drag handlers move the row directly, and the release picks a
 * page from where the row was left. GoToScreen and the release both set moving_ and go through
 * SetPage, after which LateUpdate closes the gap to TargetX frame by frame. Page count and
 * viewport size are read from the hierarchy when needed, and the size and count of the last layout
 * tell LateUpdate when to lay out again.
 */
#include "engine/ui/PagedScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
std::vector<RectTransform*> Pages(const RectTransform& content) {
  std::vector<RectTransform*> out;
  for (Transform* t : content.transform().children()) {
    // Inactive children take no slot, so page indices count active pages only and shift when a
    // page is switched on or off.
    if (!t->gameObject().activeSelf()) continue;
    if (RectTransform* rt = t->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}
}  // namespace

void PagedScrollView::Start() {
  if (!content_) {
    Log::Error("PagedScrollView '{}' has no content", gameObject().name());
    return;
  }
  const int n = pageCount();
  // An out-of-range start is pulled in: with three pages, a startingScreen of 5 opens page 2.
  page_ = n > 0 ? Mathf::Clamp(startingScreen, 0, n - 1) : 0;
  Relayout();
  MarkPagination();
}

int PagedScrollView::pageCount() const {
  return content_ ? static_cast<int>(Pages(*content_).size()) : 0;
}

float PagedScrollView::pageWidth() const {
  const RectTransform* self = GetComponent<RectTransform>();
  return self ? self->rect().width : 0.0f;
}

void PagedScrollView::Relayout() {
  RectTransform* c = content_.get();
  const RectTransform* self = GetComponent<RectTransform>();
  if (!c || !self) return;
  const Vec2 view(self->rect().width, self->rect().height);
  const std::vector<RectTransform*> pages = Pages(*c);
  // With anchor and pivot both on the left edge, anchored x is the distance between the row's left
  // edge and its parent's, which is what TargetX computes.
  c->anchors({0.0f, 0.5f});
  c->pivot({0.0f, 0.5f});
  c->sizeDelta({view.x * static_cast<float>(pages.size()), view.y});
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->anchors({0.0f, 0.5f});
    pages[i]->pivot({0.5f, 0.5f});
    pages[i]->sizeDelta(view);
    // Pages are placed by their centres: at a width of 400 they sit at 200, 600 and 1000.
    pages[i]->anchoredPosition({view.x * (static_cast<float>(i) + 0.5f), 0.0f});
  }
  const int n = static_cast<int>(pages.size());
  if (n > 0 && page_ >= n) page_ = n - 1;
  laidOutSize_ = view;
  laidOutCount_ = n;
  // Anchored at the viewport's left edge: page p shows when the row is p widths to the left.
  c->anchoredPosition({TargetX(), 0.0f});
  moving_ = false;
}

void PagedScrollView::GoToScreen(int page) {
  const int n = pageCount();
  if (page < 0 || page >= n) {
    Log::Warning("PagedScrollView '{}': no page {} (pages: {})", gameObject().name(), page, n);
    return;
  }
  // Set before SetPage, which returns early for the page already shown; a row resting off its page
  // still glides back that way.
  moving_ = true;
  SetPage(page);
}

void PagedScrollView::SetPage(int page) {
  if (page == page_) return;
  page_ = page;
  // The index and the indicator are up to date before listeners run, so a listener that asks for
  // this same page again causes no second event.
  MarkPagination();
  onPageChange_.Invoke(page_);
}

void PagedScrollView::MarkPagination() {
  Transform* p = pagination_.get();
  if (!p || page_ >= p->childCount()) return;
  if (Toggle* t = p->GetChild(page_)->gameObject().GetComponent<Toggle>()) t->isOn(true);
}

void PagedScrollView::OnBeginDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!c) return;
  dragging_ = true;
  moving_ = false;
  // From the press, so the row stays under the finger across the drag threshold.
  dragStartPointer_ = e.pressPosition.x;
  dragStartX_ = c->anchoredPosition().x;
}

void PagedScrollView::OnDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c) return;
  const Transform* parent = c->transform().parent();
  // Pointer travel is in screen pixels and the row moves in its parent's units: under a scale of
  // 2, a 100 pixel drag moves it by 50. A scale near zero counts as 1 to avoid dividing by it.
  const float scale = parent ? parent->lossyScale().x : 1.0f;
  const float dx = (e.position.x - dragStartPointer_) / (std::fabs(scale) < 1e-6f ? 1.0f : scale);
  c->anchoredPosition({dragStartX_ + dx, c->anchoredPosition().y});
}

void PagedScrollView::OnEndDrag(PointerEventData&) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c) return;
  dragging_ = false;
  const float w = pageWidth();
  const int n = pageCount();
  if (w <= 0.0f || n == 0) return;
  // Whole pages dragged over, plus one more for a page dragged past its half.
  const float rel = -c->anchoredPosition().x / w - static_cast<float>(page_);
  // Positive rel means towards later pages. With a width of 400 on page 1, a row left at -640
  // gives rel 0.6, so one step to page 2; exactly 0.5 stays.
  const float whole = std::floor(std::fabs(rel));
  const int steps = static_cast<int>(whole) + (std::fabs(rel) - whole > 0.5f ? 1 : 0);
  const int nearest = Mathf::Clamp(page_ + (rel < 0.0f ? -steps : steps), 0, n - 1);
  moving_ = true;
  SetPage(nearest);
}

void PagedScrollView::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c || dragging_) return;
  const RectTransform* self = GetComponent<RectTransform>();
  if (self && (Vec2(self->rect().width, self->rect().height) != laidOutSize_ ||
               pageCount() != laidOutCount_)) {
    Relayout();
  }
  if (!moving_) return;
  const float target = TargetX();
  const Vec2 p = c->anchoredPosition();
  // The clamp keeps a long frame from overshooting: at speed 7.5, a frame of 0.2 s gives 1.5, cut
  // to 1, and lands on the target.
  const float t = Mathf::Clamp01(transitionSpeed * Time::unscaledDeltaTime());
  float x = p.x + (target - p.x) * t;
  // A step proportional to the remaining gap only ever shrinks it, so the last half unit is closed
  // by a snap that also ends the glide.
  if (std::fabs(target - x) < 0.5f) {
    x = target;
    moving_ = false;
  }
  c->anchoredPosition({x, p.y});
}

}  // namespace engine
