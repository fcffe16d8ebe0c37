#include "bake/Steps.h"
#include "bake/audio/Mp3.h"
#include "bake/audio/ScoreReader.h"

#include <fmt/format.h>

namespace bake {

namespace {

using ScoreReader = audio::Score (*)(engine::JsonView source, engine::JsonView library);

/// MP3 smears a sharp attack backwards. Without room for that, the file would begin in the middle of the smear.
constexpr double LEAD_IN_SECONDS = 0.012;

/// Throws `std::invalid_argument`.
std::string mp3Of(const audio::Score& score) {
    audio::Clip clip = audio::render(score);
    if (const std::string_view fault = audio::faultOf(clip); !fault.empty())
        throw std::invalid_argument(fmt::format("it {}", fault));
    if (score.loopSeconds == 0)
        clip.insert(clip.begin(), audio::framesIn(LEAD_IN_SECONDS), {});
    return audio::encodeMp3(clip);
}

/// A job for one sound. It keeps its sources as text, which is also what decides whether it must run.
void addSound(Plan& plan, const Path& file, const Path& name, ScoreReader read, const std::string& source,
              const std::string& library) {
    plan.add({file, Fingerprint().add(name.string()).add(source).add(library), [=](Output& output) {
                  const engine::Json sourceJson = engine::Json::parse(source);
                  const engine::Json libraryJson = engine::Json::parse(library);
                  try {
                      output.write(name, mp3Of(read(sourceJson.root(), libraryJson.root())));
                  } catch (const std::invalid_argument& mistake) {
                      throw BakeError(file, fmt::format("{}: {}", name.stem().string(), mistake.what()));
                  }
              }});
}

} // namespace

void planAudio(Plan& plan) {
    const Path folder = plan.content() / "audio";
    for (const Path& file : filesBelow(folder / "music", ".json"))
        addSound(plan, file, "sounds/musics" / file.filename().replace_extension(".mp3"), audio::readMusic,
                 readJson(file).text(), readJson(folder / "band.json").text());

    for (const Path& file : filesBelow(folder / "effects", ".json")) {
        const engine::Json family = readJson(file);
        for (const auto& [name, source] : family["sounds"].members())
            addSound(plan, file, fmt::format("sounds/{}.mp3", name), audio::readEffect, source.text(), family.text());
    }
}

} // namespace bake
