# How far two pictures of one screen, drawn by two renderers, differ; with ImageMagick.

# The renderers round half pixels apart, and draw the edges of text and of turned pictures by a little otherwise, so a
# pixel of one picture matches when some pixel within one of it in the other, or a blend of them, is within 15 % of it.
# What does not match is then either scattered along such edges or a patch: a thing missing, moved, of another colour
# or drawn with other glyphs, however small.

# unmatched A B: how many pixels of A match nothing in B, per ten thousand, and how many of those lie in a patch, with
# all their neighbours unmatched too.
unmatched() {
    local work
    work=$(mktemp -d)
    convert "$2" -morphology Dilate Square:1 "$work/brightest.png"
    convert "$2" -morphology Erode Square:1 "$work/darkest.png"
    convert "$1" "$work/brightest.png" -compose Minus_Src -composite "$work/above.png"
    convert "$work/darkest.png" "$1" -compose Minus_Src -composite "$work/below.png"
    convert "$work/above.png" "$work/below.png" -compose Lighten -composite -alpha off -separate \
        -evaluate-sequence Max -threshold 15% "$work/unmatched.png"
    echo "$(convert "$work/unmatched.png" -format '%[fx:round(mean * 10000)]' info:)" \
        "$(convert "$work/unmatched.png" -morphology Erode Square:1 -format '%[fx:round(mean * w * h)]' info:)"
    rm -rf "$work"
}

# Scattered pixels that the renderers may leave unmatched, per ten thousand; no patch may be left.
most_scattered_per_ten_thousand=5

# differ A B: says how A and B differ, both ways round, and succeeds, when they do.
differ() {
    local one other
    read -r -a one <<<"$(unmatched "$1" "$2")"
    read -r -a other <<<"$(unmatched "$2" "$1")"
    ((one[0] > most_scattered_per_ten_thousand || other[0] > most_scattered_per_ten_thousand ||
        one[1] > 0 || other[1] > 0)) || return 1
    echo "${one[0]} and ${other[0]} in ten thousand pixels, ${one[1]} and ${other[1]} in patches"
}
