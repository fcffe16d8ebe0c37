/*
 * Holds what jobs are made of: the fingerprint of their inputs, the output that writes into res/,
 * and the plans for copies and links. Planning only stores a fingerprint and a function; the files
 * are written when that function is called later with an Output, which notes each name for the
 * ledger.
 */
#include "bake/Plan.h"

#include "engine/io/Files.h"

#include <fstream>

namespace bake {

Fingerprint& Fingerprint::add(std::string_view bytes) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    for (const unsigned char byte : bytes)
        value_ = (value_ ^ byte) * FNV_PRIME;
    // The length keeps "ab", "c" apart from "a", "bc".
    value_ = (value_ ^ bytes.size()) * FNV_PRIME;
    return *this;
}

namespace {

std::string insideRes(const Path& name) {
    // Normalized first, so "a/../../b" is seen as "../b", and "a/../b" is recorded as plain "b".
    std::string normal = name.lexically_normal().string();
    if (!engine::files::staysInside(normal))
        throw std::runtime_error(normal + " lies outside res/");
    return normal;
}

} // namespace

void Output::write(const Path& name, std::string_view bytes) {
    const std::string normal = insideRes(name);

    // Not engine::files::write: a flush to the disk for each of a thousand files that can be baked again is too slow.
    const Path file = folder_ / normal;
    create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, because buffered bytes may fail to be written only now.
    stream.close();
    if (!stream)
        throw BakeError(file, "cannot be written");
    written_.push_back(normal);
}

void Output::link(const Path& name, const Path& target) {
    const std::string normal = insideRes(name);
    const Path file = folder_ / normal;
    create_directories(file.parent_path());
    std::error_code error;
    // A link cannot be created over an existing file. An error here is replaced by the result of
    // the next call.
    std::filesystem::remove(file, error);
    std::filesystem::create_symlink(target, file, error);
    if (error)
        throw BakeError(file, "cannot be made a link: " + error.message());
    written_.push_back(normal);
}

void Plan::addCopy(const Path& source, const Path& name) {
    // The function holds copies of both paths, as it runs after this call has returned.
    add({source, Fingerprint().add(name.string()).addFile(source), [source, name](Output& output) {
             if (source.extension() == ".json")
                 readJson(source);
             output.write(name, readFile(source));
         }});
}

void Plan::addLink(const Path& source, const Path& name) {
    // Takes the path of the source, not its bytes, since none are copied. The target is absolute
    // because a relative one would be resolved from the link's own folder.
    add({source, Fingerprint().add(name.string()).add(source.string()),
         [source, name](Output& output) { output.link(name, absolute(source)); }});
}

} // namespace bake
