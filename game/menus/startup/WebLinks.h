#pragma once

#include <string>

namespace game::web_links {

// Hands the page to the platform. The platform layer has no URL opener, so the address goes to
// the log ("Opening web page ..."); an empty address is refused with a warning.
void Open(const std::string& url);
// Online: Open. Offline: the offline alert instead; returns false.
bool OpenWhenOnline(const std::string& url);
// The offline alert, through the toasts when they are there, else to the log.
void ShowOfflineAlert();

}  // namespace game::web_links
