/*
 * Declares one function per chapter, each returning its rows by const reference, so that
 * Levels.cpp can list all eight tables without copying them.
 */
#pragma once

#include <vector>

#include "content/levels/LevelTable.h"

// Each chapter's table, in its own file.
namespace content::levels {

const std::vector<LevelRow>& Chapter1Rows();
const std::vector<LevelRow>& Chapter2Rows();
const std::vector<LevelRow>& Chapter3Rows();
const std::vector<LevelRow>& Chapter4Rows();
const std::vector<LevelRow>& Chapter5Rows();
const std::vector<LevelRow>& Chapter6Rows();
const std::vector<LevelRow>& Chapter7Rows();
const std::vector<LevelRow>& Chapter8Rows();

}  // namespace content::levels
