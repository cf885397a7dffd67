#include "realtime/net/framing.h"

#include <google/protobuf/io/coded_stream.h>

#include <cstdint>

namespace TFYServer {

namespace {

constexpr std::size_t MAX_PREFIX_BYTES = 5;
constexpr unsigned BITS_PER_BYTE = 7;
constexpr unsigned VALUE_BITS = 0x7f;
constexpr unsigned CONTINUES = 0x80;

FrameCut CutBody(std::string_view bytes, std::size_t prefixSize, std::uint64_t length) {
    if (length > MAX_FRAME_BYTES - prefixSize) {
        return {FrameCut::Status::Malformed};
    }
    if (length > bytes.size() - prefixSize) {
        return {FrameCut::Status::Incomplete};
    }
    return {FrameCut::Status::Complete, bytes.substr(prefixSize, length), prefixSize + length};
}

}  // namespace

std::string Frame(std::string_view body) {
    std::uint8_t prefix[MAX_PREFIX_BYTES];
    std::uint8_t* prefixEnd = google::protobuf::io::CodedOutputStream::WriteVarint32ToArray(
        static_cast<std::uint32_t>(body.size()), prefix);
    return std::string(prefix, prefixEnd).append(body);
}

// Read by hand because the library cannot tell a prefix that is cut short from one that is wrong.
FrameCut CutFrame(std::string_view bytes) {
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < MAX_PREFIX_BYTES; ++i) {
        if (i == bytes.size()) {
            return {FrameCut::Status::Incomplete};
        }
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        length |= std::uint64_t{byte & VALUE_BITS} << (BITS_PER_BYTE * i);
        if (!(byte & CONTINUES)) {
            return CutBody(bytes, i + 1, length);
        }
    }
    return {FrameCut::Status::Malformed};
}

}  // namespace TFYServer
