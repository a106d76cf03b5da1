# What scripts/watch plays with: a server, players who each have a display and a client of their own, and the verbs that
# a player has: look, press, type. A player sees only what the client's scene says is drawn (the `state` that the
# engine writes after every frame under HOKM_WATCH), and acts only by input events on its display.

work=$(mktemp -d /tmp/hokm-watch.XXXXXX)
started=()
faults=0
key=watch-key

# end <pid>...: asks them to end, and makes them after ten seconds.
end() {
    local pid
    for pid; do kill "$pid" 2>/dev/null || true; done
    for pid; do
        wait_until 10 "$pid" false 2>/dev/null || true
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# On any way out, every process started is ended, and what was found is said.
stop_all() {
    end $(jobs -p)
    ((reported)) || report >&2 || true
}
reported=0
trap stop_all EXIT
trap 'exit 143' TERM HUP
trap 'exit 130' INT

# Microseconds since the epoch, whatever the locale's decimal point.
now() { echo "${EPOCHREALTIME//[!0-9]/}"; }
say() { printf '%s %s\n' "$(date +%T)" "$*"; }

# --- the server

start_server() {
    "$dist/hokm_devserver" --port 0 --control --seed "${WATCH_SEED:-11}" --key "$key" --state "$work/state.sqlite" \
        >"$work/server.log" 2>&1 &
    server=$!
    started+=($server)
    wait_until 30 $server server_port "$work/server.log" >/dev/null || { cat "$work/server.log"; exit 1; }
    port=$(server_port "$work/server.log")
    client=$work/client
    copy_client "$dist" "$client" "$port" "$key"
}

# control <switch> [<arguments>]: a switch of the server, for the present player's account when there is one.
control() {
    local arguments=${2:-"{}"} id
    if [[ $player ]]; then
        id=$(jq -r '.user_coin_balance_owner // empty' "${folder_of[$player]}/data/Veltoran/Veltoran Hokm/preferences.json")
        [[ $id ]] || { fault "the account is not known yet"; return 1; }
        arguments=$(jq --arg id "$id" '. + {user_id: $id}' <<<"$arguments")
    fi
    curl -sf --max-time 10 -u "$key:" -d "$arguments" "http://127.0.0.1:$port/control/$1"
}

# --- the players

declare -A display_of pid_of folder_of
displays=()
player=
players=0

# open_player <name> <width>x<height> <renderer: gl|software> <language: fa|en|ar|tr>: a new player, whose client
# starts at once in that language.
open_player() {
    local name=$1 size=$2 renderer=$3
    open_display "$name" "$size" || open_display "$name" "$size" || exit 1
    folder_of[$name]=$work/$((++players))-$name
    mkdir -p "${folder_of[$name]}/data/Veltoran/Veltoran Hokm"
    jq -n --arg language "$4" '{app_locale: $language}' >"${folder_of[$name]}/data/Veltoran/Veltoran Hokm/preferences.json"
    launch "$name" "$renderer"
}

# open_display <name> <width>x<height>: a display of the player's own. Xvfb takes a free one itself and names it, so
# that runs side by side do not meet on one; one that another server holds already ends at once, and is tried again.
open_display() {
    local name=$1 number=$work/display-$1 server
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 "${2}x24" -nolisten tcp 3>"$number" >>"$work/xvfb.log" 2>&1 &
    server=$!
    started+=($server)
    displays+=($server)
    wait_until 20 $server test -s "$number" || { echo "watch: no display for $name" >&2; return 1; }
    display_of[$name]=:$(<"$number")
    wait_until 20 $server env DISPLAY="${display_of[$name]}" xdotool getmouselocation >/dev/null 2>&1 ||
        { echo "watch: display ${display_of[$name]} for $name does not answer" >&2; return 1; }
}

launch() {
    local name=$1 renderer=$2
    rm -f "${folder_of[$name]}/state"
    # Each renderer is watched whatever this machine would choose for itself.
    env DISPLAY="${display_of[$name]}" XDG_DATA_HOME="${folder_of[$name]}/data" HOKM_WATCH="${folder_of[$name]}" \
        HOKM_RENDERER="${renderer/gl/gpu}" "$client/veltorane_hokm" >>"${folder_of[$name]}/client.log" 2>&1 &
    pid_of[$name]=$!
    started+=($!)
}

# restart <renderer>: the present player's client ends and starts again.
restart() {
    end "${pid_of[$player]}"
    launch "$player" "$1"
}

# witnessed <name>...: each was seen by one of the road's players at least once; a scene that never came is a fault.
witnessed() {
    local name names
    names=$(names_seen)
    for name; do
        grep -qx -- "$name" <<<"$names" || player= fault "the road never showed $name"
    done
}

# Every name that one of the road's players has seen, one a line.
names_seen() {
    local name files=()
    for name in "${!folder_of[@]}"; do
        [[ -s ${folder_of[$name]}/names ]] && files+=("${folder_of[$name]}/names")
    done
    ((${#files[@]})) || return 0
    jq -r --argjson version $record_version 'select(.record == "name" and .version == $version) | .name' "${files[@]}"
}

# witnessed_either <name>...: one of them at least was seen, as the end of a hand, which is won or lost.
witnessed_either() {
    local name names
    names=$(names_seen)
    for name; do grep -qx -- "$name" <<<"$names" && return 0; done
    player= fault "the road never showed any of $*"
}

# Ends the clients and displays of a road.
close_players() {
    end "${pid_of[@]}" "${displays[@]}"
    # A client prints its own records and nothing else: no warning of a view, and nothing of a sound system.
    local name printed
    for name in "${!pid_of[@]}"; do
        printed=$(grep -v '^AppLogger: ' "${folder_of[$name]}/client.log" | head -3 || true)
        [[ $printed ]] && player=$name fault "the client printed: ${printed//$'\n'/ / }"
    done
    pid_of=()
    folder_of=()
    displays=()
    player=
}

# as <name>: whose eyes and hands the verbs below are.
as() { player=$1; }

# The named items of the last frame, a JSON object a line (docs/scene-record.md), once the frame's own line has shown
# that the record is of the version read here.
record_version=1
state() {
    local file=${folder_of[$player]}/state
    [[ -s $file ]] || return 0
    jq -c --argjson version $record_version '
        if .record == "frame" then
            if .version == $version then empty else error("a state of version \(.version), not \($version)") end
        elif .record == "item" then . else error("a line of no known record") end' "$file"
}
lines_of() { state | jq -c --arg name "$1" 'select(.name == $name)'; }
seen() { lines_of "$1" | grep -q .; }
text_of() { lines_of "$1" | head -1 | jq -r .text; }
count_of() { lines_of "$1" | wc -l; }
# first_of <name>: the first line of that name, if it is seen; false if not.
first_of() {
    local line
    line=$(lines_of "$1" | head -1)
    [[ $line ]] && echo "$line"
}
has_flag() {
    local line
    line=$(first_of "$1") && jq -e --arg flag "$2" '.flags | index($flag) != null' <<<"$line" >/dev/null
}
# grip <line>: where a click reaches the item, as two words.
grip() { jq -r '"\(.gripX) \(.gripY)"' <<<"$1"; }

# driver_fault <what> <player> <picture>: a line of `events`, as the engine writes its own.
driver_fault() {
    jq -nc --argjson time "$(now)" --arg detail "$1" --arg player "$2" --arg picture "$3" --argjson version $record_version '
        {record: "fault", version: $version, time: $time, kind: "driver", detail: $detail}
        + (if $player == "" then {} else {player: $player} end)
        + {picture: (if $picture == "" then null else $picture end)}'
}

# A fault of the player's own: what was needed and could not be had. It is counted with the engine's.
fault() {
    if [[ ! $player ]]; then
        driver_fault "$*" "" "" >>"$work/events"
        say "FAULT: $*"
        return
    fi
    local shot="${folder_of[$player]}/driver-$((++faults)).png"
    DISPLAY=${display_of[$player]} import -window root "$shot" 2>/dev/null || shot=-
    driver_fault "$*" "$player" "${shot/#-/}" >>"${folder_of[$player]}/events"
    say "FAULT ($player): $*"
}

alive() {
    kill -0 "${pid_of[$player]}" 2>/dev/null || { fault "the client ended"; exit 1; }
}

# wait_for <seconds> <name>...: until one of them is seen; prints its name.
wait_for() {
    local limit=$(($(now) + $1 * 1000000)) name
    while (($(now) < limit)); do
        for name in "${@:2}"; do
            if seen "$name"; then
                echo "$name"
                return 0
            fi
        done
        alive
        sleep 0.1
    done
    return 1
}

click_at() { DISPLAY=${display_of[$player]} xdotool mousemove "$1" "$2" click 1; }

# press <name> [<seconds>] [<which>]: clicks the item where a click reaches it, once it is seen, enabled and uncovered.
# A control that stays covered or disabled is a fault, as is one that never comes.
press() {
    local name=$1 limit=$(($(now) + ${2:-10} * 1000000)) which=${3:-1} line clickable cover flags
    while (($(now) < limit)); do
        line=$(lines_of "$name" | sed -n "${which}p")
        if [[ $line ]]; then
            IFS=$'\t' read -r clickable cover flags < <(jq -r '[.clickable, .cover // "-", (.flags | join(","))] | @tsv' <<<"$line")
            if [[ $clickable == true && $cover == - && ,$flags, != *,disabled,* ]]; then
                # shellcheck disable=SC2046 # a point is two words
                click_at $(grip "$line")
                return 0
            fi
        fi
        alive
        sleep 0.1
    done
    if [[ ! $line ]]; then
        ((${quiet_press:-0})) && return 1
        fault "$name was never shown"
    elif [[ $cover != - ]]; then
        fault "$name is covered by $cover"
    else
        fault "$name does not take clicks (${flags:--})"
    fi
    return 1
}

# press_inside <container> [<prefix>]: the first control inside the container whose name starts so, as a tile of a picker.
press_inside() {
    local point
    # Of the items after the container, the first that a click reaches whose grip lies inside it.
    point=$(state | jq -rs --arg box "$1" --arg prefix "${2:-}" '
        (map(.name == $box) | index(true)) as $at
        | if $at == null then empty else
            .[$at] as $b
            | .[$at + 1:]
            | map(select(.name != $box and .clickable and .cover == null
                and .gripX > $b.x and .gripX < $b.x + $b.width and .gripY > $b.y and .gripY < $b.y + $b.height
                and (.name | startswith($prefix)) and (.name | test("^(close|messageTab)") | not)))
            | first // empty | "\(.gripX) \(.gripY)"
          end')
    [[ $point ]] || { fault "nothing to press inside $1"; return 1; }
    # shellcheck disable=SC2086 # a point is two words
    click_at $point
}

# try_press <name> [<seconds>]: as press, for what may go by itself before it is pressed, as an offer that closes.
try_press() {
    seen "$1" || return 1
    quiet_press=1 press "$@"
}

type_text() { DISPLAY=${display_of[$player]} xdotool type --delay 40 "$1"; }
press_key() { DISPLAY=${display_of[$player]} xdotool key "$1"; }

# uncovered <name>: seen, and a click on it would reach it.
uncovered() {
    local line
    line=$(first_of "$1") && jq -e '.cover == null' <<<"$line" >/dev/null
}

# Whatever greets a player on the way: gifts, offers and reminders, each answered as briefly as it allows.
answer_greetings() {
    local name
    for name in claimGift later gotIt decline acknowledgeResult; do
        if seen "$name"; then
            try_press "$name" 5 || true
            sleep 0.6
            return 0
        fi
    done
    return 1
}

# --- the table

# Plays whatever is asked until the match ends: the trump when the player is hakem, a card when it is their turn,
# choosing among those the hand does not dim, by a click on the card and one on the table.
play_to_the_end() {
    local limit=$(($(now) + $1 * 1000000))
    while (($(now) < limit)); do
        take_turn && return 0
        sleep 0.15
    done
    fault "the match did not end in $1 s"
    return 1
}

# Does what the table asks of the present player, if anything; true once the match has ended.
take_turn() {
    if seen gameEnd || seen exclusiveGameEnd; then
        return 0
    elif seen trump-suit-0; then
        try_press trump-suit-0 5 && sleep 1
    elif seen yourTurnHint; then
        play_a_card
    fi
    alive
    return 1
}

play_a_card() {
    local cards before after zone
    mapfile -t cards < <(lines_of handCard | jq -c 'select(.flags | index("dimmed") | not)')
    ((${#cards[@]})) || { sleep 0.2; return; }
    before=$(count_of handCard)
    # shellcheck disable=SC2046 # a point is two words
    click_at $(grip "${cards[RANDOM % ${#cards[@]}]}")
    sleep 0.25
    # The hand takes the click on the table, over the zone that it drops cards on.
    zone=$(lines_of dropZone | head -1)
    [[ $zone ]] || return
    # shellcheck disable=SC2046
    click_at $(grip "$zone")
    # The card leaves the hand as it flies.
    local limit=$(($(now) + 3 * 1000000))
    while (($(now) < limit)); do
        after=$(count_of handCard)
        ((after < before)) && return
        sleep 0.1
    done
}

# From the result to wherever its way out leads, once the prize has been counted.
leave_result() {
    press exitMatch 30 || return 1
    sleep 1
}

all_events() { cat /dev/null "$work"/events "$work"/*/events 2>/dev/null || true; }
faults_so_far() { all_events | jq -c 'select(.record == "fault")' | wc -l; }
# One line a fault, for a person: its time, kind and item or player, what is amiss, and its picture.
readable() { jq -r '"fault \(.time) \(.kind) \(.item // .player // "-") | \(.detail) | \(.picture // "-")"'; }

# Every fault that the engine or a player found, on one line each; false when there is any.
report() {
    local events
    reported=1
    events=$(all_events)
    if [[ $events ]]; then
        readable <<<"$events"
        echo "watch: $(grep -c . <<<"$events") faults; the pictures and records are in $work"
        return 1
    fi
    return 0
}
