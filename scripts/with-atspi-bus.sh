#!/bin/sh
# Runs a command on a D-Bus session whose accessibility bus is already up, so
# that Qt's bridge to it turns on at start-up. Run it under dbus-run-session.
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec "$@"
