/*
 * Keeps a car's paint and unlock state in the preferences and applies paint, camera view, needles
 * and sounds to the car's parts. Start loads the stored paint and subscribes ChangeCamera to
 * OnCamPosSet, after which a raised event moves the camera and shows or hides the outer parts to
 * match. The sound sources are made only where a game manager exists, so the horn and indicator
 * calls do nothing elsewhere. Update turns the two dashboard needles from the vehicle's speed and
 * engine revolutions.
 */
#include "game/level/vehicle/Cars.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "game/level/AudioManager.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"

namespace game {

void Cars::Awake() { instance = this; }

// The car's name is part of the key, so renaming a car loses its stored paint. Without an entry
// the paint is 0.
int Cars::currentColor() const { return engine::Prefs::GetInt(carName + "Color Number", 0); }

void Cars::currentColor(int value) {
  engine::Prefs::SetInt(carName + "Color Number", value);
  engine::Prefs::Save();
}

bool Cars::isCarUnlocked() const {
  // A cost of 0 wins over whatever is stored.
  return engine::Prefs::GetInt(carName + "unlocked", 0) == 1 || carUnlockCost == 0;
}

void Cars::isCarUnlocked(bool value) {
  engine::Prefs::SetInt(carName + "unlocked", value ? 1 : 0);
  engine::Prefs::Save();
}

void Cars::Start() {
  myCar = GetComponent<VehicleControl>();
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (!active || active->name() != "Garage") {
    // Every level opens in the chase view; the chosen view is kept to return to.
    GameConstants::tempCamPosition(GameConstants::camPosition());
    GameConstants::camPosition(0);
  }
  // This is written to the preferences, so clearing the flag later does not lock a car that has
  // once started with it.
  if (unlockedByDefualt) isCarUnlocked(true);
  if (interiorPoint2) {
    engine::Vec3 p = interiorPoint2->localPosition();
    // Puts the bonnet anchor on the middle line of its parent, keeping its height and depth.
    p.x = 0.0f;
    interiorPoint2->localPosition(p);
  }
  ApplyCustomColor();
  if (body) SwitchColor(currentColor());
  if (interior) interior->SetActive(false);
  MainCam = engine::Camera::main();

  if (GameManager::gameManager) {
    engine::AudioSource* h = gameObject().AddComponent<engine::AudioSource>();
    h->playOnAwake(false);
    if (AudioManager::aud) h->clip(AudioManager::aud->honkAudioCar);
    honk = h;
    engine::AudioSource* b = gameObject().AddComponent<engine::AudioSource>();
    b->playOnAwake(false);
    blinkerAudio = b;
  }
  OnCamPosSet.Subscribe(this, [this] { ChangeCamera(); });
}

// Recolours the custom material itself, so whatever shares that material changes with it. A
// channel that was never stored counts as 0, which makes an unset colour black. Nothing is changed
// without a catalogue, with a current index outside it, or for a car that has no colour option.
void Cars::ApplyCustomColor() {
  const float r = engine::Prefs::GetFloat("ColorCodeOf5thMat_red_" + carName, 0.0f);
  const float g = engine::Prefs::GetFloat("ColorCodeOf5thMat_green_" + carName, 0.0f);
  const float b = engine::Prefs::GetFloat("ColorCodeOf5thMat_blue_" + carName, 0.0f);
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  if (!catalogue) return;
  const int index = VornGameConstants::Last_Current_Index();
  if (index < 0 || index >= static_cast<int>(catalogue->SortedDynamicCars.size())) return;
  if (catalogue->FindCar(carName)._ColorOption == VehicleColorTypes::NO_COLOR) return;
  // Opaque: the stored colour has no alpha, and a clear body would not be drawn at all.
  if (myMaterials.size() > 4 && myMaterials[4]) myMaterials[4]->color({r, g, b, 1.0f});
}

void Cars::MovePaintMaterials(const std::vector<int>& destination) {
  // Reads from the old list and writes into a copy, so that no material is overwritten before it
  // has moved. Destination {1, 2, 0} turns A, B, C into C, A, B. Targets out of range are skipped,
  // and a place nobody moves to keeps its material.
  std::vector<std::shared_ptr<engine::Material>> moved = myMaterials;
  for (size_t i = 0; i < destination.size() && i < myMaterials.size(); ++i) {
    const int to = destination[i];
    if (to >= 0 && to < static_cast<int>(moved.size())) moved[to] = myMaterials[i];
  }
  myMaterials = std::move(moved);
}

void Cars::SwitchColor(int num) {
  const bool inPaint = num >= 0 && num < static_cast<int>(myMaterials.size());
  // Both lists are checked before anything is painted, so body and decal cannot end up in
  // different colours. A car without decals passes.
  const bool inDecal =
      myDecalMaterials.empty() || (num >= 0 && num < static_cast<int>(myDecalMaterials.size()));
  if (!inPaint || !inDecal) {
    engine::Log::Warning("Cars {}: no paint {}", carName, num);
    return;
  }
  if (body) {
    // This is a local copy of the renderer's list; the change shows only once it is handed back
    // below.
    auto mats = body->sharedMaterials();
    if (myMaterialNumInOrder >= 0 && myMaterialNumInOrder < static_cast<int>(mats.size())) {
      mats[myMaterialNumInOrder] = myMaterials[num];
    }
    if (!myDecalMaterials.empty() && myDecalMaterialNum >= 0 &&
        myDecalMaterialNum < static_cast<int>(mats.size())) {
      mats[myDecalMaterialNum] = myDecalMaterials[num];
    }
    body->sharedMaterials(std::move(mats));
  }
  // The custom colour (index 4) paints without replacing the remembered palette choice.
  if (num <= 3) currentColor(num);
  // Each door has its own material slot. A slot the door does not have leaves its paint as it was.
  auto paintDoor = [&](const engine::Ref<engine::Renderer>& door, int slot) {
    if (!door) return;
    auto mats = door->sharedMaterials();
    if (slot >= 0 && slot < static_cast<int>(mats.size())) mats[slot] = myMaterials[num];
    door->sharedMaterials(std::move(mats));
  };
  paintDoor(leftDoor, leftDoorMaterilNum);
  paintDoor(rightDoor, rightDoorMaterialNum);
}

void Cars::Update() {
  if (!UIManager::ui || !speedometer || !tacometer || !myCar) return;
  engine::Vec3 s = speedometer->localEulerAngles();
  s.y = 0.0f;
  // The needle sweeps 220 degrees for a speed of 80, turning negative: 40 gives -110. Higher
  // speeds stop at -220, and a negative speed rests at 0.
  s.z = engine::Mathf::Clamp(-myCar->speed * 220.0f / 80.0f, -220.0f, 0.0f);
  speedometer->localEulerAngles(s);
  engine::Vec3 t = tacometer->localEulerAngles();
  // The sweep covers 2000 revolutions, so 1000 gives -110. A running engine never drops below the
  // 10 degree mark, reached at about 91 revolutions; only a stopped one shows 0.
  t.z = UIManager::engineStarted
            ? engine::Mathf::Clamp(-myCar->motorRPM * 220.0f / 2000.0f, -220.0f, -10.0f)
            : 0.0f;
  tacometer->localEulerAngles(t);
}

// MainCam must be set before the call; ChangeCamera sees to that.
void Cars::AttachCamera(engine::Transform* anchor) {
  engine::Transform& cam = MainCam->transform();
  cam.SetParent(anchor, true);
  if (anchor) cam.SetPositionAndRotation(anchor->position(), anchor->rotation());
}

void Cars::ChangeCamera() {
  GameManager* gm = GameManager::gameManager.get();
  // Other cars may carry this component too, so only the one the game manager holds as the
  // player's, with its control enabled, may take the camera.
  if (!gm || !myCar || !myCar->enabled() || gm->myCar.get() != myCar.get()) return;
  if (!MainCam) MainCam = engine::Camera::main();
  if (!MainCam) return;
  const auto view = static_cast<CameraPosition>(GameConstants::camPosition());
  if (view == CameraPosition::Interior || view == CameraPosition::Bonet) {
    engine::Transform* anchor =
        view == CameraPosition::Interior ? interiorPoint.get() : interiorPoint2.get();
    // Leaves before anything is hidden, so a car without this anchor keeps the view it had.
    if (!anchor) return;
    if (interior) interior->SetActive(true);
    AttachCamera(anchor);
    ShowCarParts(false);
    return;
  }
  if (view == CameraPosition::Rooftop) {
    if (!rooftopView) return;
    AttachCamera(rooftopView.get());
  } else {
    // The chase camera places it in world space from there.
    MainCam->transform().SetParent(transform().parent(), true);
  }
  // The outside views undo what an inside view did, whichever view came before.
  ShowCarParts(true);
  if (interior) interior->SetActive(false);
}

void Cars::ShowCarParts(bool show) {
  if (MainCam) MainCam->nearClipPlane(0.1f);
  // Only the renderer of the body is switched, so its object stays active; the doors, the flag and
  // the rest go off as whole objects.
  if (body) body->enabled(show);
  if (leftDoor) leftDoor->gameObject().SetActive(show);
  if (rightDoor) rightDoor->gameObject().SetActive(show);
  if (flag) flag->gameObject().SetActive(show);
  if (character) character->SetActive(show);
  for (const auto& part : ToHide) {
    if (part) part->SetActive(show);
  }
  if (myCar && !myCar->leftBlinker.empty() && myCar->leftBlinker[0]) {
    // The lamps are switched through the parent of the first left one, so what else hangs under
    // that parent goes with it.
    if (engine::Transform* group = myCar->leftBlinker[0]->transform().parent()) {
      group->gameObject().SetActive(show);
    }
  }
}

bool Cars::IsBus() const {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  // Without a catalogue the car counts as no bus and gets the car horn.
  if (!catalogue) return false;
  return game::IsBus(catalogue->FindCar(carName)._CarType);
}

void Cars::Honk() {
  if (!honk || !AudioManager::aud) return;
  // The clip is chosen at each press, so the one Start put on the source does not decide what
  // sounds.
  auto clip = IsBus() ? AudioManager::aud->honkAudioBus : AudioManager::aud->honkAudioCar;
  if (clip) honk->PlayOneShot(clip);
}

void Cars::StartBlinker() {
  if (!blinkerAudio) return;
  if (AudioManager::aud) blinkerAudio->clip(AudioManager::aud->blipAudio);
  // The first click comes after half a second, then two follow each second. StopBlinker cancels by
  // this name, so the two strings must stay the same.
  InvokeRepeating("PlayBlinkerAudio", 0.5f, 0.5f, [this] {
    if (blinkerAudio && blinkerAudio->clip()) blinkerAudio->PlayOneShot(blinkerAudio->clip());
  });
}

void Cars::StopBlinker() { CancelInvoke("PlayBlinkerAudio"); }

}  // namespace game
