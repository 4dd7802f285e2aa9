#pragma once

namespace content {

// The results screen after a won level, "InterimScreen".
void RegisterResultsScene();

namespace menus {
// Builds the results screen into the scene being loaded.
void BuildResultsScreen();
}  // namespace menus

}  // namespace content
