#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/state/VornGameConstants.h"

namespace game {

// The push-registration component. Push messages are not handled: every handler does nothing,
// and enabling it (PNSManager::EnablePNSScript) only records that it was switched on.
class VornPNSAndroid : public engine::Behaviour {
 public:
  std::string pnsID = VornGameConstants::PNSID;
  std::string message;

  void onNotificationReceived(const std::map<std::string, std::any>& /*jsonDict*/) {}
  void onRegistrationReceived(const std::string& /*regID*/) {}
  void onRegFailed(const std::string& /*error*/) {}
};

}  // namespace game
