#pragma once

#include <string>
#include <string_view>

#include "engine/frontend/GlApi.h"

namespace engine::gl {

// A linked vertex and fragment shader pair. A source that does not compile or link logs the
// driver's message and leaves the program empty (valid() false), so nothing is drawn with it.
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine::gl
