/*
 * Joins the site address with the phone page's path and opens it.
 */
#include "game/menus/startup/PrivacyPolicy.h"

#include "game/menus/startup/WebLinks.h"

namespace game {

void PrivacyPolicy::privacyPolicy() { web_links::Open(siteAddress + kMobilePath); }

}  // namespace game
