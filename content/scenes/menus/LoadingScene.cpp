/*
 * Registers a builder for the loading overlay under the name "Loading"; no object exists until the
 * scene manager runs it. The builder makes a canvas with a backdrop, a ring over its track, a
 * percentage and one fixed tip. It then hands the ring and the percentage label to a LoadingTips
 * component, so later changes to them go through that component.
 */
#include "content/scenes/menus/LoadingScene.h"

#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/hub/LoadingTips.h"

namespace content {

namespace {

using hud::Label;
using hud::Picture;

// Above every screen and level layer.
constexpr int kLoadingOrder = 100;

void BuildLoading() {
  engine::GameObject* root = menus::OverlayCanvas("Loading Canvas", kLoadingOrder);
  engine::Transform* t = &root->transform();
  // Opaque: the scenes loading behind it are not shown, nor touched.
  hud::Backdrop("Backdrop", t, menus::kScreen);
  Label("Title", t, {{0.5f, 0.5f}, {0, 170}, {600, 50}}, "LOADING", 40);
  // Track and wheel share place and size, and both pictures use the same ring shape, so the filled
  // part of the wheel covers its track exactly.
  Picture("WheelTrack", t, {{0.5f, 0.5f}, {0, 20}, {200, 200}}, menus::MenuSprite("ringTrack"));
  engine::Image* wheel =
      Picture("LoadingWheel", t, {{0.5f, 0.5f}, {0, 20}, {200, 200}}, menus::MenuSprite("ring"));
  // Radial fill lets a part of the ring be shown as an arc.
  wheel->type(engine::Image::Type::Filled);
  wheel->fillMethod(engine::Image::FillMethod::Radial360);
  wheel->fillOrigin(2);  // from the top
  auto* tips = root->AddComponent<game::LoadingTips>();
  tips->loadingWheel = wheel;
  tips->loadingPercentage =
      Label("LoadingPercentage", t, {{0.5f, 0.5f}, {0, 20}, {160, 60}}, "0%", 36);
  Label("Tip", t, {{0.5f, 0}, {0, 110}, {1000, 60}},
        "Tip: come to a full stop at every stop sign, and indicate before you turn at a "
        "crossroads.",
        20);
}

}  // namespace

void RegisterLoadingScene() {
  engine::SceneManager::Register("Loading", [](engine::Scene&) { BuildLoading(); });
}

}  // namespace content
