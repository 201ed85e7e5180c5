# Debian packages the game, its tests and its Debian package need, and the one function
# that installs the missing ones. Sourced by ./play, ./run-tests and scripts/package.

RUNTIME_PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libjpeg62-turbo-dev libsimpleini-dev
  libx11-dev libxext-dev libx11-xcb-dev libxcb-shm0-dev zlib1g-dev
  fonts-liberation2 fonts-comic-neue fonts-urw-base35 fonts-dejavu-core
)

# Building the .deb (dpkg-shlibdeps reads the program's libraries, with file's help) and
# checking it.
PACKAGE_PACKAGES=(dpkg-dev file lintian)

# The desktops players have, each tested for real: weston (Wayland, on its X11 backend),
# openbox with the tint2 panel (a window manager), Mesa's software OpenGL (the GPU path).
DESKTOP_PACKAGES=(weston openbox tint2 libgl1-mesa-dri libegl-mesa0 mesa-utils)

# The Windows program: the cross compiler (its -posix variant has std::thread), nasm for
# libjpeg-turbo's SIMD code, NSIS for the installer, Wine to run the tests; dpkg-dev unpacks
# the Debian sources the Windows libraries are built from; icoutils makes the icon, zip
# the portable download.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix nasm nsis wine wine64 dpkg-dev icoutils zip)

TEST_PACKAGES=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils xclip tesseract-ocr
  desktop-file-utils appstream "${PACKAGE_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"
)

# Installs whichever of the named packages dpkg does not report as installed.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}
