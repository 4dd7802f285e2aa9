#include "content/services/ServiceTemplates.h"

#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/services/RatePopup.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ConnectionManager.h"
#include "game/services/ToastUtils.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

// Opaque, so that a newer toast over an older one reads cleanly.
constexpr engine::Color kToastPanel{0.05f, 0.06f, 0.09f, 1.0f};
constexpr engine::Color kBannerStrip{0.75f, 0.22f, 0.18f, 0.95f};

// A screen-wide layer that never takes a touch, so a message over a screen leaves it usable.
engine::Canvas* PassThroughLayer(const char* name) {
  engine::Canvas* canvas = menus::ScreenCanvas(name, 0);
  canvas->raycastEnabled(false);
  return canvas;
}

// The layer, its panel (placed by the toast service) and, inside the panel's frame, the text.
engine::GameObject* BuildToast() {
  engine::Canvas* canvas = PassThroughLayer(game::ToastUtils::kTemplate);
  engine::Image* panel =
      hud::Picture("Panel", &canvas->transform(), {{0.5f, 0.0f}, {0.0f, 100.0f}, {1040.0f, 84.0f}},
                   nullptr, kToastPanel);
  engine::GameObject* frame = hud::Stretch("Frame", &panel->transform());
  engine::Text* text =
      hud::Label("Text", &frame->transform(), {{0.5f, 0.5f}, {0, 0}, {1000.0f, 76.0f}}, "", 28);
  menus::Bold(text);
  return &canvas->gameObject();
}

// A strip along the top of the screen.
engine::GameObject* BuildOfflineBanner() {
  engine::Canvas* canvas =
      PassThroughLayer(game::InternetAvailability::ConnectionManager::kBannerTemplate);
  engine::GameObject* strip = engine::CreateUiObject("Banner", &canvas->transform());
  auto* rt = strip->GetComponent<engine::RectTransform>();
  rt->anchorMin({0.0f, 1.0f});
  rt->anchorMax({1.0f, 1.0f});
  rt->pivot({0.5f, 1.0f});
  rt->sizeDelta({0.0f, 56.0f});
  rt->anchoredPosition({0.0f, 0.0f});
  auto* image = strip->AddComponent<engine::Image>();
  image->color(kBannerStrip);
  image->raycastTarget(false);
  menus::Bold(hud::Label("Text", &strip->transform(), {{0.5f, 0.5f}, {0, 0}, {1200.0f, 50.0f}},
                         game::VornGameConstants::kNoInternetTitle, 26));
  return &canvas->gameObject();
}

}  // namespace

void RegisterServiceTemplates() {
  engine::Resources::RegisterTemplate(game::ToastUtils::kTemplate, BuildToast);
  engine::Resources::RegisterTemplate(
      game::InternetAvailability::ConnectionManager::kBannerTemplate, BuildOfflineBanner);
  RegisterRatePopup();
}

}  // namespace content
