#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;
class Transform;

// A horizontal row of pages, one viewport wide each, that snaps to whole pages. The pages are
// the content's active children, laid side by side from the left. A drag moves the row with
// the finger; at the release the page nearest the row's position is shown, so a drag past half
// a page goes on to the next one. GoToScreen sends it to a page. Each change of the shown page
// is reported once through onPageChange (a send to the page already shown reports nothing),
// and switches on the matching toggle of the page indicator, if one is set. The row glides to
// its page on unscaled time. When the viewport changes size (a new screen size) or pages come
// or go, the pages are laid out again on the page shown.
class PagedScrollView : public Behaviour,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  void Start() override;
  void LateUpdate() override;

  RectTransform* content() const { return content_.get(); }
  void content(RectTransform* c) { content_ = c; }
  int startingScreen = 0;
  // Fraction of the remaining distance covered per second.
  float transitionSpeed = 7.5f;

  int currentPage() const { return page_; }
  int pageCount() const;
  float pageWidth() const;
  // Refused, with a warning, for a page that does not exist.
  void GoToScreen(int page);
  void NextScreen() { GoToScreen(page_ + 1); }
  void PreviousScreen() { GoToScreen(page_ - 1); }
  // Lays the pages out again (after pages were added or removed) and jumps to the current one.
  void Relayout();
  Event<int>& onPageChange() { return onPageChange_; }
  // An object whose child toggles mark the pages; none leaves the marking to someone else.
  Transform* pagination() const { return pagination_.get(); }
  void pagination(Transform* t) { pagination_ = t; }
  bool moving() const { return moving_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  void SetPage(int page);
  float TargetX() const { return -static_cast<float>(page_) * pageWidth(); }
  void MarkPagination();

  Ref<RectTransform> content_;
  Ref<Transform> pagination_;
  Event<int> onPageChange_;
  int page_ = 0;
  bool dragging_ = false;
  bool moving_ = false;
  float dragStartPointer_ = 0.0f;
  float dragStartX_ = 0.0f;
  Vec2 laidOutSize_{0.0f};
  int laidOutCount_ = -1;
};

}  // namespace engine
