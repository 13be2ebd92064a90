#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

// The gap between a window that accompanies the main window and what it keeps clear of.
inline constexpr int kCompanionGap = 8;

// How a window takes a room lower or narrower than it wants: at the room's
// size, or, for a window whose layout can turn, longer the other way, so
// that it keeps about its area.
enum class LowRoom { Shrink, KeepArea };

// The least height at which a window reads at each width it may take, for
// a window whose rows go on in further lines when it is narrow; without
// one, the least size's height holds at every width.
using LeastHeightAt = std::function<int(int width)>;

// Where a window that accompanies the main window goes, as outer rectangles
// in the screen's coordinates. `keepClear` lists what it should leave in
// view, from the most to the least: the whole main window first, then ever
// smaller parts of it that matter. The window goes beside the first of them
// where the available area holds at least its `least` size (to the right,
// else to the left, else below, else above), as close to it as it can and
// as large as `wanted` or the room allow. Where even the last leaves no
// such room, the window takes its least size where it covers least of it.
QRect companionFrame(const QRect& available, const QList<QRect>& keepClear, const QSize& wanted, const QSize& least,
                     LowRoom lowRoom = LowRoom::Shrink, const LeastHeightAt& leastHeightAt = {});

// Where the main window and a window beside it go when the window has no
// room beside the run where the main window stands.
struct SharedScreen {
    QRect form;
    QRect companion;
};

// The main window makes room on its screen: it moves to the left edge of
// the available area, or down until the run's bottom meets the area's, or
// both, shrinking from the right or from below to stay on the screen (it
// scrolls, its top left corner showing what it showed), so that the window
// finds its least size beside the run, which it never covers, and the run
// moves under none of the windows `open` already. `run` lies in `form`; all
// are outer rectangles in the screen's coordinates. Nothing when no such
// move gives the room.
std::optional<SharedScreen> formMakingRoom(const QRect& available, const QRect& form, const QRect& run,
                                           const QList<QRect>& open, const QSize& wanted, const QSize& least,
                                           LowRoom lowRoom, const LeastHeightAt& leastHeightAt = {});

// A frame remembered from an earlier run, on the screens there are now: kept
// wholly on the screen that holds its centre, shrunk if it must be; nothing
// when its centre is off every screen.
std::optional<QRect> rememberedFrame(const QRect& remembered, const QList<QRect>& availableAreas);
