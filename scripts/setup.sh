#!/bin/sh
# Installs what building and testing கெல needs on a Debian machine. Quiet and
# quick when everything is already there; safe to run again.
set -eu

need=""
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

have_cmd g++ || need="$need g++"
have_cmd cmake || need="$need cmake"
have_cmd make || need="$need make"
have_cmd ninja || need="$need ninja-build"
have_cmd python3 || need="$need python3"
# The tool links programs with mold when it is there (bench/README.md).
have_cmd ld.mold || need="$need mold"
have_pkg libgtest-dev || need="$need libgtest-dev"
have_pkg libgmock-dev || need="$need libgmock-dev"
have_pkg libbenchmark-dev || need="$need libbenchmark-dev"
# The web target and its browser tests: em++, headless Chromium driven by
# Selenium, a TTF font for the programs that name one, and a Tamil font, so
# that pages drawn offline (the tests, screenshots) show letters, not boxes.
have_cmd em++ || need="$need emscripten"
have_cmd chromium || need="$need chromium"
have_cmd chromedriver || need="$need chromium-driver"
have_pkg python3-selenium || need="$need python3-selenium"
have_pkg fonts-dejavu-core || need="$need fonts-dejavu-core"
have_pkg fonts-lohit-taml || need="$need fonts-lohit-taml"
# The fuzz build: clang with libFuzzer and the sanitizer runtimes.
have_cmd clang++ || need="$need clang"
have_pkg libclang-rt-dev || need="$need libclang-rt-dev"
# The load test of the preview server.
have_cmd wrk || need="$need wrk"
# The database tests: a realtime-database server and the Firebase SDK, from npm.
have_cmd npm || need="$need npm"

if [ -n "$need" ]; then
  echo "setup: installing$need"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq --no-install-recommends $need >/dev/null
fi

# npm packages of the database tests, from their lockfiles, when not yet there.
here=$(cd "$(dirname "$0")/.." && pwd)
for folder in "$here/tests/web/firebase/server" "$here/tests/web/firebase/sdk"; do
  if [ ! -d "$folder/node_modules" ]; then
    echo "setup: npm ci in ${folder#"$here"/}"
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  fi
done
