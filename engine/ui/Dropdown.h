#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Image;
class Text;

// A choice among options, showing the chosen one in its caption. A click opens the option list
// as a layer above everything else, one button per option; a click on an option picks it and
// closes the list, a click beside the list closes it. The value stays within the options;
// value-changed fires when it changes.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  void OnDisable() override;

  const std::vector<OptionData>& options() const { return options_; }
  void options(std::vector<OptionData> o);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  int value() const { return value_; }
  void value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  Event<int>& onValueChanged() { return onValueChanged_; }
  Text* captionText() const { return captionText_.get(); }
  void captionText(Text* t);
  Image* captionImage() const { return captionImage_.get(); }
  void captionImage(Image* i);
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list (children "Item 0", "Item 1"... with buttons); none while closed.
  GameObject* list() const { return list_.get(); }

  void OnPointerClick(PointerEventData& e) override;

 private:
  void Set(int v, bool notify);

  std::vector<OptionData> options_;
  int value_ = 0;
  Event<int> onValueChanged_;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
