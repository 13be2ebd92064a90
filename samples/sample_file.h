#pragma once

#include "network/plane_store.h"
#include "samples/sample_texts.h"

#include <string>
#include <string_view>

namespace hopfield {

inline constexpr const char* kSampleFileName = "ss.txt";
inline constexpr int kSampleFileLines = kSamplePlanes * kSide;

// What a load that succeeded gives: the texts of the eight sample grids and
// the values they convert to.
struct LoadedSamples {
    SampleTexts texts;
    SamplePlanes planes;

    bool operator==(const LoadedSamples&) const = default;
};

// Both throw SampleFileError with the first error the file meets: too few
// lines, then the first text that fails to convert, grid by grid and column
// by column. Nothing is returned in part.
LoadedSamples parseSampleFile(std::string_view content);
LoadedSamples loadSampleFile(const std::string& fileName);

// The file as the writer makes it: 64 row lines, each ended by CR LF.
std::string formatSampleFile(const SampleTexts& texts);

// Replaces the file atomically: on failure it stays as it was.
void saveSampleFile(const std::string& fileName, const SampleTexts& texts);

}  // namespace hopfield
