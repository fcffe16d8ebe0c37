/*
 * Turns the text of a tile layer into exactly as many cells as the caller expects, or throws
 * TileMapError. CSV is parsed straight into cells, and the compression is not looked at. Base64
 * goes through three stages: text to bytes, bytes through the named decompression, and groups of
 * four bytes to cells. The expected size is known beforehand, so each way of unpacking is checked
 * against it.
 */
#include "engine/tilemap/TileEncoding.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <zlib.h>
#include <zstd.h>

#include <charconv>

namespace engine {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t BYTES_PER_TILE = 4;
/// Tells zlib to recognise its own header as well as gzip's.
constexpr int DETECT_HEADER = 32;

std::vector<TileCell> decodeCsv(std::string_view text, std::size_t count) {
    std::vector<TileCell> tiles(count);
    for (TileCell& tile : tiles) {
        // Without a comma left, the rest of the text is the number. When the text runs out early,
        // the number is empty and fails to parse.
        const std::size_t comma = text.find(',');
        const std::string_view number = trim(text.substr(0, comma));
        const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), tile.bits);
        // Parsing must use up the whole number, so "12x" is refused, as is a value too large for
        // the cell.
        if (failure != std::errc() || end != number.data() + number.size())
            throw TileMapError("a tile is missing or is not a number");
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    // One comma after the last tile has been removed by now, so "1,2," passes for two cells while
    // "1,2,3" does not.
    if (!trim(text).empty())
        throw TileMapError("there are more tiles than the map has cells");
    return tiles;
}

Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view IGNORED = " \t\r\n=";
    Bytes bytes;
    std::size_t pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        if (IGNORED.find(character) != std::string_view::npos)
            continue;
        const std::size_t digit = DIGITS.find(character);
        if (digit == std::string_view::npos)
            throw TileMapError("the tiles are not base64");
        // "AQI=" has the digits 0, 16 and 8. After the second, 12 bits wait and 16 >> 4 gives the
        // byte 1; after the third, 10 wait and 1032 >> 2, cut to 8 bits, gives 2. The last 2 bits
        // are dropped, and used bits simply move off the top.
        pending = pending << 6 | digit;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

bool inflateExactly(Bytes& packed, Bytes& unpacked) {
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + DETECT_HEADER) != Z_OK)
        return false;
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = unpacked.data();
    stream.avail_out = static_cast<uInt>(unpacked.size());
    // The output cannot grow, so a stream with too much data does not reach its end, and one with
    // too little leaves room over.
    const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return complete;
}

Bytes unpack(Bytes packed, std::string_view compression, std::size_t size) {
    Bytes unpacked(size);
    bool complete = false;
    if (compression.empty()) {
        // The size has to be read before the move empties packed.
        complete = packed.size() == size;
        unpacked = std::move(packed);
    } else if (compression == "zlib" || compression == "gzip") {
        complete = inflateExactly(packed, unpacked);
    } else if (compression == "zstd") {
        // Errors come back as very large numbers, so the one comparison catches both them and a
        // wrong length.
        complete = ZSTD_decompress(unpacked.data(), size, packed.data(), packed.size()) == size;
    } else {
        throw TileMapError(fmt::format("the compression \"{}\" is unknown", compression));
    }
    if (!complete)
        throw TileMapError("the tiles are damaged or are not as many as the map's cells");
    return unpacked;
}

} // namespace

std::vector<TileCell> decodeTiles(std::string_view text, std::string_view encoding, std::string_view compression,
                                  std::size_t count) {
    if (encoding == "csv")
        return decodeCsv(text, count);
    if (encoding != "base64")
        throw TileMapError(fmt::format("the encoding \"{}\" is unknown", encoding));

    const Bytes bytes = unpack(decodeBase64(text), compression, count * BYTES_PER_TILE);
    std::vector<TileCell> tiles(count);
    // Puts the lowest byte first whatever the machine's own order: byte 5 goes to tile 1, shifted
    // by 8. The bits must start at 0 for this, and unpack has made sure that no index passes the
    // last tile.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        tiles[i / BYTES_PER_TILE].bits |= static_cast<std::uint32_t>(bytes[i]) << (i % BYTES_PER_TILE * 8);
    return tiles;
}

} // namespace engine
