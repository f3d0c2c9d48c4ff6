#!/bin/sh
# Installs the Debian packages the project needs, running apt-get update once
# and only when something is missing.
set -e
PACKAGES="g++ cmake qt6-base-dev libsqlite3-dev sqlite3 libsword-dev sword-text-kjv sword-text-web fonts-liberation2 xvfb xauth xdotool imagemagick"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
