#include "engine/render/ImageDecoders.h"

// clang-format off
#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <jpeglib.h>
// clang-format on

#include <cstring>

namespace engine {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
// A real progressive file has about ten scans; thousands of tiny ones only burn time.
constexpr int kMaxJpegScans = 100;

// libjpeg reports a fatal error through error_exit, which must not return. These handlers jump
// back to the setjmp in the C-style functions below, whose frames (and libjpeg's in between)
// hold no C++ object with a destructor. A warning (such as a file cut short) counts as fatal.
struct JpegJob {
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr errors;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

JpegJob* JobOf(j_common_ptr cinfo) {
  // The error manager is the job's; the job's address is kept in client_data.
  return static_cast<JpegJob*>(cinfo->client_data);
}

[[noreturn]] void JpegFail(j_common_ptr cinfo) {
  JpegJob* job = JobOf(cinfo);
  (*cinfo->err->format_message)(cinfo, job->message);
  std::longjmp(job->jump, 1);
}

void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0) JpegFail(cinfo);  // a warning: corrupt or truncated data
}

void JpegProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxJpegScans) {
    JpegJob* job = JobOf(cinfo);
    std::snprintf(job->message, sizeof job->message, "more than %d scans", kMaxJpegScans);
    std::longjmp(job->jump, 1);
  }
}

// Reads the header and sets RGBA output; false with job->message set on an error.
bool JpegStart(JpegJob* job, const unsigned char* data, size_t size) {
  job->cinfo.err = jpeg_std_error(&job->errors);
  job->errors.error_exit = JpegFail;
  job->errors.emit_message = JpegMessage;
  job->cinfo.client_data = job;
  if (setjmp(job->jump)) return false;
  jpeg_create_decompress(&job->cinfo);
  job->progress.progress_monitor = JpegProgress;
  job->cinfo.progress = &job->progress;
  jpeg_mem_src(&job->cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&job->cinfo, TRUE);
  job->cinfo.out_color_space = JCS_EXT_RGBA;
  return true;
}

// Decodes into `out`, bottom row first; false with job->message set on an error.
bool JpegRead(JpegJob* job, unsigned char* out, size_t stride) {
  if (setjmp(job->jump)) return false;
  jpeg_start_decompress(&job->cinfo);
  const JDIMENSION height = job->cinfo.output_height;
  while (job->cinfo.output_scanline < height) {
    JSAMPROW row = out + stride * (height - 1 - job->cinfo.output_scanline);
    jpeg_read_scanlines(&job->cinfo, &row, 1);
  }
  jpeg_finish_decompress(&job->cinfo);
  return true;
}

bool TooMany(uint64_t width, uint64_t height, uint64_t maxPixels) {
  return width == 0 || height == 0 || width * height > maxPixels;
}

}  // namespace

bool IsPng(std::string_view bytes) { return bytes.starts_with(std::string_view(kPngSignature, 8)); }

bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

DecodedImage DecodePng(std::string_view bytes, uint64_t maxPixels) {
  DecodedImage out;
  // libpng's simplified reader keeps its setjmp inside the library and reports by return value.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    out.message = image.message;
    return out;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  if (TooMany(image.width, image.height, maxPixels)) {
    png_image_free(&image);
    out.status = DecodedImage::Status::TooLarge;
    return out;
  }
  image.format = PNG_FORMAT_RGBA;
  const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  // A negative stride asks for the rows bottom-up.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), -stride, nullptr)) {
    out.message = image.message;
    out.rgba.clear();
    png_image_free(&image);
    return out;
  }
  out.status = DecodedImage::Status::Ok;
  return out;
}

DecodedImage DecodeJpeg(std::string_view bytes, uint64_t maxPixels) {
  DecodedImage out;
  JpegJob job;
  std::memset(&job, 0, sizeof job);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (JpegStart(&job, data, bytes.size())) {
    const JDIMENSION width = job.cinfo.image_width;
    const JDIMENSION height = job.cinfo.image_height;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    if (TooMany(width, height, maxPixels)) {
      out.status = DecodedImage::Status::TooLarge;
    } else {
      const size_t stride = static_cast<size_t>(width) * 4;
      out.rgba.resize(stride * height);
      if (JpegRead(&job, out.rgba.data(), stride)) {
        out.status = DecodedImage::Status::Ok;
      } else {
        out.rgba.clear();
      }
    }
  }
  if (out.status == DecodedImage::Status::Failed) out.message = job.message;
  jpeg_destroy_decompress(&job.cinfo);
  return out;
}

}  // namespace engine
