#!/usr/bin/env bash
# dev-scenes.sh BIN: every test scene of the developer build, the server test scene among them, starts,
# runs ten seconds with a few presses, and ends with no fault.
set -euo pipefail
bin=$(realpath "$1") data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Without --dev the list is refused as a scene is, and prints nothing.
if out=$("$bin/vorlapet-drive" --scene list 2>/dev/null); then
  echo "--scene list without --dev was not refused" >&2; exit 1
fi
[ -z "$out" ] || { echo "--scene list without --dev printed the list" >&2; exit 1; }

names=$("$bin/vorlapet-drive" --dev --scene list | cut -f1)
[ -n "$names" ] || { echo "no test scenes" >&2; exit 1; }
for name in $names; do
  echo "== $name"
  rm -rf "${data:?}"/*
  # Some write beside themselves, as the codec test's "test.dat" does.
  (cd "$data" && "$bin/vorlapet-drive" --dev --scene "$name" --data-dir "$data" --lang en - <<'END'
wait 5
monkey 40
wait 5
END
  )
done

# The popup gallery puts off a press made before its room has loaded, and its popups with an ad button
# have an ad to offer.
rm -rf "${data:?}"/*
(cd "$data" && "$bin/vorlapet-drive" --dev --scene PopupTest --data-dir "$data" --lang en --seed 3 - <<'END'
click notification
monkey 80
END
)
