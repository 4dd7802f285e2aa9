#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A button that opens the maker's privacy page for phones.
class PrivacyPolicy : public engine::Behaviour {
 public:
  static constexpr const char* kMobilePath = "/corporate/privacy-policy-mobile.asp";

  // The maker's web site, set in the scene.
  std::string siteAddress;

  // The button's handler; it opens the page whether or not the device is online.
  void privacyPolicy();
};

}  // namespace game
