/*
 * Encodes textures to PNG and decodes PNG and JPEG bytes, checking pixels, row order and refusals.
 * Textures count rows from the bottom while image files start at the top, so several tests use
 * pictures whose halves or rows differ. Helpers write images with stb or put headers together byte
 * by byte, and the refusal test sends such bytes through both LoadImage and Decode.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <zlib.h>

#include <cmath>
#include <string>
#include <string_view>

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
        // The writer may hand over its output in pieces, so each is appended.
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

std::string Written(int w, int h, int comp, const std::vector<uint8_t>& rows, bool jpeg) {
  std::string out;
  auto append = [](void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
  };
  if (jpeg) {
    stbi_write_jpg_to_func(append, &out, w, h, comp, rows.data(), 100);
  } else {
    stbi_write_png_to_func(append, &out, w, h, comp, rows.data(), w * comp);
  }
  return out;
}

// 16 x 16, written top row first: red over green, or grey over black with one channel.
std::string Halves(bool jpeg, int comp = 3) {
  // The change of colour at row 8 falls on the edge of JPEG's 8 x 8 blocks, so a block holds one
  // flat colour and little is lost.
  std::vector<uint8_t> rows;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (comp == 1) {
        rows.push_back(y < 8 ? 128 : 0);
      } else {
        const bool top = y < 8;
        rows.insert(rows.end(), {uint8_t(top ? 255 : 0), uint8_t(top ? 0 : 255), 0});
      }
    }
  }
  return Written(16, 16, comp, rows, jpeg);
}

bool Near(const Color& a, const Color& b) {
  // 12 of 255 levels leave room for JPEG's rounding, and for 128 / 255 = 0.502 against 0.5. Alpha
  // has to match exactly.
  const float tolerance = 12.0f / 255.0f;
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
         std::abs(a.b - b.b) < tolerance && a.a == b.a;
}

TEST(ImageCodecTest, PngAndJpegDecodeWithTheTopRowHighest) {
  struct Case {
    const char* name;
    std::string bytes;
    Color top, bottom;
  };
  const Case cases[] = {
      {"RGB PNG", Halves(false), Color(1, 0, 0, 1), Color(0, 1, 0, 1)},
      {"grey PNG", Halves(false, 1), Color(0.5f, 0.5f, 0.5f, 1), Color(0, 0, 0, 1)},
      {"RGB JPEG", Halves(true), Color(1, 0, 0, 1), Color(0, 1, 0, 1)},
      {"grey JPEG", Halves(true, 1), Color(0.5f, 0.5f, 0.5f, 1), Color(0, 0, 0, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = ImageCodec::Decode(c.bytes);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 16);
    EXPECT_EQ(t->height(), 16);
    EXPECT_TRUE(Near(t->GetPixel(3, 15), c.top));
    EXPECT_TRUE(Near(t->GetPixel(12, 0), c.bottom));
  }
}

// A PNG of w x h whose first image data chunk is empty, checksums correct: a header to judge.
std::string PngHeader(uint32_t w, uint32_t h) {
  // A chunk is the data length, a four-letter type, the data and a checksum, with numbers high
  // byte first. The checksum covers type and data but not the length, so it is taken after the two
  // are joined.
  auto chunk = [](std::string type, std::string_view data) {
    std::string out;
    for (uint32_t v : {uint32_t(data.size())}) {
      for (int shift : {24, 16, 8, 0}) out += static_cast<char>(v >> shift);
    }
    type += data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), type.size());
    out += type;
    for (int shift : {24, 16, 8, 0}) out += static_cast<char>(crc >> shift);
    return out;
  };
  std::string ihdr;
  for (uint32_t v : {w, h}) {
    for (int shift : {24, 16, 8, 0}) ihdr += static_cast<char>(v >> shift);
  }
  // 8 bits a channel, colour type 6 (RGBA), then standard compression and filtering and no
  // interlacing. The length of 5 is given because the zero bytes would end the text early.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", "");
}

// A JPEG written by stb, with each byte after `marker` + `skip` replaced by `patch`.
std::string PatchedJpeg(const char* marker, size_t skip, std::string_view patch) {
  std::string jpeg = Halves(true);
  const size_t at = jpeg.find(marker);
  // EXPECT and not ASSERT, as ASSERT returns without a value and this function has to return a
  // string.
  EXPECT_NE(at, std::string::npos);
  jpeg.replace(at + skip, patch.size(), patch);
  return jpeg;
}

// An RLE true-colour TGA of 117 bytes declaring 8192 x 8192, its pixels in 128-pixel runs.
std::string HugeTga() {
  std::string tga(18, '\0');
  tga[2] = 10;     // run-length encoded true colour
  tga[13] = 0x20;  // width 8192, little-endian
  tga[15] = 0x20;  // height 8192
  tga[16] = 32;
  // Every fifth byte is a run header, 0xff for 128 pixels, followed by one four-byte colour. The
  // 99 bytes hold 19 full runs, or 2432 pixels, of the 67,108,864 declared.
  for (size_t i = 18; i < 117; ++i) tga += (i - 18) % 5 == 0 ? '\xff' : '\x40';
  return tga;
}

TEST(ImageCodecTest, HostileOrDamagedBytesAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;  // part of the error logged
  };
  const std::string png = Halves(false);
  const std::string jpeg = Halves(true);
  // The limit of 16777216 pixels is 4096 x 4096. 5000 x 4000 is 20,000,000, and the patched JPEG,
  // 0x1001 = 4097 wide and 0x1000 = 4096 high, is over by 4096. In a JPEG frame header the height
  // comes first, after five bytes of marker, length and precision. In the scan header the byte at
  // offset six selects the Huffman tables, and 0x33 asks for number 3, which the file does not
  // define.
  const Case cases[] = {
      {"empty", "", "0 bytes are neither PNG nor JPEG"},
      {"text", "not an image", "12 bytes are neither PNG nor JPEG"},
      {"JPEG whose Huffman counts pass 256", std::string("\xff\xd8\xff\xc4\x01\x00\x00\xe2\xb9", 9),
       "the JPEG does not decode"},
      {"16-bit PGM", std::string("P5\n2\n2 515\n\x10 ", 13), "13 bytes are neither PNG nor JPEG"},
      {"JPEG using an undefined Huffman table", PatchedJpeg("\xff\xda", 6, "\x33"),
       "the JPEG does not decode (Huffman table 0x03 was not defined)"},
      {"RLE TGA of 8192 x 8192", HugeTga(), "117 bytes are neither PNG nor JPEG"},
      {"BMP", "BM" + std::string(60, '\0'), "62 bytes are neither PNG nor JPEG"},
      {"PNG signature only", png.substr(0, 8), "the PNG does not decode"},
      {"truncated PNG", png.substr(0, png.size() / 2), "the PNG does not decode"},
      {"truncated JPEG", jpeg.substr(0, jpeg.size() / 2), "the JPEG does not decode"},
      {"PNG header of 5000 x 4000", PngHeader(5000, 4000),
       "a 5000x4000 PNG is refused, over 16777216 pixels"},
      {"PNG header of 100000 x 1", PngHeader(100000, 1), "the PNG does not decode"},
      {"JPEG header of 4097 x 4096", PatchedJpeg("\xff\xc0", 5, std::string("\x10\x00\x10\x01", 4)),
       "a 4097x4096 JPEG is refused, over 16777216 pixels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // A size of its own, so that a refused load that still resized the texture would show.
    Texture t(250, 250, "panel");
    EXPECT_FALSE(ImageCodec::LoadImage(t, c.bytes));
    EXPECT_EQ(t.width(), 250);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Texture 'panel': ") + c.line))
        << (log.Entries().empty() ? "nothing logged" : log.Entries().back().text);
    EXPECT_EQ(ImageCodec::Decode(c.bytes), nullptr);
  }
}

TEST(ImageCodecTest, NothingToEncodeGivesNoBytes) {
  LogCapture log;
  Texture empty(0, 0);
  EXPECT_TRUE(ImageCodec::EncodeToPNG(empty).empty());
  Texture hidden(2, 2);
  // An unreadable texture has pixels but may not give them out, so it encodes to nothing, like the
  // empty one.
  hidden.isReadable(false);
  EXPECT_TRUE(ImageCodec::EncodeToPNG(hidden).empty());
}

}  // namespace
}  // namespace engine
