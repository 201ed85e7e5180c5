# Builds the Debian package from a built tree into a fresh folder, as scripts/package
# does: build_package.sh <build folder> <package folder>.
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
echo "$deb: Depends: $depends"
# The libraries come from dpkg-shlibdeps, the fonts from the package's own list.
for needed in libsdl2- libsdl2-ttf- libjpeg62-turbo libfontconfig1 fonts-liberation2 \
  fonts-comic-neue fonts-urw-base35 fonts-dejavu-core; do
  [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed"; exit 1; }
done
