#!/bin/sh
# Starts a dedicated server, for example: ./PokreniServer.sh -port 7777 -name "Moj server" -max 16
# Started through a link, the game lies beside the script that the link leads to.
exec "$(dirname "$(readlink -f -- "$0")")/MorvenaTrusa" -server "$@"
