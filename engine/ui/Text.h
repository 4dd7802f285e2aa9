#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A line or block of text drawn in the rectangle: the string, its colour (alpha included),
// font size in canvas units and alignment.
class Text : public Graphic {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  const std::string& text() const { return text_; }
  void text(std::string value) { text_ = std::move(value); }
  int fontSize() const { return fontSize_; }
  void fontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
  TextAnchor alignment() const { return alignment_; }
  void alignment(TextAnchor a) { alignment_ = a; }
  FontStyle fontStyle() const { return fontStyle_; }
  void fontStyle(FontStyle s) { fontStyle_ = s; }

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  FontStyle fontStyle_ = FontStyle::Normal;
};

}  // namespace engine
