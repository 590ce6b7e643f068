#pragma once

#include <atomic>
#include <cstdint>

namespace probe {

// What the frame probe shares with the program that measures: a file that both map. The probe names it from
// the environment variable below, and the measuring program makes it, zeroed and of this size, beforehand.
//
// After every picture shown, the probe writes how many there have been so far, with the processor time of the
// whole process (all its threads) and the steady clock at that moment. The three are written as one:
// `Sequence` is odd while they change, so a reader retries until it reads the same even value before and
// after.
//
// A reader that wants to see the screen raises `PicturesWanted`; before the next picture is shown, the probe
// writes it to the file named by `kPictureVariable` (width and height as 32-bit integers, then RGBA rows from
// the bottom) and sets `PicturesTaken` to the same number.
struct FrameCounters {
    static constexpr const char* kVariable = "FRAME_PROBE_COUNTERS";
    static constexpr const char* kPictureVariable = "FRAME_PROBE_PICTURE";

    std::atomic<std::uint64_t> Sequence;
    std::atomic<std::int64_t> Frames;
    std::atomic<std::int64_t> ProcessorNanoseconds;
    std::atomic<std::int64_t> SteadyNanoseconds;
    std::atomic<std::uint32_t> PicturesWanted;
    std::atomic<std::uint32_t> PicturesTaken;
};

}  // namespace probe
