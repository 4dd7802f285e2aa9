/*
 * Checks that a write replaces a file's bytes exactly, and that failed reads and writes report
 * failure and leave an error in the log.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(FilesTest, WritesReplaceTheWholeFileAndLeaveNoTemporary) {
  testing_support::TempDir dir;
  const auto path = dir.Path() / "image.img";
  EXPECT_FALSE(Files::ReadAllBytes(path)) << "a missing file reads as none";

  // The length is given because the text holds a zero byte, which would otherwise cut it after the
  // a.
  const std::string bytes("a\0b\xff", 4);
  ASSERT_TRUE(Files::WriteAllBytes(path, bytes));
  EXPECT_EQ(Files::ReadAllBytes(path), bytes);
  ASSERT_TRUE(Files::WriteAllBytes(path, "x"));
  EXPECT_EQ(Files::ReadAllBytes(path), "x");
  ASSERT_TRUE(Files::WriteAllBytes(path, ""));
  EXPECT_EQ(Files::ReadAllBytes(path), "");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "image.img.tmp"));
}

TEST(FilesTest, FailuresAreLoggedAndChangeNothing) {
  testing_support::TempDir dir;
  LogCapture log;
  EXPECT_FALSE(Files::WriteAllBytes(dir.Path() / "no" / "such" / "folder.img", "x"));
  EXPECT_FALSE(Files::ReadAllBytes(dir.Path())) << "a folder is not a file";

  const auto big = dir.Path() / "big.img";
  ASSERT_TRUE(Files::WriteAllBytes(big, std::string(100, 'b')));
  // The second argument is the largest size accepted: 100 bytes are refused at 99 and read at 100.
  EXPECT_FALSE(Files::ReadAllBytes(big, 99));
  EXPECT_EQ(Files::ReadAllBytes(big, 100)->size(), 100u);
  EXPECT_GE(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
