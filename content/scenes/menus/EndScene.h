#pragma once

namespace content {

// Registers the end screen "GameOver".
void RegisterEndScene();

namespace menus {
// The end screen's objects, for the scene being built.
void BuildEndScene();
}  // namespace menus

}  // namespace content
