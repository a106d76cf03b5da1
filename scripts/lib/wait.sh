# What every script waits with: a limit, and the process that was to bring it about still running.

# wait_until <seconds> <pid> <command>...: runs the command until it succeeds. Fails, saying why, when the process ends
# first or the seconds run out.
wait_until() {
    local limit=$1 pid=$2 deadline=$((SECONDS + $1))
    until "${@:3}"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "process $pid ended before: ${*:3}" >&2
            return 1
        fi
        if ((SECONDS >= deadline)); then
            echo "not within $limit s: ${*:3}" >&2
            return 1
        fi
        sleep 0.05
    done
}

# server_port <log>: the port that the local server says it listens on, once it has.
server_port() { grep -oP 'Listening.*:\K\d+' "$1" 2>/dev/null; }
