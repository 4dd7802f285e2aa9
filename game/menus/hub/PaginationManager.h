#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

// The hub's tab bar as a toggle group over the paged scroll view of chapters: page i, tab i and
// GameMode value i are one chapter. A tab turned on sends the pages to it and selects its
// chapter; a page reached by a swipe turns its tab on. Sits on the object whose children are the
// tabs, with the ToggleGroup.
class PaginationManager : public engine::Behaviour {
 public:
  // The first live one.
  inline static engine::Ref<PaginationManager> instance;

  engine::Ref<engine::PagedScrollView> scrollView;
  // The tab toggles in child order.
  std::vector<engine::Ref<engine::Toggle>> m_PaginationChildren;

  void Awake() override;
  void Start() override;

  // Collects the tabs, puts them in the group, turns each off and listens to each.
  void GetToggleButtons();
  // Sends the pages to `page` and selects its chapter.
  void GoToScreen(int page);
  // Turns the tab of `page` on.
  void SetToggleGraphics(int page);

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  void TabChanged(bool on);
  std::vector<engine::Ref<engine::Toggle>> heard_;  // tabs already listened to
};

}  // namespace game
