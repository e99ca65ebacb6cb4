#!/bin/sh
# Starts a dedicated server, for example: ./PokreniServer.sh -port 7777 -name "Moj server" -max 16
exec "$(dirname "$0")/MorvenaTrusa" -server "$@"
