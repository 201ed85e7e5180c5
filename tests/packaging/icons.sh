# The painted icons decode as PNG at their size with an alpha channel: clear in the
# corners, the astronaut opaque in the middle; and they are stored compressed, in less than
# half their pixels' bytes (stored whole they take more): icons.sh <icons folder>.
set -euo pipefail
icons=$1
for size in 16 32 48 64 128 256; do
  file="$icons/${size}x${size}/apps/vorezore.png"
  # ImageMagick's decoder checks every chunk's CRC and the zlib stream's Adler-32.
  read -r width height alpha < <(identify -regard-warnings -format '%w %h %A\n' "$file")
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || { echo "FAIL: $file is ${width}x$height"; exit 1; }
  [[ "$alpha" =~ ^(Blend|True)$ ]] || { echo "FAIL: $file has no alpha ($alpha)"; exit 1; }
  corner=$(convert "$file" -format '%[fx:int(255*p{0,0}.a)]' info:)
  middle=$(convert "$file" -format "%[fx:int(255*p{$((size / 2)),$((size / 2))}.a)]" info:)
  [ "$corner" = 0 ] && [ "$middle" = 255 ] || { echo "FAIL: $file alpha $corner in the corner, $middle in the middle"; exit 1; }
  bytes=$(stat -c %s "$file") raw=$((4 * size * size))
  [ "$bytes" -lt $((raw / 2)) ] || { echo "FAIL: $file takes $bytes bytes for $raw of pixels"; exit 1; }
done
echo "icons: 16 to 256 pixels, clear corners, opaque middles, compressed"
