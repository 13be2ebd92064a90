#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace hopfield {

inline constexpr int kSide = 8;
inline constexpr int kNeurons = kSide * kSide;
inline constexpr int kSamplePlanes = 8;
inline constexpr int kPlaneCount = 12;

// Plane numbers of the run: the sample planes are 0 to 7.
inline constexpr int kOutputPlane = 8;
inline constexpr int kStatePlane = 9;
inline constexpr int kLastOutputPlane = 10;
inline constexpr int kEarlierOutputPlane = 11;

inline constexpr std::int32_t kSet = 1;
inline constexpr std::int32_t kClear = -1;

// Indexed [column][row]: the eight cells of one column are adjacent.
using Plane = std::array<std::array<std::int32_t, kSide>, kSide>;

// w(i, j) for every pair of neurons, stored at i * 64 + j.
using WeightValues = std::array<std::int32_t, kNeurons * kNeurons>;

// A plane's cells as they lie in memory, column after column: one flat loop
// over them vectorises where a loop over columns and rows does not.
using FlatCells = std::array<std::int32_t, kNeurons>;
inline FlatCells flatCells(const Plane& plane)
{
    FlatCells cells;
    static_assert(sizeof cells == sizeof plane);
    std::memcpy(cells.data(), plane.data(), sizeof cells);
    return cells;
}

// A pattern as a drawing shows it: set where it holds +1, clear elsewhere.
Plane asDrawing(const Plane& pattern);

// Neuron n sits at column n mod 8, row n div 8.
constexpr int columnOfNeuron(int n) { return n % kSide; }
constexpr int rowOfNeuron(int n) { return n / kSide; }
constexpr int neuronAt(int column, int row) { return row * kSide + column; }

// Every plane of the system, zero at program start.
class PlaneStore {
public:
    std::int32_t cell(int plane, int column, int row) const { return planes_[plane][column][row]; }
    void setCell(int plane, int column, int row, std::int32_t value) { planes_[plane][column][row] = value; }
    std::int32_t neuron(int plane, int n) const { return cell(plane, columnOfNeuron(n), rowOfNeuron(n)); }

    const Plane& plane(int plane) const { return planes_[plane]; }
    Plane& plane(int plane) { return planes_[plane]; }
    std::span<const Plane, kSamplePlanes> samplePlanes() const { return std::span(planes_).first<kSamplePlanes>(); }
    void setPlane(int plane, const Plane& values) { planes_[plane] = values; }
    void fill(int plane, std::int32_t value);
    void copy(int from, int to) { planes_[to] = planes_[from]; }
    int countEqualCells(int a, int b) const;

private:
    // On cache lines of their own, so that no vector load or store straddles two.
    alignas(64) std::array<Plane, kPlaneCount> planes_{};
};

}  // namespace hopfield
