#include "content/levels/Chapters.h"

namespace content::levels {

const std::vector<LevelRow>& Chapter7Rows() {
  static const std::vector<LevelRow> rows = {};
  return rows;
}

}  // namespace content::levels
