# The project's version is the one the package's changelog and the metainfo's newest
# release give: versions.sh <version> <packaging folder>.
set -euo pipefail
version=$1 packaging=$2
changelog=$(sed -n '1s/^vorezore (\([^)]*\)).*/\1/p' "$packaging/changelog")
release=$(grep -o -m1 '<release version="[^"]*"' "$packaging"/*.metainfo.xml | sed 's/.*="//; s/"$//')
echo "project $version, changelog $changelog, metainfo $release"
[ "$changelog" = "$version" ] && [ "$release" = "$version" ]
