// picture_maker ART_DIR PICTURES_DIR EMBEDDED_SOURCE ICONS_DIR
//
// Paints the game's pictures from the sources in ART_DIR into PICTURES_DIR, writes the
// Game Over picture and the window's icon as C++ source to EMBEDDED_SOURCE, and the
// program's icons into ICONS_DIR laid out as an icon theme (16x16/apps/vorezore.png, ...).
// The same sources always give the same bytes.
#include <cstdio>
#include <exception>

#include "picture_maker/picture_set.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s ART_DIR PICTURES_DIR EMBEDDED_SOURCE ICONS_DIR\n", argv[0]);
    return 2;
  }
  try {
    tools::WritePictureSet(tools::MakePictureSet(argv[1]), argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "picture_maker: %s\n", error.what());
    return 1;
  }
  return 0;
}
