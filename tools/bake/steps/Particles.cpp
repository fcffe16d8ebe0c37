/*
 * Checks each particle effect with the engine's own reader, then writes its JSON under a .plist
 * name.
 */
#include "bake/Steps.h"
#include "engine/particle/ParticleSettings.h"

namespace bake {
namespace {

void bakeParticles(const Path& source, Output& output) {
    const engine::Json json = readJson(source);
    std::string error;
    const auto settings = engine::ParticleSettings::read(json.root(), error);
    if (!settings)
        throw BakeError(source, error);
    // The texture is the output of another job, hence `runsLast`.
    if (!exists(output.folder() / settings->texture))
        throw BakeError(source, "nothing makes its texture " + settings->texture);
    // Only the stem is kept, so sources in different subfolders need different stems.
    output.write("effects" / source.stem().concat(".plist"), json.text());
}

} // namespace

void planParticles(Plan& plan) {
    for (const Path& source : filesBelow(plan.content() / "particles", ".json")) {
        plan.add({.source = source,
                  .inputs = Fingerprint().addFile(source),
                  .run = [source](Output& output) { bakeParticles(source, output); },
                  .runsLast = true});
    }
}

} // namespace bake
