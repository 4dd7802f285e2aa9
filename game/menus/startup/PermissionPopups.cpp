/*
 * Joins the site address with each page's path and leaves the connection check to web_links.
 */
#include "game/menus/startup/PermissionPopups.h"

#include "game/menus/startup/WebLinks.h"

namespace game {

void PermissionPopups::ShowTermsOfService() { web_links::OpenWhenOnline(siteAddress + kTermsPath); }

void PermissionPopups::ShowPrivacyPolicy() {
  web_links::OpenWhenOnline(siteAddress + kPrivacyPath);
}

bool PermissionPopups::ShouldShowConsentPopups() {
  if (VornConsentPopUp) VornConsentPopUp->SetActive(false);
  return false;
}

bool PermissionPopups::ConsentShown() const {
  // The hierarchy is asked, so a pop-up under a hidden parent counts as not shown.
  return VornConsentPopUp && VornConsentPopUp->activeInHierarchy();
}

}  // namespace game
