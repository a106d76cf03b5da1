# How far two pictures of one screen, drawn by two renderers, differ; with ImageMagick.

# The renderers round half pixels apart, and draw the edges of text and of turned pictures by a little otherwise, so a
# pixel of one picture matches when some pixel within one of it in the other, or a blend of them, is within the
# tolerance of it. What does not match is then either scattered along such edges or a thing missing, moved, of another
# colour or drawn with other glyphs, however small: a patch, whose pixels have all their neighbours unmatched too, or a
# line, a run along a row or a column longer than any that the edges leave, as where a border, a divider or an
# underline of a pixel or two is missing.

# How far a channel of a pixel may stray, in per cent of its range.
tolerance=15
# Scattered pixels that the renderers may leave unmatched, per ten thousand; no patch may be left.
most_scattered_per_ten_thousand=5
# Unmatched pixels in a run this long, along a row or a column, make a line, and no line may be left. The edges of the
# tours' screens leave runs of at most 14 pixels; a half pixel's offset of a border or a picture left 18 and more.
shortest_line=16

# unmatched_pixels A B FILE: writes the pixels of A that match nothing in B, white on black.
unmatched_pixels() {
    local work
    work=$(mktemp -d)
    convert "$2" -morphology Dilate Square:1 "$work/brightest.png"
    convert "$2" -morphology Erode Square:1 "$work/darkest.png"
    convert "$1" "$work/brightest.png" -compose Minus_Src -composite "$work/above.png"
    convert "$work/darkest.png" "$1" -compose Minus_Src -composite "$work/below.png"
    convert "$work/above.png" "$work/below.png" -compose Lighten -composite -alpha off -separate \
        -evaluate-sequence Max -threshold "$tolerance%" "$3"
    rm -rf "$work"
}

# unmatched A B: how many pixels of A match nothing in B, per ten thousand, how many of those lie in a patch, and at
# how many a line starts or continues.
unmatched() {
    local work count='%[fx:round(mean * w * h)]'
    work=$(mktemp -d)
    unmatched_pixels "$1" "$2" "$work/unmatched.png"
    convert "$work/unmatched.png" -format '%[fx:round(mean * 10000)] ' info:
    convert "$work/unmatched.png" -morphology Erode Square:1 -format "$count " info:
    # Eroded by a line of shortest_line pixels, a run along a row or a column keeps a pixel if it is that long, and
    # another for each pixel that it is longer.
    convert "$work/unmatched.png" \
        \( -clone 0 -morphology Erode "Rectangle:${shortest_line}x1" \) \
        \( -clone 0 -morphology Erode "Rectangle:1x${shortest_line}" \) \
        -delete 0 -compose Lighten -composite -format "$count\n" info:
    rm -rf "$work"
}

# differ A B: says how A and B differ, both ways round, and succeeds, when they do.
differ() {
    local one other
    read -r -a one <<<"$(unmatched "$1" "$2")"
    read -r -a other <<<"$(unmatched "$2" "$1")"
    # Pictures that could not be measured are not alike.
    if ((${#one[@]} != 3 || ${#other[@]} != 3)); then
        echo "could not be measured"
        return 0
    fi
    ((one[0] > most_scattered_per_ten_thousand || other[0] > most_scattered_per_ten_thousand ||
        one[1] > 0 || other[1] > 0 || one[2] > 0 || other[2] > 0)) || return 1
    echo "${one[0]} and ${other[0]} in ten thousand pixels, ${one[1]} and ${other[1]} in patches," \
        "lines at ${one[2]} and ${other[2]}"
}
