#!/bin/bash
# Shares a fixed number of compile slots between every build directory on a busy machine, so several
# builds at once do not run it out of memory. Enabled only where /tmp/roomie-compile-slots exists;
# the file holds the number of slots.
slots=$(cat /tmp/roomie-compile-slots 2>/dev/null || echo 12)
while :; do
    for i in $(seq 1 "$slots"); do
        exec 9>"/tmp/roomie-slot-$i"
        if flock -n 9; then
            "$@"
            exit $?
        fi
    done
    sleep 0.3
done
