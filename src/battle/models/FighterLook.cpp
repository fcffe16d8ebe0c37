/*
 * Keeps the fixed table of looks for the armed models, one row per model id, and finds a row by
 * that id. `createModel` looks a row up and hands it to the `FighterModel`, which reads its sizes,
 * names and sounds from it. A row with a sound count of 0, like the turret's, fires silently.
 */
#include "battle/models/FighterLook.h"

namespace vq {

namespace {

using enum Gait;

// clang-format off
constexpr FighterLook LOOKS[] = {
    //                                       scale of                weapon
    // model        body             gait    body   weapon avatar    ellipse        margin    shatter block
    {MODEL_SOLDIER, "robot_shibing", WALKS,  0.6f,  0.6f,  0.5f,     {55, 40, 55},  {10, 25}, {{7, 7}, {13, 16}},
     SOUND_SOLDIER_FIRE_1, 2},
    {MODEL_SCOUT,   "robot_zhencha", WALKS,  0.7f,  0.52f, 0.5f,     {52, 40, 50},  {10, 20}, {{7, 7}, {13, 16}},
     SOUND_SCOUT_FIRE_1, 3},
    {MODEL_SPIDER,  "robot_zhizhu",  WALKS,  0.67f, 0.47f, 0.6f,     {42, 27, 40},  {10, 12}, {{8, 7}, {12, 16}},
     SOUND_SPIDER_FIRE_1, 3},
    {MODEL_SNIPER,  "robot_juji",    GLIDES, 0.8f,  0.65f, 0.4f,     {60, 45, 85},  {0, 30},  {{7, 8}, {13, 15}},
     SOUND_SNIPER_FIRE_1, 5},
    {MODEL_FURY,    "robot_kuangnu", GLIDES, 0.85f, 0.9f,  0.4f,     {62, 46, 85},  {0, 30},  {{7, 8}, {13, 15}},
     SOUND_SPIDER_FIRE_1, 3},
    {MODEL_BASTION, "robot_baolei",  GLIDES, 0.7f,  0.85f, 0.3f,     {105, 70, 90}, {0, 40},  {{5, 8}, {15, 15}},
     SOUND_BASTION_FIRE_1, 2, /*variants*/ 3, /*bodyRadius*/ 48},
    {MODEL_TURRET,  "paotai",        FIXED,  0.55f, 0.7f,  1,        {70, 50, 70},  {0, 45},  {{6, 8}, {14, 15}},
     {}, 0, /*variants*/ 1, BaseModel::USUAL_RADIUS, /*bodyOffset*/ {0, 32}},
};
// clang-format on

} // namespace

// A linear search, so the order of the rows is free. The result points into the constant table,
// which lasts as long as the program, so a model may keep it.
const FighterLook* findFighterLook(int modelId) {
    const auto* found = std::ranges::find(LOOKS, modelId, &FighterLook::modelId);
    return found != std::end(LOOKS) ? found : nullptr;
}

} // namespace vq
