#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace TFYServer {

/// A frame, prefix included, can be no larger than the buffer that receives it.
constexpr std::size_t MAX_FRAME_BYTES = 1 << 20;

/// `body` behind its length as a base-128 varint.
std::string Frame(std::string_view body);

struct FrameCut {
    enum class Status { Complete, Incomplete, Malformed };

    Status status = Status::Incomplete;
    std::string_view body;
    /// Prefix and body together.
    std::size_t size = 0;
};

/// Finds the frame at the start of `bytes`. It is malformed when no further bytes could complete
/// it: the prefix does not end, or announces more than `MAX_FRAME_BYTES`.
FrameCut CutFrame(std::string_view bytes);

}  // namespace TFYServer
