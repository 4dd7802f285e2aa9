// The game's part of every test world: the text folder back at the shipped content tables. The
// game's own statics register their resets beside them; this one belongs to the tests, so it is
// linked as an object file, which every test program of a game area then holds.

#include "content/ContentFolder.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace testing_support {
namespace {

const engine::RunStateReset shippedTables(engine::RunScope::Run, [] {
  engine::Resources::SetTextFolder(content::FindResourceFolder().value_or("").string());
});

}  // namespace
}  // namespace testing_support
