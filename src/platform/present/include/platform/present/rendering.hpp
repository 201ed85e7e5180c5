#pragma once

namespace platform {

// How the frames are to reach the screen: VOREZORE_RENDERER=gpu forces SDL's accelerated
// renderer (also on a software OpenGL such as Mesa's llvmpipe, which the tests and the
// measurements use to run that path), =software the window buffer drawn by the game;
// unset, the renderer is used where a real GPU is found (see OpenGlProbe). Any other
// value is said on standard error and left aside.
enum class Rendering { Automatic, Gpu, Software };
Rendering RequestedRendering();

// Settles how SDL presents, before the window's renderer or surface is made: never held
// for the display's refresh, and, without a renderer of the game's, SDL's framebuffer kept
// in software where the window system takes its pixels as they are.
void SetPresentingHints(bool accelerated);

}  // namespace platform
