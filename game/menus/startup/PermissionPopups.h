#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The title screen's consent pop-up and its two links. Whether the pop-up shows when the title
// opens is the scene's choice; the title screen ignores the back key while it shows.
class PermissionPopups : public engine::Behaviour {
 public:
  inline static engine::Ref<PermissionPopups> instance;

  static constexpr const char* kTermsPath = "/corporate/terms-of-service.asp";
  static constexpr const char* kPrivacyPath = "/corporate/privacy-policy.asp";

  engine::Ref<engine::GameObject> VornConsentPopUp;
  // The maker's web site ("https://..."), set in the scene; the pages' paths are added to it.
  std::string siteAddress;

  void Awake() override { instance = this; }

  // The links of the pop-up: online they open the page, offline they show the offline alert.
  void ShowTermsOfService();
  void ShowPrivacyPolicy();
  // Hides the pop-up and answers false.
  bool ShouldShowConsentPopups();
  // The pop-up is visible.
  bool ConsentShown() const;

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
