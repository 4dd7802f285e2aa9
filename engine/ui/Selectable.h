#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Tints of a widget's target graphic by state.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1.0f;
};

// The base of widgets the pointer works: interactable or not, a target graphic tinted by the
// state (normal, highlighted under the pointer, pressed, selected, disabled). A widget that is
// not interactable ignores the pointer, though it still stops it.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void interactable(bool value);
  // Interactable, and on an active object while enabled.
  bool IsInteractable() const;
  // The one set, else the graphic on the same object.
  Graphic* targetGraphic() const;
  void targetGraphic(Graphic* g);
  const ColorBlock& colors() const { return colors_; }
  void colors(const ColorBlock& c);
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  // Applies the tint of the current state.
  void UpdateState();

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  bool targetSet_ = false;
  ColorBlock colors_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
};

}  // namespace engine
