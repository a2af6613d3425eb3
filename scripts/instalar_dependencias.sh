#!/usr/bin/env bash
# Installs the Debian packages the project needs and are missing. Run as root (or with sudo).
#   instalar_dependencias.sh run   - to build and play
#   instalar_dependencias.sh test  - also what the tests need
set -euo pipefail

# file: CPack tells with it which packed files are programs, to list the package's
# dependencies (make deb); build-essential does not bring it.
# zlib1g-dev: a recorded match (partida --gravar) is written as gzip.
pacotes=(build-essential cmake pkg-config liballegro4-dev zlib1g-dev x11-utils file)
if [ "${1:-run}" = test ]; then
  # time: the bench scripts time whole processes with /usr/bin/time.
  # lintian, desktop-file-utils, appstream: the package test runs Debian's checker, the menu
  # entry's validator and the software centres' metadata validator on what make deb ships.
  # ccache: the test loop builds the project three times (release and two sanitizers); a
  # fresh clone then compiles in seconds what an earlier build on the machine compiled.
  # python3: the library's Python module is tested, and its example run.
  pacotes+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick alsa-utils time
            lintian desktop-file-utils appstream ccache python3)
fi

faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
[ ${#faltam[@]} -eq 0 ] && exit 0

echo "Installing: ${faltam[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${faltam[@]}"
