/*
 * Shows the chosen option in a caption and, when clicked, builds a list of buttons to choose from.
 * Set() clamps a new index, refreshes the caption and raises the event. Show() creates the list
 * and its blocker from scratch and Hide() destroys both, whether an item was picked, the blocker
 * tapped or the widget disabled.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Above the UI of the game, which keeps its sorting orders small.
constexpr int kListSortingOrder = 30000;

Canvas* OwnLayer(GameObject& go, int order) {
  Canvas* c = go.AddComponent<Canvas>();
  // Without the override a nested canvas takes its order from the canvas above, and the order set
  // here would have no effect.
  c->overrideSorting(true);
  c->sortingOrder(order);
  return c;
}
}  // namespace

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::options(std::vector<OptionData> o) {
  options_ = std::move(o);
  // Fits the old index to the new list: index 4 with three options becomes 2 and raises the event.
  // The refresh below is still needed, since Set() returns early on an unchanged index whose text
  // may differ.
  Set(value_, true);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::captionText(Text* t) {
  captionText_ = t;
  RefreshShownValue();
}

void Dropdown::captionImage(Image* i) {
  captionImage_ = i;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  if (options_.empty()) return;
  v = Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) return;
  value_ = v;
  // Value and caption are updated before the event, so a handler that reads them sees the new
  // choice.
  RefreshShownValue();
  if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* o =
      value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* t = captionText_.get()) t->text(o ? o->text : std::string());
  if (Image* i = captionImage_.get()) {
    i->sprite(o ? o->image : nullptr);
    i->enabled(o && o->image);
  }
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty() || !isActiveAndEnabled()) return;
  RectTransform& self = EnsureRect(gameObject());
  const float itemHeight = std::max(1.0f, self.rect().height);

  // A clear full-screen layer under the list closes it when tapped.
  if (Canvas* root = gameObject().GetComponentInParent<Canvas>()) {
    GameObject* blocker = CreateUiObject("Blocker", &root->rootCanvas()->transform());
    RectTransform& b = *blocker->GetComponent<RectTransform>();
    b.anchorMin({0, 0});
    b.anchorMax({1, 1});
    b.sizeDelta({0, 0});
    // One below the list, so taps on items reach the list and taps elsewhere land here.
    OwnLayer(*blocker, kListSortingOrder - 1);
    blocker->AddComponent<Image>()->color(Color::Clear());
    blocker->AddComponent<Button>()->onClick().Subscribe(this, [this] { Hide(); });
    blocker_ = blocker;
  }

  GameObject* list = CreateUiObject("Dropdown List", &transform());
  RectTransform& l = *list->GetComponent<RectTransform>();
  // Anchored to the bottom edge with its pivot on top, the list hangs below the widget at the same
  // width; four options of height 30 make it 120 tall.
  l.anchorMin({0, 0});
  l.anchorMax({1, 0});
  l.pivot({0.5f, 1.0f});
  l.sizeDelta({0, itemHeight * static_cast<float>(options_.size())});
  l.anchoredPosition({0, 0});
  OwnLayer(*list, kListSortingOrder);
  list->AddComponent<Image>();
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = CreateUiObject("Item " + std::to_string(i), &list->transform());
    RectTransform& r = *item->GetComponent<RectTransform>();
    r.anchorMin({0, 1});
    r.anchorMax({1, 1});
    r.pivot({0.5f, 1.0f});
    r.sizeDelta({0, itemHeight});
    // Measured down from the list's top edge: at height 30, item 2 sits at -60.
    r.anchoredPosition({0, -itemHeight * static_cast<float>(i)});
    item->AddComponent<Image>();
    const int index = static_cast<int>(i);
    item->AddComponent<Button>()->onClick().Subscribe(this, [this, index] {
      value(index);
      Hide();
    });
    GameObject* label = CreateUiObject("Item Label", &item->transform());
    RectTransform& lr = *label->GetComponent<RectTransform>();
    lr.anchorMin({0, 0});
    lr.anchorMax({1, 1});
    lr.sizeDelta({0, 0});
    Text* text = label->AddComponent<Text>();
    text->text(options_[i].text);
    // Keeps the label from taking the tap meant for the item's button.
    text->raycastTarget(false);
    if (captionText_) {
      text->fontSize(captionText_->fontSize());
      text->color(captionText_->color());
    }
  }
  list_ = list;
}

// With nothing open both references are null and nothing is destroyed, so callers need not check
// first.
void Dropdown::Hide() {
  // At teardown the list goes with everything else.
  if (!World::Current().shuttingDown()) {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
  }
  list_ = nullptr;
  blocker_ = nullptr;
}

}  // namespace engine
