# copy_client <dist> <folder> <port> [<key>]: a copy of the client in the folder that talks to the local server on
# that port, with that client key when one is given. The client takes its server from its asset folder, so it runs
# from a copy whose configuration names this one; the rest of the build is linked.
copy_client() {
    local dist=$1 client=$2 assets=$1/data/hostview_assets
    mkdir -p "$client/data/hostview_assets/config"
    cp "$dist/veltorane_hokm" "$client/"
    ln -s "$dist/lib" "$client/lib"
    ln -s "$dist/data/app.so" "$client/data/app.so"
    ln -s "$assets/assets" "$assets/credits" "$client/data/hostview_assets/"
    ln -s "$assets/config/links.json" "$client/data/hostview_assets/config/"
    jq --argjson port "$3" --arg key "${4:-}" '.profiles.lan.nakamaPort = $port
        | if $key != "" then .nakamaServerKey = $key else . end' "$assets/config/backend.json" \
        >"$client/data/hostview_assets/config/backend.json"
}
