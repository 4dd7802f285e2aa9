#pragma once

namespace content {

// The services' pop-up templates: the toast "Message" and the offline banner
// "InternetAvailability". Both are UI layers that touches pass through; the services set their
// sorting order above every other layer when they show them. The rate-us pop-up
// "RatePopupBlue" is registered with them.
void RegisterServiceTemplates();

}  // namespace content
