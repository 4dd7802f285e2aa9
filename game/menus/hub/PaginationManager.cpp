/*
 * Keeps the chapter tabs and the paged scroll view on the same page, in both directions. A tab
 * turned on goes through TabChanged to GoToScreen, which moves the pages and selects the chapter;
 * a page change goes through SetToggleGraphics, which turns the matching tab on. Both ends raise
 * the content scroll event.
 */
#include "game/menus/hub/PaginationManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/ContentScroll2.h"

namespace game {

void PaginationManager::Awake() {
  if (!instance) instance = this;
}

void PaginationManager::Start() {
  engine::PagedScrollView* view = scrollView.get();
  if (!view) return;
  // The tabs are marked here, through the group, not by the scroll view.
  view->pagination(nullptr);
  view->onPageChange().Subscribe(this, [this](int page) { SetToggleGraphics(page); });
}

// Start does not call this; until it has run, SetToggleGraphics finds no tab to turn on.
void PaginationManager::GetToggleButtons() {
  engine::ToggleGroup* group = GetComponent<engine::ToggleGroup>();
  m_PaginationChildren.clear();
  for (engine::Transform* child : transform().children()) {
    if (auto* toggle = child->gameObject().GetComponent<engine::Toggle>()) {
      m_PaginationChildren.emplace_back(toggle);
    }
  }
  for (const auto& toggle : m_PaginationChildren) {
    toggle->group(group);
    // The list of tabs is rebuilt on each call but heard_ is kept, so collecting twice does not
    // subscribe a tab twice.
    const bool heard = std::any_of(heard_.begin(), heard_.end(),
                                   [&](const auto& t) { return t.get() == toggle.get(); });
    if (!heard) {
      heard_.push_back(toggle);
      toggle->onValueChanged().Subscribe(this, [this](bool on) { TabChanged(on); });
    }
  }
  if (group) {
    group->SetAllTogglesOff(false);
  } else {
    for (const auto& toggle : m_PaginationChildren) toggle->SetIsOnWithoutNotify(false);
  }
}

void PaginationManager::TabChanged(bool on) {
  // Switching tabs also reports the one going off; only the one going on moves the page. The
  // callback carries no index, hence the search.
  if (!on) return;
  for (size_t i = 0; i < m_PaginationChildren.size(); ++i) {
    if (m_PaginationChildren[i] && m_PaginationChildren[i]->isOn()) {
      GoToScreen(static_cast<int>(i));
      return;
    }
  }
}

void PaginationManager::GoToScreen(int page) {
  if (scrollView) scrollView->GoToScreen(page);
  if (ChapterSelect* hub = ChapterSelect::_inst.get()) hub->SelectChapter(page);
  ContentScroll2::contentScrollEvent.Invoke();
}

void PaginationManager::SetToggleGraphics(int page) {
  if (page >= 0 && page < static_cast<int>(m_PaginationChildren.size()) &&
      m_PaginationChildren[static_cast<size_t>(page)]) {
    m_PaginationChildren[static_cast<size_t>(page)]->isOn(true);
  }
  ContentScroll2::contentScrollEvent.Invoke();
}

}  // namespace game
