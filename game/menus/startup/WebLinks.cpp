/*
 * Gives the menus a shared way to open pages: OpenWhenOnline checks the connection and goes on to
 * Open or to the offline alert, while Open makes no such check itself.
 */
#include "game/menus/startup/WebLinks.h"

#include "engine/core/Log.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace game::web_links {

void Open(const std::string& url) {
  if (url.empty()) {
    engine::Log::Warning("No web page address set; nothing opened");
    return;
  }
  engine::Log::Info("Opening web page {}", url);
}

bool OpenWhenOnline(const std::string& url) {
  if (!VornGameConstants::IsInternetAvailable()) {
    ShowOfflineAlert();
    return false;
  }
  // The result tells only that the device was online: an address that Open refuses still returns
  // true.
  Open(url);
  return true;
}

void ShowOfflineAlert() {
  if (StateHooks::Get().showAlertToast) {
    VornGameConstants::ShowNoInternetPopup();
    return;
  }
  engine::Log::Info("alert \"{}\" / \"{}\" [OK]", VornGameConstants::kNoInternetTitle,
                    VornGameConstants::kNoInternetMessage);
}

}  // namespace game::web_links
