# Runs a validator on a file: validate.sh <validator command ...> <file>. Passes when it
# exits 0 and reports no warning, error or hint (AppStream's notes, "I:", may stay).
set -uo pipefail
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit 1
! grep -qi -e 'warning' -e 'error' -e 'hint' -e '^W:' -e '^E:' <<<"$output"
