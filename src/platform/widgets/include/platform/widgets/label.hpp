#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/fonts.hpp"
#include "platform/ui/colors.hpp"
#include "platform/ui/control.hpp"

namespace platform {

enum class Alignment { Left, Center };

// Text on a window. An auto-sized label takes the size of its text; a transparent one
// paints only its letters, an opaque one fills its area with its colour first. Text may
// run past the label's area and is clipped only by the window. "&" is drawn as itself.
// Like a desktop label it starts auto-sized and opaque.
class Label : public Control {
 public:
  Label(Form& parent, SDL_Rect bounds);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // The background of an opaque label.
  assets::Rgb Color() const { return color_; }
  void SetColor(assets::Rgb color);

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);

  // The designed area; an auto-sized label keeps only its top-left from it.
  void SetBounds(SDL_Rect bounds) override;

  void Paint(SDL_Surface* target, SDL_Point origin) override;

 private:
  TTF_Font* OpenFont() const;
  std::vector<std::string> Lines() const;
  void AdjustSize();

  SDL_Rect designBounds_;  // the size to go back to when auto-size is turned off

  std::string caption_;  // valid UTF-8
  Font font_;
  Alignment alignment_ = Alignment::Left;
  bool autoSize_ = true;
  bool transparent_ = false;
  assets::Rgb color_ = kButtonFace;
  bool wordWrap_ = false;
};

}  // namespace platform
