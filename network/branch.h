#pragma once

namespace hopfield {

// Which way one step of the network went.
enum class Branch { Advance, ExactMatch, Cycle };

}  // namespace hopfield
