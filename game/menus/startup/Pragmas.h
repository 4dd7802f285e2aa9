#pragma once

#include <string>
#include <vector>

namespace game {

// One named switch of the older content asset `Pragmas`.
struct PragmaData {
  std::string name;
  bool val = false;
};

// An older content asset: a list of named switches. Nothing reads it.
struct Pragmas {
  std::vector<PragmaData> pData;
};

}  // namespace game
