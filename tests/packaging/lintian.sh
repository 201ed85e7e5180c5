# lintian finds no error in the package the fixture built: lintian.sh <package folder>.
set -euo pipefail
deb=$(ls "$1"/*.deb)
lintian --fail-on error --display-info "$deb"
echo "lintian: no errors in $(basename "$deb")"
