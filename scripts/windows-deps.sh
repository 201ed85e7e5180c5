# Builds the libraries the Windows program links, static, into build/windows/deps, from the
# Debian source packages of this machine's own Debian release. Sourced by scripts/windows.
# Each library is built once: a stamp names the source version it was built from.

# The machine's Debian archives (its own sources, whatever their format) as deb-src lines
# of a private list: the machine's apt configuration is never touched.
windows_write_source_list() {
  local list=$1 codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    awk -v codename="$codename" '$2 ~ "^" codename "(-|$)" {
      print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $1 " " $2 " " $3
    }' | sort -u >"$list"
  [ -s "$list" ] || { echo "No Debian $codename archive in this machine's apt sources" >&2; return 1; }
}

# apt-get or apt-cache ($1) reading only the private list and state in $2.
windows_apt() {
  local command=$1 apt=$2
  shift 2
  "$command" -o Dir::Etc::sourcelist="$apt/sources.list" -o Dir::Etc::sourceparts=- \
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
    -o Debug::NoLocking=1 "$@"
}

# Unpacks the newest Debian source of a package into $sources/<name>-<version>, and prints
# that folder.
windows_fetch_source() {
  local apt=$1 sources=$2 name=$3 version folder
  version=$(windows_apt apt-cache "$apt" showsrc "$name" 2>/dev/null |
    awk '/^Version:/ {print $2}' | sort -V | tail -n1)
  [ -n "$version" ] || { echo "No Debian source for $name" >&2; return 1; }
  folder="$sources/$name-${version#*:}"  # an epoch's colon would upset make
  if [ ! -d "$folder" ]; then
    (cd "$sources" && windows_apt apt-get "$apt" source --download-only -qq "$name=$version" >&2)
    local dsc
    dsc=$(ls "$sources/${name}_${version#*:}.dsc")
    dpkg-source --no-check -x "$dsc" "$folder" >&2
  fi
  echo "$folder"
}

# Configures, builds and installs one CMake project into the deps folder.
windows_cmake_install() {
  local source=$1 build=$2 deps=$3
  shift 3
  cmake -S "$source" -B "$build" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_PREFIX_PATH="$deps" -DBUILD_SHARED_LIBS=OFF \
    "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j"$(nproc)" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1 ||
    { tail -n 40 "$build.log" >&2; return 1; }
}

# The options each library is built with for the game: static, no optional extras the
# game does not use.
windows_options_libsdl2=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_STATIC_PIC=OFF)
windows_options_freetype=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
windows_options_libsdl2_ttf=(-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  -DSDL2TTF_INSTALL=ON)
windows_options_libjpeg_turbo=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
  -DWITH_JPEG8=OFF)
windows_options_googletest=(-Dgtest_disable_pthreads=OFF)

# Builds one library unless its stamp says this very source is already installed.
windows_build_dep() {
  local name=$1 source=$2 work=$3 deps=$4
  local stamp="$deps/stamps/$name" options="windows_options_${name//-/_}[@]"
  [ "$(cat "$stamp" 2>/dev/null)" = "$source" ] && return 0
  echo "Building $name for Windows from $source"
  rm -rf "${work:?}/$name"
  windows_cmake_install "$source" "$work/$name" "$deps" "${!options}"
  mkdir -p "$deps/stamps"
  echo "$source" >"$stamp"
}

# SDL2, FreeType, SDL2_ttf (on both) and libjpeg-turbo from Debian's sources; GoogleTest
# from the source Debian ships in /usr/src.
windows_build_deps() {
  local windows=$1
  local apt="$windows/apt" sources="$windows/sources" work="$windows/deps-build"
  local deps="$windows/deps"
  mkdir -p "$apt/lists/partial" "$sources" "$work" "$deps"
  windows_write_source_list "$apt/sources.list"
  local name sourcesNeeded=()
  for name in libsdl2 freetype libsdl2-ttf libjpeg-turbo; do
    [ -f "$deps/stamps/$name" ] && [ -d "$(cat "$deps/stamps/$name")" ] || sourcesNeeded+=("$name")
  done
  if [ ${#sourcesNeeded[@]} -gt 0 ]; then
    windows_apt apt-get "$apt" update -qq
  fi
  for name in libsdl2 freetype libsdl2-ttf libjpeg-turbo; do
    local source
    if [[ " ${sourcesNeeded[*]} " == *" $name "* ]]; then
      source=$(windows_fetch_source "$apt" "$sources" "$name")
    else
      source=$(cat "$deps/stamps/$name")
    fi
    windows_build_dep "$name" "$source" "$work" "$deps"
  done
  windows_build_dep googletest /usr/src/googletest "$work" "$deps"
  # SimpleIni is one header: the cross build sees it alone, not the host's /usr/include.
  mkdir -p "$deps/include"
  cp -u /usr/include/SimpleIni.h "$deps/include/"
}
