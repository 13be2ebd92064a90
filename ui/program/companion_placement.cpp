/*
 * Works out window rectangles by pure geometry, without touching a window. companionFrame tries
 * the four sides of each area to keep clear and falls back to the least overlap; formMakingRoom
 * moves the main window in trial and asks companionFrame for a place beside the moved run.
 * rememberedFrame is separate and fits a stored frame to a present screen. Everything rests on
 * QRect's inclusive right and bottom edges, hence the many additions and subtractions of 1.
 */
#include "ui/program/companion_placement.h"

#include "ui/screen_fit.h"

#include <algorithm>
#include <array>

namespace {

// The part of the available area on one side of `clear`, a gap away from it.
struct Side {
    QRect room;
    // Where the window's top left corner would be, before it is kept inside the room.
    QPoint (*place)(const QRect& room, const QRect& clear, const QSize& size);
};

std::array<Side, 4> sidesOf(const QRect& clear, const QRect& available)
{
    // An area from x 100, 200 wide, has right() 299, so the room on its right starts at 299 + 1 +
    // 8 = 308. On its left the room's last column is 100 - 1 - 8 = 91, which leaves columns 92 to
    // 99 as the gap.
    const int right = clear.right() + 1 + kCompanionGap;
    const int left = clear.left() - 1 - kCompanionGap;
    const int below = clear.bottom() + 1 + kCompanionGap;
    const int above = clear.top() - 1 - kCompanionGap;
    return {{
        {QRect(QPoint(right, available.top()), available.bottomRight()),
         [](const QRect& room, const QRect& around, const QSize&) { return QPoint(room.left(), around.top()); }},
        {QRect(available.topLeft(), QPoint(left, available.bottom())),
         [](const QRect& room, const QRect& around, const QSize& size) {
             return QPoint(room.right() + 1 - size.width(), around.top());
         }},
        {QRect(QPoint(available.left(), below), available.bottomRight()),
         [](const QRect& room, const QRect& around, const QSize&) { return QPoint(around.left(), room.top()); }},
        {QRect(available.topLeft(), QPoint(available.right(), above)),
         [](const QRect& room, const QRect& around, const QSize& size) {
             return QPoint(around.left(), room.bottom() + 1 - size.height());
         }},
    }};
}

QSize sizeIn(const QSize& wanted, const QSize& room, LowRoom lowRoom)
{
    QSize size = wanted.boundedTo(room);
    if (lowRoom == LowRoom::Shrink)
        return size;
    // With KeepArea, 400 by 300 wanted in a room 1000 by 150 is first cut to 400 by 150, then
    // widened to 120000 / 150 = 800. The room still limits the longer side, so the area can end up
    // smaller.
    const qint64 area = qint64(wanted.width()) * wanted.height();
    if (size.height() < wanted.height())
        size.setWidth(int(std::min<qint64>(room.width(), area / size.height())));
    else if (size.width() < wanted.width())
        size.setHeight(int(std::min<qint64>(room.height(), area / size.width())));
    return size;
}

int heightAt(const QSize& least, const LeastHeightAt& leastHeightAt, int width)
{
    return leastHeightAt ? leastHeightAt(width) : least.height();
}

}  // namespace

QRect companionFrame(const QRect& available, const QList<QRect>& keepClear, const QSize& wanted, const QSize& least,
                     LowRoom lowRoom, const LeastHeightAt& leastHeightAt)
{
    for (const QRect& clear : keepClear) {
        for (const Side& side : sidesOf(clear, available)) {
            if (side.room.width() < least.width())
                continue;
            QSize size = sizeIn(wanted.expandedTo(least), side.room.size(), lowRoom);
            // The least height depends on the width the window really gets here, so it can be
            // asked for only after sizeIn.
            const int leastHeight = heightAt(least, leastHeightAt, size.width());
            if (side.room.height() < leastHeight)
                continue;
            // A narrow width may need more height than was wanted; the check above has shown that
            // the room has it.
            size.setHeight(std::max(size.height(), leastHeight));
            return fittedFrame(QRect(side.place(side.room, clear, size), size), side.room);
        }
    }
    // No side holds the window: it goes where it covers least of the last area.
    const QSize size = QSize(least.width(), heightAt(least, leastHeightAt, least.width())).boundedTo(available.size());
    QRect best;
    int bestCovered = -1;
    // With nothing to keep clear, the null rectangle is never covered, so the first side tried,
    // the right, wins.
    const QRect last = keepClear.isEmpty() ? QRect() : keepClear.constLast();
    for (const Side& side : sidesOf(last, available)) {
        const QRect frame = fittedFrame(QRect(side.place(side.room, last, size), size), available);
        const QRect covered = frame.intersected(last);
        const int area = covered.width() * covered.height();
        // -1 means no frame yet. The strict comparison leaves a tie with the earlier side, in the
        // order right, left, below, above.
        if (bestCovered < 0 || area < bestCovered) {
            best = frame;
            bestCovered = area;
        }
    }
    return best;
}

std::optional<SharedScreen> formMakingRoom(const QRect& available, const QRect& form, const QRect& run,
                                           const QList<QRect>& open, const QSize& wanted, const QSize& least,
                                           LowRoom lowRoom, const LeastHeightAt& leastHeightAt)
{
    const int toLeftEdge = available.left() - form.left();
    // Never negative, so the form is not moved up: a run ending at 879 in an area ending at 1079
    // gives 200 down.
    const int toBottom = std::max(0, available.bottom() - run.bottom());
    for (const QPoint move : {QPoint(toLeftEdge, 0), QPoint(0, toBottom), QPoint(toLeftEdge, toBottom)}) {
        const QRect movedForm = form.translated(move).intersected(available);
        const QRect movedRun = run.translated(move);
        const bool underAnother
            = std::any_of(open.begin(), open.end(), [&](const QRect& window) { return window.intersects(movedRun); });
        // Clipping to the screen may cut the form only from the right or below. If its top left
        // corner changed, the form would no longer show the run where movedRun says it is, so the
        // move is refused.
        if (underAnother || !available.contains(movedRun) || movedForm.topLeft() != form.topLeft() + move)
            continue;
        // companionFrame also answers when no side has room, with a frame that may cover the run
        // or be smaller than the least size, so its result is checked again before the move is
        // accepted.
        const QRect companion = companionFrame(available, {movedRun}, wanted, least, lowRoom, leastHeightAt);
        if (!companion.intersects(movedRun) && companion.width() >= least.width()
            && companion.height() >= heightAt(least, leastHeightAt, companion.width()))
            return SharedScreen{movedForm, companion};
    }
    return std::nullopt;
}

std::optional<QRect> rememberedFrame(const QRect& remembered, const QList<QRect>& availableAreas)
{
    // The first area holding the centre is taken; the end iterator must be ruled out before it is
    // dereferenced below.
    const auto screen = std::find_if(availableAreas.begin(), availableAreas.end(),
                                     [&](const QRect& area) { return area.contains(remembered.center()); });
    if (remembered.isEmpty() || screen == availableAreas.end())
        return std::nullopt;
    return fittedFrame(remembered, *screen);
}
