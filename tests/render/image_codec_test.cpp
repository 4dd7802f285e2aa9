#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ImageCodecTest, PngRoundTripKeepsPixelsAndTheBottomUpRows) {
  Texture t(3, 2, "t");
  t.SetPixel(0, 0, Color(1, 0, 0, 1));     // lower left
  t.SetPixel(2, 1, Color(0, 0, 1, 0.5f));  // upper right
  t.SetPixel(1, 1, Color(0, 1, 0, 1));
  const auto png = ImageCodec::EncodeToPNG(t);
  ASSERT_FALSE(png.empty());
  EXPECT_TRUE(AsText(png).starts_with("\x89PNG\r\n\x1a\n"));

  auto back = ImageCodec::Decode(AsText(png));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->pixels(), t.pixels());
}

TEST(ImageCodecTest, TheFilesTopRowIsTheTexturesHighestRow) {
  // A 1 x 2 file written top row first: red above, green below.
  const uint8_t rows[] = {255, 0, 0, 255, 0, 255, 0, 255};
  std::string png;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
      },
      &png, 1, 2, 4, rows, 4);
  auto t = ImageCodec::Decode(png);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetPixel(0, 1), Color(1, 0, 0, 1));
  EXPECT_EQ(t->GetPixel(0, 0), Color(0, 1, 0, 1));

  // And our own file puts the highest row first again.
  const auto ours = ImageCodec::EncodeToPNG(*t);
  int w = 0, h = 0, n = 0;
  stbi_uc* px = stbi_load_from_memory(ours.data(), static_cast<int>(ours.size()), &w, &h, &n, 4);
  ASSERT_TRUE(px);
  EXPECT_EQ(std::vector<uint8_t>(px, px + 8), std::vector<uint8_t>(rows, rows + 8));
  stbi_image_free(px);
}

TEST(ImageCodecTest, BytesThatAreNotAnImageLeaveTheTextureAlone) {
  // A PNG header announcing a 100000 x 1 image, which must be refused before any decoding.
  std::string huge = "\x89PNG\r\n\x1a\n";
  huge += std::string("\0\0\0\x0dIHDR", 8);
  huge += std::string("\x00\x01\x86\xa0\x00\x00\x00\x01\x08\x06\x00\x00\x00", 13);
  huge += std::string(4, '\0');
  const std::string cases[] = {"", "not an image", std::string("\x89PNG\r\n\x1a\n", 8) + "cut",
                               huge};
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    LogCapture log;
    Texture t(250, 250, "panel");
    EXPECT_FALSE(ImageCodec::LoadImage(t, bytes));
    EXPECT_EQ(t.width(), 250);
    EXPECT_EQ(ImageCodec::Decode(bytes), nullptr);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
  }
}

TEST(ImageCodecTest, NothingToEncodeGivesNoBytes) {
  LogCapture log;
  Texture empty(0, 0);
  EXPECT_TRUE(ImageCodec::EncodeToPNG(empty).empty());
  Texture hidden(2, 2);
  hidden.isReadable(false);
  EXPECT_TRUE(ImageCodec::EncodeToPNG(hidden).empty());
}

}  // namespace
}  // namespace engine
