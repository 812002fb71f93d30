# Sourced by the entry scripts. Leaves the shell in the checkout's root.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

# packages GROUP...: the names under those headings of packages.txt.
packages() {
  awk -v groups=" $* " '/^\[/ { on = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                        on && !/^#/' packages.txt | tr -s ' ' '\n' | sort -u
}

# provide GROUP...: installs what is missing on Debian 12; elsewhere, says what is needed.
provide() {
  local wanted missing as_root=()
  wanted=$(packages "$@")
  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed for you. Vorlapet needs these packages or their" \
      "equivalents:" $wanted >&2
    return
  fi
  missing=$(comm -23 - <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) <<<"$wanted")
  [ -n "$missing" ] || return 0
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  if [ -n "${as_root[*]}" ] && ! command -v sudo >/dev/null; then
    echo "As root, run: apt-get update && apt-get install --no-install-recommends" $missing >&2
    exit 1
  fi
  echo "Installing missing packages${as_root[*]:+ with sudo}:" $missing >&2
  "${as_root[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]. It configures again when more packages have come, to find the test libraries.
build() {
  local preset=$1
  shift
  if [ ! -f "build/$preset/build.ninja" ] || [ /var/lib/dpkg/status -nt "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" --log-level=WARNING >&2
  fi
  cmake --build --preset "$preset" --target "${@:-all}" >&2
}

# start_postgres [durable]: a PostgreSQL server of its own in a scratch folder, reached only through a socket there,
# for the service's tests on a shared store. It sets VORLAPET_TEST_POSTGRES and stops when the shell exits. Root runs
# it as the postgres user, which the server package makes. Unless durable, it does not flush: the tests kill the
# service, never the database server.
start_postgres() {
  local bin=/usr/lib/postgresql/15/bin folder as_owner=() flushing="-c fsync=off"
  [ "${1:-}" != durable ] || flushing=""
  folder=$(mktemp -d "${TMPDIR:-/tmp}/vorlapet-postgres-XXXXXX")
  if [ "$(id -u)" = 0 ]; then
    chown postgres "$folder"
    as_owner=(runuser -u postgres --)
  fi
  "${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U vorlapet -A trust -E UTF8 --no-sync >"$folder/initdb.log"
  "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -s \
    -o "-c listen_addresses='' -c unix_socket_directories='$folder' $flushing -c max_connections=300" start
  POSTGRES_STOP=("${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate -s stop)
  POSTGRES_FOLDER=$folder
  trap '"${POSTGRES_STOP[@]}"; rm -rf "$POSTGRES_FOLDER"' EXIT
  "${as_owner[@]}" "$bin/createdb" -h "$folder" -U vorlapet vorlapet
  export VORLAPET_TEST_POSTGRES="postgresql:///vorlapet?host=$folder&user=vorlapet"
}
