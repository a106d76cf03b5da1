/*
 * Works out the place and scale of the card fan and the place of the buttons, from the window, the
 * page body and the room for the cue. Landscape and portrait divide the height differently, but
 * share the scale taken from the window and the fixed shape of the button stack. Nothing is kept
 * between calls.
 */
#include "features/home/home_layout.h"

#include "widgets/theme/app_metrics.h"

namespace {

constexpr double fanHeight = 200;
constexpr QSizeF stackDesign(347, 248);

// The mean of two limited factors, limited once more: 1280 by 900 gives about 1.32 by height and
// 1.45 by short side, hence about 1.39.
double sceneScale(QSizeF window)
{
    const double byHeight = std::clamp(window.height() / 680, 1.0, 1.55);
    const double byShortSide = std::clamp(std::min(window.width(), window.height()) / 480, 1.0, 1.45);
    return std::clamp((byHeight + byShortSide) / 2, 1.32, 1.52);
}

double fanShift(QSizeF window, double offset)
{
    // An offset of 36 in a window of 400 by 800 becomes 36 - 24 = 12.
    const bool isPhoneSize = std::min(window.width(), window.height()) < 600;
    return offset - (isPhoneSize ? 0.03 : 0.05) * window.height();
}

QSizeF stackSize(double scale, QSizeF room)
{
    constexpr double leastHeight = 48;
    const double side = std::max(0.01 * room.width(), 16 * scale);
    // The height can arrive small or even negative, so at least 48 is assumed. At scale 1.4, a
    // room of 360 by 400 leaves 315.2 of width, and the stack becomes about 225 high.
    const QSizeF limit(std::min(room.width() - 2 * side, scale * stackDesign.width()),
                       std::max(room.height(), leastHeight));
    return stackDesign.scaled(limit, Qt::KeepAspectRatio);
}

// Centred across only; `top` is the upper edge.
QRectF centredAt(QSizeF size, double centreX, double top)
{
    return {{centreX - size.width() / 2, top}, size};
}

// The fan over the buttons, together in the middle. In a low window both shrink, so that nothing has to scroll.
HomeScene landscapeScene(QSizeF window, QSizeF body, double cueRoom)
{
    constexpr double gap = 8;
    const AppBreakpoints breakpoints{window};
    const double room = body.height() - gap - cueRoom;
    // Fan and stack need 448 at scale 1. As sceneScale is at least 1.32, a room under about 591
    // always shrinks them.
    const double scale = std::min(sceneScale(window), room / (fanHeight + stackDesign.height()));
    const auto stack = stackSize(scale, {std::min(body.width(), breakpoints.plainPageMaxWidth()), room});
    // Half of the spare height goes above the fan, the other half below the buttons.
    const double top = (room - fanHeight * scale - stack.height()) / 2;
    return {
        .fanTop = std::max(0.0, top + fanShift(window, breakpoints.homeFanCardsVerticalOffset())),
        .fanScale = scale,
        .buttons = centredAt(stack, body.width() / 2, top + fanHeight * scale + gap + cueRoom),
    };
}

// The fan at the top and the buttons in the middle of the rest. The fan gives way first.
HomeScene portraitScene(QSizeF window, QSizeF body, double cueRoom)
{
    constexpr double leastButtonsHeight = 72;
    const AppResponsive responsive{window};
    const double scale = sceneScale(window);
    const double offset = responsive.scale() < 0.98 ? responsive.spacing(12) : 36;
    const double topGap = responsive.spacing(8);
    const double room = body.height() - topGap - responsive.spacing(body.height() >= 420 ? 24 : 12);

    const double fanWants = fanHeight * scale + offset + 70 * (scale - 1);
    // The buttons' 72 are set aside first: a room of 400 leaves the fan at most 328.
    const double fanBox = std::clamp(room - leastButtonsHeight, 0.0, fanWants);
    // The drawn fan stops shrinking at 0.65 of its scale.
    const double shrink = std::max(fanBox / fanWants, 0.65);
    const double buttonsRoom = room - fanBox - cueRoom;
    const auto stack = stackSize(scale, {body.width(), buttonsRoom});
    // The stack is centred in the lowest part of the body: with a body of 700, 300 for the buttons
    // and a stack of 200, its top is at 450.
    return {
        .fanTop = topGap + fanShift(window, offset) * shrink,
        .fanScale = scale * shrink,
        .buttons = centredAt(stack, body.width() / 2, body.height() - (buttonsRoom + stack.height()) / 2),
    };
}

} // namespace

HomeScene HomeLayout::scene(QSizeF window, QSizeF body, double cueRoom)
{
    if (body.isEmpty())
        return {};
    return AppBreakpoints{window}.isLandscape() ? landscapeScene(window, body, cueRoom)
                                                : portraitScene(window, body, cueRoom);
}
