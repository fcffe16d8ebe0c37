/*
 * Plays a fixed script of full-picture overlays, of which at most one is visible at a time.
 * Starting it schedules a switch for each entry of the table, while the black overlay separately
 * fades out to end the blackout.
 */
#include "frontend/movies/GlitchFlashes.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace vq {
namespace {

namespace act = engine::act;
using enum GlitchFlashes::Overlay;

// Indexed by Overlay, so the order must be red, green, black. OFF comes after them and has no
// picture: it serves as their count and hides all three.
constexpr std::string_view PICTURES[] = {"movie/movie_black_r.png", "movie/movie_black_g.png", "movie/movie_black.png"};

constexpr float BLACKOUT_LIFTS_AT = 2.65f;
constexpr float LIFT_SECONDS = 2;

struct Flash {
    float time;
    GlitchFlashes::Overlay overlay;
};

// Seconds from the start. Black is full from 1.65 to 2.65, then fades for 2 seconds and is
// switched off at 4.65, just as it has become clear.
constexpr Flash FLASHES[] = {
    {0.1f, OFF},    {0.2f, RED},
    {0.3f, OFF},    {0.4f, GREEN},
    {0.5f, OFF},    {0.6f, RED},
    {0.9f, GREEN},  {1.0f, RED},
    {1.3f, GREEN},  {1.4f, RED},
    {1.5f, GREEN},  {1.6f, OFF},
    {1.65f, BLACK}, {BLACKOUT_LIFTS_AT + LIFT_SECONDS, OFF},
};

} // namespace

bool GlitchFlashes::init() {
    for (const Overlay overlay : {RED, GREEN, BLACK}) {
        overlays_[overlay] = engine::Sprite::create(PICTURES[overlay]);
        overlays_[overlay]->setAnchor({});
        addChild(overlays_[overlay]);
    }
    showOnly(OFF);
    return true;
}

void GlitchFlashes::start() {
    showOnly(RED);
    for (const Flash& flash : FLASHES)
        runAction(act::after(flash.time, [this, flash] { showOnly(flash.overlay); }));
    overlays_[BLACK]->runAction(act::sequence({act::delay(BLACKOUT_LIFTS_AT), act::fadeOut(LIFT_SECONDS)}));
}

void GlitchFlashes::showOnly(Overlay overlay) {
    for (const Overlay each : {RED, GREEN, BLACK})
        overlays_[each]->setVisible(each == overlay);
}

} // namespace vq
