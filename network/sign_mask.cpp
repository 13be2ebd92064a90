#include "network/sign_mask.h"

#include "network/vector_clones.h"

#include <array>
#include <cstring>

namespace hopfield {

HOPFIELD_VECTOR_CLONES std::optional<std::uint64_t> signMask(const Plane& plane)
{
    // One flat loop over the cells vectorises where a loop over columns and rows does not.
    std::array<std::int32_t, kNeurons> cells;
    static_assert(sizeof cells == sizeof plane);
    std::memcpy(cells.data(), plane.data(), sizeof cells);

    // x + 1 is 0 or 2 exactly for -1 and +1; unsigned, so no value overflows.
    std::uint32_t otherBits = 0;
    std::array<std::uint8_t, kNeurons> isSet;
    for (int cell = 0; cell < kNeurons; ++cell) {
        otherBits |= (static_cast<std::uint32_t>(cells[cell]) + 1U) & ~2U;
        isSet[cell] = cells[cell] > 0;
    }
    if (otherBits != 0)
        return std::nullopt;

    // Each column's eight bytes of 0 or 1 as one word. The product adds copies
    // of the word shifted so that byte k's bit lands on bit 56 + k; every
    // other copy of a bit lands on a bit of its own below 56 or beyond 63, so
    // no two meet and nothing carries into the top byte.
    std::uint64_t mask = 0;
    for (int column = 0; column < kSide; ++column) {
        std::uint64_t bytes;
        std::memcpy(&bytes, &isSet[column * kSide], sizeof bytes);
        mask |= ((bytes * 0x0102040810204080U) >> 56) << (column * kSide);
    }
    return mask;
}

}  // namespace hopfield
